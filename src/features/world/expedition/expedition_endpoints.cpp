/*
 * Sends the expedition requests and carries their answers into the account, the inventory, the
 * visited player's record and the open popups. A match leads to a visit, which loads the other
 * player step by step, each answer asking for the next. Dungeon requests then refresh single
 * entries of that visit, which they reach through Visited(). Quick runs, repeated runs and
 * collected rewards bring their own spoils or balances. Balances from the server replace the local
 * ones and are not added to them.
 */
#include "features/world/expedition/expedition_endpoints.h"

#include "app/account/schedule_endpoints.h"
#include "app/providers/game_services_manager.h"
#include "design/core/missions/achievement_type.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/events/event_buff_manager.h"
#include "features/events/event_repricing.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/expedition/popup_expedition_battle_result.h"
#include "features/world/expedition/popup_expedition_dungeon.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "net/chains/feature_requests.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextNobodyToVisit = 53698;
constexpr int kTextDungeonIsGone = 62255;
constexpr int kMatchingRetries = 10;

ExpeditionInfo& Visited() { return *GameData::Instance()._expeditionInfo; }

void StopWaiting() { Popups().Close(PopupType::InteractionWait, PopupAnimation::None); }

template <class Answer>
void TakeOverPurse(const Answer& answer) {
    GameData& account = GameData::Instance();
    account.set_gold(answer._gold);
    account.set_cash(answer._cash);
    account.set_eventCash(answer._eventCash);
    account.set_actionPoint(answer._actionPoint);
}

template <class Answer>
void TakeSpoils(const Answer& answer) {
    // One item of another kind is enough to keep this progress from being sent.
    if (std::ranges::all_of(answer._itemList, [](const auto& item) { return item->_designId == CurrencyId::kGold; })) {
        UnionManager::Instance().SendProgress(UnionManager::Condition::Get_Expendition_Gold, 0, 1, false);
    }
    Inventory::Instance().changeItemListData(answer._itemList);
    GameData::Instance().set_actionPoint(answer._actionPoint);
}

// Only what tells the monster apart is taken: its skills and lock stay those of the visit, or none for a newcomer.
void RefreshVisitedMonster(const GetMonsterPramOutPutData& data) {
    // An index below 1 means that the dungeon's slot holds no monster, so there is nothing to
    // refresh.
    if (data._idx < 1) return;
    Shared<Monster> monster = Visited().GetMonsterData(data._idx);
    if (!monster) {
        monster = MakeShared<Monster>();
        monster->_idx = data._idx;
        Visited().AddMonster(monster);
    }
    monster->_designId = data._monsterId;
    monster->_conditionId = data._conditionId;
    monster->_enchantLevel = data._enchantLevel;
    monster->_firstmetTimeDouble = data._firstmetTimeDouble;
    // The same moment is kept in two forms, so both have to be set together.
    monster->_firstmetTime = Util::gettimeof64bit(data._firstmetTimeDouble);
}

struct QuickRun {
    bool isPending = false;
};

}  // namespace

void WWWExpeditionMatching::Send(int reqCount, int reqGold, Button* button) {
    SendRequest<WWWExpeditionMatching>(
        [&](auto& input) {
            input._reqCount = reqCount;
            // The first try names no previous player and does not read the visit. A later try
            // sends the id held there, which OnSuccess sets to zero before its own retries.
            input._prevExpeditionUserId = reqCount == 1 ? 0 : Visited()._userId;
            input._reqGold = reqGold;
        },
        button);
}

