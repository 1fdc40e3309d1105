/*
 * Plays the veteran's fragment event: monster stages are fought for points, cleared stages uncover
 * artifacts, and heroes deployed to an artifact make an item over time until its life ends. Small
 * helpers build the requests, and State reads the progress back. The artifact tests start with
 * Uncover, whose index Deploy, Calc and Collect then take. Commands move the clock, set the points
 * or end an artifact's life, so no test has to wait.
 */
#include "protocol/battle/mode_battle_records.h"
#include "protocol/devtools/developer_records.h"
#include "protocol/heroes/roster_records.h"
#include "protocol/modes/fragment_records.h"
#include "support/game/stand_in_client.h"

namespace {

constexpr int kEvent = 11;
constexpr int kFullPoints = 5;
// Uncovered by clearing stage 1; it takes a crew and cannot be fought.
constexpr std::int16_t kArtifactStage = 3;

/// The veteran's fragment event on a stand-in of its own.
class StandInFragment : public StandInTest {
protected:
    StandInFragment() : StandInTest("veteran", "fragment-test") {}

    GetDimensionFragmentParamOutput State() const {
        GetDimensionFragmentParamInput input;
        input._fragmentEventID = kEvent;
        return Send<GetDimensionFragmentParamOutput>("content/dimension/getDimensionFragment/", input);
    }
    // The buffs are flags by position, one for each buff on offer: {false, true} takes the second
    // of two. Left empty, the list asks for none.
    BattleDimensionFragmentParamOutput Fight(std::int16_t stage, List<bool> buffs = {}) const {
        BattleDimensionFragmentParamInput input;
        input._fragmentEventID = kEvent;
        input._stage = stage;
        input._activeBuff = std::move(buffs);
        input._battleType = BattleType::Battle_DimensionFragment;
        input._charIdxList = {Heroes()[0]._idx};
        return Send<BattleDimensionFragmentParamOutput>("content/battle/battleDimensionFragment/", input);
    }
    // Sends the artifact's whole crew, not an addition to it: the heroes named replace those who
    // worked there, and an empty list sends all of them home. With isDestroy it asks for an
    // artifact whose life is over to be cleared instead.
    DeployArtifactParamOutput Deploy(std::int64_t artifact, List<std::int64_t> heroes, bool isDestroy = false) const {
        DeployArtifactParamInput input;
        input._artifactIdx = artifact;
        input._isDestroy = isDestroy;
        for (const std::int64_t hero : heroes) {
            auto& entry = input._characterDataList.emplace_back();
            entry._charIdx = hero;
            entry._charId = 1;  // never read: the roster has the design
            // Counted after the entry is added, so slots begin at 1: two heroes get 1 and 2.
            entry._slotNum = static_cast<std::int16_t>(input._characterDataList.Count());
        }
        return Send<DeployArtifactParamOutput>("content/dimension/deployArtifact/", input);
    }
    CalcArtifactParamOutput Calc(List<std::int64_t> artifacts) const {
        CalcArtifactParamInput input;
        input._artifactIdxList = std::move(artifacts);
        return Send<CalcArtifactParamOutput>("content/dimension/calcArtifact/", input);
    }
    GetArtifactProductionParamOutput Collect(std::int64_t artifact) const {
        GetArtifactProductionParamInput input;
        input._artifactIdx = artifact;
        return Send<GetArtifactProductionParamOutput>("content/dimension/getArtifactProduction/", input);
    }
    List<GetCharacterPramOutPutData> Heroes() const {
        return Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData;
    }
    /// Clears stage 1 without a battle, which uncovers the artifact of stage 3.
    std::int64_t Uncover() {
        // Costs no point, so a test that calls this still begins with kFullPoints.
        _standIn.Tell({"fragment-clear", std::to_string(kEvent), "1"});
        const auto state = State();
        const auto stage = state._stageList.Find([](const auto& row) { return row._stage == kArtifactStage; });
        // The stage's row carries the artifact's index, which is how a stage leads to its record
        // in _artifactList.
        return stage._artifactIdx;
    }
};

TEST_F(StandInFragment, StagesAreFoughtOncePerPointOnceOpenAndAWinUncoversTheArtifactsThatItOpens) {
    const auto start = State();
    EXPECT_EQ(start._APInfo._apCount, kFullPoints);
    EXPECT_EQ(start._APInfo._apDesignId, 11) << "the realm's own ticket";
    EXPECT_TRUE(start._stageList.empty());
    EXPECT_EQ(Fight(2)._result, WWWState::STATE_ERROR) << "stage 2 opens after stage 1";
    EXPECT_EQ(Fight(kArtifactStage)._result, WWWState::STATE_ERROR) << "an artifact stage is no battle";
    EXPECT_EQ(Fight(1, {true, true, true})._result, WWWState::STATE_ERROR) << "the stage sells two buffs";
    EXPECT_EQ(State()._APInfo._apCount, kFullPoints) << "nothing refused is paid for";

    const auto battle = Fight(1, {false, true});
    ASSERT_EQ(battle._result, WWWState::STATE_SUCCESS);
    const auto after = State();
    // Checked before the outcome, since a lost battle costs the point as well.
    EXPECT_EQ(after._APInfo._apCount, kFullPoints - 1);
    if (battle._win == 2) {
        EXPECT_TRUE(after._stageList.empty()) << "a lost stage stays open";
        return;
    }
    // One battle gives two rows: stage 1 itself and artifact stage 3, which the win uncovered.
    ASSERT_EQ(after._stageList.Count(), 2);
    EXPECT_EQ(after._stageList[0]._stage, 1);
    EXPECT_EQ(after._stageList[1]._stage, kArtifactStage);
    ASSERT_EQ(after._artifactList.Count(), 1);
    EXPECT_EQ(after._stageList[1]._artifactIdx, after._artifactList[0]._idx);
    EXPECT_EQ(after._artifactList[0]._artifactType, 1);
    EXPECT_EQ(battle._rewardList.Count(), 1) << "the first clear pays the stage's reward";
    EXPECT_EQ(Fight(1)._result, WWWState::STATE_ERROR) << "a cleared stage";
}

TEST_F(StandInFragment, TheFirstCrewCostsAPointAndOnlyOwnedFreeHeroesWork) {
    const std::int64_t artifact = Uncover();
    ASSERT_GT(artifact, 0);
    const auto heroes = Heroes();
    ASSERT_GE(heroes.Count(), 3);
    EXPECT_EQ(Deploy(artifact + 1000, {heroes[0]._idx})._result, WWWState::STATE_ERROR) << "no such artifact";
    EXPECT_EQ(Deploy(artifact, {heroes[0]._idx, heroes[0]._idx})._result, WWWState::STATE_ERROR) << "one hero twice";
    EXPECT_EQ(Deploy(artifact, {1})._result, WWWState::STATE_ERROR) << "not the account's hero";
    // Clearing away is for an artifact whose life is over; a new one refuses it.
    EXPECT_EQ(Deploy(artifact, {heroes[0]._idx}, true)._result, WWWState::STATE_ERROR) << "it still lives";

    const auto first = Deploy(artifact, {heroes[0]._idx});
    ASSERT_EQ(first._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(first._APInfo._apCount, kFullPoints - 1);
    EXPECT_TRUE(first._artifactData._useAP);
    // The id has to come from the roster, as Deploy sends a _charId of 1 for every hero.
    EXPECT_EQ(first._artifactData._characterDataList[0]._charId, heroes[0]._characterId);
    // Already at work on this artifact, heroes[0] may still be named in its new crew.
    const auto second = Deploy(artifact, {heroes[1]._idx, heroes[0]._idx});
    ASSERT_EQ(second._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(second._APInfo._apCount, kFullPoints - 1) << "the artifact is paid for";
    EXPECT_EQ(second._artifactData._characterDataList.Count(), 2);

    // With no point left, only the earlier payment can let the next crew in.
    _standIn.Tell({"fragment-points", std::to_string(kEvent), "0"});
    EXPECT_EQ(Deploy(artifact, {heroes[2]._idx})._result, WWWState::STATE_SUCCESS) << "paid once, worked for nothing";
    EXPECT_EQ(Deploy(artifact, {})._artifactData._characterDataList.Count(), 0);
}

TEST_F(StandInFragment, AnArtifactMakesItsItemByIntervalUntilItsLifeEndsAndIsClearedAway) {
    const std::int64_t artifact = Uncover();
    const auto heroes = Heroes();
    ASSERT_EQ(Deploy(artifact, {heroes[0]._idx})._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(Calc({artifact})._artifactList[0]._getResource, 0);
    EXPECT_EQ(Calc({artifact + 1})._result, WWWState::STATE_ERROR) << "an artifact of nobody";
    _standIn.Tell({"advance", "7200"});
    // Calc counts what has been made and takes nothing: the amount it last gives is the one that
    // Collect pays in full.
    const std::int64_t made = Calc({artifact})._artifactList[0]._getResource;
    EXPECT_GT(made, 0);
    EXPECT_EQ(made % 10, 0) << "amounts come in tens";
    _standIn.Tell({"advance", "86400"});
    const std::int64_t most = Calc({artifact})._artifactList[0]._getResource;
    // The life ended within the first 93600 advanced (7200 + 86400), so a further 86400 adds
    // nothing.
    _standIn.Tell({"advance", "86400"});
    EXPECT_EQ(Calc({artifact})._artifactList[0]._getResource, most) << "nothing after the end of its life";

    const auto collected = Collect(artifact);
    ASSERT_EQ(collected._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(collected._getResource, most);
    EXPECT_EQ(collected._artifact._getResource, 0);
    EXPECT_TRUE(collected._isDestroy) << "its heroes go home with the last of it";
    EXPECT_TRUE(collected._artifact._characterDataList.empty());
    // Collect has already sent the crew home, so even the right request for an artifact past its
    // life is refused; the next test shows it accepted while a hero remains.
    EXPECT_EQ(Deploy(artifact, {}, true)._result, WWWState::STATE_ERROR) << "nobody is left to clear away";
    EXPECT_EQ(Deploy(artifact, {heroes[0]._idx})._result, WWWState::STATE_ERROR) << "its life is over";
}

TEST_F(StandInFragment, AnExpiredArtifactIsClearedOfItsHeroes) {
    const std::int64_t artifact = Uncover();
    ASSERT_EQ(Deploy(artifact, {Heroes()[0]._idx})._result, WWWState::STATE_SUCCESS);
    // Ends the artifact's life with nothing collected, so the crew is still there to be cleared
    // away.
    _standIn.Tell({"artifact-expire"});
    const auto cleared = Deploy(artifact, {}, true);
    ASSERT_EQ(cleared._result, WWWState::STATE_SUCCESS);
    EXPECT_TRUE(cleared._isDestroy);
    EXPECT_TRUE(cleared._artifactData._characterDataList.empty());
    EXPECT_EQ(State()._artifactList.Count(), 1) << "the record stays";
}

TEST_F(StandInFragment, TheDevelopersClearHoldsStagesAndTheirResetForgetsThem) {
    _standIn.Tell({"developer-mode"});
    // The isClear flag picks between clearing and forgetting; a stage of 0 means all of them,
    // another number that one alone.
    const auto reset = [&](bool isClear, std::int16_t stage) {
        ResetFragmentParamInput input;
        input._fragmentEventID = kEvent;
        input._isClear = isClear;
        input._stage = stage;
        return Send<WWWParamOutput>("test/resetFragment/", input)._result;
    };
    EXPECT_EQ(reset(true, 99), WWWState::STATE_ERROR) << "no such stage";
    ASSERT_EQ(reset(true, 0), WWWState::STATE_SUCCESS);
    const auto cleared = State();
    EXPECT_EQ(cleared._stageList.Count(), 8) << "the six monster stages and the two artifacts that they uncover";
    EXPECT_EQ(cleared._artifactList.Count(), 2);
    // Forgets stage 4 alone: 8 rows become 7, so no artifact's row went with it.
    ASSERT_EQ(reset(false, 4), WWWState::STATE_SUCCESS);
    EXPECT_EQ(State()._stageList.Count(), 7);
    ASSERT_EQ(reset(false, 0), WWWState::STATE_SUCCESS);
    EXPECT_TRUE(State()._stageList.empty());
}

}  // namespace
