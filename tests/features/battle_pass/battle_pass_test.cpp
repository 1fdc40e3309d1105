/*
 * Opens the battle pass popups against the shared managers and reads the outcome from their nodes,
 * besides checking the level arithmetic on its own. A test first puts the season, and where needed
 * missions, held points and game config, in place, then shows a popup without animation and calls
 * InitPopup, which fills it from that state. Because this state outlives a popup, looped cases set
 * it again each round and close and settle the popup before the next. What a press asks of the
 * server is judged by the request object found under the connector's node, not by an answer.
 */
#include "design/core/missions/design_battle_pass.h"
#include "features/battle_pass/battle_pass_endpoints.h"
#include "features/battle_pass/battle_pass_manager.h"
#include "features/battle_pass/popup_battle_pass.h"
#include "foundation/util.h"
#include "net/web/web_connector.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/controls/gauges.h"
#include "ui/popup/popup_manager.h"

namespace {

// The sample season: six levels that need 100, 120, 140, 160, 180 and 200 points, 900 in all.
constexpr int kSampleTotal = 900;

/// The pass points to buy with are one of the extra currencies.
void HoldPointItems(std::int64_t count) {
    const int itemId = Tables().GameConfigInt("battlePassPointItem");
    // A failed ASSERT leaves only this helper; the calling test would go on with the currency as
    // it was.
    ASSERT_TRUE(CurrencyId::IsExtra(itemId));
    List<std::int64_t> held(10, 0);
    // Extra types count from 1 and the list from 0, so type 1 goes to place 0. The other places
    // stay 0.
    held[CurrencyId::ExtraType(itemId) - 1] = count;
    GameData::Instance()._currency->SetCurrency(held);
}

// The default time is taken anew at each call. It is stored as text down to the second, so a
// fraction of a second is lost.
void StartSeason(int totalPoint, int bonusPoint = 0, DateTime missionsDealt = Util::GetCurrentTime()) {
    BattlePassData season;
    season._groupId = 1;
    season._totalPoint = totalPoint;
    season._bonusPoint = bonusPoint;
    season._resetMissionTimeString = missionsDealt.ToString("yyyy-MM-dd HH:mm:ss");
    BattlePassManager::Instance().SetBattlePassData(season);
}

// The missions carry the same group 1 that StartSeason gives the season. Their progress keeps its
// default unless a test sets it.
BattlePassManager::Missions MissionsOf(std::initializer_list<int> ids) {
    BattlePassManager::Missions missions;
    for (const int id : ids) {
        auto mission = MakeShared<BattlePassMissionData>();
        mission->_groupId = 1;
        mission->_missionId = id;
        missions.Add(mission);
    }
    return missions;
}

/// Whether a request of this kind waits in the queue; it is dropped.
template <class Request>
bool Sent() {
    bool isSent = false;
    for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<Request>()) {
        isSent = true;
        // Two cases of the claim test ask for the same request type; a request left over from the
        // first would let the second pass without a press.
        www->Dispose();
    }
    return isSent;
}

using BattlePassScreens = ScreenTest;

// A slot without a mission is hidden when the pass opens; after a reset that deals fewer missions, the slots beyond
// them are left as they were.
TEST_F(BattlePassScreens, AResetWithFewerMissionsLeavesTheSlotsBeyondThemAlone) {
    StartSeason(100);
    BattlePassManager::Instance().ResetMissionDataList(MissionsOf({1, 2, 3, 4}));
    auto& pass = Popups().Show<PopupBattlePass>(PopupAnimation::None, false);
    pass.InitPopup();
    const Node& slots = pass.Find("RightStepList/ScrollView/Grid");
    // Four missions fill the slots "0" to "3", so "4" is the first slot without one.
    EXPECT_TRUE(slots.Find("3").IsActive());
    EXPECT_FALSE(slots.Find("4").IsActive());

    // The new ids differ from the old ones, so a slot's mission tells which deal it shows: slot
    // "1" turns from 2 to 6, while slot "3" still holds 4.
    BattlePassManager::Instance().ResetMissionDataList(MissionsOf({5, 6}));
    pass.ResetMissionList();
    EXPECT_TRUE(slots.Find("1").IsActive());
    EXPECT_EQ(slots.Find("1").Get<BattlePassMission>().MissionId(), 6);
    EXPECT_TRUE(slots.Find("3").IsActive());
    EXPECT_EQ(slots.Find("3").Get<BattlePassMission>().MissionId(), 4);
    EXPECT_FALSE(slots.Find("4").IsActive());
}

