/*
 * Checks the event popups against a pinned server clock and hand-made event data. The page tests
 * share one path: events parsed from JSON go into the EventManager singleton, PopupEventList is
 * shown and initialised, Settle lets it come to rest, and nodes are looked up by path, a page
 * standing under EventPosition and its event's index. Other tests call the static functions for
 * days, texts, marks and chances directly, with no list open. The clock, the event list and the
 * record of opened boxes are global, so the EventPages fixture sets them anew before each of its
 * tests.
 */
#include "features/events/event_pages.h"

#include <cmath>

#include "app/scene_director.h"
#include "design/core/items/design_randombox.h"
#include "features/events/event_endpoints.h"
#include "features/events/event_manager.h"
#include "features/events/popup_event_box.h"
#include "features/events/popup_event_list.h"
#include "features/events/popup_event_scheduler.h"
#include "foundation/util.h"
#include "net/content/data_container.h"
#include "net/web/popup_check_net.h"
#include "net/web/web_connector.h"
#include "net/web/www_request.h"
#include "platform/animation/clip.h"
#include "platform/packages/asset.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "support/game/account.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

// A Wednesday at midday. Expected values below are worked out from it: twelve hours are left to
// midnight, and the next Sunday is four days off.
const DateTime kNoon(2026, 6, 10, 12);

// Starts each test at kNoon with no events held and no box opened. A test that needs another time
// sets the clock again itself.
class EventPages : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetServerTime(kNoon);
        // The manager and the game data are singletons that outlive a test, so what an earlier
        // test put there would otherwise show up as extra tabs or opened boxes.
        EventManager::Instance().ClearEventList();
        GameData::Instance()._randomboxEventOpenList.Clear();
    }

    /// An event of a day ago that runs for a month, with these fields besides.
    template <class Event>
    static Shared<Event> Running(int eventIdx, std::string_view fields) {
        // The doubled braces are Format's way of writing a single one. The given fields are pasted
        // in as the last members of the object, so they must hold at least one member and no
        // trailing comma. Being an argument, they need no doubled braces of their own.
        auto event = FromJson<Shared<Event>>(Format(R"({{"_eventIdx":{0},"_strEventStartTime":"{1}",
            "_strEventEndTime":"{2}",{3}}})",
                                                    eventIdx, kNoon.AddDays(-1).ToString(),
                                                    kNoon.AddDays(30).ToString(), fields));
        // The manager holds the same object that is returned, so a record or a shorter reward list
        // set on it later is what the page reads.
        EventManager::Instance().AddEvents(List<Shared<Event>>{event});
        return event;
    }
};

// A banner's scene link goes wherever it names, the title scene included.
TEST_F(EventPages, ABannersSceneLinkChangesToTheSceneItNames) {
    EventBanner::buttonData button;
    // Link type 2 is the one that names a scene, and the value is that scene's name.
    button._linkType = "2";
    button._linkValue = "Title";
    CompEventBanner::FollowLink(button);
    EXPECT_EQ(SceneDirector::GetLastScene(), "Title");
}

// The events' words are the operator's, as the design tables' are: their colour and style marks are drawn.
TEST_F(EventPages, TheOperatorsEventTextsDrawTheirMarkup) {
    // Compares widths, since a label's text reads the same whether or not its marks are drawn. As
    // plain letters the marks would make thirteen characters out of two, far beyond double the
    // width. It leaves its own text in the label.
    const auto drawsMarkup = [](Label& label) {
        label.SetText("ab");
        const float plain = label.PrintedSize().x;
        label.SetText("[FF0000]ab[-]");
        return label.PrintedSize().x < plain * 2;
    };
    // These prefabs are made bare, with no parent and no event, so the markup setting checked is
    // the one the prefab itself carries.
    for (const auto& [asset, paths] : {std::pair{"Prefab/Object/Prefab_EventListButton", List<std::string>{"Label"}},
                                       {"Event/Prefab_EventAccess", {"Labels/Title"}},
                                       {"Event/Prefab_EventAccessKeep", {"Labels/Title"}},
                                       {"Event/Prefab_EventLogin", {"Labels/Title", "Labels/Desc"}},
                                       {"Event/Prefab_EventLogin2", {"Labels/Title", "Labels/Desc"}},
                                       {"Event/Prefab_EventLogin3", {"Labels/Title", "Labels/Desc"}},
                                       {"Prefab/Object/Prefab_HotTimeListItem", {"NameLabel", "ListItem/BuffLabel"}},
                                       {"Popup/Popup_EventScheduler", {"Prefab_EventScheduler_Tab/Label"}}}) {
        Node& root = Instantiate(asset, nullptr);
        for (const std::string& path : paths) EXPECT_TRUE(drawsMarkup(root.Find<Label>(path))) << asset << " " << path;
        root.DestroyNow();
    }

    // A banner's caption is checked on the opened page instead. Both name fields hold the same
    // text, so it does not matter which of the two the page takes.
    Running<EventBanner>(4, R"("_eventType":1001,"_buttonList":[{"_linkType":"2","_linkValue":"Shop",
        "_buttonName":"[FF0000]Go[-]","_buttonNameEng":"[FF0000]Go[-]"}])");
    auto& popup = Popups().Show<PopupEventList>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    Label& caption = popup.GetNode().Find<Label>("EventPosition/4/Prefab_EventBanner/1Button/1/Label");
    // The text has to be read before drawsMarkup, which overwrites it.
    EXPECT_EQ(caption.Text(), "[FF0000]Go[-]");
    EXPECT_TRUE(drawsMarkup(caption));
}

