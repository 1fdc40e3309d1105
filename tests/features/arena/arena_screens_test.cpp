/*
 * Checks what the arena's screens draw: ranking lists, reward tables, the standing, the defence
 * party and the battle records. ArenaLists, which gives out places and words the age of a battle,
 * is also tested directly; the popups are filled by InitPopup() and read back through their nodes.
 * They take the standing, the event and the time as they are at that moment, so a test sets these
 * first and opens the popup afterwards. The clock is a manual one, and the server's time that the
 * screens go by runs nine hours ahead of it, which is why some dates are written as kNow plus nine
 * hours.
 */
#include "app/global.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/arena/arena_lists.h"
#include "features/arena/popup_pvp.h"
#include "features/arena/popup_pvp_auto.h"
#include "features/arena/popup_pvp_ranking.h"
#include "features/arena/popup_pvp_record.h"
#include "features/arena/popup_pvp_reward.h"
#include "features/arena/pvp_ranking_list.h"
#include "model/character.h"
#include "net/web/web_connector.h"
#include "platform/runtime/clock.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/assets.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

namespace {

/// Wednesday 2026-06-10, 21:00 on the server's clock.
const DateTime kNow(2026, 6, 10, 12);

// Rows made with the defaults have the same wins and losses, so equal points make them level. The
// default user id of 0 differs from the player's, which the fixture sets to 7, and the place is
// left for the list to fill in.
pvpRank2 Player(std::string name, int points, int wins = 10, int losses = 2, int userId = 0) {
    pvpRank2 row;
    row._name = std::move(name);
    row._rankPoint = points;
    row._winCount = wins;
    row._loseCount = losses;
    row._userId = userId;
    return row;
}

List<pvpRank2> Page(int count, int firstPoints, std::string_view prefix = "P") {
    List<pvpRank2> page;
    // Points fall by one from row to row and the name carries them, so no two rows are level and
    // following pages share no name: Page(3, 2000) gives P2000, P1999 and P1998.
    for (int i = 0; i < count; ++i) page.Add(Player(Format("{0}{1}", prefix, firstPoints - i), firstPoints - i));
    return page;
}

List<int> RanksOf(const List<pvpRank2>& rows) {
    return rows.Map([](const pvpRank2& row) { return row._rank; });
}

TEST(ArenaRanking, PlayersWhoStandLevelShareAPlaceAndTheNextIsCountedOn) {
    struct Case {
        List<pvpRank2> page;
        List<int> ranks;
    };
    // Three players level at place 2 make the next one fifth. The second page isn't in order of
    // points and pins what comes of that. The last two show that equal points aren't enough: a
    // difference of one win or one loss parts the places.
    const Case cases[] = {
        {{Player("A", 1600), Player("B", 1500), Player("C", 1500), Player("D", 1500), Player("E", 1400)},
         {1, 2, 2, 2, 5}},
        {{Player("A", 1500), Player("B", 1400), Player("C", 1500)}, {1, 1, 3}},
        {{Player("A", 1500, 9), Player("B", 1500, 10)}, {1, 2}},
        {{Player("A", 1500, 10, 3), Player("B", 1500, 10, 2)}, {1, 2}},
    };
    for (const Case& test : cases) {
        List<pvpRank2> rows;
        ArenaLists::AddRankingPage(rows, test.page);
        EXPECT_EQ(RanksOf(rows), test.ranks);
    }
}

TEST(ArenaRanking, APlayerListedAlreadyKeepsTheFirstRowAndAShortPageIsTheLast) {
    List<pvpRank2> rows;
    List<pvpRank2> first = Page(20, 2000);
    EXPECT_TRUE(ArenaLists::AddRankingPage(rows, first));
    // With the three rows added this page has nineteen, one under a full page, so no further page
    // is expected. P2000 is known from the first page and dropped, while both rows named Twice are
    // kept, since a page is compared with the rows before it and not with itself: 20 + 16 + 2
    // makes 38.
    List<pvpRank2> second = Page(16, 1980);
    second.Add(Player("P2000", 100));
    second.Add(Player("Twice", 50));
    second.Add(Player("Twice", 50));
    EXPECT_FALSE(ArenaLists::AddRankingPage(rows, second));
    EXPECT_EQ(rows.Count(), 38);
    EXPECT_EQ(rows[0]._name, "P2000");
    EXPECT_EQ(rows[0]._rankPoint, 2000);
    EXPECT_EQ(rows[36]._name, "Twice");
    EXPECT_EQ(rows[37]._name, "Twice");
}

class ArenaScreens : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ProvideService<Clock, ManualClock>(kNow);
        GameData& account = GameData::Instance();
        // Id and name both matter: one test marks the player's row by the id, another by the name.
        account._userId = 7;
        account._userName = "Rowan";
        PvpInfo& season = *account._curPvpInfo;
        season._startTime = DateTime(2026, 6, 8);
        // The last second of Sunday. From Wednesday 21:00 that is just under 4 days and 3 hours,
        // which the arena shows as 4 d.
        season._endTime = DateTime(2026, 6, 14, 23, 59, 59);
        season._rankPoint = 1480;
        season._rank = 33;
        *account._prevPvpInfo = season;
    }

    static ManualClock& TheClock() { return dynamic_cast<ManualClock&>(Clock::Instance()); }

    /// A list as tall as a long page, so that every row of a page is drawn.
    static PvpRankingList& RankingList(float height = 2300) {
        // Rows are 100 high, so the default 2300 has room for 23: twenty entries, the row with the
        // button, and some to spare. A row outside the view isn't made, and Row() couldn't find
        // it.
        return BuildLayout(Format("<Stack size='700,{0}'><ScrollView name='ScrollView'><Recycler name='Col' "
                                  "itemSize='100'/></ScrollView></Stack>",
                                  height))
            .Add<PvpRankingList>();
    }
    static Node& Row(const PvpRankingList& list, int index) { return list.Find(Format("ScrollView/Col/{0}", index)); }

    // The labels are written by InitPopup(), so a later change of state needs another opening or
    // an update call to show.
    static PopupPvp& OpenArena() {
        auto& arena = Popups().Show<PopupPvp>(PopupAnimation::None);
        arena.InitPopup();
        return arena;
    }
    static std::string LabelOf(const Node& root, std::string_view path) { return root.Find<Label>(path).Text(); }
};

