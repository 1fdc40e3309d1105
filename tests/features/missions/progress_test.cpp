/*
 * Tests how progress in missions, unions, titles and the battle pass travels from a report in play
 * to a request and back into the account. A test reports through the managers or web requests,
 * lets the queues run with Settle or Run, then checks both the posts that left and the state that
 * the answers wrote. State lives in shared singletons such as Inventory, GameData and the
 * managers, so the order matters: results are read only after the queues have settled.
 */
#include "features/battle_pass/battle_pass_manager.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/titles/title_manager.h"
#include "net/web/popup_check_net.h"
#include "net/web/web_connector.h"
#include "state/mission_progress.h"
#include "state/records/battle_simulation.h"
#include "state/union_manager.h"
#include "support/game/account.h"
#include "ui/popup/popup_manager.h"

namespace {

using MissionCondition = DesignMissionListData::Condition;
// Missions 101 and 201 both advance on Search_Complete, so one report can move two missions at
// once.
constexpr int kDailySearches = 101, kFirstSearch = 201, kShieldwall = 5;

class Progress : public VeteranTest {
protected:
    // Puts a pass mission straight into the manager without a request, so a test can choose its
    // value and whether its reward is already taken.
    static void HoldPassMission(int missionId, int value, bool isReward = false) {
        const auto mission = MakeShared<BattlePassMissionData>();
        mission->_missionId = missionId;
        mission->_val = value;
        mission->_isReward = isReward;
        BattlePassManager::Instance().SetMissionData(mission);
    }
    // The mission must already be in the inventory, as its record is read without a check.
    static int MissionValue(int missionId) { return Inventory::Instance().GetMission(missionId)->_curValue; }
    // Matches the end of the path, closing slash included, so "missionProgress/" does not also
    // count posts to "missionProgressList/".
    int CountPosts(std::string_view ending) {
        return TakePosts().CountIf([&](const std::string& path) { return path.ends_with(ending); });
    }
};

// Nothing in the loop reports to the battle pass: its posts, and the 3 that mission 2 ends with,
// follow from the other reports.
TEST_F(Progress, EachKindLeavesOnItsOwnQueueBesideTheNormalOne) {
    HoldPassMission(2, 0);
    for (int i = 0; i < 3; ++i) {
        WWWMissionProgress::SendProgress(MissionCondition::Greeting);
        UnionManager::Instance().SendProgress(UnionCondition::Search_Complete, 0, 1, false);
        TitleManager::Instance().CallUpdateProgress(TitleType::Item_Magic);
    }
    SendRequest<WWWGetStorageCount>();
    Settle();

    // The normal request was made last, and still left with the first of each other kind.
    List<std::string> firstFive = TakePosts();
    // Looking at the first five posts alone proves the order: five kinds fit only if no kind sends
    // its second request before another has sent its first.
    firstFive.resize(5);
    for (const char* action :
         {"missionProgress", "unionProgress", "titleProgress", "ProgressBattlePassMission", "getStorageCount"}) {
        EXPECT_TRUE(firstFive.Any([&](const auto& path) { return path.find(action) != path.npos; })) << action;
    }
    // Three greetings were reported, but this mission's count stays at 2.
    EXPECT_EQ(MissionValue(102), 2);
    EXPECT_EQ(UnionManager::Instance().GetUnion(1)->_curValue, 4 + 3);
    EXPECT_EQ(TitleManager::Instance().GetCount(TitleType::Item_Magic, 0), 3);
    EXPECT_EQ(BattlePassManager::Instance().GetMissionData(2)->_val, 3);
}

// A lost connection fails the check of a progress queue and of the main one together: once it is back, both send.
TEST_F(Progress, QueuesWaitingTogetherForTheConnectionBothSendOnceItIsBack) {
    _standIn.Tell({"down"});
    WWWMissionProgress::SendProgress(MissionCondition::Greeting);
    SendRequest<WWWGetStorageCount>();
    Run(4.5f);
    // The popup must be up before the connection returns; otherwise the later check that it is
    // gone would prove nothing.
    ASSERT_TRUE(Popups().GetPopupScript<PopupCheckNet>());
    _standIn.Tell({"up"});
    Settle();
    EXPECT_FALSE(Popups().GetPopupScript<PopupCheckNet>());
    const List<std::string> posts = TakePosts();
    for (const char* action : {"missionProgress/", "getStorageCount/"}) {
        EXPECT_TRUE(posts.Any([&](const std::string& path) { return path.ends_with(action); })) << action;
    }
    EXPECT_TRUE(WebConnector::GetClearState());
}

TEST_F(Progress, WaitingMissionReportsAddUpAndStopAtTheTarget) {
    for (int i = 0; i < 4; ++i) WWWMissionProgress::SendProgress(MissionCondition::Search_Complete);
    Settle();
    // Four reports that each concern two missions leave as three posts in all, not eight.
    EXPECT_EQ(CountPosts("missionProgress/"), 2 + 1);
    EXPECT_EQ(MissionValue(kDailySearches), 2);
    EXPECT_TRUE(GameData::Instance()._missionQuickNoticeData.Any([](auto& n) { return n._missionID == kFirstSearch; }));

    WWWMissionReward::Claim(kFirstSearch, false, nullptr);
    Settle();
    EXPECT_TRUE(Inventory::Instance().IsMissionReward(kFirstSearch));
    // An exact total also catches a reward that is paid twice.
    EXPECT_EQ(GameData::Instance().gold, 2'502'000);
}

// The first reward with a use function decides: it is used whole when held, and nothing is when it is not.
TEST_F(Progress, OnlyTheFirstUsableRewardIsUsed) {
    // Both cases hold one of the second item, so a use request in the first case would mean that
    // the choice had wrongly passed on to it.
    constexpr std::int64_t kUnheld = 900201, kHeld = 900202;
    const struct {
        std::int64_t firstCount;
        int uses;
    } cases[] = {{0, 0}, {3, 1}};
    _standIn.Tell({"fail", "useItem", "json", R"({"_result":1})"});
    for (const auto& test : cases) {
        SCOPED_TRACE(test.firstCount);
        // This answer serves one claim, so each case sets its own. Doubled braces are literal
        // ones: the first case yields mission 201 with item 900201 at count 0 and item 900202 at
        // count 1.
        _standIn.Tell(
            {"fail-once", "missionReward", "json",
             Format(R"({{"_result":1,"_missionID":{0},"_itemList":[)"
                    R"({{"_idx":{1},"_designId":6014,"_count":{2}}},{{"_idx":{3},"_designId":6015,"_count":1}}]}})",
                    kFirstSearch, kUnheld, test.firstCount, kHeld)});
        WWWMissionReward::Claim(kFirstSearch, false, nullptr);
        Settle();
        Run(0.5f);
        EXPECT_EQ(CountPosts("useItem/"), test.uses);
        // The reward window appears only when nothing was used; three of the first item go in a
        // single use request and open no window.
        EXPECT_EQ(Popups().IsOpenPopup(PopupType::MissionRewardGet), test.uses == 0);
        // The first case leaves the reward window open, which would fail the second case's check
        // that it is closed.
        Popups().CloseAllPopup();
    }
}

TEST_F(Progress, ABatchGoesInOneRequestEvenWhenNothingIsLeftOfIt) {
    MissionProgress batch;
    batch.Add_SendProgress(MissionCondition::Search_Complete, 50);
    batch.Req();
    // The second call finds nothing left to report but still makes its request, hence two posts
    // below.
    batch.Req();
    Settle();
    EXPECT_EQ(CountPosts("missionProgressList/"), 2);
    // Fifty searches were added, yet the count stops at 2.
    EXPECT_EQ(MissionValue(kDailySearches), 2);
}

TEST_F(Progress, AnEstablishedUnionRaisesAHerosHealthAndInvestingRaisesItMore) {
    // Health is noted before any union is established, since both later checks measure from this
    // base.
    OrderedMap<Shared<Character>, std::int64_t> before;
    for (const auto& hero : Inventory::Instance()._characterList.Values()) before.Add(hero, hero->getHp());
    const auto guardsman = before.Keys().Find([](const auto& hero) { return hero->getFightType() == 1; });
    const auto archer = before.Keys().Find([](const auto& hero) { return hero->getFightType() == 3; });

    WWWUnionEstablish::ReqEstablish(1, nullptr);  // Its condition is not met.
    WWWUnionEstablish::ReqEstablish(kShieldwall, nullptr);
    Settle();
    // The refused union sends nothing, so the single post belongs to Shieldwall.
    EXPECT_EQ(CountPosts("unionEstablish/"), 1);
    // The margin of 2 allows for rounding. A guardsman with 1000 health should have about 1050 now
    // and 1100 after investing; the archer, of another fight type, must not change at all.
    EXPECT_NEAR(guardsman->getHp(), before.At(guardsman) * 1.05, 2);
    EXPECT_EQ(archer->getHp(), before.At(archer));

    WWWUnionInvest::ReqInvest(kShieldwall, nullptr);
    Settle();
    EXPECT_NEAR(guardsman->getHp(), before.At(guardsman) * 1.10, 2);
    EXPECT_EQ(GameData::Instance().gold, 2'490'000);
    // Shows why union 1 was refused above: it stands at 4 of the 10 it needs.
    EXPECT_EQ(UnionManager::GetProgressText(*UnionManager::Instance().GetUnion(1)), "4/10");
}

TEST_F(Progress, ATitleIsAnnouncedOnceAndItsRewardComesByMail) {
    constexpr int kMagicTitle = 8, kBaseTitle = 1;
    TitleManager& titles = TitleManager::Instance();
    // A reward is claimed only on a counter that has reached the title's value, however the title is earned.
    const auto counters = titles.GetProgressList();
    // With the counters emptied, both claims must be dropped before a request is made, even for a
    // title the account may otherwise have earned.
    titles.SetTitleProgressList({});
    titles.CallReceiveReward(kBaseTitle);
    titles.CallReceiveReward(kMagicTitle);
    Settle();
    EXPECT_EQ(CountPosts("getTitleReward/"), 0);
    // Puts the counters back, so that the reports below build on the account's real progress.
    titles.SetTitleProgressList(counters);

    for (int i = 0; i < 7; ++i) titles.CallUpdateProgress(TitleType::Item_Magic);
    // Reporting alone does not make the title claimable; that comes once the queue has run and the
    // answers are in.
    EXPECT_FALSE(titles.IsPossibleReward(kMagicTitle));
    Settle();
    EXPECT_EQ(CountPosts("titleProgress/"), 5);
    // Comparing the whole list proves that the title is announced once and that no other title is.
    EXPECT_EQ(GameData::Instance()._titleQuickNoticeData, List<int>{kMagicTitle});
    ASSERT_TRUE(titles.IsPossibleReward(kMagicTitle));

    titles.CallReceiveReward(kMagicTitle);
    Settle();
    EXPECT_FALSE(titles.IsPossibleReward(kMagicTitle));
    EXPECT_EQ(Inventory::Instance()._normalStorageCount, 2);
    auto& page = WebConnector::Instance().Add<WWWGetStorage>();
    page._inputParam._minCurrentStorageIdx = GetStorageParamInput::kFirstPage;
    page.Req(MailTab::eNormal);
    Settle();
    EXPECT_EQ(Inventory::Instance().GetListStorage(MailTab::eNormal)[0]->_count, 80);
    EXPECT_TRUE(MailPaging::Instance().isLastCount_NotEnough_Normal);

    // Resetting the game data must clear the title counters too, although another singleton holds
    // them.
    GameData::Instance().Init();
    EXPECT_EQ(titles.GetCount(TitleType::Item_Magic, 0), 0);
}

TEST_F(Progress, BattlePassMarksFollowMissionsAndLevels) {
    BattlePassManager& pass = BattlePassManager::Instance();
    HoldPassMission(1, 3);
    // A lower value arriving after a higher one does not take the mark away; the record with its
    // reward taken does.
    HoldPassMission(1, 2);
    EXPECT_TRUE(pass.CheckNewMission());
    HoldPassMission(1, 3, true);
    EXPECT_FALSE(pass.CheckNewMission());

    // At 99 points no reward waits. The update with 100 raises the mark, and recording the normal
    // reward of level 1 as taken clears it again.
    pass.SetBattlePassData(FromJson<BattlePassData>(R"({"_groupId":1,"_totalPoint":99})"));
    EXPECT_FALSE(pass.CheckNewReward());
    pass.UpdateTotalPint(100);
    EXPECT_TRUE(pass.CheckNewReward());
    pass.UpdateReward(FromJson<Shared<BattlePassReward>>(R"({"_rewardLv":1,"_isNormalReward":true})"));
    EXPECT_FALSE(pass.CheckNewReward());
}

}  // namespace