// A successive run counts calendar days from its start, the first day being 1. An accruing one
// goes by its stamps: days 1 and 3 stamped give 3, and none gives 0. A target day with day 4
// stamped gives 1, neither the stamped number nor the ten days since the start.
TEST_F(EventPages, TheLoginDayCountsServerDaysOrStamps) {
    using Type = EventLogin::EVENT_TYPE;
    const struct {
        Type type;
        const char* runStart;
        List<int> stamped;
        int today;
    } cases[] = {{Type::SuccessiveDay, "2026-06-09 23:00:00", {}, 2},
                 {Type::SuccessiveDay, "2026-06-10 00:00:00", {1}, 1},
                 {Type::AccrueDay, "2026-06-01 00:00:00", {1, 3}, 3},
                 {Type::AccrueDay, "2026-06-01 00:00:00", {}, 0},
                 {Type::TargetDay, "2026-06-01 00:00:00", {4}, 1}};
    // Just past midnight, elapsed hours and calendar days part: a run begun at 23:00 the evening
    // before is only an hour old, yet this is its second day.
    SetServerTime(DateTime(2026, 6, 10, 0, 0, 30));
    for (const auto& [type, runStart, stamped, today] : cases) {
        // A copy, so the progress is set on this object alone and not on the entry the manager
        // holds.
        EventLogin event = *Running<EventLogin>(1, Format(R"("_type":{0})", static_cast<int>(type)));
        auto progress = MakeShared<EventLoginUserData>();
        progress->_strLoginEventStartTime = runStart;
        for (const int day : stamped) {
            auto& info = progress->_listData.emplace_back();
            info._day = static_cast<std::uint8_t>(day);
            info._checkDay = true;
        }
        event._userData = progress;
        EXPECT_EQ(CompEventLogin::TodayOf(event), today) << static_cast<int>(type) << " " << runStart;
    }
}

// A login event can come without the player's record of it: its page is built whole, days and final reward, and
// only the run's label, which would be read from that record, is put away.
TEST_F(EventPages, ALoginEventWithoutItsRecordShowsEverythingButTheRun) {
    // No _userData is set on this event, which is the case under test. Two days and one final
    // reward are enough to see each part of the page.
    Running<EventLogin>(3, R"("_eventType":1,"_successCount":2,"_rewardData":[{"_day":1,"_rewardType":1001,
        "_rewardValue":1},{"_day":2,"_rewardType":1001,"_rewardValue":2}],"_successRewardData":[{"_rewardType":1001,
        "_rewardValue":5}])");
    auto& popup = Popups().Show<PopupEventList>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    const CompEvent* page = popup.GetCompEvent(3);
    // The page is dereferenced on the next line, so the test has to stop here if it was not made.
    ASSERT_NE(page, nullptr);
    const Node& layout = *page->GetNode().TryFindDeep("Prefab_EventLogin");
    EXPECT_FALSE(layout.Find("Labels/EventDay").IsActive());
    EXPECT_TRUE(layout.TryFindDeep("Day1") && layout.TryFindDeep("Day2"));
    EXPECT_FALSE(layout.Find("FinalReward/ItemPosition").GetAllInChildren<ItemCard>().empty());
}

// Times of day are in milliseconds: 32400000 / 3600000 is 9 o'clock and 43200000 is 12. A window's
// start is the event's first midnight, plus its day less one, plus that time. The rows are listed
// latest first, so the order in the list cannot give the right answer by chance.
TEST_F(EventPages, TheNearWindowIsTheOneWhoseStartIsClosest) {
    // Windows 9:00 to 10:00 on day 1 and 12:00 to 13:00 on day 2; the event began at midnight.
    const auto event = FromJson<EventAccess>(R"({"_eventType":41,"_strEventStartTime":"2026-06-10 00:00:00",
        "_list":[{"_id":2,"_day":2,"_startTimeDouble":43200000,"_endTimeDouble":46800000},
                 {"_id":1,"_day":1,"_startTimeDouble":32400000,"_endTimeDouble":36000000}]})");
    // Window 1 began two hours ago and window 2 begins in 25 hours, so window 1 is nearer although
    // it closed at 10:00.
    SetServerTime(DateTime(2026, 6, 10, 11));
    EXPECT_EQ(CompEventAccess::GetNearEvent(event)->_id, 1);
    // Now window 1 began 24 hours ago and window 2 begins in three, so the one still ahead is
    // nearer.
    SetServerTime(DateTime(2026, 6, 11, 9));
    EXPECT_EQ(CompEventAccess::GetNearEvent(event)->_id, 2);
    // With no windows at all there is nothing to point at, and callers get null.
    EXPECT_EQ(CompEventAccess::GetNearEvent(EventAccess{}), nullptr);
}

TEST_F(EventPages, TheWindowsListShowsItsStartAndThenGlidesToTheNearWindow) {
    // A window at nine each of twelve days, the last of them today: the near one is at the list's end.
    std::string rows;
    for (int day = 1; day <= 12; ++day) {
        rows += Format(R"({0}{{"_id":{1},"_day":{1},"_startTimeDouble":32400000,"_endTimeDouble":36000000,
            "_itemId":1,"_itemValue":5}})",
                       day > 1 ? "," : "", day);
    }
    // Running would start the event only a day ago. Here it starts at midnight eleven days back,
    // on 30 May, so that day 12 is 10 June and its window began three hours before the pinned
    // noon.
    EventManager::Instance().AddEvents(List<Shared<EventAccess>>{FromJson<Shared<EventAccess>>(
        Format(R"({{"_eventIdx":8,"_eventType":41,"_strEventStartTime":"{0}","_strEventEndTime":"{1}","_list":[{2}]}})",
               kNoon.Date().AddDays(-11).ToString(), kNoon.AddDays(30).ToString(), rows))});

    auto& popup = Popups().Show<PopupEventList>(PopupAnimation::None, false);
    popup.InitPopup();
    // The list is looked at without a Settle after InitPopup, as settling would let the glide
    // finish before its starting position could be seen.
    const ScrollView& scroll = popup.GetNode().Find<ScrollView>("EventPosition/8/Prefab_EventAccess/ScrollView");
    EXPECT_EQ(scroll.GetNode().Get<Panel>().Depth(), popup.GetNode().Get<Panel>().Depth() + 10)
        << "the list draws above the popup's frame";
    // A tenth of a second in, the list still stands at its top. Only after settling has it moved
    // past the middle.
    RunSeconds(0.1f);
    EXPECT_EQ(scroll.ScrollAmount().y, 0);
    Settle();
    EXPECT_GT(scroll.ScrollAmount().y, 0.5f);
}