TEST_F(ArenaScreens, ARankingListOffersMoreAfterAFullPageOnly) {
    auto& full = RankingList();
    full.Init(Page(20, 2000), 0);
    EXPECT_TRUE(Row(full, 20).Find("Off/MoreBtn").IsActiveInHierarchy());
    EXPECT_EQ(LabelOf(Row(full, 0), "On/RankingLabel"), "No. 1");

    auto& shortList = RankingList();
    shortList.Init(Page(19, 2000), 0);
    EXPECT_EQ(LabelOf(Row(shortList, 18), "On/NameGrid/Name"), "P1982");
    EXPECT_FALSE(Row(shortList, 19).Find("Off").IsActive());

    auto& around = RankingList();
    // Set before Init(), which lays out the last row. The second argument is the number of places
    // ahead of the first row, so 30 makes it No. 31, and the lock hides the button in spite of a
    // full page.
    around._isLockMore = true;
    around.Init(Page(20, 2000), 30);
    EXPECT_EQ(LabelOf(Row(around, 0), "On/RankingLabel"), "No. 31");
    EXPECT_FALSE(Row(around, 20).Find("Off").IsActive());
}

// The rows of the arena's ranking list and of the season's ranking are made after their popup has wired its buttons,
// so the director wires them: "more", on the row after the last entry, asks for the next page and moves a waiting
// tutorial step on once.
TEST_F(ArenaScreens, ARankingsMoreRowAsksForTheNextPageAndMovesAWaitingTutorialStepOnOnce) {
    List<pvpRank> season;
    for (int i = 0; i < 20; ++i) {
        pvpRank& entry = season.emplace_back();
        entry._rank = i + 1;
        entry._rankPoint = 2000 - i;
        entry._name = Format("P{0}", i);
    }
    // Each case holds functions instead of nodes, so that its list is built on its own turn, after
    // the previous one has been cleared away.
    const struct {
        const char* list;
        std::function<Node&()> more;
        std::function<std::optional<int>()> askedPage;
    } cases[] = {
        {"the arena's",
         []() -> Node& {
             auto& list = RankingList();
             list.Init(Page(20, 2000), 0);
             return Row(list, 20).Find("Off/MoreBtn");
         },
         []() -> std::optional<int> {
             const auto* request = WebConnector::Instance().GetNode().TryGet<WWWGetPvpRank2>();
             return request ? std::optional(request->_inputParam._loadedPageNumber) : std::nullopt;
         }},
        {"the season's",
         [&]() -> Node& {
             PopupPvpRanking::_listData = season;
             auto& popup = Popups().Show<PopupPvpRanking>(PopupAnimation::None);
             popup.InitPopup();
             // Only the rows in view are made: the more row, after the twenty entries, once scrolled to the end.
             popup.Find<ScrollView>("ScrollView").SetScrollAmount({0, 1});
             RunFrames();
             return popup.Find("ScrollView/Col/20/Off/More");
         },
         []() -> std::optional<int> {
             const auto* request = WebConnector::Instance().GetNode().TryGet<WWWGetPvpRank>();
             return request ? std::optional(request->_inputParam.loadedPageNumber) : std::nullopt;
         }},
    };
    WebConnector::init();  // requests wait in their queue
    // One page counts as loaded, and the request must pass that number on. Since requests stay in
    // the queue, askedPage can still read it after the press.
    Global::Instance()._loadedPageNumberPvp = 1;
    WaitingStep step;
    for (const auto& [list, more, askedPage] : cases) {
        SCOPED_TRACE(list);
        Node& button = more();
        RunFrames();
        ASSERT_TRUE(button.IsActiveInHierarchy()) << "a player sees the button";
        ASSERT_TRUE(step.Start());
        button.Get<Button>().Click();
        EXPECT_TRUE(step.MovedOnOnce());
        EXPECT_EQ(askedPage(), 1) << "the press asks for the next page";
        // The next case has to start with an empty queue and no popup; otherwise it could meet the
        // request or the button of this one.
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
        Popups().CloseAllPopup();
        RunFrames();
    }
    WebConnector::Stop();
}