TEST_F(BattlePassScreens, PointsMakeLevelsAndThePointsPastTheLastOneStay) {
    DesignBattlePass::BattlePassGroup group;
    group.Init(1);
    EXPECT_EQ(group.GetTotalPoint(), kSampleTotal);
    struct Case {
        int points, level, left;
    };
    // The levels are reached at 100, 220, 360, 520, 700 and 900 points. So 219 is level 1 with 219
    // - 100 = 119 left, 899 is level 5 with 899 - 700 = 199, and 1250 stays at level 6 with 350
    // over.
    const Case cases[]{{0, 0, 0},   {99, 0, 99},   {100, 1, 0}, {219, 1, 119},
                       {220, 2, 0}, {899, 5, 199}, {900, 6, 0}, {1250, 6, 350}};
    for (const Case& each : cases) {
        // Starting from -1, which no case expects, shows up a value that GetLevel did not write.
        int level = -1, left = -1;
        group.GetLevel(each.points, level, left);
        EXPECT_EQ(level, each.level) << each.points;
        EXPECT_EQ(left, each.left) << each.points;
    }
    // A group number without levels must answer level 0 for any points instead of failing. The
    // points left over are not checked here.
    DesignBattlePass::BattlePassGroup none;
    none.Init(77);
    int level = -1, left = -1;
    none.GetLevel(500, level, left);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(none.GetTotalPoint(), 0);
}

TEST_F(BattlePassScreens, TheBarShowsTheWayToTheNextLevelOrPastTheLastToTheBonus) {
    SetGameConfig("battlePassRepeatReward", "1,2000");
    struct Case {
        int total, bonus;
        std::string level, label;
        float progress;
        bool atTop, bonusReady;
    };
    // Below the top the label counts from the last level reached: 150 points are level 1 with 150
    // - 100 = 50 of the next 120. At 900 the bonus points take over, 50 of 200 being 0.25. With
    // 260 the label keeps the true number while the bar stops at 1.
    const Case cases[]{
        {0, 0, "0", "0 / 100", 0.0f, false, false},
        {150, 0, "1", "50 / 120", 50.0f / 120, false, false},
        {220, 0, "2", "0 / 140", 0.0f, false, false},
        {kSampleTotal, 50, "6", "50 / 200", 0.25f, true, false},
        {kSampleTotal, 260, "6", "260 / 200", 1.0f, true, true},
    };
    for (const Case& each : cases) {
        StartSeason(each.total, each.bonus);
        auto& pass = Popups().Show<PopupBattlePass>(PopupAnimation::None, false);
        pass.InitPopup();
        const View bar = pass.Find("LevelProgress");
        EXPECT_EQ(bar.GetNode().Find<Label>("Level_Before").Text(), each.level) << each.total;
        EXPECT_EQ(bar.GetNode().Find<Label>("ProgressLabel").Text(), each.label) << each.total;
        EXPECT_FLOAT_EQ(bar.GetNode().Find<Slider>("Progress").Value(), each.progress) << each.total;
        EXPECT_EQ(bar.GetNode().Find("MaxLevelRewardLabel").IsActive(), each.atTop) << each.total;
        EXPECT_EQ(bar.GetNode().Find("Label_After").IsActive(), !each.atTop) << each.total;
        const auto* card = bar.GetNode().Find("ItemIconPosition").TryGetInChildren<ItemCard>();
        EXPECT_EQ(card != nullptr, each.atTop) << each.total;
        // The EXPECT before it does not stop the test, so a missing card has to be caught here
        // before it is used.
        if (each.atTop && card) {
            // The mark is the reverse of readiness: shown at 50 of 200 bonus points, gone at 260.
            EXPECT_EQ(card->GetNode().Find("On/Prohibition").IsActive(), !each.bonusReady) << each.bonus;
        }
        pass.CloseNow();
        Settle();
    }
}

TEST_F(BattlePassScreens, ABonusThatIsNotAnItemAndACountShowsNoCard) {
    for (const std::string config : {"", "1", "1,2,3", "gold,5"}) {
        SetGameConfig("battlePassRepeatReward", config);
        // The season stands at its top, because below it the place holds no card whatever the
        // config says.
        StartSeason(kSampleTotal);
        auto& pass = Popups().Show<PopupBattlePass>(PopupAnimation::None, false);
        pass.InitPopup();
        EXPECT_EQ(pass.Find("LevelProgress/ItemIconPosition").TryGetInChildren<ItemCard>(), nullptr) << config;
        pass.CloseNow();
        Settle();
    }
}