// The two texts round differently. The page gives hours and days to one decimal, so 310 minutes,
// 5.17 hours, reads 5.2, while the honour text drops the fraction and reads 5. The first case is
// half a minute, written in minutes, where both give up counting.
TEST_F(EventPages, TimeLeftTexts) {
    const struct {
        double minutes;
        const char *page, *honour;
    } cases[] = {{30.5 / 60, "Time left: Ends any moment", "Ends any moment"},
                 {10, "Time left: 10 min left", "10 min left"},
                 {90, "Time left: 1.5 h left", "1 h left"},
                 {5 * 60 + 10, "Time left: 5.2 h left", "5 h left"},
                 {(2 * 24 + 5) * 60, "Time left: 2.2 d left", "2 d left"}};
    for (const auto& [minutes, page, honour] : cases) {
        EXPECT_EQ(CompEventAccess::RemainText(TimeSpan::FromMinutes(minutes)), page) << minutes;
        EXPECT_EQ(EventTimeLeftText(TimeSpan::FromMinutes(minutes)), honour) << minutes;
    }
    // The restart text follows the page's pattern: a decimal for hours, whole minutes below an
    // hour, and no number at all under a minute.
    EXPECT_EQ(CompEventAccess::ResetText(TimeSpan::FromMinutes(90)), "Starts again in 1.5 h");
    EXPECT_EQ(CompEventAccess::ResetText(TimeSpan::FromMinutes(30)), "Starts again in 30 min");
    EXPECT_EQ(CompEventAccess::ResetText(TimeSpan::FromSeconds(20)), "Starts again any moment");
}

// Twelve rows, the first taken ten minutes ago: the chain breaks between slots 5 and 6, only ten rows show, and the
// second row counts down while the later ones wait for it.
TEST_F(EventPages, TheRepeatPageShowsTenSlotsOfTheChain) {
    std::string rows;
    for (int id = 1; id <= 12; ++id)
        rows += Format(R"({0}{{"_id":{1},"_value1":20,"_itemId":1,"_itemValue":5}})", id > 1 ? "," : "", id);
    // This page has its title from _tabName, which is checked further down.
    const auto event = Running<EventAccess>(7, Format(R"("_eventType":42,"_tabName":"Stay","_list":[{0}])", rows));
    auto claims = MakeShared<EventAccessUserData>();
    claims->_eventIdx = 7;
    auto& claim = claims->_list.emplace_back();
    claim.rewardId = 1;
    // The claim time is kept as a number, converted the same way as the server time. The second
    // row asks for 20 minutes after the claim before it, of which 10 have passed, so 10 are left.
    claim._rewardTimeDouble = Util::gettimeof64bit(kNoon.AddMinutes(-10));
    event->_userData = claims;

    auto& popup = Popups().Show<PopupEventList>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    const Node& grid = popup.GetNode().Find("EventPosition/7/Prefab_EventAccessKeep/Grid");
    // A missing node and a hidden one both count as not shown, and so does one whose parent is
    // hidden. A test of the node's own flag would miss the last.
    const auto isShown = [&](std::string_view path) {
        const Node* node = grid.TryFind(path);
        return node && node->IsActiveInHierarchy();
    };
    // The arrow in a slot points on to the next. Slot 5 ends the first line of the grid, and slot
    // 10 is the last one shown even though the list goes on to 12.
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(isShown(Format("{0}/Arrow", slot)), slot != 5 && slot != 10) << slot;
    }
    EXPECT_TRUE(isShown("1/AfterRewardBtn"));
    EXPECT_EQ(grid.Find<Label>("2/RemainTimeLabel").Text(), "In 10 min");
    EXPECT_EQ(grid.Find<Label>("3/RemainTimeLabel").Text(), "After the one before");
    EXPECT_EQ(popup.GetNode().Find<Label>("EventPosition/7/Prefab_EventAccessKeep/Labels/Title").Text(), "Stay");

    // The page reads the same shared event, so cutting its list and calling UpdateUI is enough.
    // Slot 3 is now the end of the chain and loses its arrow, slot 2 keeps its own, and the slots
    // from 4 on are put away.
    event->_list.resize(3);
    popup.GetCompEvent(7)->UpdateUI();
    EXPECT_TRUE(isShown("3") && !isShown("3/Arrow") && isShown("2/Arrow"));
    EXPECT_FALSE(isShown("4") || isShown("10"));
}