TEST_F(ArenaScreens, ARankingListStopsOfferingMoreAtAHundredRows) {
    auto& list = RankingList(10300);
    list.Init(Page(20, 2000), 0);
    // Pages 1 to 4 continue the first without a gap: it ends at 1981 points and the next begins at
    // 1980. 20 + 4 * 20 makes 100. The last page is full, so only the limit can take the button
    // away.
    for (int page = 1; page < 5; ++page) list.recvEnd(Page(20, 2000 - 20 * page));
    ASSERT_EQ(list.Rows().Count(), 100);
    // At the limit the row's Off part stays and loses only its button, unlike the row after a
    // short page, where it is hidden altogether.
    EXPECT_TRUE(Row(list, 100).Find("Off").IsActive());
    EXPECT_FALSE(Row(list, 100).Find("Off/MoreBtn").IsActive());
}

TEST_F(ArenaScreens, ARankingRowShowsThePartyAsItemCardsHeroesFirst) {
    pvpRank2 row = Player("Isolde", 2000);
    for (const auto& [id, grade, type] : {std::tuple(45, 1, PvpObj::ObjType::Monster),
                                          {3012, 5, PvpObj::ObjType::Character},
                                          {3013, 2, PvpObj::ObjType::Character}}) {
        PvpObj& unit = row._objList.emplace_back();
        unit._characterId = id;
        unit._characterGrade = static_cast<std::uint8_t>(grade);
        unit._type = type;
    }
    auto& list = RankingList(300);
    list.Init({row}, 0);
    List<int> shown;
    for (const Node* card : Row(list, 0).Find("On/CharacterList/Grid").Children())
        shown.Add(card->Get<ItemCharacterCard>()._data->_designId);
    // A hero's design id is 100000 + 100 * id + grade and a monster's 200000 + id, which gives
    // 401302, 401205 and 200045. Hero 3013 stands ahead of 3012 in spite of its lower grade and
    // later place in the data.
    EXPECT_EQ(shown, (List<int>{100000 + 100 * 3013 + 2, 100000 + 100 * 3012 + 5, 200000 + 45}));
}

TEST_F(ArenaScreens, TheListAroundThePlayerScrollsToTheirRow) {
    struct Case {
        int own, count;
        float moved;
    };
    // The view shows four rows of 100. The move leaves two rows above the player's, held between 0
    // and count - 5 rows: index 10 moves 8 rows, 800; index 40 would move 38 but stops at 36,
    // 3600; index 2 and the short list don't move.
    for (const Case& test : {Case{10, 41, 800}, Case{40, 41, 3600}, Case{2, 41, 0}, Case{4, 5, 0}}) {
        List<pvpRank2> rows = Page(test.count, 3000);
        rows[test.own]._userId = GameData::Instance()._userId;
        auto& list = RankingList(400);
        list.Init(rows, 0);
        auto& view = list.Find<ScrollView>("ScrollView");
        const float before = view.Position().y;
        list.MoveMyRank();
        RunSeconds(2);
        EXPECT_NEAR(view.Position().y - before, test.moved, 1) << test.own << " of " << test.count;
    }
}

