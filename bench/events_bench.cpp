/*
 * Times the event calendar, the decoding of the event list's answer, the opening of an event page
 * and the step of a mission popup. The sample data is built ahead of the timed loops:
 * `CalendarItems` feeds both calendar benchmarks, and `FiftyEvents` feeds the decoding as well as
 * the page, as JSON text. Benchmarks that load the sample content must free the services at their
 * end, either by calling `ShutDownServices` or through `MeasureFrames`. The decoding benchmark
 * loads no content and works on the text alone.
 */
#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/core/missions/design_mission.h"
#include "design/core/missions/design_mission_list.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/events/event_manager.h"
#include "features/events/event_pages.h"
#include "features/events/popup_event_list.h"
#include "features/events/popup_event_scheduler.h"
#include "features/missions/popup_mission.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "platform/widgets/layout.h"
#include "protocol/events/event_records.h"

namespace {

using EventType = PopupEventScheduler::EventType;

/// A hundred items of every kind, each running a few weeks around today.
List<PopupEventScheduler::EventData> CalendarItems() {
    const DateTime today = Util::GetCurrentTime().Date();
    List<PopupEventScheduler::EventData> items;
    for (int i = 0; i < PopupEventScheduler::kMaxRows; ++i) {
        // The kinds run in a cycle from 1 to 9: item 0 is of kind 1, item 8 of kind 9 and item 9
        // of kind 1 again.
        const auto type = static_cast<EventType>(1 + i % 9);
        // Starts lie from 10 days before today to 9 days after it, ends from 5 to 34 days after
        // it, so some items have not begun yet. The two cycles differ in length, which varies the
        // spans between 5 and 35 days: item 35 runs from day 5 to day 10.
        items.Add({type, Format("Item {0}", i), "", today.AddDays(-10 + i % 20), today.AddDays(5 + i % 30)});
    }
    return items;
}

/// At most 150 ms for the calendar to draw a hundred items.
void CalendarDrawsAHundredItems(benchmark::State& state) {
    LoadSampleContent();
    auto& calendar = Instantiate("Popup/Popup_EventScheduler", nullptr).Add<PopupEventScheduler>();
    calendar.InitBoxes();
    calendar._eventList = CalendarItems();
    // The same popup is redrawn in each pass, so from the second pass on the time is that of
    // drawing over an earlier result.
    for (auto _ : state) calendar.UpdateUI();
    ShutDownServices();
}
BENCHMARK(CalendarDrawsAHundredItems)->Unit(benchmark::kMillisecond);

/// At most 2 ms a frame, before rasterising, for the calendar of a hundred items.
void CalendarFrame(benchmark::State& state) {
    LoadSampleContent();
    auto& calendar = Instantiate("Popup/Popup_EventScheduler", nullptr).Add<PopupEventScheduler>();
    calendar.InitBoxes();
    calendar._eventList = CalendarItems();
    calendar.UpdateUI();
    // One frame runs untimed, so that what the first frame after the fill has to do stays out of
    // the measurement.
    Engine::Instance().RunFrame(1.0f / 60);
    // `MeasureFrames` shuts the services down itself, so nothing here may use the calendar after
    // it.
    MeasureFrames(state);
}
BENCHMARK(CalendarFrame)->Unit(benchmark::kMillisecond);

/// Fifty events as the list's answer holds them: a login event of 25 days with its progress, and its kin.
std::string FiftyEvents() {
    GetEventListParamOutput answer;
    const DateTime now = Util::GetCurrentTime();
    for (int i = 0; i < 50; ++i) {
        auto event = MakeShared<EventLogin>();
        event->_eventIdx = 100 + i;
        event->_eventType = EventList::eventType::login;
        event->_orderNumber = i;
        // The event began yesterday and ends in 30 days, so it is running whenever the benchmark
        // is run.
        event->_strEventStartTime = event->_strStartTime = now.AddDays(-1).ToString();
        event->_strEventEndTime = event->_strEndTime = now.AddDays(30).ToString();
        event->_tabName = event->_tabNameEng = event->_name = event->_nameEng = Format("Welcome {0}", i);
        event->_desc = event->_descEng = "Log in every day and a reward waits each time.";
        event->_type = EventLogin::EVENT_TYPE::SuccessiveDay;
        event->_eventDay = EventLogin::MAX_DATA_COUNT;
        event->_successCount = 20;
        auto progress = MakeShared<EventLoginUserData>();
        // The progress is tied to its event by the same `_eventIdx`, and the loop below gives both
        // one entry for each day.
        progress->_eventIdx = event->_eventIdx;
        progress->_strLoginEventStartTime = now.AddDays(-1).ToString();
        for (int day = 1; day <= EventLogin::MAX_DATA_COUNT; ++day) {
            auto& reward = event->_rewardData.emplace_back();
            reward._day = static_cast<std::uint8_t>(day);
            reward._rewardType = 1 + day % 3;
            reward._rewardValue = 100 * day;
            auto& info = progress->_listData.emplace_back();
            info._day = reward._day;
            info._checkDay = day < 3;
        }
        event->_successRewardData.emplace_back()._rewardType = 3001;
        progress->_successRewardData.emplace_back();
        answer._listEventLogin.Add(event);
        answer._listEventLoginUserData.Add(progress);
    }
    return ToJson(answer);
}

/// At most 5 ms for the answer of fifty events.
void FiftyEventsDecode(benchmark::State& state) {
    const std::string json = FiftyEvents();
    for (auto _ : state) benchmark::DoNotOptimize(FromJson<GetEventListParamOutput>(json));
    // The size of the text, to read the time against; it does not depend on the number of passes.
    state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(FiftyEventsDecode)->Unit(benchmark::kMillisecond);

/// At most 20 ms for the list to open on a login page of 25 days.
void EventListOpensAPage(benchmark::State& state) {
    LoadSampleContent();
    // The events pass through JSON and back, so the manager gets objects as a decoded answer
    // yields them.
    const auto answer = FromJson<GetEventListParamOutput>(FiftyEvents());
    EventManager::Instance().AddEvents(answer._listEventLogin, answer._listEventLoginUserData);
    for (auto _ : state) {
        Node& window = Instantiate("Popup/Popup_EventList", nullptr);
        window.Add<PopupEventList>().InitPopup();
        state.PauseTiming();
        // The window is destroyed at once and off the clock, so that open windows do not pile up
        // from pass to pass.
        window.DestroyNow();
        state.ResumeTiming();
    }
    ShutDownServices();
}
BENCHMARK(EventListOpensAPage)->Unit(benchmark::kMillisecond);

/// At most 30 ms for a step of fifty missions to open.
void MissionStepOfFiftyRows(benchmark::State& state) {
    LoadSampleContent();
    const auto group = Tables().GetMissionGroup(1);
    auto& step = group->_designStepMissionList.GetOrAdd(1);
    // The step must already hold a row to serve as the model. The pointer is copied, not
    // referenced, because the list grows below.
    const auto model = step.front();
    // Tops the step up to 50 rows in the loaded table itself: with 3 rows there, 47 are added,
    // with ids 90003 to 90049. This has to happen before the popup opens on the group.
    for (int i = step.Count(); i < 50; ++i) {
        auto row = MakeShared<DesignMissionListData>(*model);
        row->_id = 90000 + i;
        step.Add(row);
    }
    auto& window = Instantiate("Popup/Popup_MissionDaily", nullptr).Add<PopupMission>();
    window.InitPopup(group->_id);
    for (auto _ : state) {
        window.ChangeStep(1);
        Engine::Instance().RunFrame(1.0f / 60);
    }
    ShutDownServices();
}
BENCHMARK(MissionStepOfFiftyRows)->Unit(benchmark::kMillisecond);

}  // namespace