TEST_F(EventPages, AClosedListDropsWhatIsFullyClaimedAndAGoneEventClosesIt) {
    // One day, both stamped and claimed, and no final reward: nothing is left to collect from this
    // event.
    const auto login = Running<EventLogin>(3, R"("_eventType":1,"_rewardData":[{"_day":1}])");
    login->_userData = FromJson<Shared<EventLoginUserData>>(
        R"({"_eventIdx":3,"_listData":[{"_day":1,"_checkDay":true,"_checkDayReward":true}]})");
    Running<EventBanner>(4, R"("_eventType":1001,"_orderNumber":9)");
    auto& popup = Popups().Show<PopupEventList>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    // A tab is made for each event at once, but a page only when its tab is first shown.
    ASSERT_NE(popup.GetCompEventTab(3), nullptr);
    EXPECT_EQ(popup.GetCompEvent(3), nullptr);  // The banner, with the higher order, is shown first.
    EXPECT_NE(popup.GetCompEvent(4), nullptr);
    TapSettled(popup.GetNode().Find("Close"));
    // Closing took the claimed login event out of the manager itself, so only the banner is left
    // for the next opening.
    EXPECT_EQ(EventManager::Instance().GetEventList().Count(), 1);

    // A page made for an event that has ended since closes the list.
    Running<EventHonor>(5, R"("_eventType":31)");
    auto& again = Popups().Show<PopupEventList>(PopupAnimation::None, false);
    again.InitPopup();
    // Running gives an event thirty days from noon, so a day later it is over. The list was filled
    // while it still ran, which is why its tab can be chosen at all.
    SetServerTime(kNoon.AddDays(31));
    again.ChangeTabFromIdx(5);
    Settle();
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::EventList));
}

// The server writes a line break in the texts it sends in five languages as a backslash and an n: every page breaks
// its lines there, as the tabs' titles do.
TEST_F(EventPages, TheServersEventTextsBreakTheirLinesAtABackslashAndN) {
    // Gives one field in five languages with the same text, so the result does not depend on the
    // language set. In the raw string the two backslashes are JSON's escape for one, so the parsed
    // text holds a backslash and the letter n, not a line break.
    const auto inEveryLanguage = [](std::string_view field) {
        std::string fields;
        for (std::string_view suffix : {"", "Jpn", "Eng", "Chn", "ChnSimple"})
            fields += Format(R"({0}"{1}{2}":"Come\\nback")", fields.empty() ? "" : ",", field, suffix);
        return fields;
    };
    Running<EventLogin>(3, Format(R"("_eventType":1,{0},{1},{2})", inEveryLanguage("_tabName"),
                                  inEveryLanguage("_name"), inEveryLanguage("_desc")));
    // The two access pages have no name or description to check: their title comes from the tab's
    // name.
    Running<EventAccess>(8, Format(R"("_eventType":41,{0})", inEveryLanguage("_tabName")));
    Running<EventAccess>(7, Format(R"("_eventType":42,{0})", inEveryLanguage("_tabName")));
    Running<EventBanner>(4, Format(R"("_eventType":1001,"_buttonList":[{{"_linkType":"2","_linkValue":"Shop",{0}}}])",
                                   inEveryLanguage("_buttonName")));
    auto& popup = Popups().Show<PopupEventList>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    for (const auto& [eventIdx, paths] :
         {std::pair{3, List<std::string>{"ScrollView/Grid/3/Label", "EventPosition/3/Prefab_EventLogin/Labels/Title",
                                         "EventPosition/3/Prefab_EventLogin/Labels/Desc"}},
          {8, {"EventPosition/8/Prefab_EventAccess/Labels/Title"}},
          {7, {"EventPosition/7/Prefab_EventAccessKeep/Labels/Title"}},
          {4, {"EventPosition/4/Prefab_EventBanner/1Button/1/Label"}}}) {
        // The page has to be opened before its labels can be found, as it is made on the first
        // change to its tab.
        popup.ChangeTabFromIdx(eventIdx);
        Settle();
        for (const std::string& path : paths) EXPECT_EQ(popup.GetNode().Find<Label>(path).Text(), "Come\nback") << path;
    }
}

TEST_F(EventPages, ALowMemoryDeviceLetsUnusedAssetsGoAtEveryTabChangeAndOnClosing) {
    Running<EventBanner>(4, R"("_eventType":1001)");
    // This is a reference to the facts the whole program reads, so the changes below take effect
    // at once and have to be undone at the end.
    DeviceFacts& facts = Host::Instance().Facts();
    const DeviceFacts saved = facts;
    DataContainer& cache = DataContainer::Instance();
    // The asset is made in the call itself, so the cache is left as its only owner. The one named
    // held has a second owner in this test and must survive every release.
    const auto cacheUnused = [&] { cache.AddData("Test/Unused", MakeShared<TextAsset>("")); };
    const Shared<Asset> held = MakeShared<TextAsset>("");
    cache.AddData("Test/Held", held);
    cacheUnused();
    auto& popup = Popups().Show<PopupEventList>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    EXPECT_NE(cache.GetData("Test/Unused"), nullptr);  // Not on a desktop.

    // An Android device with 1024 megabytes counts as short of memory. The popup is already open,
    // so the facts are read at each tab change and not once at the start.
    facts.platform = HostPlatform::Android;
    facts.memoryMegabytes = 1024;
    popup.ChangeTabFromIdx(4);
    EXPECT_EQ(cache.GetData("Test/Unused"), nullptr);
    EXPECT_EQ(cache.GetData("Test/Held"), held);
    // The tab change has just let the first one go, so a new one is needed to see that closing
    // releases assets too.
    cacheUnused();
    TapSettled(popup.GetNode().Find("Close"));
    EXPECT_EQ(cache.GetData("Test/Unused"), nullptr);
    // Later tests would otherwise run as if on a small Android device.
    facts = saved;
}

