/*
 * Checks the smaller parts around a battle's result without staging a battle. The first three
 * tests call static rules with plain numbers and need no engine: the raid contribution, the union
 * goals and the fill of a bar. The others build a small layout or the battle scene's prefab and
 * drive one component each, the chain, the hero bonus and the battle log, then read the nodes it
 * changed. Where a component works over time, frames must run between the call and the check.
 */
#include <gtest/gtest.h>

#include "battle/flow/battle_result_bonus.h"
#include "battle/flow/fighter/battle_chain.h"
#include "battle/flow/fighter/battle_log.h"
#include "battle/flow/popup_battle_result.h"
#include "battle/flow/popup_battle_result_damage_meter.h"
#include "battle/flow/scene/battle_scene.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"

namespace {

TEST(BattleResult, TheLastBlowsBonusIsItsPointsOverTheConfiguredRate) {
    using Share = PopupBattleResult::RaidContribution;
    // Packs the three shares into a tuple so that one comparison covers them all.
    const auto shareOf = [](std::int64_t total, std::int64_t gained, bool isLast, double rate) {
        const Share share = PopupBattleResult::ContributionOf(total, gained, isLast, rate);
        return std::tuple{share.before, share.gained, share.lastHitBonus};
    };
    EXPECT_EQ(shareOf(1000, 250, false, 1.5), (std::tuple<std::int64_t, std::int64_t, std::int64_t>{750, 250, 0}));
    // The points before the battle are the total less the full gain, 1000 - 300 = 700, and the
    // bonus is 300 / 1.5 = 200. When the gain exceeds the total, as with 100 and 300 below, the
    // share before stops at 0 instead of reaching -200.
    EXPECT_EQ(shareOf(1000, 300, true, 1.5), (std::tuple<std::int64_t, std::int64_t, std::int64_t>{700, 300, 200}));
    // A guild total that the server has not yet added this battle to.
    EXPECT_EQ(std::get<0>(shareOf(100, 300, false, 2)), 0);
    // The configured rate divides as it stands.
    EXPECT_EQ(std::get<2>(shareOf(1000, 300, true, -2)), -150);
}

TEST(BattleResult, TheUnionHearsOfNarrowWinsAndOfALoneHealer) {
    using enum UnionManager::Condition;
    using Goals = List<UnionManager::Condition>;
    // The health goal needs a win with at most 1000 left: 1000 meets it, 1001 does not, and a loss
    // never does here. The healer goal does not ask for a win; one healer beside one other meets
    // it, while two healers, or one healer with no other, do not. When both are met, health comes
    // first in the list.
    const struct {
        BattleScene::Survivors survivors;
        bool isWin;
        Goals goals;
    } cases[] = {
        {{0, 2, 1000}, true, {Battle_Remain_Hp}},
        {{0, 2, 1001}, true, {}},
        {{0, 2, 500}, false, {}},
        {{1, 1, 5000}, false, {Battle_Remain_Healer_One}},
        {{1, 1, 900}, true, {Battle_Remain_Hp, Battle_Remain_Healer_One}},
        {{2, 1, 900}, false, {}},
        {{1, 0, 900}, false, {}},
        // A battle skipped before it was shown has nobody on the field: nothing is left of their health.
        {{0, 0, 0}, true, {Battle_Remain_Hp}},
        {{0, 0, 0}, false, {}},
    };
    for (const auto& [survivors, isWin, goals] : cases) {
        EXPECT_EQ(BattleScene::UnionGoalsOf(survivors, isWin), goals)
            << survivors.healers << " healers, " << survivors.others << " others, " << survivors.hp << " hp";
    }
}

// The fill is the value over the scale, so 250 of 1000 gives 0.25. A scale of 0, as on a side that
// has done nothing, gives an empty bar instead of a division by zero.
TEST(BattleResult, ABarIsItsShareOfTheSideScale) {
    using Meter = PopupBattleResultDamageMeter;
    EXPECT_EQ(Meter::Fill(0, 1), 0);
    EXPECT_EQ(Meter::Fill(250, 1000), 0.25f);
    EXPECT_EQ(Meter::Fill(1000, 1000), 1);
    EXPECT_EQ(Meter::Fill(5, 0), 0);
}

using BattleResultScreens = ScreenTest;

TEST_F(BattleResultScreens, AChainReachesFromThePulledFighterAndLivesItsTime) {
    Node& field = BuildLayout(
        "<Node><Node name='Puller'/><Node name='Pulled'/><Node name='Follower'/>"
        "<Node name='Chain1'><Texture name='Chain' size='5,8'/></Node>"
        "<Node name='Chain2'><Texture name='Chain' size='5,8'/></Node></Node>");
    field.Find("Puller").SetPosition({30, 40, 0});
    field.Find("Follower").SetPosition({10, 20, 0});
    Node& chain = field.Find("Chain1");
    auto& link = chain.Add<BattleChain>();
    link.SetChain(field.Find("Puller"), field.Find("Pulled"), 0.4f);
    // The chain now ends at the follower instead of the pulled fighter. From (30, 40) to (10, 20)
    // is a step of (-20, -20), whose length of 28.28 becomes a width of 28 and whose direction is
    // 225 degrees.
    link.SetDamageFollower(field.Find("Follower"));
    RunFrames();
    EXPECT_EQ(chain.Find<Widget>("Chain").Width(), 28);
    EXPECT_NEAR(chain.Find("Chain").Rotation(), 225, 0.01);

    const Handle<Node> alive(chain);
    // Half a second outlasts the chain's 0.4, after which the chain removes its whole node; the
    // handle then reads as false.
    RunSeconds(0.5f);
    EXPECT_FALSE(alive);

    // Without its far end it draws nothing, and still goes in time.
    Node& loose = field.Find("Chain2");
    // The ends are swapped, so the node destroyed next is the one passed first. The width then
    // stays at the 5 given in the layout, which shows that no length was worked out.
    loose.Add<BattleChain>().SetChain(field.Find("Pulled"), field.Find("Puller"), 0.2f);
    field.Find("Pulled").DestroyNow();
    const Handle<Node> looseAlive(loose);
    // Two frames are enough for the chain to update but well short of its 0.2 seconds, so the node
    // is still there to be measured.
    RunFrames(2);
    EXPECT_EQ(loose.Find<Widget>("Chain").Width(), 5);
    RunSeconds(0.3f);
    EXPECT_FALSE(looseAlive);
}

TEST_F(BattleResultScreens, EachHeroCardGetsOneBadgeAndTheBonusOneFinish) {
    Node& screen =
        BuildLayout("<Node><Node name='Effect'/><Node name='Icon'/><Node name='Card$(i)' repeat='3'/></Node>");
    auto& bonus = screen.Find("Effect").Add<BattleResultBonus>();
    // The second round repeats the first on the same cards, to show that badges are reused and do
    // not pile up.
    for (int round = 0; round < 2; ++round) {
        bonus.InitEffect();
        bonus.StartEffect();
        // Starting with no cards added must leave the icon alone: it has no child in the first
        // round, and in the second just the one that the first round left there.
        EXPECT_EQ(screen.Find("Icon").ChildCount(), round) << "nothing to show adds nothing";
        for (int card = 1; card <= 3; ++card)
            bonus.AddEffect(screen.Find(Format("Card{0}", card)), screen.Find("Icon"), 1, card * 100);
        bonus.StartEffect();
        RunFrames();
    }
    for (int card = 1; card <= 3; ++card) {
        const Node& holder = screen.Find(Format("Card{0}", card));
        // After two rounds a card still has a single child, reading +100, +200 or +300 by its
        // number.
        EXPECT_EQ(holder.ChildCount(), 1);
        EXPECT_EQ(holder.Find<Label>("BonusReward/RewardCount").Text(), Format("+{0}", card * 100));
    }
    EXPECT_TRUE(screen.TryFind("Icon/Finish"));
}

TEST_F(BattleResultScreens, TheLogKeepsQuietUntilItIsSetUpAndSwitchedOn) {
    Node& root = Instantiate("Battle/Prefab_BattleScene", nullptr);
    Node& panel = root.Find("BattleLog");
    BattleLog& log = panel.GetOrAdd<BattleLog>();
    const auto lines = [&](std::string_view page) {
        return panel.Find<TextList>(Format("On/Set/{0}", page)).Paragraphs().Count();
    };
    // Neither line may arrive: the first comes before the set-up, the second while the log is
    // still switched off.
    log.setString(true, "before");
    log.initialize();
    log.setString(true, "while off");
    EXPECT_EQ(lines("All/col1"), 0);

    // Switching pages writes a line even while recording is off.
    log.Message(panel.Find<Button>("On/btnSet/Player1Btn"));
    EXPECT_EQ(lines("Player1/col2"), 1);
    EXPECT_FALSE(panel.Find("On").IsActive());

    log.Message(panel.Find<Button>("Toggle"));
    EXPECT_TRUE(panel.Find("On").IsActive());
    // The label names what the next press will do, so it reads OFF while the log is on.
    EXPECT_EQ(panel.Find<Label>("Toggle/Label").Text(), "OFF");
    // A line for the second side goes to the common page and to that side's own page; the first
    // side's page keeps the one line from its button.
    log.setString(false, "a blow");
    EXPECT_EQ(lines("All/col1"), 1);
    EXPECT_EQ(lines("Player2/col3"), 1);
    EXPECT_EQ(lines("Player1/col2"), 1);
    log.clear();
    // Counts cannot be negative, so a sum of zero means that each page is empty.
    EXPECT_EQ(lines("All/col1") + lines("Player1/col2") + lines("Player2/col3"), 0);
}

// The log wires its switch and its page buttons to itself through the director as it is set up: each press does the
// log's work and moves a waiting tutorial step on once.
TEST_F(BattleResultScreens, TheLogsButtonsDoTheirWorkAndMoveAWaitingTutorialStepOnOnce) {
    // Hung under the scene root, unlike in the test above, since real clicks are made here and not
    // direct calls; it is therefore destroyed by hand at the end.
    Node& root = Instantiate("Battle/Prefab_BattleScene", &Engine::Instance().SceneRoot());
    Node& panel = root.Find("BattleLog");
    panel.GetOrAdd<BattleLog>().initialize();
    const auto lines = [&](std::string_view page) {
        return panel.Find<TextList>(Format("On/Set/{0}", page)).Paragraphs().Count();
    };
    // The order matters, as the cases share one log: the switch opens it first, then each page
    // button writes one line to its own page. The common page still has just one line after its
    // own press, so the press before it wrote nothing there.
    const struct {
        const char* button;
        std::function<bool()> isDone;
    } cases[] = {
        {"Toggle", [&] { return panel.Find("On").IsActive(); }},
        {"On/btnSet/Player2Btn", [&] { return lines("Player2/col3") == 1 && panel.Find("On/Set/Player2").IsActive(); }},
        {"On/btnSet/AllBtn", [&] { return lines("All/col1") == 1 && panel.Find("On/Set/All").IsActive(); }},
    };
    WaitingStep step;
    for (const auto& [button, isDone] : cases) {
        SCOPED_TRACE(button);
        // A new waiting step is started for each button, so one press cannot be credited to
        // another. A button wired twice would move the step on more than once and fail the last
        // check.
        ASSERT_TRUE(step.Start());
        panel.Find<Button>(button).Click();
        EXPECT_TRUE(isDone());
        EXPECT_TRUE(step.MovedOnOnce());
    }
    root.Destroy();
}

}  // namespace