// An answer without a player is no failure: the same request goes out again with the count raised
// by one and the same gold. Balances are taken over only when a player was found.
void WWWExpeditionMatching::OnSuccess() {
    if (_outputParam._expeditionUserId > 0) {
        TakeOverPurse(_outputParam);
        // Counts 1 to 10 lead to another try, so a search begun at 1 gives up when the 11th answer
        // is empty too.
        WWWGetWorldUser::Visit(_outputParam._expeditionUserId, ExpeditionInfo::eType::expedition);
    } else if (_inputParam._reqCount <= kMatchingRetries) {
        Visited()._userId = 0;
        Send(_inputParam._reqCount + 1, _inputParam._reqGold);
    } else {
        StopWaiting();
        MsgBox::Tell(kTextNobodyToVisit);
    }
}

// True means that the failure has been dealt with here, so the waiting popup is closed as well;
// any other result is passed on.
bool WWWExpeditionMatching::OnFailure(STATE result) {
    if (!RepriceIfOutOfStep(result)) return false;
    StopWaiting();
    return true;
}

// Asks for the first step only. The rest of the visit follows from OnSuccess.
void WWWGetWorldUser::Visit(int userId, ExpeditionInfo::eType type, Button* button) {
    SendRequest<WWWGetWorldUser>(
        [&](auto& input) {
            input._otherUserId = userId;
            input._step = eStep::kUser;
            input._type = static_cast<std::uint8_t>(type);
        },
        button);
}

void WWWGetWorldUser::OnSuccess() {
    GameData::Instance().SetExpeditionInfo(_outputParam);
    Log::Normal(
        Format("WWWGetWorldUser 6 - {0}, {1}, {2}", _outputParam._otherUserId, _outputParam._step, _outputParam._type));
    // Only the first step counts towards the achievement; otherwise one visit would be reported
    // once for each of its steps.
    if (_inputParam._step == eStep::kUser &&
        _inputParam._type == static_cast<std::uint8_t>(ExpeditionInfo::eType::expedition))
        GameServicesManager::Instance().ReportAchievement(ToInt(AchievementType::expedition), 1);
    // Ends the chain. Until then the next request takes player, step and type from the answer, so
    // it continues from the step the server has just served.
    if (_outputParam._step >= eStep::kIndustries) return;
    SendRequest<WWWGetWorldUser>([&](auto& input) {
        input._otherUserId = _outputParam._otherUserId;
        input._step = static_cast<std::uint8_t>(_outputParam._step + 1);
        input._type = _outputParam._type;
    });
}

bool WWWGetWorldUser::OnFailure(STATE) {
    GameData::Instance()._isWorldGuildDetailPopup = 0;
    return false;
}

void WWWExpeditionGetDungeon::Send(std::int64_t dungeonIdx, Button* button) {
    SendRequest<WWWExpeditionGetDungeon>(
        [&](auto& input) {
            input._expeditionUserId = Visited()._userId;
            input._dungeonIdx = dungeonIdx;
        },
        button);
}

void WWWExpeditionGetDungeon::OnSuccess() {
    const ExpeditionGetDungeonParamOutput& answer = _outputParam;
    // The dungeon can vanish between the visit and this request. It is then dropped from the
    // visit, the map is updated and no popup opens.
    if (!answer._isExists) {
        Visited().RemoveDungeon(answer._dungeonIdx);
        WorldScene::IfMap(&WorldManager::UpdateWorldState, WorldScene::kEveryArea);
        return ToastTop(kTextDungeonIsGone);
    }
    // The monsters go into the visit first, so that the slot indexes set below refer to monsters
    // it already knows.
    for (const auto* monster : {&answer._monster1, &answer._monster2, &answer._monster3})
        RefreshVisitedMonster(*monster);
    // If the visit has no such dungeon, this step is skipped, yet the popup still opens for the
    // index in the answer.
    if (const auto dungeon = Visited().GetDungeon(answer._dungeonIdx)) {
        dungeon->_dungeonId = answer._dungeonId;
        dungeon->_extend = answer._extend;
        dungeon->_monSlot1 = answer._monster1._idx;
        dungeon->_monSlot2 = answer._monster2._idx;
        dungeon->_monSlot3 = answer._monster3._idx;
        dungeon->_reservesRemain = answer._reservesRemain;
        dungeon->_reservesLimit = answer._reservesLimit;
        dungeon->_reservesChargeCount = answer._reservesChargeCount;
        dungeon->_dungeonState = nullptr;
    }
    const bool isListOpen = Popups().IsOpenPopup(PopupType::ExpeditionDungeonList);
    Popups().Show<PopupExpeditionDungeon>().InitPopup(answer._dungeonIdx, isListOpen);
}