TEST_F(EventPages, TheListChangesEntriesInPlaceAndGivesEveryOneItsRecord) {
    EventManager& events = EventManager::Instance();
    const auto first = Running<EventLogin>(1, R"("_orderNumber":2)");
    const auto second = Running<EventLogin>(2, R"("_orderNumber":1)");
    // Two entries with index 1 arrive in one list, differing in their success count, to show that
    // the later one wins.
    const auto newer = FromJson<Shared<EventLogin>>(R"({"_eventIdx":1,"_orderNumber":2,"_successCount":4,
        "_strEventStartTime":"2026-06-01 00:00:00","_strEventEndTime":"2026-07-01 00:00:00"})");
    const auto newest = FromJson<Shared<EventLogin>>(R"({"_eventIdx":1,"_orderNumber":2,"_successCount":5,
        "_strEventStartTime":"2026-06-01 00:00:00","_strEventEndTime":"2026-07-01 00:00:00"})");
    // No held event has index 9. A change only replaces what is already there, so this one must
    // not be added.
    const auto unknown = FromJson<Shared<EventLogin>>(R"({"_eventIdx":9})");
    const auto record = FromJson<Shared<EventLoginUserData>>(R"({"_eventIdx":2})");
    events.ChangeEventList(List<Shared<EventLogin>>{newer, unknown, newest}, List<Shared<EventLoginUserData>>{record});
    const auto held = events.GetEventList();
    ASSERT_EQ(held.Count(), 2);
    // The replacement takes the place of the entry with its index, so the order of the list stays
    // as it was.
    EXPECT_EQ(held[0], newest);
    EXPECT_EQ(held[1], second);  // Not replaced, and given its record all the same.
    EXPECT_EQ(second->_userData, record);

    // The form that takes a single event keeps the same rule: an index not held adds nothing.
    events.ChangeEventList(unknown, record);
    EXPECT_EQ(events.GetEventList().Count(), 2);
}

TEST_F(EventPages, EveryHonourStepHasItsRowAndOnlyAReachedOneOffersItsClaim) {
    // The second step names an honour level that the tables lack: it is listed all the same, out of reach.
    const auto honor = Running<EventHonor>(5, R"("_eventType":31,
        "_honorRewardList":[{"_rewardHonor":0,"_rewardType":1,"_rewardValue":5},{"_rewardHonor":999}])");
    // The record holds no claims, so the first step, which asks for honour 0, is reached and still
    // open to claim.
    honor->_userData = FromJson<Shared<EventHonorUserData>>(R"({"_eventIdx":5})");
    auto& popup = Popups().Show<PopupEventList>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    const Node& grid = popup.GetNode().Find("EventPosition/5/Prefab_EventHonor/ScrollView/Grid");
    // Rows are named by their position from 1, not by the honour they ask for. The test stops here
    // if the second is missing, since Find below expects it.
    ASSERT_NE(grid.TryFind("2"), nullptr);
    EXPECT_TRUE(grid.Find("1/GetRewardBtn").IsActive());
    EXPECT_FALSE(grid.Find("2/GetRewardBtn").IsActive());
}

// The pages and their rows are made after the event list has wired its buttons, and each binds its buttons to its
// own handler: a claim is sent, and a waiting tutorial step keeps waiting.
TEST_F(EventPages, AClaimOnAPageIsSentAndLeavesAWaitingTutorialStepWhereItIs) {
    WebConnector::init();  // requests wait in their queue
    // Builds a check to be run after the click. The empty type_identity argument only carries the
    // request's type, so the call can deduce it. The check looks for that request on the
    // connector's node, where requests wait, and compares the input it was given.
    const auto sent = []<class Request>(std::type_identity<Request>, auto matches) {
        return [matches] {
            const auto* request = WebConnector::Instance().GetNode().TryGet<Request>();
            return request && matches(request->_inputParam);
        };
    };
    // The day is stamped but its reward not taken, and one day is all the final reward asks for,
    // so this one event offers both buttons. The final reward's claim goes out as day 0.
    const auto login = [](int eventIdx) {
        const auto event = Running<EventLogin>(eventIdx, R"("_eventType":1,"_successCount":1,
            "_rewardData":[{"_day":1,"_rewardType":1001,"_rewardValue":1}],
            "_successRewardData":[{"_rewardType":1001,"_rewardValue":5}])");
        event->_userData = FromJson<Shared<EventLoginUserData>>(Format(R"({{"_eventIdx":{0},
            "_listData":[{{"_day":1,"_checkDay":true}}],"_successRewardData":[{{"_checkDayReward":false}}]}})",
                                                                       eventIdx));
    };
    const struct {
        const char* what;
        std::function<void()> seed;
        const char* button;
        std::function<bool()> isSent;
    } cases[] = {
        {"a time window's row",
         [] {
             // The event began yesterday at noon, so day 2 is today, and its window from 10:00 to
             // 14:00 is open at the pinned time.
             Running<EventAccess>(8, R"("_eventType":41,"_list":[{"_id":6,"_day":2,"_startTimeDouble":36000000,
                 "_endTimeDouble":50400000,"_itemId":1,"_itemValue":5}])");
         },
         "EventPosition/8/Prefab_EventAccess/ScrollView/Grid/6/GetRewardBtn",
         sent(std::type_identity<WWWEventAccessReward>{}, [](const auto& input) { return input._id == 6; })},
        {"a slot of the day's chain",
         [] { Running<EventAccess>(7, R"("_eventType":42,"_list":[{"_id":4,"_itemId":1,"_itemValue":5}])"); },
         "EventPosition/7/Prefab_EventAccessKeep/Grid/1/GetRewardBtn",
         sent(std::type_identity<WWWEventAccessKeepReward>{}, [](const auto& input) { return input._id == 4; })},
        {"a login day's row", [&] { login(3); }, "EventPosition/3/Prefab_EventLogin/ScrollView/Grid/Day1/GetRewardBtn",
         sent(std::type_identity<WWWEventLoginReward>{}, [](const auto& input) { return input._day == 1; })},
        {"the final login reward", [&] { login(3); }, "EventPosition/3/Prefab_EventLogin/FinalReward/GetRewardBtn",
         sent(std::type_identity<WWWEventLoginReward>{}, [](const auto& input) { return input._day == 0; })},
        {"an honour step",
         [] {
             const auto honor = Running<EventHonor>(
                 5, R"("_eventType":31,"_honorRewardList":[{"_rewardHonor":0,"_rewardType":1,"_rewardValue":5}])");
             // The event is given its record, with nothing claimed in it, before the popup builds
             // the page.
             honor->_userData = FromJson<Shared<EventHonorUserData>>(R"({"_eventIdx":5})");
         },
         "EventPosition/5/Prefab_EventHonor/ScrollView/Grid/1/GetRewardBtn",
         sent(std::type_identity<WWWEventHonorReward>{}, [](const auto& input) { return input._rewardHonor == 0; })},
    };
    WaitingStep step;
    for (const auto& [what, seed, button, isSent] : cases) {
        SCOPED_TRACE(what);
        // With one event in the list its page is the first shown, so no tab has to be changed
        // before the button is looked up.
        EventManager::Instance().ClearEventList();
        seed();
        auto& popup = Popups().Show<PopupEventList>(PopupAnimation::None, false);
        popup.InitPopup();
        Settle();
        Node& pressed = popup.GetNode().Find(button);
        // A click sent straight to a button does not show whether a player could reach it, so its
        // visibility is checked first.
        ASSERT_TRUE(pressed.IsActiveInHierarchy());
        // The step starts only once the popup is at rest, so that nothing but the click below
        // could move it on.
        ASSERT_TRUE(step.Start());
        pressed.Get<Button>().Click();
        EXPECT_TRUE(isSent());
        EXPECT_TRUE(step.StillWaits());
        // The requests stay on the connector's node. Two cases look for a login request, and the
        // final reward's check would find the earlier one, for day 1, and fail.
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
        Popups().CloseAllPopup();
        Settle();
    }
}

