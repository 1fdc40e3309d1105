#include <gtest/gtest.h>

#include "app/scene_director.h"
#include "battle/flow/requests/www_battle_loader.h"
#include "battle/flow/scene/battle_scene.h"
#include "foundation/option.h"
#include "support/game/screens.h"
#include "support/game/staged_battle.h"
#include "support/layouts.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/render_queue.h"

namespace {

class BattleSceneTest : public ScreenTest {
protected:
    /// Stages the battle and opens the scene on it, as far as the opening.
    /// Runs frames until the condition holds, for at most that long.
    static void RunUntil(const std::function<bool()>& condition, float seconds) {
        for (float run = 0; run < seconds && !condition(); run += kFrameSeconds) RunFrames();
    }
    static BattleScene& Enter(const StagedBattle& staged = {}) {
        staged.Stage();
        Engine::Instance().LoadScene("Battle");
        RunFrames(3);
        auto* scene = SceneDirector::GetCurScene<BattleScene>();
        if (!scene) throw Error("The battle scene did not open");
        scene->EnterScene();
        return *scene;
    }
    /// Enters, and runs until the opening is over and the battle plays.
    static BattleScene& EnterBattle(const StagedBattle& staged = {}) {
        BattleScene& scene = Enter(staged);
        RunUntil([] { return !Popups().IsOpenPopup(PopupType::BattleStart); }, 10);
        RunFrames(2);
        return scene;
    }
    static const Label& Clock(const BattleScene& scene) {
        return scene.Root().TryFindDeep("BattleTopInfo")->Find<Label>("Time/Label");
    }
};

TEST(BattleSceneClock, TheSecondsAreRoundedOnlyAsTheyAreWritten) {
    const struct {
        Decimal seconds;
        std::string_view text;
    } cases[]{{90.0_m, "01 : 30"}, {60.0_m, "01 : 00"}, {75.25_m, "01 : 15"}, {119.6_m, "01 : 60"},
              {59.7_m, "00 : 60"}, {0.4_m, "00 : 00"},  {-1.2_m, "00 : -01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(BattleScene::ClockText(seconds), text) << seconds.ToString();
}

TEST_F(BattleSceneTest, TheClockShowsTheTimeLeftBeforeTheFrameSpendsIt) {
    Option::SetOption(Option::OptionType::BattleBoost, 1);
    StagedBattle replay;
    replay.version = 1;
    const BattleScene& scene = EnterBattle(replay);
    EXPECT_EQ(Clock(scene).Text(), "01 : 30");
    // Ten seconds of battle in one frame.
    Time().scale = 30;
    Engine::Instance().RunFrame(1.0f / 3);
    Time().scale = 1;
    EXPECT_EQ(Clock(scene).Text(), "01 : 30");
    RunFrames();
    EXPECT_EQ(Clock(scene).Text(), "01 : 20");
}

// A live battle's warm-up tick shows nothing, the totals included. A later tick shows its records and then the
// totals, before the frame moves anyone: a fighter that the totals find fallen falls where it stands.
TEST_F(BattleSceneTest, ALiveTickShowsTheTotalsBeforeTheFightersWalkOn) {
    Option::SetOption(Option::OptionType::BattleBoost, 1);
    BattleScene& scene = Enter();
    const Battle& battle = *scene.GetBattleSimulationData();
    ASSERT_TRUE(battle.IsLive());
    auto& total = scene.Root().TryFindDeep("BattleTopInfo")->Find<Label>("Player1/Hp/Label");
    total.SetText("as entered");
    RunUntil([&] { return battle._time > 0; }, 10);
    ASSERT_GT(battle._time, 0);
    EXPECT_EQ(total.Text(), "as entered");

    // A tick every frame; the first one puts the fighters where their records stand, and then one walks.
    constexpr float kTick = 0.11f;
    BattleGameObject* walker = nullptr;
    for (int frame = 0; frame < 30 && !walker; ++frame) {
        const auto views = scene.Root().GetAllInChildren<BattleGameObject>();
        List<float> before;
        for (const BattleGameObject* view : views) before.Add(view->GetNode().Position().x);
        Engine::Instance().RunFrame(kTick);
        for (std::size_t i = 0; i < views.size() && !walker; ++i) {
            if (frame >= 2 && views[i]->Fighter()._isPlayer1 && views[i]->GetNode().Position().x != before[i])
                walker = views[i];
        }
    }
    ASSERT_TRUE(walker);
    EXPECT_NE(total.Text(), "as entered");
    // Its next snapshot, as a blow brings it, at no hit points.
    const auto fallen = walker->Fighter().Portrait();
    fallen->_moveSpeed = walker->Fighter()._moveSpeed;
    fallen->_curHp = 0;
    fallen->_refCount = 1 << 30;
    walker->setBattleObjectData(fallen);
    const float x = walker->GetNode().Position().x;
    Engine::Instance().RunFrame(kTick);
    EXPECT_TRUE(walker->IsDead());
    EXPECT_EQ(walker->GetNode().Position().x, x);
}

TEST_F(BattleSceneTest, TheBackKeyPausesATenthOfASecondLaterAndASecondOneResumes) {
    Option::SetOption(Option::OptionType::BattleBoost, 1);
    BattleScene& scene = EnterBattle();
    EXPECT_TRUE(scene.AndroidBackButton());
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::GamePause));
    RunSeconds(0.2f);
    ASSERT_TRUE(Popups().IsOpenPopup(PopupType::GamePause));
    EXPECT_EQ(Time().scale, 0);
    // The key goes to the pause popup first.
    SendInput({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::GamePause));
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(BattleSceneTest, TheDevelopersTallyGivesTheShareOfWins) {
    BattleTally& tally = BattleTally::Instance();
    tally._isBattleN = 1;
    tally._isBattleWinCount = 2;
    tally._isBattleLoseCount = 1;
    const CapturedLog log;
    Enter();
    EXPECT_TRUE(log.lines.Contains("Battle_100 : win 2, lose 1, draw 0, winPer 66.7"));
    EXPECT_EQ(ToastText(), "승리 2회 / 패배 1회 / 무승부 0회");
}

TEST_F(BattleSceneTest, TheSpeedAlternatesAndIsKeptButARaidIsAlwaysFast) {
    Option::SetOption(Option::OptionType::BattleBoost, 1);
    const BattleScene& scene = Enter();
    RunSeconds(2.5f);
    const Node& boost = *scene.Root().TryFindDeep("Boost");
    for (const int speed : {2, 1, 2}) {
        Tap(boost);
        EXPECT_EQ(Option::GetOption(Option::OptionType::BattleBoost, 0), speed);
        EXPECT_EQ(Time().scale, static_cast<float>(speed));
        EXPECT_EQ(boost.Find<Label>("Label").Text(), Format("x {0}", speed));
    }

    // Before the battle starts the speed takes effect at once, on the opening.
    Option::SetOption(Option::OptionType::BattleBoost, 1);
    BattleScene& opening = Enter();
    RunFrames(2);
    ASSERT_TRUE(Popups().IsOpenPopup(PopupType::BattleStart));
    opening.Boost();
    EXPECT_EQ(Time().scale, 2);

    Option::SetOption(Option::OptionType::BattleBoost, 1);
    StagedBattle raid;
    raid.type = BattleType::Battle_Raid_Boss;
    raid.monsters = {};
    raid.stageId = 118;
    const BattleScene& raidScene = Enter(raid);
    RunSeconds(2.5f);
    EXPECT_EQ(Option::GetOption(Option::OptionType::BattleBoost, 0), 2);
    EXPECT_EQ(Time().scale, 2);
    EXPECT_FALSE(raidScene.Root().TryFindDeep("BattleSkipBtn")->IsActiveInHierarchy());
    Tap(*raidScene.Root().TryFindDeep("Boost"));
    EXPECT_EQ(Time().scale, 2);
}

// The end's slow motion holds only until the player chooses a speed or ends a pause: both set the chosen speed.
TEST_F(BattleSceneTest, ASpeedChosenOrAPauseEndedInTheEndsSlowMotionTakesTheSpeed) {
    Option::SetOption(Option::OptionType::BattleBoost, 1);
    BattleScene& scene = EnterBattle();
    const float slow = BattlePlayback::kSlowMotion.ToFloat();
    Time().scale = 30;
    RunUntil([&] { return Time().scale == slow; }, 60);
    ASSERT_EQ(Time().scale, slow);
    scene.AndroidBackButton();
    RunUntil([] { return Popups().IsOpenPopup(PopupType::GamePause); }, 2);
    ASSERT_EQ(Time().scale, 0);
    SendInput({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
    EXPECT_EQ(Time().scale, 1);
    scene.Boost();
    EXPECT_EQ(Time().scale, 2);
}

// Going to the background asks for the pause a tenth of a second later, and it comes even when the battle ends
// meanwhile: the end then waits under the pause, and closing the pause goes on to the result. The back key asks
// whether the battle still runs when its tenth has passed, and after the end it pauses nothing.
TEST_F(BattleSceneTest, ThePauseOfTheBackgroundOutlivesAnEndWithinItsTenthButTheBackKeysDoesNot) {
    const struct {
        const char* trigger;
        bool isPaused;
    } cases[] = {{"background", true}, {"back key", false}};
    for (const auto& [trigger, isPaused] : cases) {
        SCOPED_TRACE(trigger);
        Option::SetOption(Option::OptionType::BattleBoost, 1);
        BattleScene& scene = EnterBattle();
        if (isPaused) {
            scene.PauseScene();
        } else {
            scene.AndroidBackButton();
        }
        scene.Message(scene.Root().TryFindDeep("BattleSkipBtn")->Get<Button>());
        RunSeconds(0.3f);
        ASSERT_EQ(Popups().IsOpenPopup(PopupType::GamePause), isPaused);
        if (isPaused) {
            EXPECT_EQ(Time().scale, 0);
            RunSeconds(3);
            EXPECT_FALSE(Popups().IsOpenPopup(PopupType::BattleResult));
            Tap(*Popups().GetPopup(PopupType::GamePause)->TryFindDeep("Close"));
        }
        RunUntil([] { return Popups().IsOpenPopup(PopupType::BattleResult); }, 5);
        EXPECT_TRUE(Popups().IsOpenPopup(PopupType::BattleResult));
        EXPECT_EQ(Time().scale, 1);
    }
}

// A fortress boss's alert is drawn in the order of the background's picture, a little above it.
TEST_F(BattleSceneTest, TheBossAlertIsOrderedByTheBackground) {
    StagedBattle boss;
    boss.type = BattleType::Battle_Other_Fortress_Boss;
    const BattleScene& scene = Enter(boss);
    RunUntil([&] { return scene.Root().TryFindDeep("Prefab_Fx_Boss_Alert") != nullptr; }, 10);
    const Node* alert = scene.Root().TryFindDeep("Prefab_Fx_Boss_Alert");
    ASSERT_TRUE(alert);
    const auto* order = alert->TryGet<TargetRenderQChanger>();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->Target(), scene.Root().TryFindDeep("Background")->TryFindDeep("Picture")->TryGet<Widget>());
    EXPECT_EQ(order->RenderQ(), 20);
}

TEST_F(BattleSceneTest, AdditionSkillsAreCardsAndASideWithoutAnyHidesItsBlock) {
    StagedBattle staged;
    staged.heroSkills = {28, 4, 999};
    const BattleScene& scene = Enter(staged);
    const Node& top = *scene.Root().TryFindDeep("BattleTopInfo");
    EXPECT_EQ(top.Find("Player1/DungeonBuff/SkillCardPosition/Grid").ChildCount(), 2);
    EXPECT_TRUE(top.Find("Player1/DungeonBuff").IsActiveInHierarchy());
    EXPECT_FALSE(top.Find("Player2/DungeonBuff").IsActiveInHierarchy());
}

TEST_F(BattleSceneTest, EveryTypeOfBattleIsShownToItsResult) {
    using enum BattleType;
    struct Case {
        BattleType type;
        int stageId = 0;
        List<int> monsters{106, 108};
    };
    const Case cases[] = {{Battle_PVP},
                          {Battle_Occupy_Essence, 1},
                          {Battle_PVP_FriendShip},
                          {Battle_PVP_TEST},
                          {Battle_Other_TEST},
                          {Battle_Catch_Monster, 116, {}},
                          {Battle_Occupy_Dungeon, 1},
                          {Battle_Open_Region, 2},
                          {Battle_DungeonEventAttacked},
                          {Battle_Expedition, 1},
                          {Battle_DimensionTower, 1101},
                          {Battle_DimensionCube, 11, {}},
                          {Battle_CoercionCancelOccupyDungeon, 1},
                          {Battle_Other_Fortress},
                          {Battle_Other_Fortress_Boss},
                          {Battle_Occupy_EventEssence, 1},
                          {Battle_DimensionFragment, 1101},
                          {Battle_DimensionCorridor, 1, {}},
                          {Battle_Library, 101},
                          {Battle_CampBase},
                          {Battle_MultiWorld},
                          {Battle_NewBossMonster, 117, {}},
                          {Battle_Raid_Boss, 118, {}}};
    for (const Case& battle : cases) {
        SCOPED_TRACE(static_cast<int>(battle.type));
        StagedBattle staged;
        staged.type = battle.type;
        staged.stageId = battle.stageId;
        staged.monsters = battle.monsters;
        BattleScene& scene = Enter(staged);
        RunSeconds(4);
        EXPECT_GT(scene.Root().GetAllInChildren<BattleGameObject>().Count(), 2);
        Button& skip = scene.Root().TryFindDeep("BattleSkipBtn")->Get<Button>();
        scene.Message(skip);
        RunUntil([] { return Popups().IsOpenPopup(PopupType::BattleResult); }, 30);
        // The multi world has a result of its own, which its mode brings.
        EXPECT_TRUE(Popups().IsOpenPopup(PopupType::BattleResult) || battle.type == Battle_Raid_Boss ||
                    battle.type == Battle_MultiWorld);
    }
}

}  // namespace
