/*
 * Turns the server's answers to fortress requests into local state and screen changes. The success
 * handlers write to Inventory and GameData before refreshing or closing the popups concerned. The
 * two sweeps share ApplyClear for what they have in common, then handle their own fortresses and
 * tiles and play a skip effect whose callback leads to the result. Their mission progress collects
 * in one MissionProgress batch, which SendFortressProgress sends at the end.
 */
#include "features/other_world/fortress_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "battle/flow/requests/battle_answers.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/other_world/design_fort.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_fortress.h"
#include "features/other_world/popup_fortress_get_monster.h"
#include "features/other_world/popup_other_fort_all_skip_reward.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "ui/effects/popup_fx_battle_skip.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

using namespace BattleAnswers;

namespace {

constexpr int kTextFortressAbandoned = 106208;
constexpr int kTextFortressesAbandoned = 106268;

void StoreTile(const TilePramOutPutData& tile) {
    // A tile with an _idx of 0 or less is not stored, so the inventory stays as it was.
    if (tile._idx > 0) Inventory::Instance().SetOtherWorldTile(tile);
}

/// What every clear applies, one fortress or many, before its own fortresses and tiles. A clear of many counts the
/// grades of its catches in the batch.
void ApplyClear(const SweepResultParamOutput& answer, MissionProgress& batch, bool isMulti) {
    GameData& account = GameData::Instance();
    Inventory& inventory = Inventory::Instance();
    ConvertTimes(answer._listMonData);
    // Only the first catch is logged, by its grade, even when the clear caught several; without a
    // monster row nothing is logged.
    if (const auto first = answer._listMonData.Get(0)) {
        if (const auto row = TableManager::Get<DesignMonster>().GetMonster(first->_monsterId))
            Analytics().LogRetention("battle_catchmonster_otherworld_success", std::to_string(row->_grade));
    }
    ReportMonsterBattle();
    ReportMission(MissionGoal::OtherWorld_MonsterBattle);
    inventory.changeItemListData(answer._itemList);
    // These are set, not added: the answer carries the new balances rather than the amounts
    // gained.
    account.set_gold(answer._gold);
    account.set_cash(answer._cash);
    account.set_eventCash(answer._eventCash);
    account.set_actionPoint(answer._actionPoint);
    inventory.addMonsterListData(answer._listMonData);
    // The batch is only handed on here; the caller sends it through SendFortressProgress once its
    // own steps are done.
    ReportCatch(answer._listMonData, batch, isMulti);
    SetHonor(answer._curHonorPoint, answer._maxHonorPoint, answer._curIndustryPoint, answer._maxIndustryPoint);
    // Mail may have taken the rewards when the first is an item that is used. A row that is missing is not.
    const auto first = answer._rewardList.Get(0);
    const auto firstRow = first ? Tables().GetDesignItem(first->_itemId) : nullptr;
    if (firstRow && firstRow->isActive()) SendRequest<WWWGetStorageCount>();
    if (!answer._listMonData.empty()) account._fortressGetMonsterList = answer._listMonData;
}

std::string LastPartyIn(int worldId) {
    // The party is kept per world: for world 3 the option read is BattleOtherWorldCharList3.
    return Option::GetOption(Format("BattleOtherWorldCharList{0}", worldId), std::string_view());
}

void SendFortressProgress(MissionProgress& batch, int worldId, int count) {
    // Both goals take the same count, so a sweep of 4 adds 4 to each. Req comes last so that it
    // also carries what ReportCatch put in the batch earlier.
    AddFortressProgress(batch, MissionGoal::Occupy_Fortress_Group_1, worldId, count);
    AddFortressProgress(batch, MissionGoal::Battle_Fortress_Group_1, worldId, count);
    batch.Req();
}

}  // namespace

void WWWCancelFortress::OnSuccess() {
    // _fortressIdx picks the held fortress to remove, while _fortressId finds the design row that
    // names it in the toast; without that row the name is left blank.
    Inventory::Instance().RemoveFortress(_inputParam._fortressIdx);
    StoreTile(_outputParam._tileData);
    Popups().Close(PopupType::Fortress);
    const auto row = Tables().getFort(_inputParam._fortressId);
    ToastTop(Format(Tables().String(kTextFortressAbandoned), row ? Tables().String(row->_name) : std::string()));
    GameData::Instance().SaveNewObjectData();
}