// The times passed in are at UTC+9, so they stand unchanged for offset 9 and go back nine hours
// for offset 0, from 09:00 to 00:00. Offset 0 adds no number after UTC.
TEST_F(EventPages, TheListTellsTimesInTheZoneOfTheLanguage) {
    const DateTime start(2026, 6, 1, 9), end(2026, 6, 30, 9);
    EXPECT_EQ(PopupEventList::OffsetText(0), "");
    EXPECT_EQ(PopupEventList::OffsetText(9), "+9");
    EXPECT_EQ(PopupEventList::OffsetText(-5), "-5");
    EXPECT_EQ(PopupEventList::EventWindowText(start, end, 9), "2026-06-01 09:00 ~ 2026-06-30 09:00 (UTC+9)");
    EXPECT_EQ(PopupEventList::EventWindowText(start, end, 0), "2026-06-01 00:00 ~ 2026-06-30 00:00 (UTC)");
    // An end some centuries away means the event has no real end, so no window is written.
    EXPECT_EQ(PopupEventList::EventWindowText(start, DateTime(2400, 1, 1, 9), 9), "");
}

TEST_F(EventPages, ABoxIsOpenedCoolingOrAvailable) {
    using State = PopupEventBox::BoxState;
    DesignRandomboxData box;
    box._id = 1;
    box._groupId = 1;  // The sample's daily event.
    box._coolTime = 30;
    // Records an opening of box 1 under its own id, replacing the one before.
    const auto openedAt = [](DateTime time) {
        auto opening = MakeShared<RandomboxEventPramOutPutData>();
        opening->_boxId = 1;
        opening->_openTime = time;
        GameData::Instance()._randomboxEventOpenList.Set(1, opening);
    };
    const TimeSpan day = TimeSpan::FromDays(1);
    // The last argument is the time since the latest opening. A day is more than the 30 minutes
    // asked for, and the ten minutes in the next check are not.
    EXPECT_EQ(PopupEventBox::StateOf(box, kNoon, day), State::Available);
    EXPECT_EQ(PopupEventBox::StateOf(box, kNoon, TimeSpan::FromMinutes(10)), State::Cooling);
    // Opened today outweighs the cool time, which is long over. The same opening moved to the day
    // before no longer counts, since the box is a daily one.
    openedAt(kNoon.AddHours(-1));
    EXPECT_EQ(PopupEventBox::StateOf(box, kNoon, day), State::Opened);
    openedAt(kNoon.AddDays(-1));
    EXPECT_EQ(PopupEventBox::StateOf(box, kNoon, day), State::Available);

    // The wait is counted from the latest opening, but never from more than a day ago: with nothing opened a
    // cool time of a day is over, and one of more than a day never is.
    const struct {
        // Empty means that no box was opened. The times since are cut to 1440 minutes, so 48 hours
        // count as 24: enough for a wait of 1440 and not for 2000. At 0.5 hours the wait of 30
        // minutes is exactly met, and that already counts as over.
        std::optional<double> openedHoursAgo;
        int coolMinutes;
        State state;
    } cases[] = {
        {std::nullopt, 1440, State::Available}, {std::nullopt, 1441, State::Cooling}, {48.0, 1440, State::Available},
        {48.0, 2000, State::Cooling},           {0.25, 30, State::Cooling},           {0.5, 30, State::Available},
    };
    for (const auto& c : cases) {
        GameData::Instance()._randomboxEventOpenList.Clear();
        // The list is cleared above for each case, so a case without an opening really has none.
        if (c.openedHoursAgo) openedAt(kNoon.AddHours(-*c.openedHoursAgo));
        box._coolTime = c.coolMinutes;
        // Checked on a later day, so that the daily box is not opened yet.
        EXPECT_EQ(PopupEventBox::StateOf(box, kNoon.AddDays(1), PopupEventBox::SinceLatestOpening({1}, kNoon)), c.state)
            << c.coolMinutes << " minutes after " << c.openedHoursAgo.value_or(-1) << " h";
    }

    // The third number is the weight. They add up to 4, so the chances are 25, 25 and 50 percent,
    // each given less 0.005: 24.995 and 49.995.
    box._randomItemList = {{1, 1, 1}, {2, 1, 1}, {3, 1, 2}};
    const List<double> chances = PopupEventBox::Chances(box);
    ASSERT_EQ(chances.Count(), 3);
    EXPECT_DOUBLE_EQ(chances[0], 24.995);
    EXPECT_DOUBLE_EQ(chances[2], 49.995);
    // A total weight of zero divides zero by zero. The result is not a number, and whoever prints
    // it has to expect that.
    box._randomItemList = {{1, 1, 0}};
    EXPECT_TRUE(std::isnan(PopupEventBox::Chances(box).Get(0, 0)));

    // The first time sets the day and the second is now. Boxes renew at the midnight ending that
    // day, 12 hours after noon. The text never goes below one minute, neither with 30 seconds left
    // nor when midnight has passed with the popup still open.
    EXPECT_EQ(PopupEventBox::ResetText(kNoon, kNoon), "New boxes in 12 h");
    EXPECT_EQ(PopupEventBox::ResetText(kNoon, DateTime(2026, 6, 10, 23, 59, 30)), "New boxes in 1 min");
    EXPECT_EQ(PopupEventBox::ResetText(kNoon, DateTime(2026, 6, 11, 0, 10)), "New boxes in 1 min");
}

