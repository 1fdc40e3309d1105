#include <gtest/gtest.h>

#include "app/scene_director.h"
#include "battle/flow/requests/www_battle_loader.h"
#include "battle/flow/scene/battle_scene.h"
#include "foundation/option.h"
#include "support/game/screens.h"
#include "support/game/staged_battle.h"

namespace {

class BattleSceneTest : public ScreenTest {
protected:
    /// Stages the battle and opens the scene on it, as far as the opening.
    static BattleScene& Enter(const StagedBattle& staged = {}) {
        staged.Stage();
        Engine::Instance().LoadScene("Battle");
        RunFrames(3);
        auto* scene = SceneDirector::GetCurScene<BattleScene>();
        if (!scene) throw Error("The battle scene did not open");
        scene->EnterScene();
        return *scene;
    }
};

TEST_F(BattleSceneTest, TheDevelopersTallyGivesTheShareOfWins) {
    BattleTally& tally = BattleTally::Instance();
    tally._isBattleN = 1;
    tally._isBattleWinCount = 2;
    tally._isBattleLoseCount = 1;
    const CapturedLog log;
    Enter();
    EXPECT_TRUE(log.lines.Contains("Battle_100 : win 2, lose 1, draw 0, winPer 66"));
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

}  // namespace
