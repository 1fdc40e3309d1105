#include <gtest/gtest.h>

#include <climits>

#include "app/scene_director.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/report/popup_search_report_greeting.h"
#include "features/world/report/popup_search_report_skip_result.h"
#include "features/world/report/report_endpoints.h"
#include "features/world/report/report_filters.h"
#include "features/world/report/search_report_data_manager.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/mission.h"
#include "support/game/account.h"
#include "support/game/screens.h"
#include "support/game/world_fixture.h"
#include "support/rules/tables.h"
#include "ui/popup/popup_manager.h"

TEST(GradeFilter, ButtonsKeepTheAllBitInStep) {
    const struct {
        int before, bit, after;
    } cases[] = {{0, 0, 1023}, {1023, 0, 0}, {1023, 3, 1014}, {1014, 3, 1023}, {0, 2, 4}, {1, 2, 4}};
    for (const auto& [before, bit, after] : cases) {
        GradeFilter filter{before};
        filter.Toggle(bit);
        EXPECT_EQ(filter.bits, after) << before << " with " << bit;
    }
    const struct {
        int bits, grade;
        bool passes;
    } grades[] = {{1, 7, true},   {6, 2, true},   {6, 3, false},       {1, 40, true},       {2, 33, true},
                  {4, 33, false}, {-1, 31, true}, {1 << 30, 62, true}, {INT_MIN, -1, true}, {2, -1, false}};
    for (const auto& [bits, grade, passes] : grades)
        EXPECT_EQ(GradeFilter{bits}.Passes(grade), passes) << bits << " " << grade;
}

TEST(ExploreFinishPrice, FollowsTheCurveAndRoundsUp) {
    SetGameConfig("EXPLORE_COMPLETEPRICE", "10");
    SetGameConfig("EXPLORE_COMPLETEPRICECURVE", "1.5");
    EXPECT_EQ(Inventory::GetExploreFinishPrice(0), 0);
    EXPECT_EQ(Inventory::GetExploreFinishPrice(1), 1);
    EXPECT_EQ(Inventory::GetExploreFinishPrice(25), 4);
}

TEST(SearchReportStore, OutlivesALoginOfItsAccountButNotAnotherOne) {
    SearchReportDataManager store;
    const auto fill = [&] {
        SearchReportData report;
        report._output._worldId = 3;
        store.Add(report);
        store._rewardItemList.emplace();
    };
    store.KeepFor(7);
    fill();
    store.KeepFor(7);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_TRUE(store._rewardItemList);
    store.KeepFor(8);
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(store._rewardItemList);
}

using QuickCatch = VeteranTest;

// A report list asks for every listed monster, and two areas may have found the same kind. Each monster caught
// answers one of the catches asked for, and the rest are failed catches.
TEST_F(QuickCatch, TwoOfAKindAskedForAndOneCaughtAreOneCatchAndOneFailedCatch) {
    LoadTable("DesignMissionList", R"(<Row id="901" groupId="2" stepGroup="1" missionCondition="140" missionValue="9"/>
                                      <Row id="902" groupId="2" stepGroup="1" missionCondition="144" missionValue="9"/>)");
    Tables().CalcGlobalData();
    constexpr int kKind = 113;  // Grade 4, the lowest grade whose catches are counted.
    WorldFixture::AddFoundMonster(3, kKind, 30);
    WorldFixture::AddFoundMonster(11, kKind, 30);
    struct Heard : ReportHooks {
        void SendMissionProgressList(const List<MissionProgressData>& list) override {
            for (const auto& entry : list) values.Add({entry._missionID, entry._curValue});
        }
        List<std::pair<int, int>> values;
    };
    SceneDirector::Instance();  // Made first: it installs the game's own hooks.
    Heard& heard = ProvideService<ReportHooks, Heard>();
    _standIn.Tell({"fail-once", "quickCatchMonster", "json",
                   Format(R"({{"_result":1,"_listMonData":[{{"_idx":900001,"_monsterId":{0}}}]}})", kKind)});
    WWWQuickCatchMonster::Send({Inventory::Instance()._worldList.At(3), Inventory::Instance()._worldList.At(11)});
    Settle();
    Run(5);  // The skip effect plays, then the catches count.
    EXPECT_EQ(heard.values, (List<std::pair<int, int>>{{901, 1}, {902, 1}}));
}

using ReportPopups = VeteranTest;

// With no book won and no monster waiting, the greeting report and the skip result show their lists empty, with no
// notice of their own.
TEST_F(ReportPopups, EmptyListsAreDrawnEmptyWithNothingWrittenOverThem) {
    auto& greeting = Popups().Show<PopupSearchReportGreeting>(PopupAnimation::None);
    greeting.InitPopup({});
    auto& skipped = Popups().Show<PopupSearchReportSkipResult>(PopupAnimation::None);
    skipped.InitPopup(QuickCatchMonsterParamOutput{});
    for (Node* popup : {&greeting.GetNode(), &skipped.GetNode()}) {
        for (const char* list : {"Item/ScrollView/Grid", "Monster/ScrollView/Grid"})
            EXPECT_TRUE(popup->Find(list).Children().empty()) << popup->Name() << " " << list;
        EXPECT_EQ(popup->TryFindDeep("Nothing"), nullptr) << popup->Name();
    }
    Popups().CloseAllPopup();
    Settle();
}

using ReportPopup = ScreenTest;

// "Close" empties the report store once the popup is gone, not while it closes; leaving it any other way, as a change
// of scene does, keeps the reports for the next entry into the world.
TEST_F(ReportPopup, CloseEmptiesTheStoreAsThePopupGoes) {
    SearchReportDataManager& store = SearchReportDataManager::Instance();
    const auto open = [&] {
        WorldFixture::AddFoundMonster(3, 101, 30);
        SearchReportData report;
        report._output._worldId = 3;
        report._findMonster = true;
        store.Add(report);
        auto& popup = Popups().Show<PopupSearchReport>();
        popup.InitPopup();
        Settle();
        return &popup;
    };
    Tap(open()->Find("Close"));
    EXPECT_EQ(store.Count(), 1) << "while it closes";
    Settle();
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::SearchReport));
    EXPECT_EQ(store.Count(), 0);

    open()->CloseNow();
    Settle();
    EXPECT_EQ(store.Count(), 1);
    store.Clear();
}
