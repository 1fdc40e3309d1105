/*
 * Handles the regular schedule answer, which drives the turn clock. Each answer may trigger a
 * notice request, but the rest runs only when Scheduler::init reports a new turn. Then the visible
 * scene is refreshed, expedition counts are stored, a finished expedition is settled and town
 * updates are applied. The expedition state lives in GameData as two flags and a repeat counter,
 * which the helpers here read and clear, so their order matters.
 */
#include "app/account/schedule_endpoints.h"

#include "app/account/account_screens.h"
#include "app/account/login_query_endpoints.h"
#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/feature/guild/design_union.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "net/scheduler.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"
#include "state/records/union_data.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"

namespace {

// The shortest time between two notice requests, however often schedule answers arrive.
constexpr int kNoticeIntervalSeconds = 20;
// Passed as the world id to refresh every area at once.
constexpr int kAllAreas = -1;

void FetchNoticesWhenDue() {
    DateTime& due = GameData::Instance()._getNoticeTime;
    const DateTime now = Util::GetCurrentTime();
    if (due >= now) return;
    // Moved on before the request is sent, so further schedule answers do not ask again while it
    // is under way. A fetch at 12:00:00 blocks others up to and including 12:00:20.
    due = now.AddSeconds(kNoticeIntervalSeconds);
    auto& www = WebConnector::Instance().Add<WWWGetNotice>();
    www._async = true;
    www.Req();
}

// The week number depends on the change time and day in the tables, not on the calendar alone. The
// new week is not stored here, so the request goes out on each new turn for as long as the
// inventory's week differs.
void FetchPopularMonstersOfNewWeek() {
    const int week = Util::getweekofyear(Tables().GameConfigInt("MONSTER_POPULARCHANGETIME"),
                                         Tables().GameConfigInt("MONSTER_POPULARCHANGEDAY"));
    if (week != Inventory::Instance()._woy) FeatureRequests::Send(FeatureRequests::GetPopularMonster);
}

void SetExpeditionCounts(const List<ExpeditionDungeon>& counts) {
    for (const ExpeditionDungeon& entry : counts) {
        const auto dungeon = Inventory::Instance().GetDungeon(entry._dungeonIdx);
        // Dungeons the inventory does not hold are skipped; the rest of the list is still applied.
        if (!dungeon) continue;
        dungeon->_expeditionCount = entry._count;
        AccountScreens::UpdateWorldArea(dungeon->_worldId);
    }
}

void CountExpeditionForUnion() {
    const auto design = Tables().GetDesignUnion(UnionCondition::Expedition_Count, 0);
    // Tables without a union of this condition (ours have none) are left alone. Reading the missing row would throw
    // out of the answer before it clears the expedition flag: the result would never show, and every later answer
    // with a new turn would stop here again, losing its town updates and other-world recalculations.
    if (!design) return;
    const auto progress = UnionManager::Instance().GetUnion(UnionCondition::Expedition_Count, 0);
    // Without local progress there is nothing to count up, so the union's data is requested
    // instead.
    if (!progress) {
        FeatureRequests::SendGetUnion(design->_id);
    } else if (progress->_curValue < design->_needValue && !progress->_isEstablished) {
        // Both values end up equal: 4 becomes 5 in each. The test above stops the count at the
        // needed value and leaves an established union alone.
        progress->_lastValue = ++progress->_curValue;
        UnionManager::Instance().setUnionListData({progress});
    }
}

// Starts the next quick expedition or ends the series. A counter of 3 is lowered to 2 and sent,
// the next turn sends 1, and at 1 the series ends. Too few action points end it early, with a
// message.
void RepeatQuickExpedition() {
    GameData& account = GameData::Instance();
    if (account._expeditionQuickRepeat > 1) {
        if (account._actionPoint() >= Tables().GameConfigInt("EXPLOREWORLD_NEEDTICKET")) {
            return FeatureRequests::SendExpeditionQuick(--account._expeditionQuickRepeat);
        }
        ToastTop(Texts::kNoActionPoints);
    }
    // Reached both when the series is done and when points run out. Clearing the flag keeps later
    // turns from being taken for a finished expedition.
    account._expeditionQuickRepeat = 0;
    account._isExpeditionQuick = false;
}

void FinishExpedition(int addTurn) {
    GameData& account = GameData::Instance();
    if (!account._isExepdition && !account._isExpeditionQuick) return;
    CountExpeditionForUnion();
    // The flag is cleared as it is read, so the result shows once. A normal expedition returns
    // here and never reaches the quick repeat.
    if (std::exchange(account._isExepdition, false)) return AccountScreens::ShowExpeditionBattleResult(addTurn);
    RepeatQuickExpedition();
    // Runs after the repeat step, so the number shown is the one already lowered, or 0 when the
    // series has ended.
    if (SceneDirector::IsScene("World")) AccountScreens::ShowFxExpedition(addTurn, account._expeditionQuickRepeat);
}

}  // namespace

void WWWSchedule::OnSuccess() {
    if (_outputParam._isFirstSchedule) AnalyticsIntegration::Instance().Schedule();
    FetchNoticesWhenDue();
    if (Scheduler::Instance().init(_outputParam)) ApplyNewTurn();
}

// Only adds a log line for one result; false is returned for every failure, that one included.
bool WWWSchedule::OnFailure(STATE result) {
    if (result == STATE::STATE_INVALID_REQUEST_KEY) Log::Normal("response content error - STATE_INVALID_REQUEST_KEY");
    return false;
}

// Reads _outputParam, so it must run while this answer is still held.
void WWWSchedule::ApplyNewTurn() const {
    if (SceneDirector::IsScene("World")) {
        AccountScreens::UpdateWorldArea(kAllAreas);
        AccountScreens::UpdateWorldForNewTurn();
    }
    if (SceneDirector::IsScene("Town")) AccountScreens::UpdatePubNew();
    FetchPopularMonstersOfNewWeek();
    AccountScreens::ReselectSearchArea();
    // The new counts are stored before the expedition is settled, so its result appears over
    // up-to-date dungeons.
    SetExpeditionCounts(_outputParam._expeditionList);
    FinishExpedition(_outputParam._addTurn);
    AccountScreens::UpdateSearchPopups();
    if (SceneDirector::IsScene("OtherWorld")) WebConnector::SendCalcSchedule();
    Scheduler::Instance().CheckOtherWorldScheduler();
    for (const auto& town : _outputParam._updateFacilitySpecialList) Inventory::Instance().SetTown(town);
}

void WWWScheduleBoost::OnSuccess() { Scheduler::Instance().WWWResponseChangeBoost(_outputParam); }