// A mission's claim button is made after the pass has wired its buttons, and the director wires it: a press asks for
// the points and moves a waiting tutorial step on once, after a reset too. The bonus card past the last level does its
// own work and does not report.
TEST_F(BattlePassScreens, AMissionsClaimMovesAWaitingTutorialStepOnOnceAndTheBonusCardDoesNot) {
    WebConnector::init();  // requests wait in their queue
    SetGameConfig("battlePassRepeatReward", "1,2000");
    // The total of 900 brings up the bonus card, and 260 bonus points pass the 200 it needs, so
    // its press has something to claim.
    StartSeason(kSampleTotal, 260);
    auto missions = MissionsOf({1});
    // Progress this high makes the mission count as done, so that its claim button is there to
    // press.
    missions[0]->_val = 1000000;
    BattlePassManager::Instance().ResetMissionDataList(missions);
    const struct {
        const char* button;
        const char* path;
        std::function<bool()> asked;
        bool isAfterReset;
        bool reports;
    } cases[] = {
        {"a mission's claim", "RightStepList/ScrollView/Grid/0/GetReward", &Sent<WWWRewardBattlePassMission>, false,
         true},
        {"a mission's claim after a reset", "RightStepList/ScrollView/Grid/0/GetReward",
         &Sent<WWWRewardBattlePassMission>, true, true},
        {"the bonus card", "LevelProgress/ItemIconPosition", &Sent<WWWRewardBattlePassItem>, false, false},
    };
    WaitingStep step;
    for (const auto& [button, path, asked, isAfterReset, reports] : cases) {
        SCOPED_TRACE(button);
        auto& pass = Popups().Show<PopupBattlePass>(PopupAnimation::None, false);
        pass.InitPopup();
        if (isAfterReset) pass.ResetMissionList();
        Settle();
        Button* pressed = pass.Find(path).TryGetInChildren<Button>();
        ASSERT_TRUE(pressed);
        ASSERT_TRUE(pressed->GetNode().IsActiveInHierarchy());
        // The step begins to wait only after the popup has opened and settled, so nothing but the
        // click below can move it on.
        ASSERT_TRUE(step.Start());
        pressed->Click();
        EXPECT_TRUE(asked());
        EXPECT_EQ(step.MovedOnOnce(), reports);
        EXPECT_EQ(step.StillWaits(), !reports);
        Popups().CloseAllPopup();
        Settle();
    }
}

TEST_F(BattlePassScreens, ALongPressOnALevelsRewardShowsWhatItIs) {
    StartSeason(0);
    auto& pass = Popups().Show<PopupBattlePass>(PopupAnimation::None, false);
    pass.InitPopup();
    Settle();
    const auto* toolTip = pass.GetNode().TryGet<ItemCardToolTip>();
    ASSERT_NE(toolTip, nullptr);
    // Both cards of every level, the last one's included, open the popup's tool tip.
    const List<ItemCard*> cards = pass.Find("LeftStepList").GetAllInChildren<ItemCard>();
    // Six levels with two cards each.
    EXPECT_EQ(cards.Count(), 12);
    for (const ItemCard* card : cards) EXPECT_EQ(card->_toolTipScript.Get(), toolTip);
    // The first level is not reached yet: its veil lets the press through.
    const Node& first = pass.Find("LeftStepList/ScrollView/Grid").Child(0).Find("ItemL/ItemCardPosition");
    // Only the press is sent and a second is left to pass, since it is the holding that opens the
    // tool tip.
    SendInput({InputEvent::Kind::PointerDown, first.WorldPosition().Flat()});
    RunSeconds(1);
    const Node* panel = pass.GetNode().TryFind("Prefab_ItemToolTip");
    EXPECT_TRUE(panel && panel->IsActiveInHierarchy());
    // The pointer is shared, so the press is ended here and not left held for whatever runs next.
    SendInput({InputEvent::Kind::PointerUp, Pointer::Instance().LastPoint()});
}

