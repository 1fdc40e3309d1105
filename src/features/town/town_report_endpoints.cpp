/*
 * Sends the town report and the weekly income ranking requests, and applies their answers to the
 * account, the inventory and the open popups. The requests about the weekly report copy the week
 * from the scheduler just before they are sent. Closing that report clears the week and then sends
 * the town report. Repeated town reports are held back by one shared time stamp, which an answer
 * or a failure clears.
 */
#include "features/town/town_report_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/guild/design_union.h"
#include "design/feature/story/tutorial_group.h"
#include "design/table_manager.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/missions/mission_endpoints.h"
#include "features/town/popup_income_ranking.h"
#include "features/town/popup_report.h"
#include "features/tutorial/tutorial.h"
#include "features/union/union_endpoints.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "net/scheduler.h"
#include "platform/engine/engine.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

// The limit itself is let through: after a report sent at second 10, tries at 11 and 12 are
// refused and one at 13 is sent.
constexpr int kReportPatienceSeconds = 3;

/// When the last town report was sent, in whole seconds of running time.
struct ReportThrottle {
    // Empty while no report is being waited for. Zero couldn't stand for that, since it is a
    // possible running time.
    std::optional<int> prevSeconds;
};

int RunningSeconds() { return ToInt32(Engine::Instance().Time().sinceStart); }

/// The weekly requests end their step quietly, as a success that does nothing, when the server says that the week
/// is no longer due.
bool EndsQuietly(WWWState result) { return result == WWWState::STATE_NOT_SYNC; }

// Joins the three lists into one, with attacks first, then collapses, then strikes. An entry whose
// dungeon has no design row is logged with an empty name but still becomes an event.
List<Shared<DungeonEvent>> EventsOf(const ReportTownParamOutput& answer) {
    List<Shared<DungeonEvent>> events;
    const auto add = [&](const auto& list, const char* name) {
        for (const auto& entry : list) {
            const auto dungeon = Tables().GetDungeon(entry._dungeonId);
            Analytics().LogRetention(name, dungeon ? Tables().String(dungeon->_name) : "");
            // The entry is copied into its own shared object, so the events don't depend on the
            // answer staying alive. The loop variable is a const reference, hence the stripping of
            // its type.
            events.Add(MakeShared<std::remove_cvref_t<decltype(entry)>>(entry));
        }
    };
    add(answer._attackedList, "dungeon_attack");
    add(answer._collapseList, "dungeon_collapse");
    add(answer._strikeList, "dungeon_strike");
    return events;
}

}  // namespace

WWWReportTown::WWWReportTown() : Endpoint("content/world/reportTown/") {}

void WWWReportTown::Req() {
    // The stamp lives in the shared service, not in the request, so the next request object sees
    // it and the reference stays usable even if this object ends.
    auto& prevSeconds = Service<ReportThrottle>().prevSeconds;
    const int now = RunningSeconds();
    if (prevSeconds && now - *prevSeconds < kReportPatienceSeconds) {
        ToastTop(Texts::kStillWaiting);
        // The stamp stays as it was, so impatient taps don't lengthen the wait.
        return Dispose();
    }
    // The base call may end this object, so the handle is taken first. Stamping only a request
    // that is still alive keeps a finished one from blocking the next three seconds.
    const Handle<WWWData> self(this);
    Endpoint::Req();
    if (self) prevSeconds = now;
}

bool WWWReportTown::OnFailure(STATE) {
    // Without this a retry straight after a failure would be refused as still waiting.
    Service<ReportThrottle>().prevSeconds.reset();
    return false;
}

