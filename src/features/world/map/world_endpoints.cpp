/*
 * Handles the server's answers about the world map: each success handler copies the answer into
 * the inventory or the account, then starts the requests or opens the popups that depend on it.
 * The area list comes first in such a chain, since camps, essences and sanctums are asked for from
 * what it brought. Two of the queries also handle failure in their own way, one by using the
 * answer regardless and one by only logging.
 */
#include "features/world/map/world_endpoints.h"

#include "design/table_manager.h"
#include "features/world/explore/popup_find_monster.h"
#include "features/world/map/popup_rumor.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

void WWWGetWorld::OnSuccess() {
    constexpr int kCamp = 1;
    constexpr int kCampBase = 2;
    for (const GetWorldPramOutPutData& area : _outputParam._listData) {
        // An area causes at most one request here. A camp index wins over a camp base index, and
        // an area with neither is skipped.
        if (area._campIdx > 0) {
            WorldLinks::RequestCampInfo(area._worldId, kCamp, area._campIdx);
        } else if (area._campBaseIdx > 0) {
            WorldLinks::RequestCampInfo(area._worldId, kCampBase, area._campBaseIdx);
        }
    }
    Inventory& inventory = Inventory::Instance();
    // The list must be stored before the two lookups below, because they collect their indexes
    // from the inventory.
    inventory.setWorldListData(_outputParam._listData);
    if (const auto essences = inventory.GetEssenceIdxListFromWorld(); !essences.empty()) {
        WorldLinks::RequestEssences(essences, true);
    }
    if (const auto sanctums = inventory.GetEventEssenceIdxListFromWorld(); !sanctums.empty()) {
        WorldLinks::RequestSanctums(sanctums, true);
    }
}

void WWWGetRumor::OnSuccess() {
    GameData::curRumor& rumors = GameData::Instance()._curRumor;
    rumors._RecvDate = DateTime::Parse(_outputParam._strRumorOpenDate);
    // The result is stored even when no schedule has this id. The popup needs both a schedule and
    // a request made to open it, so other requests just refresh the state.
    rumors._rumorSchedule = Tables().getRumorSchedule(_outputParam._rumorScheduleId);
    if (_inputParam._type == GetRumorParamInput::eType::eOpen && rumors._rumorSchedule) {
        Popups().Show<PopupRumor>().InitPopup();
    }
}

void WWWGetUser::OnSuccess() {
    constexpr int kTextNoSuchCode = 63515;
    constexpr int kByName = 1;
    constexpr int kByCode = 2;
    const int userId = _outputParam._OtherUserId;
    // Tested before the sign of the id, so looking oneself up leads neither to a visit nor to a
    // "not found" message.
    if (userId == GetUserParamOutput::kSelf) return ToastTop(Texts::kThatIsYou);
    if (userId > 0) {
        Popups().Show<PopupInteractionWait>(PopupAnimation::None, false);
        return WorldLinks::VisitUser(userId, Popups().IsOpenPopup(PopupType::IncomeRanking));
    }
    // No player was found. The message depends on whether the game searches by name or by code,
    // and another setting shows none.
    const int searchType = Tables().GameConfigInt("USER_SEARCHTYPE");
    if (searchType == kByName) ToastTop(Texts::kNoSuchPlayer);
    if (searchType == kByCode) ToastTop(kTextNoSuchCode);
}

void WWWGetMonsterEvent::OnSuccess() {
    auto& events = GameData::Instance()._monsterEventList;
    // Cleared first, so an event that is absent from the new answer does not linger.
    events.Clear();
    for (const auto& event : _outputParam._monsterEventList) events.Set(event->_worldId, event);
}

bool WWWGetMonsterEvent::OnFailure(STATE) {
    // These events count whatever the result, but a failed answer still logs its content error
    // and takes the common failure handling; only the world-boss query passes a failure for success.
    OnSuccess();
    return false;
}

void WWWGetWorldBoss::OnSuccess() {
    const auto area = Inventory::Instance().GetWorld(_outputParam._worldId);
    if (!area) return;
    const GetGuildTabBossPramOutPutData& boss = _outputParam._data;
    // A boss that still has health but whose time has run out has left, so the area forgets it. A
    // limit equal to the current time already counts as run out. A boss with no health is not
    // cleared here.
    if (boss._hp > 0 && Util::gettimeof64bit(boss._killLimitDouble) <= Util::GetCurrentTime()) {
        area->_findMonsterId = 0;
        area->_findBossMonsterIdx = 0;
        Inventory::Instance().SetWorld(area);
    }
    // This comes after the clearing above, so the popup receives the area as it now stands. Other
    // request types update the area silently.
    if (_outputParam._reqType == 0 && WorldScene::Current()) Popups().Show<PopupFindMonster>().InitPopup(area);
}

bool WWWGetWorldBoss::OnFailure(STATE) {
    // Only the log hears of it: no network check follows a failed query.
    Log::Error("response content error - WWWGetWorldBoss");
    return true;
}

void WWWCalmdownWorldBoss::OnSuccess() {
    Popups().Close(PopupType::FindMonster);
    Inventory::Instance().SetWorld(_outputParam._data);
    // The gold is stored before the top bar is refreshed, so that the bar can show the new amount.
    GameData::Instance().set_gold(_outputParam._gold);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    WorldLinks::UpdateReportState();
}