TEST_F(ArenaScreens, ANewerOwnRowCorrectsTheStandingExceptWhileTheRankingIsSettled) {
    PvpInfo& season = *GameData::Instance()._curPvpInfo;
    season._winCount = 3;
    // The row has 4 wins against the 3 in the account, so it is the newer one. It is known as the
    // player's by its name, its user id being 0.
    RankingList(300).Init({Player("Rowan", 1510, 4, 0)}, 0);
    EXPECT_EQ(season._rankPoint, 1510);
    EXPECT_EQ(season._rank, 1);

    TheClock().Set(DateTime(2026, 6, 13, 16, 30));  // Sunday, 01:30 on the server's clock
    RankingList(300).Init({Player("Rowan", 1600, 9, 0)}, 0);
    EXPECT_EQ(season._rankPoint, 1510);
}

TEST_F(ArenaScreens, ReceivedRewardsAddUpByItemAndLeaveOutWhatHasNoCard) {
    const auto received = [](int id, int count) { return DisplayItem(id, count); };
    auto& popup = Popups().Show<PopupPvpGetReward>(PopupAnimation::None);
    // The first list is added up by item: gold 500 + 300 makes 800 and 2001 comes to 5, in order
    // of first appearance, while cash and the id 0 get no card. The second list holds the event's
    // rewards, which are marked and not added up, so 2002 has two cards. The leading 2 selects the
    // title, as the 1 does in the next test.
    popup.InitPopup(2,
                    {received(CurrencyId::kGold, 500), received(2001, 2), received(CurrencyId::kGold, 300),
                     received(2001, 3), received(CurrencyId::kCash, 40), received(0, 10)},
                    {received(2002, 1), received(2002, 1)});
    EXPECT_EQ(LabelOf(popup.GetNode(), "Background/Label"), Tables().String(58102));
    List<std::pair<int, std::int64_t>> cards;
    List<bool> marks;
    for (const Node* card : popup.Find("RewardList/Grid").Children()) {
        const auto& item = card->Get<ItemCard>()._data.As<Item>();
        cards.Add({item->_designId, item->_count});
        marks.Add(card->Find("On/Image_Event").IsActive());
    }
    EXPECT_EQ(cards, (List<std::pair<int, std::int64_t>>{{1, 800}, {2001, 5}, {2002, 1}, {2002, 1}}));
    EXPECT_EQ(marks, (List<bool>{false, false, true, true}));
}

TEST_F(ArenaScreens, ARewardScreenWithoutItsListsShowsWhatItHas) {
    auto& received = Popups().Show<PopupPvpGetReward>(PopupAnimation::None);
    // Removed before InitPopup(), which has to skip the missing grid and still write the title.
    // For the second popup the test is simply that InitPopup() returns.
    received.Find("RewardList/Grid").DestroyNow();
    received.InitPopup(1, {DisplayItem(CurrencyId::kGold, 500)}, {});
    EXPECT_EQ(LabelOf(received.GetNode(), "Background/Label"), Tables().String(58101));
    auto& outcomes = Popups().Show<PopupPVPRewrdWinLose>(PopupAnimation::None);
    outcomes.Find("Reward_Lose/Grid").DestroyNow();
    outcomes.InitPopup();
}