TEST_F(BattlePassScreens, TheResetIsFreeOnceItsTimeHasComeAndCountsDownBefore) {
    SetGameConfig("battlePassMissionResetTime", "86400");
    const DateTime now = Util::GetCurrentTime();
    // The reset time is 86400 seconds, or 24 hours. Missions dealt 25 hours ago have been free to
    // reset for an hour, and those dealt 23 hours ago have an hour to go. That margin keeps the
    // seconds lost in the stored time, and the run of the test, from mattering.
    for (const auto& [dealt, isFree] : {std::pair{now.AddHours(-25), true}, {now.AddHours(-23), false}}) {
        StartSeason(100, 0, dealt);
        auto& pass = Popups().Show<PopupBattlePass>(PopupAnimation::None, false);
        pass.InitPopup();
        EXPECT_EQ(pass.FreeResetTime() <= now, isFree);
        const Node& refresh = pass.Find("RightStepList/Refresh");
        EXPECT_EQ(refresh.Get<Button>().NormalSprite(), isFree ? "reward_btn_02" : "reward_btn_03");
        EXPECT_EQ(refresh.Find("Label").TryGet<UpdateRemainTimeLabel>() != nullptr, !isFree);
        pass.CloseNow();
        Settle();
    }
}

TEST_F(BattlePassScreens, PointsBoughtAreAtMostWhatIsHeldAndWhatTheSeasonStillNeeds) {
    struct Case {
        std::int64_t held;
        int total;
        std::int64_t most;
    };
    // The most is the smaller of what is held and 900 less the season's total, but never below 0.
    // With 5000 held at 850 it is 50; at 2000 the difference is negative and gives 0.
    const Case cases[]{{5, 0, 5}, {5000, 850, 50}, {5000, kSampleTotal, 0}, {5000, 2000, 0}, {0, 0, 0}};
    for (const Case& each : cases) {
        HoldPointItems(each.held);
        StartSeason(each.total);
        auto& buy = Popups().Show<PopupBattlePass_BuyPoint>(PopupAnimation::None, false);
        buy.InitPopup();
        EXPECT_EQ(buy.MaxCount(), each.most) << each.held << " held at " << each.total;
        EXPECT_EQ(buy.Find("GuideLabel").IsActive(), each.most == 0);
        EXPECT_EQ(buy.Find("Ok").IsActive(), each.most > 0);
        if (each.most > 0) {
            EXPECT_EQ(buy.Count(), 1);
            // The count starts at 1, so ten more make 11, which the limit of 5 in the first case
            // cuts to 5 and the limit of 50 lets stand.
            buy.Message(buy.GetNode().TryFindDeep("Plus10")->Get<Button>());
            EXPECT_EQ(buy.Count(), std::min<std::int64_t>(11, each.most));
            // Lowering twice goes past the bottom in either case: 11 goes to 1 and stays there,
            // and 5 goes straight to 1.
            buy.Message(buy.GetNode().TryFindDeep("Minus10")->Get<Button>());
            buy.Message(buy.GetNode().TryFindDeep("Minus10")->Get<Button>());
            EXPECT_EQ(buy.Count(), 1);
        }
        buy.CloseNow();
        Settle();
    }
}

// Without a point item the popup stops before it hides the count: its buttons still step the count, a raise no higher
// than the maximum of 0 and a lowering no lower than 1, while "Ok" stays off and sends nothing.
TEST_F(BattlePassScreens, WithoutAPointItemTheCountStillStepsButNothingIsBought) {
    WebConnector::init();  // requests wait in their queue
    SetGameConfig("battlePassPointItem", "0");
    StartSeason(0);
    auto& buy = Popups().Show<PopupBattlePass_BuyPoint>(PopupAnimation::None, false);
    buy.InitPopup();
    // The popup is handed the button directly instead of through a click, so "Ok" is tried even
    // though it is off.
    const auto press = [&](const char* name) { buy.Message(buy.GetNode().TryFindDeep(name)->Get<Button>()); };
    struct Step {
        const char* button;
        std::int64_t count;
    };
    // The order makes the count change at every step: a raise from 1 falls to the maximum of 0,
    // and a lowering from 0 comes up to 1.
    for (const Step& step : {Step{"Plus10", 0}, {"Minus", 1}, {"Plus", 0}, {"Minus10", 1}}) {
        press(step.button);
        EXPECT_EQ(buy.Count(), step.count) << step.button;
        EXPECT_EQ(buy.Find<Label>("CountSlider/Label").Text(), Format("{0}", step.count)) << step.button;
        // The slider stays at 0 for a count of 1 too, there being no maximum above 0 to measure it
        // by.
        EXPECT_EQ(buy.Find<Slider>("CountSlider/Slider").Value(), 0.0f) << step.button;
    }
    press("Ok");
    EXPECT_EQ(WebConnector::Instance().GetNode().GetAllInChildren<WWWAddBattlePassPoint>().Count(), 0);
    buy.CloseNow();
}

}  // namespace
