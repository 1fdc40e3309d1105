#include "protocol/battle/mode_battle_records.h"
#include "protocol/heroes/roster_records.h"
#include "protocol/multi_world/multi_world_records.h"
#include "support/game/stand_in_client.h"

namespace {

constexpr int kGroup = 1;
constexpr int kFirstRoad = 1;

/// The veteran's first multi-world group on a stand-in of its own.
class StandInMultiWorld : public StandInTest {
protected:
    StandInMultiWorld() : StandInTest("veteran", "multi-world-test") {}

    GetMultiWorldParamOutput State() const {
        GetMultiWorldParamInput input;
        input._groupId = kGroup;
        return Send<GetMultiWorldParamOutput>("content/MultiWorld/getMultiWorld/", input);
    }
    MultiWorld Group() const {
        for (const MultiWorld& group : State()._list) {
            if (group._groupId() == kGroup) return group;
        }
        return {};
    }
    template <class Output, class Input = MultiWorldCountParamInput>
    Output Counted(std::string_view path, int curCount, std::string checkTime = {}) const {
        Input input;
        input._groupId = kGroup;
        input._curCount = curCount;
        input._strCheckTheDayTime = checkTime.empty() ? State().strGetServerTime : checkTime;
        return Send<Output>(path, input);
    }
    BattleMultiWorldParamOutput Fight(int stage, List<std::int64_t> heroes) const {
        BattleMultiWorldParamInput input;
        input._battleType = BattleType::Battle_MultiWorld;
        input._strCheckTheDayTime = State().strGetServerTime;
        input._groupId = kGroup;
        input._road = kFirstRoad;
        input._stage = stage;
        input._charIdxList = std::move(heroes);
        return Send<BattleMultiWorldParamOutput>("content/battle/battleMultiWorld/", input);
    }
    List<std::int64_t> Heroes(int count) const {
        const auto roster = Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData;
        List<std::int64_t> heroes;
        for (int i = 0; i < count && i < roster.Count(); ++i) heroes.Add(roster[i]._idx);
        return heroes;
    }
};

TEST_F(StandInMultiWorld, CountersRefuseReplaysAndStaleStates) {
    const auto buy = [&](int count, std::string time = {}) {
        return Counted<BuyBuffMultiWorldParamOutput>("content/MultiWorld/BuyBuffMultiWorld/", count, time);
    };
    EXPECT_EQ(buy(1)._result, WWWState::STATE_ERROR) << "a count the server does not have";
    const auto bought = buy(0);
    ASSERT_EQ(bought._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(bought._data._buyBuffCount, 1);
    EXPECT_EQ(buy(0)._result, WWWState::STATE_ERROR) << "the same purchase again";
    EXPECT_EQ(buy(1, "2000-01-01 00:00:00")._result, WWWState::STATE_RESET_MULTI_WORLD)
        << "a state older than the reset";
    EXPECT_EQ(Group()._common._buyBuffCount, 1);

    const auto heal = Counted<ResurrectionMultiWorldParamOutput>("content/MultiWorld/ResurrectionMultiWorld/", 0);
    EXPECT_EQ(heal._result, WWWState::STATE_ERROR) << "nobody to heal";
    const auto reward = Counted<GetTryRewardMultiWorldParamOutput>("content/MultiWorld/GetTryRewardMultiWorld/", 0);
    EXPECT_EQ(reward._result, WWWState::STATE_ERROR) << "not enough battles";
}

TEST_F(StandInMultiWorld, BattlesKeepTheHealthOfBothSidesAndOpenTheRoadInTurn) {
    EXPECT_EQ(Fight(2, Heroes(1))._result, WWWState::STATE_ERROR) << "the stage below is not cleared";
    EXPECT_EQ(Fight(1, Heroes(6))._result, WWWState::STATE_ERROR) << "more heroes than the stage takes";
    EXPECT_EQ(Fight(1, {42})._result, WWWState::STATE_ERROR) << "a hero the player does not own";
    const auto heroes = Heroes(5);
    EXPECT_EQ(Fight(1, {heroes[0], heroes[0]})._result, WWWState::STATE_ERROR) << "a hero twice";

    const auto battle = Fight(1, heroes);
    ASSERT_EQ(battle._result, WWWState::STATE_SUCCESS);
    const MultiWorld group = Group();
    EXPECT_EQ(group._common._tryCount, 1);
    ASSERT_EQ(group.stageList.Count(), 1);
    EXPECT_EQ(group.stageList[0]._enemyHpRatio.Count(), 2);
    EXPECT_EQ(group.charList.Count(), 5);
    const bool isWon = battle._win == 1;
    EXPECT_EQ(group.stageList[0]._isClear, isWon);
    EXPECT_EQ(battle._rewardList.empty(), !isWon);
    if (!isWon) return;
    EXPECT_EQ(Fight(1, heroes)._result, WWWState::STATE_ERROR) << "a cleared stage";
    for (const MultiWorldCharacter& hero : group.charList) {
        if (hero.hpRatio > 0) continue;
        EXPECT_EQ(Fight(2, {hero._charIdx})._result, WWWState::STATE_ERROR) << "a fallen hero";
    }
}

}  // namespace