TEST_F(ArenaScreens, WinAndLossRewardsShowTheEventsOnlyWhileItRuns) {
    const auto counts = [](const PopupPVPRewrdWinLose& popup, std::string_view grid) {
        List<std::pair<std::int64_t, bool>> cards;
        for (const Node* card : popup.Find(grid).Children())
            cards.Add({card->Get<ItemCard>()._data.As<Item>()->_count, card->Find("On/Image_Event").IsActive()});
        return cards;
    };
    using Cards = List<std::pair<std::int64_t, bool>>;
    const std::int64_t win = Tables().GameConfigInt("RANKING_WINTICKET");
    const std::int64_t loss = Tables().GameConfigInt("RANKING_LOSETICKET");
    auto& plain = Popups().Show<PopupPVPRewrdWinLose>(PopupAnimation::None);
    plain.InitPopup();
    EXPECT_EQ(counts(plain, "Reward_Win/Grid"), (Cards{{win, false}}));
    EXPECT_EQ(counts(plain, "Reward_Lose/Grid"), (Cards{{loss, false}}));

    EventPvp& event = *GameData::Instance()._eventPvp;
    event._idx = 1;
    event._startTime = kNow.AddDays(-1);
    event._endTime = kNow.AddDays(1);
    // The server's lists may differ in length: an id without an amount is left out.
    event._winRewardTypeList = {CurrencyId::kGold, CurrencyId::kPvpActionPoint, CurrencyId::kCash};
    event._winRewardValueList = {5000, 1};
    event._loseRewardTypeList = {CurrencyId::kGold};
    // Ids and amounts are paired by position up to the shorter list, so the 7 belongs to no id and
    // gives no card.
    event._loseRewardValueList = {1000, 7};
    auto& during = Popups().Show<PopupPVPRewrdWinLose>(PopupAnimation::None);
    during.InitPopup();
    EXPECT_EQ(counts(during, "Reward_Win/Grid"), (Cards{{win, false}, {5000, true}, {1, true}}));
    EXPECT_EQ(counts(during, "Reward_Lose/Grid"), (Cards{{loss, false}, {1000, true}}));
}

TEST_F(ArenaScreens, OnlyTheDailyRewardTableShowsTheEventsRewards) {
    EventPvp& event = *GameData::Instance()._eventPvp;
    event._idx = 1;
    event._startTime = kNow.AddDays(-1);
    event._endTime = kNow.AddDays(1);
    event._dailyRewardTypeList = {CurrencyId::kEventCash};
    event._dailyRewardValueList = {50};
    // Adds up the event marks over the whole table; a visible mark counts as 1. One daily event
    // reward on each of the five grades gives 5, and the weekly table must have none.
    const auto marked = [](RankingRewardType type) {
        auto& table = Popups().Show<PopupPvpReward>(PopupAnimation::None);
        table.InitPopup(type);
        int marks = 0;
        for (const Node* row : table.Find("RewardList/ScrollView/Grid").Children()) {
            for (const Node* card : row->Find("ItemList/Grid").Children())
                marks += card->Find("On/Image_Event").IsActive();
        }
        return marks;
    };
    EXPECT_EQ(marked(RankingRewardType::dailyGrade), 5);
    EXPECT_EQ(marked(RankingRewardType::weeklyGrade), 0);

    auto& unknown = Popups().Show<PopupPvpReward>(PopupAnimation::None);
    // size names no reward, so the table falls back to string 0 as its title and has no rows.
    unknown.InitPopup(RankingRewardType::size);
    EXPECT_EQ(LabelOf(unknown.GetNode(), "Title/Label"), Tables().String(0));
    EXPECT_EQ(unknown.Find("RewardList/ScrollView/Grid").ChildCount(), 0);
}

TEST_F(ArenaScreens, TheStandingShowsTheSeasonTheGradeAndTheRecord) {
    struct Case {
        int points, rank;
        DateTime end;
        std::string top, record, rankText, timeLeft;
    };
    // The second case shows the record line reading 1,000 points while the line above keeps the
    // real 800, and a rank of 0 reading as unranked. The server's time is kNow plus nine hours: 30
    // s more is under a minute, and kNow plus eight is an hour ago, so the third season is over
    // and being settled. At 2500 there is no next grade to count towards.
    const Case cases[] = {
        {1480, 33, DateTime(2026, 6, 14, 23, 59, 59), "1,480 / 1,600 points to the next grade",
         "1,480 points · 0 won · 0 lost · 0 drawn", "No. 33", "4 d left in the season"},
        {800, 0, kNow.AddHours(9).AddSeconds(30), "800 / 1,100 points to the next grade",
         "1,000 points · 0 won · 0 lost · 0 drawn", "Unranked as yet", "Under a minute"},
        {2500, 1, kNow.AddHours(8), "Champion (2500)", "2,500 points · 0 won · 0 lost · 0 drawn", "No. 1",
         "Settling the ranking"},
    };
    for (const Case& test : cases) {
        PvpInfo& season = *GameData::Instance()._curPvpInfo;
        season._rankPoint = test.points;
        season._rank = test.rank;
        season._endTime = test.end;
        const PopupPvp& arena = OpenArena();
        EXPECT_EQ(LabelOf(arena.GetNode(), "PvpInfo/TopInfo/Label"), test.top);
        EXPECT_EQ(LabelOf(arena.GetNode(), "PvpInfo/BottomInfo/HistoryLabel"), test.record);
        EXPECT_EQ(LabelOf(arena.GetNode(), "PvpInfo/BottomInfo/RankingLabel"), test.rankText);
        EXPECT_EQ(LabelOf(arena.GetNode(), "PvpInfo/TopInfo/GraphLabel"), test.timeLeft);
    }
}