void WWWExpeditionAgain::OnSuccess() {
    // The spoils are booked before the result popup hears of them, and they are booked even if
    // that popup is not open.
    TakeSpoils(_outputParam);
    Popups().Close(PopupType::ExpeditionAgainWarning);
    Popups().IfOpen(&PopupExpeditionBattleResult::OnAgainReward, _outputParam._rewardList, _outputParam._isAds);
}

bool& WWWExpeditionQuick::_isAlready() { return Service<QuickRun>().isPending; }

void WWWExpeditionQuick::Send(int remainRepeatCount, Button* button) {
    // Set before the request goes out, so the run counts as pending from the start. OnFailure
    // clears it; OnSuccess leaves it as it is.
    _isAlready() = true;
    SendRequest<WWWExpeditionQuick>([&](auto& input) { input._remainRepeatCount = remainRepeatCount; }, button);
}

void WWWExpeditionQuick::OnSuccess() {
    TakeSpoils(_outputParam);
    GameData& account = GameData::Instance();
    // The reward list holds only the latest run, while the quick list gains an entry for each.
    // That entry is a copy of the answer, so it does not depend on this request living on.
    account._rewardList = _outputParam._rewardList;
    account._expeditionQuickList.Add(MakeShared<ExpeditionQuickParamOutput>(_outputParam));
    account._isExpeditionQuick = true;
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Expedition_Win);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Expedition_Win, 0, 1, false);
    WorldScene::IfMenu(&GlobalMenu::AddTurn, _outputParam._addTurn);
    WebConnector::SendSchedule();
}

bool WWWExpeditionQuick::OnFailure(STATE result) {
    // The pending mark, the repeats, the waiting popup and the warning are cleared for every
    // failure, before the result is looked at. Only a missing opponent gets its own message here.
    _isAlready() = false;
    GameData::Instance()._expeditionQuickRepeat = 0;
    StopWaiting();
    Popups().Close(PopupType::ExpeditionQuickWarning);
    if (result != STATE::STATE_EXPEDITION_NOT_MATCH) return false;
    MsgBox::Tell(kTextNobodyToVisit);
    return true;
}

void WWWExpeditionQuickSettingGet::OnSuccess() {
    GameData::Instance()._lstExpeditionQuickDungeon = _outputParam._dungeon;
}

void WWWExpeditionQuickSettingChange::OnSuccess() {
    // The list in the answer replaces the local one before the menu is updated, so the menu can
    // draw the new setting.
    GameData::Instance()._lstExpeditionQuickDungeon = _outputParam._dungeon;
    WorldScene::IfMenu(&GlobalMenu::UpdateExpeditionQuick);
    Popups().Close(PopupType::ExpeditionQuickSetting);
}

void WWWExpeditionReward::Send(const Dungeon& dungeon, Button* button) {
    SendRequest<WWWExpeditionReward>(
        [&](auto& input) {
            input._dungeonIdx = dungeon._idx;
            // The count known to the client goes along with the dungeon's index; OnSuccess shows
            // the count from the answer instead.
            input._expeditionCount = dungeon._expeditionCount;
        },
        button);
}

void WWWExpeditionReward::OnSuccess() {
    // The balances are already final, so the expedition gold below is handed on to be shown and
    // not added to them here.
    TakeOverPurse(_outputParam);
    ShowCollectedVisits(_outputParam._dungeonIdx, _outputParam._expeditionCount, _outputParam._expeditionGold);
}