void WWWReportTown::OnSuccess() {
    Service<ReportThrottle>().prevSeconds.reset();
    const ReportTownParamOutput& answer = _outputParam;
    GameData& account = GameData::Instance();
    Inventory& inventory = Inventory::Instance();

    // Has to come before `set_gold` below, or the difference would be lost. With 1000 gold held
    // and 1500 in the answer, a gain of 500 goes to both the missions and the union; an equal or
    // lower amount reports nothing.
    if (answer._remainMoney > account.gold) {
        const int gain = ToInt32(answer._remainMoney - account.gold);
        WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Get_Gold_Report, gain);
        UnionManager::Instance().SendProgress(UnionManager::Condition::Get_Gold_Report, 0, gain, false);
    }
    inventory.changeItemListData(answer._itemList);
    inventory.GetTownState(false)->SetTownState(answer._data);
    account.set_gold(answer._remainMoney);
    for (const auto& line : answer._dungeonList) {
        const auto dungeon = inventory.GetDungeonOnlyOwner(line._data._idx);
        // Only dungeons known to the inventory with a reserve limit of at least 1 are touched; the
        // others keep their count.
        if (dungeon && dungeon->_reservesLimit >= 1) dungeon->_reservesRemain = line._data._reservesRemain;
    }
    inventory.setDungeonEventListData(EventsOf(answer));
    if (!Tutorial::IsTutorialComplete(TutorialGroup::Town)) Option::SetTutorialData(Option::TutorialData::ReportCount);

    // The refresh runs only while the world scene is current, and after the new town state, gold
    // and events have been stored.
    if (WorldScene* world = WorldScene::Current()) {
        world->CheckDungeonEvent();
        if (!Tutorial::IsTutorialComplete(TutorialGroup::Town)) world->CheckTutorial();
        WorldScene::IfMap(&WorldManager::UpdateWorldState, WorldScene::kEveryArea);
        WorldScene::IfMap(&WorldManager::UpdateTownState);
    }
    Popups().Show<PopupReport>().InitPopup(answer, PopupReport::eTab::all);
    PopupIncomeRanking::ResetUpdateCur();

    // Union data is asked for again only when the report holds an attack, the union manager agrees
    // and a design row exists for the attack count condition.
    if (!answer._attackedList.empty() && UnionManager::Instance()._callGetUnion()) {
        if (const auto row = Tables().GetDesignUnion(UnionManager::Condition::Event_Dungeon_Attacked_Count, 0))
            SendRequest<WWWGetUnion>([&](auto& input) { input._unionId = row->_id; });
    }
    for (const auto& facility : answer._updateFacilitySpecialList) inventory.SetTown(facility);
}

void WWWGetIncomeRankingReport::Req() {
    // Read when the request is sent, not when it is created, so it carries the scheduler's present
    // week.
    _inputParam._curWeekofyear = Scheduler::Instance()._data._incomeReportWeekOfYear;
    Endpoint::Req();
}

bool WWWGetIncomeRankingReport::OnFailure(STATE result) { return EndsQuietly(result); }

void WWWGetIncomeRankingReport::OnSuccess() { Popups().Show<PopupReportCalculate>().InitPopup(_outputParam); }

void WWWCelebrateIncomeRanking::Req() {
    _inputParam._curWeekofyear = Scheduler::Instance()._data._incomeReportWeekOfYear;
    Endpoint::Req();
}

bool WWWCelebrateIncomeRanking::OnFailure(STATE result) { return EndsQuietly(result); }

void WWWCelebrateIncomeRanking::OnSuccess() {
    constexpr int kTextCelebrated = 65590;
    // The slot comes from the request, so the button disabled is the one of the entry that this
    // request congratulated.
    Popups().IfOpen(&PopupReportCongratulation::DisableCelebrateBtn, _inputParam._slot);
    SendRequest<WWWGetStorageCount>();
    ToastTop(kTextCelebrated, 1.0f);
}

void WWWCloseIncomeRankingReport::Req() {
    _inputParam._curWeekofyear = Scheduler::Instance()._data._incomeReportWeekOfYear;
    Endpoint::Req();
}

bool WWWCloseIncomeRankingReport::OnFailure(STATE result) { return EndsQuietly(result); }

void WWWCloseIncomeRankingReport::OnSuccess() {
    // Cleared before the town report is sent, so code that looks at the scheduler from here on
    // finds no week. The report that follows still obeys the three second wait.
    Scheduler::Instance()._data._incomeReportWeekOfYear = 0;
    Popups().Close(PopupType::ReportCongratulation);
    SendRequest<WWWReportTown>();
}

bool WWWGetIncomeRanking::OnFailure(STATE) {
    // A failure brings no rows, so an open popup is released here instead of through `TakeRows`.
    Popups().IfOpen(&PopupIncomeRanking::ResetBlock);
    return false;
}

void WWWGetIncomeRanking::OnSuccess() { Popups().IfOpen(&PopupIncomeRanking::TakeRows, _outputParam._ranking); }

bool WWWGetIncomeEachTurnRanking::OnFailure(STATE) {
    Popups().IfOpen(&PopupIncomeRanking::ResetBlock);
    return false;
}

// Both rankings hand their rows to the same popup method. If the popup has been closed meanwhile,
// the answer is dropped.
void WWWGetIncomeEachTurnRanking::OnSuccess() { Popups().IfOpen(&PopupIncomeRanking::TakeRows, _outputParam._ranking); }