TEST_F(ArenaScreens, EachRewardPanelCanBeReceivedOnlyWhenItIsDue) {
    GameData& account = GameData::Instance();
    PvpInfo& season = *account._curPvpInfo;
    struct Case {
        int played;
        DateTime dailyTaken;
        bool isPlayDue, isDailyDue;
        std::string play, daily;
    };
    // Nine battles fall one short of the weekly reward, which is due at ten, while the daily one
    // needs a battle fought and no reward taken today. In the third case it was taken at 20:55
    // server time, five minutes ago, and comes back at midnight, three hours from 21:00. An unset
    // time means not taken.
    const Case cases[] = {
        {0, {}, false, false, "Fight to earn it", "Fight to earn it"},
        {9, {}, false, true, "Fight to earn it", ""},
        {10, kNow.AddHours(9).AddMinutes(-5), true, false, "", "In 3 h"},
    };
    for (const Case& test : cases) {
        season._attackCount = test.played;
        season._dailyGradeRewardTime = test.dailyTaken;
        const PopupPvp& arena = OpenArena();
        const Node& play = arena.Find("RewardInfo/WeeklyPlay");
        const Node& daily = arena.Find("RewardInfo/DailyGrade");
        EXPECT_EQ(play.Find("RecvButton").IsActive(), test.isPlayDue) << test.played;
        EXPECT_EQ(daily.Find("RecvButton").IsActive(), test.isDailyDue) << test.played;
        if (!test.isPlayDue) EXPECT_EQ(LabelOf(play, "Button/Label"), test.play);
        if (!test.isDailyDue) EXPECT_EQ(LabelOf(daily, "Button/Label"), test.daily);
    }
    // A season ending within the minute keeps the first label of the weekly panels.
    account._prevPvpInfo->_rank = 0;
    season._endTime = kNow.AddHours(9).AddSeconds(30);
    EXPECT_EQ(LabelOf(OpenArena().Find("RewardInfo/WeeklyGrade"), "Button/Label"), "In 6 d");
}

TEST_F(ArenaScreens, APanelOrAnEventListThatIsMissingIsPassedOver) {
    EventPvp& event = *GameData::Instance()._eventPvp;
    event._idx = 1;
    event._startTime = kNow.AddDays(-1);
    event._endTime = kNow.AddDays(1);
    event._dailyRewardTypeList = {CurrencyId::kEventCash, CurrencyId::kGold};
    event._dailyRewardValueList = {50};
    PopupPvp& arena = OpenArena();
    // Gold has no amount and is left out, so the event adds one card to the two ordinary ones.
    EXPECT_EQ(arena.Find("RewardInfo/DailyGrade/ItemList/Grid").ChildCount(), 3);

    // With the panel and the previous season gone, the update has to pass over both and still
    // serve the daily panel. The count stays 3, so its cards are not added a second time.
    arena.Find("RewardInfo/WeeklyPlay").DestroyNow();
    GameData::Instance()._prevPvpInfo = nullptr;
    arena.updateRewardInfo();
    EXPECT_EQ(arena.Find("RewardInfo/DailyGrade/ItemList/Grid").ChildCount(), 3);
}

TEST_F(ArenaScreens, TheDefenceShowsFiveCardsTheHeroesFirst) {
    Inventory& inventory = Inventory::Instance();
    PvpParty& party = *GameData::Instance()._pvpParty;
    // Pointers to the party's numbered slots let the loop below write each id to the slot and to
    // the hero at once; the two must agree, as the party refers to units by _idx.
    const List<std::int64_t*> slots{&party._characterIdx1, &party._characterIdx2, &party._characterIdx3,
                                    &party._characterIdx4, &party._characterIdx5};
    for (int i = 0; i < 5; ++i) {
        auto hero = Character::Create(i + 1, 3, 10);
        hero->_idx = *slots[i] = 100 + i;
        inventory._characterList.Set(hero->_idx, hero);
    }
    auto monster = Monster::Create(101, 0, 0);
    // The party now holds five heroes and a monster, one unit more than the screen has places, so
    // the monster is the one left out.
    monster->_idx = party._monsterIdx1 = 200;
    inventory._monsterList.Set(monster->_idx, monster);

    const PopupPvp& arena = OpenArena();
    const Node& grid = arena.Find("PvpInfo/DefenseParty/Grid");
    ASSERT_EQ(grid.ChildCount(), 5);
    for (const Node* card : grid.Children()) EXPECT_LT(card->Get<ItemCharacterCard>()._data->_designId, 200000);
}