void WWWCancelFortressMulti::OnSuccess() {
    for (const std::int64_t fortIdx : _outputParam._fortressIdxList) Inventory::Instance().RemoveFortress(fortIdx);
    for (const auto& tile : _outputParam._tileDataList) StoreTile(tile);
    Popups().Close(PopupType::OtherFortAbandon);
    // Counts the fortresses listed in the answer, not those that were asked for.
    ToastTop(Format(Tables().String(kTextFortressesAbandoned), _outputParam._fortressIdxList.Count()));
    GameData::Instance().SaveNewObjectData();
}

void WWWSetFortressSiegeState::Req() {
    _inputParam._worldId = GameData::Instance()._otherWorldID;
    _inputParam._cityId = GameData::Instance()._otherWorldCityID;
    Endpoint::Req();
}

void WWWSetFortressSiegeState::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    const auto fortress = _outputParam._fortressData;
    Inventory::Instance().SetFortress(fortress);
    // The popup may be gone by the time the answer arrives, so it is refreshed only if found; the
    // inventory and the map are updated either way.
    if (auto* popup = Popups().GetPopupScript<PopupFortress>()) {
        popup->UpdateFortressData(*fortress);
        popup->UpdateSiegeState();
    }
    OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, fortress->_tileId);
}

bool WWWSetFortressSiegeState::OnFailure(STATE result) {
    // False leaves other failures to the endpoint. When the event is out of step, the popup is
    // closed, the event buffs are requested again, and true marks the failure as handled.
    if (result != WWWState::STATE_EVENT_NOT_SYNC) return false;
    Popups().Close(PopupType::Fortress);
    ToastTop(Texts::kEventChanged);
    SendRequest<WWWGetEventBuff>();
    return true;
}

void WWWSweepFortress::OnSuccess() {
    // Copied into a shared object, because the effect's callback can run after this handler has
    // returned.
    const auto answer = MakeShared<SweepFortressParamOutput>(_outputParam);
    MissionProgress batch;
    ApplyClear(*answer, batch, false);
    Inventory::Instance().SetFortress(answer->_fortressData);
    StoreTile(answer->_tileData);
    OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, answer->_tileData._tileId);
    Popups().Show<PopupFxBattleSkip01>().InitPopup(LastPartyIn(_inputParam._worldId), "",
                                                   [answer] { CallBackAni(answer); });
    Popups().Close(PopupType::OtherWorldFortClear);
    Popups().Close(PopupType::Fortress);
    GameData::Instance().SaveNewObjectData();
    SendFortressProgress(batch, answer->_fortressData->_worldId, 1);
}

void WWWSweepFortress::CallBackAni(const Shared<SweepFortressParamOutput>& answer) {
    // With catches this runs twice: the first call opens the monster popup, whose callback lands
    // here again with the list empty and opens the reward. If the list stayed filled, the monster
    // popup would keep reopening and the reward would never show.
    if (GameData::Instance()._fortressGetMonsterList.empty()) {
        Popups().Show<PopupFortressBattleSkipReward>().InitPopup(*answer);
        return;
    }
    // The monster popup empties the list as it opens, so that its closing comes back here for the result.
    Popups().Show<PopupFortressGetMonster>().InitPopup([answer] { CallBackAni(answer); });
}

void WWWSweepFortressMulti::OnSuccess() { Apply(_outputParam, _inputParam._worldId); }

void WWWSweepFortressMulti::Apply(const SweepFortressMultiParamOutput& out, int worldId) {
    const auto answer = MakeShared<SweepFortressMultiParamOutput>(out);
    MissionProgress batch;
    ApplyClear(*answer, batch, true);
    // The single sweep stores its fortress's new record; here the swept fortresses leave the
    // inventory.
    for (const auto& fortress : answer->_fortressData) Inventory::Instance().RemoveFortress(fortress);
    for (const auto& tile : answer->_tileDataList) {
        StoreTile(tile);
        OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, tile._tileId);
    }
    Popups().Show<PopupFxBattleSkip01>().InitPopup(LastPartyIn(worldId), "", [answer] { CallBackAni(answer); });
    Popups().Close(PopupType::OtherWorldFortClearSetting);
    GameData::Instance().SaveNewObjectData();
    // Progress is counted by the tiles in the answer, not by its fortresses.
    SendFortressProgress(batch, worldId, answer->_tileDataList.Count());
}

void WWWSweepFortressMulti::CallBackAni(const Shared<SweepFortressMultiParamOutput>& answer) {
    Popups().Show<PopupOtherFortAllSkipReward>().InitPopup(*answer);
}