// The reward list only shows what came: it has no item tool tip of its own, so a press on a card opens nothing.
TEST_F(EventPages, TheRewardListsCardsOpenNoToolTip) {
    auto& rewards = Popups().Show<PopupEventBoxReward>(PopupAnimation::None);
    rewards.InitPopup({DisplayItem(1, 500)});
    Node& grid = rewards.Find("Reward/Grid");
    // The card is taken by index below, so there has to be exactly one.
    ASSERT_EQ(grid.ChildCount(), 1);
    EXPECT_EQ(rewards.GetNode().TryGet<ItemCardToolTip>(), nullptr);
    EXPECT_FALSE(CardIn<ItemCard>(*grid.Children()[0])._toolTipScript);
}

TEST_F(EventPages, TheOpeningEffectComesAndGoesWithThePopupClipsAndASkipBringsTheRewards) {
    int rewardsShown = 0;
    auto& effect = Popups().Show<PopupEventBoxRewardEffect>();
    effect.onCallback = [&] { ++rewardsShown; };
    effect.InitPopup();
    // The popup destroys itself at the end, and a handle then tests false where a plain reference
    // would dangle.
    const Handle<Node> node = effect.GetNode();
    const auto& player = node->Get<ClipPlayer>();
    RunFrames(2);
    // Both clips run at once on the same player: the popup's opening and the effect itself.
    EXPECT_TRUE(player.IsPlaying("Open"));
    EXPECT_TRUE(player.IsPlaying("EvenBoxReward"));

    // The rewards are called for as soon as the skip is tapped, not when the closing clip ends.
    // The node lives on while that clip plays and is gone a second later.
    Tap(node->Find("Close"));
    EXPECT_EQ(rewardsShown, 1);
    RunFrames();
    EXPECT_TRUE(node->IsActiveInHierarchy());
    EXPECT_TRUE(player.IsPlaying("Close"));
    RunSeconds(1);
    EXPECT_FALSE(node);
}

// Index 7 is today, so at kNoon the row starts on 3 June and index 11 is Sunday the 14th. When
// today is itself a Sunday, today's green wins over red. Index 6 is then Saturday the 13th, which
// gets the ordinary colour.
TEST_F(EventPages, TheCalendarsDayHeaderMarksTodayAndSundays) {
    constexpr Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
    auto& calendar = Popups().Show<PopupEventScheduler>(PopupAnimation::None);
    calendar.InitPopup();
    // Today is the eighth day shown; 2026-06-14 is a Sunday.
    const struct {
        DateTime now;
        int day;
        Color colour;
        bool isLarger;
    } cases[] = {{kNoon, 7, kGreen, true},
                 {kNoon, 11, kRed, false},
                 {kNoon, 8, kYellow, false},
                 {DateTime(2026, 6, 14, 12), 7, kGreen, true},
                 {DateTime(2026, 6, 14, 12), 14, kRed, false},
                 {DateTime(2026, 6, 14, 12), 6, kYellow, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("{0} {1}", test.now.ToString(), test.day));
        SetServerTime(test.now);
        calendar.UpdateUI();
        const Node& header = calendar.GetNode().Find("DayScrollView/Grid");
        ASSERT_EQ(header.ChildCount(), 46);
        const Label& label = header.Child(test.day).Find<Label>("Label");
        // A neighbour that is not today gives the ordinary font size, and today's label is two
        // larger. The choice of index keeps a label from being compared with itself.
        const Label& other = header.Child(test.day == 0 ? 1 : 0).Find<Label>("Label");
        EXPECT_EQ(label.GetColor(), test.colour);
        EXPECT_EQ(label.FontSize() == other.FontSize() + 2, test.isLarger);
    }
}