TEST_F(ArenaScreens, ClosingTheArenaEndsTheAutomaticRunButLeavesItsPopupWaiting) {
    // Lends the run's popup the layout of another, so that it can be opened here.
    AssetSource::Instance().Add("Popup/Popup_PvpAuto", FindAsset<Layout>("Popup/Popup_Lock"));
    GameData& account = GameData::Instance();
    // Set before the arena opens, because opening it with a run under way brings up PopupPvpAuto
    // and queues the next search.
    account._isAutoPVP = account._isAutoPVPStart = true;
    PopupPvp& arena = OpenArena();
    auto* run = Popups().GetPopupScript<PopupPvpAuto>();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->IsDelayed(&PopupPvpAuto::GotoSearching));

    arena.Message(arena.Find<Button>("Close"));
    EXPECT_FALSE(account._isAutoPVP || account._isAutoPVPStart);
    EXPECT_EQ(Popups().GetPopupScript<PopupPvpAuto>(), run);
    EXPECT_TRUE(run->IsDelayed(&PopupPvpAuto::GotoSearching));
}

TEST_F(ArenaScreens, WhileTheRankingIsSettledItsButtonsAreRefused) {
    TheClock().Set(DateTime(2026, 6, 13, 16, 30));
    Global::Instance()._loadedPageNumberPvp = Global::Instance()._loadedPageNumberPvpRecord = 5;
    PopupPvp& arena = OpenArena();
    EXPECT_TRUE(arena.Find("PvpInfo/HoldRanking").IsActive());
    for (const char* name : {"RankingButton", "PvpInfo/RecordButton", "RewardInfo/WeeklyGrade/RecvButton"}) {
        arena.Message(arena.Find<Button>(name));
        EXPECT_EQ(ToastText(), Tables().String(58021)) << name;
    }
    EXPECT_EQ(Global::Instance()._loadedPageNumberPvp, 5);
    EXPECT_EQ(Global::Instance()._loadedPageNumberPvpRecord, 5);
}

class ArenaRecords : public ArenaScreens {
protected:
    // heroes may be 0 to 5, as it runs over lists of five slots; slots past it keep the record's
    // defaults. The own side gets ids from 1 at grade 2 and level 10, the opponent's side ids from
    // 4 at grade 1 and level 1.
    static pvpRecord Battle(int heroes, bool withMonster) {
        pvpRecord record;
        record._otherName = "Isolde";
        record._strEventTime = "2026-06-10 20:00:00";
        // The record has numbered fields instead of arrays; lists of pointers to them let a loop
        // fill the first few.
        const List<int*> ids{&record._myCharacter1Id, &record._myCharacter2Id, &record._myCharacter3Id,
                             &record._myCharacter4Id, &record._myCharacter5Id};
        const List<std::uint8_t*> grades{&record._myCharacter1Grade, &record._myCharacter2Grade,
                                         &record._myCharacter3Grade, &record._myCharacter4Grade,
                                         &record._myCharacter5Grade};
        const List<std::int16_t*> levels{&record._myCharacter1Level, &record._myCharacter2Level,
                                         &record._myCharacter3Level, &record._myCharacter4Level,
                                         &record._myCharacter5Level};
        for (int i = 0; i < heroes; ++i) {
            *ids[i] = i + 1;
            *grades[i] = 2;
            *levels[i] = 10;
        }
        if (withMonster) record._myMonster1Id = 101;
        const List<int*> otherIds{&record._otherCharacter1Id, &record._otherCharacter2Id, &record._otherCharacter3Id,
                                  &record._otherCharacter4Id, &record._otherCharacter5Id};
        const List<std::uint8_t*> otherGrades{&record._otherCharacter1Grade, &record._otherCharacter2Grade,
                                              &record._otherCharacter3Grade, &record._otherCharacter4Grade,
                                              &record._otherCharacter5Grade};
        const List<std::int16_t*> otherLevels{&record._otherCharacter1Level, &record._otherCharacter2Level,
                                              &record._otherCharacter3Level, &record._otherCharacter4Level,
                                              &record._otherCharacter5Level};
        for (int i = 0; i < heroes; ++i) {
            *otherIds[i] = i + 4;
            *otherGrades[i] = 1;
            *otherLevels[i] = 1;
        }
        if (withMonster) record._otherMonster1Id = 103;
        return record;
    }
};