TEST_F(EventPages, TheCalendarsBoxesAndMarks) {
    using Type = PopupEventScheduler::EventType;
    // Added to a bare node and never shown: the boxes and the filter need only the component's own
    // state.
    auto& calendar = Node::Create("Calendar").Add<PopupEventScheduler>();
    const auto on = [&](Type type) { return calendar._checkState[static_cast<int>(type)]; };
    // All does not take in the shop and the collection. Ticking the shop clears the others, and
    // ticking one of the others clears the shop.
    calendar.OnCheckBox(Type::All);
    EXPECT_TRUE(on(Type::Gacha) && on(Type::DesignRandomBoxEvent));
    EXPECT_FALSE(on(Type::DesignShop) || on(Type::DesignCollection));
    calendar.OnCheckBox(Type::DesignShop);
    EXPECT_TRUE(on(Type::DesignShop));
    EXPECT_FALSE(on(Type::Gacha) || on(Type::All));
    calendar.OnCheckBox(Type::Gacha);
    EXPECT_TRUE(on(Type::Gacha));
    EXPECT_FALSE(on(Type::DesignShop));
    // The first press turns the group on and the second turns it off again, leaving nothing
    // ticked.
    calendar.OnCheckBox(Type::All);
    calendar.OnCheckBox(Type::All);
    EXPECT_FALSE(on(Type::Gacha) || on(Type::All) || on(Type::DesignShop));

    const DateTime first(2026, 6, 3);
    // Gives one day's marks as letters. Days are counted from 3 June, so index 2 is 5 June and
    // index 5 is 8 June.
    const auto marks = [&](DateTime start, DateTime end, int day) {
        const auto all = PopupEventScheduler::MarksOf({Type::Gacha, "", "", start, end}, first, 46);
        const auto& mark = all[day];
        return Format("{0}{1}{2}", mark.isStart ? "S" : "", mark.isEnd ? "E" : "", mark.isIng ? "I" : "");
    };
    EXPECT_EQ(marks(DateTime(2026, 6, 5, 10), DateTime(2026, 6, 5, 18), 2), "SE");
    EXPECT_EQ(marks(DateTime(2026, 6, 5, 10), DateTime(2026, 6, 5, 18), 3), "");
    // An item that began before the first day shown has no start mark and is simply running on day
    // 0. Its last day carries the end mark alone, and the day after has none.
    EXPECT_EQ(marks(DateTime(2026, 5, 1), DateTime(2026, 6, 8, 12), 0), "I");
    EXPECT_EQ(marks(DateTime(2026, 5, 1), DateTime(2026, 6, 8, 12), 5), "E");
    EXPECT_EQ(marks(DateTime(2026, 5, 1), DateTime(2026, 6, 8, 12), 6), "");
    // An end at exactly midnight still marks the day it opens, 8 June, as the last one.
    EXPECT_EQ(marks(DateTime(2026, 6, 4, 10), DateTime(2026, 6, 8), 5), "E");
    EXPECT_EQ(marks(DateTime(2026, 6, 4, 10), DateTime(2026, 6, 8), 2), "I");

    // Open at first: long items shown, endless ones not, nor those that ended before today.
    calendar.OnCheckBox(Type::All);
    const DateTime today(2026, 6, 10);
    // The item called over ends at the very start of today and is left out, while one ending at
    // 20:00 stays. The shop item is running too, but its kind is not ticked.
    calendar._eventList = {{Type::Gacha, "long", "", DateTime(2010, 1, 1), DateTime(2030, 1, 1)},
                           {Type::Gacha, "endless", "", DateTime(2020, 1, 1), DateTime(2100, 1, 1)},
                           {Type::Gacha, "over", "", DateTime(2026, 6, 1), today},
                           {Type::Gacha, "tonight", "", DateTime(2026, 6, 1), today.AddHours(20)},
                           {Type::DesignShop, "shop", "", DateTime(2026, 6, 1), today.AddDays(2)}};
    const auto names = [&] {
        return calendar.Selected(today).Map([](const auto& item) { return item.exportEventName; });
    };
    EXPECT_EQ(names(), (List<std::string>{"[Gacha]:[long]", "[Gacha]:[tonight]"}));
    // With these two filters the item of twenty years is dropped as well, and only the short one
    // remains.
    calendar._yearFilter = true;
    calendar._yearTermFilter = false;
    EXPECT_EQ(names(), (List<std::string>{"[Gacha]:[tonight]"}));
}

}  // namespace

namespace {

using CashBox = VeteranTest;

TEST_F(CashBox, AnOpeningWhoseAnswerCouldNotBeReadDoesNotHoldTheNextOneBack) {
    auto& window = Popups().Show<PopupEventBox>(PopupAnimation::None, false);
    window.InitPopup(Util::GetCurrentTime());
    window.SelectBox(4);
    // The order to fail has to be in place before the box is opened. It holds for one answer, so
    // the second opening gets a normal one.
    _standIn.Tell({"fail-once", "EventRandomboxOpen", "json", R"({"_result":"opened"})"});
    window.OpenCash();
    Settle();
    EXPECT_THAT(TakePosts(), testing::ElementsAre("content/Event/EventRandomboxOpen/"));

    // Nothing but the request layer's own spacing stands between one price accepted and the next.
    if (auto* notice = Popups().GetPopupScript<PopupCheckNet>()) notice->CloseNow();
    LogIn();
    Run(0.5f);
    window.OpenCash();
    Settle();
    // Other posts may have gone out since, so this only asks that the opening is among them, where
    // the first check wanted it alone.
    EXPECT_THAT(TakePosts(), testing::Contains("content/Event/EventRandomboxOpen/"));
}

}  // namespace