TEST_F(ArenaRecords, TheOwnMonsterJoinsTheLastSlotAndTheOpponentsTheNextPlace) {
    // Each slot lists its cards in order, as "kind name"; the own monster is named after its place in the list. The
    // opponent's side is drawn by the party popup, in its own places.
    struct Case {
        int heroes;
        List<std::string> own;
        List<std::string> opponent;
    };
    // With four heroes the monster takes the fifth slot on both sides. With five there is no room
    // and it isn't shown. With three the sides part: the own monster is added to the last slot
    // beside its empty card, named 3 after the three heroes, while the opponent's moves up to the
    // fourth place.
    const Case cases[] = {
        {4, {"hero 0", "hero 1", "hero 2", "hero 3", "monster 4"}, {"hero", "hero", "hero", "hero", "enemy monster"}},
        {5, {"hero 0", "hero 1", "hero 2", "hero 3", "hero 4"}, {"hero", "hero", "hero", "hero", "hero"}},
        {3,
         {"hero 0", "hero 1", "hero 2", "empty", "empty, monster 3"},
         {"hero", "hero", "hero", "enemy monster", "empty"}}};
    for (const Case& test : cases) {
        auto& popup = Popups().Show<PopupPvpRecordParty>(PopupAnimation::None);
        popup.InitPopup(Battle(test.heroes, true));
        // Reads five slots and joins the cards of each. One side numbers its slots from 0 and the
        // other from 1, hence first.
        const auto shown = [&](std::string_view slotPath, int first, bool withNames) {
            List<std::string> slots;
            for (int slot = 0; slot < 5; ++slot) {
                List<std::string> cards;
                for (const Node* card : popup.Find(Format(slotPath, slot + first)).Children()) {
                    std::string kind;
                    if (const auto* monster = card->TryGet<MonsterCard>()) {
                        const bool isEnemy = monster->getCardType() == CardType::Monster_Battle_EnemyMonster;
                        kind = isEnemy ? "enemy monster" : "monster";
                    } else {
                        kind = card->Get<CharacterCard>()._data ? "hero" : "empty";
                    }
                    cards.Add(withNames && kind != "empty" ? kind + " " + card->Name() : kind);
                }
                slots.Add(Join(cards, ", "));
            }
            return slots;
        };
        EXPECT_EQ(shown("MyTeam/Select/{0}", 0, true), test.own) << test.heroes;
        EXPECT_EQ(shown("Enemy/Select/Slot{0}/Unit", 1, false), test.opponent) << test.heroes;
    }
}

TEST_F(ArenaRecords, ABattleIsAgedAndAPartyOutsideTheListOpensNothing) {
    // Taken back from the current server time, so no date is fixed here. Ages are cut down to
    // whole units: 30 s is 0 minutes and 25 h is one day.
    const auto age = [](TimeSpan ago) { return ArenaLists::AgeText(Util::GetCurrentTime() - ago); };
    EXPECT_EQ(age(TimeSpan::FromSeconds(30)), "0 min ago");
    EXPECT_EQ(age(TimeSpan::FromHours(3)), "3 h ago");
    EXPECT_EQ(age(TimeSpan::FromHours(25)), "1 d ago");

    auto& log = Popups().Show<PopupPvpRecord>(PopupAnimation::None);
    log.InitPopup({Battle(5, true), Battle(4, false)});
    Node& row = log.Find("ScrollView/Col/1");
    // The popup takes the record's index from the row's name. With two records, 7 is out of range
    // and must open nothing; 1 is the second record.
    row.SetName("7");
    log.SelectObject(row.Find<Button>("On/Info/GetParty"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::PvpRecordParty));
    row.SetName("1");
    log.SelectObject(row.Find<Button>("On/Info/GetParty"));
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::PvpRecordParty));
}

}  // namespace
