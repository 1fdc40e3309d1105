/*
 * Climbs the veteran's season tower through status, battle, skip and next-season requests. Refused
 * requests come first and the points are compared afterwards; then one battle is fought, and the
 * rest depends on whether it was won. A win lets that floor be skipped, which the test uses to
 * spend the points down to zero.
 */
#include "protocol/battle/mode_battle_records.h"
#include "protocol/heroes/roster_records.h"
#include "protocol/modes/mode_records.h"
#include "support/game/stand_in_client.h"

namespace {

constexpr int kSeasonTower = 2;
constexpr int kFirstFloor = 2101;
constexpr int kThirdFloor = 2103;
constexpr int kOtherTowersFloor = 1101;

/// The veteran's season tower on a stand-in of its own.
class StandInTower : public StandInTest {
protected:
    StandInTower() : StandInTest("veteran", "tower-test") {}

    GetDimensionPramOutPutData Status() const {
        GetDimensionParamInput input;
        input._dimensionEventID = kSeasonTower;
        return Send<GetDimensionParamOutput>("content/dimension/getDimension/", input)._data;
    }
    BattleDimensionParamOutput Fight(int floorId) const {
        BattleDimensionParamInput input;
        input._dimensionEventID = kSeasonTower;
        input._dimensionId = floorId;
        input._battleType = BattleType::Battle_DimensionTower;
        input._charIdxList = {Hero()};
        return Send<BattleDimensionParamOutput>("content/battle/battleDimension/", input);
    }
    WWWState Skip(int floorId, int count) const {
        BattleDimensionSkipParamInput input;
        input._dimensionEventID = kSeasonTower;
        input._dimensionId = floorId;
        input._skipCount = static_cast<std::int16_t>(count);
        return Send<BattleDimensionSkipParamOutput>("content/battle/battleDimensionSkip/", input)._result;
    }
    WWWState NextSeason() const {
        NextDimensionSeasonReq input;
        input._dimensionEventID = kSeasonTower;
        return Send<WWWParamOutput>("content/dimension/NextDimensionSeason/", input)._result;
    }
    // Asks for the roster at each call and takes its first hero; the roster must not be empty, as
    // front() needs an element.
    std::int64_t Hero() const {
        return Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData.front()._idx;
    }
};

TEST_F(StandInTower, FloorsAreClimbedInTurnWithinThePoints) {
    const auto start = Status();
    EXPECT_EQ(start._level, 1);
    EXPECT_EQ(start._floor, 0);
    const int points = start._APInfo._apCount;
    // Two points are the least that the steps below need: one for the battle and one for a skip.
    ASSERT_GE(points, 2);
    EXPECT_EQ(Fight(kThirdFloor)._result, WWWState::STATE_ERROR) << "a locked floor";
    EXPECT_EQ(Fight(kOtherTowersFloor)._result, WWWState::STATE_ERROR) << "another tower's floor";
    EXPECT_EQ(Skip(kFirstFloor, 1), WWWState::STATE_ERROR) << "only a cleared floor is skipped";
    EXPECT_EQ(NextSeason(), WWWState::STATE_ERROR) << "floors are left";
    EXPECT_EQ(Status()._APInfo._apCount, points) << "nothing refused is paid for";

    const auto battle = Fight(kFirstFloor);
    ASSERT_EQ(battle._result, WWWState::STATE_SUCCESS);
    const auto after = Status();
    EXPECT_EQ(after._APInfo._apCount, points - 1);
    // A _win of 2 is a lost battle: the point is spent all the same, but the floor count stays at
    // 0.
    EXPECT_EQ(after._floor, battle._win == 2 ? 0 : 1);
    // The test does not fix the battle's outcome, so a loss ends it here; skipping needs a cleared
    // floor.
    if (battle._win == 2) return;
    // With 5 points at the start, the battle leaves 4: five skips are refused, four are accepted
    // and leave 0.
    EXPECT_EQ(Skip(kFirstFloor, points), WWWState::STATE_ERROR) << "more skips than points";
    EXPECT_EQ(Skip(kFirstFloor, points - 1), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Status()._APInfo._apCount, 0);
    EXPECT_EQ(Fight(kFirstFloor + 1)._result, WWWState::STATE_ERROR) << "no point is left";
}

TEST_F(StandInTower, ATowerThatDoesNotRunIsASeasonGone) {
    GetDimensionParamInput input;
    input._dimensionEventID = 77;
    // A tower that does not run is answered with a state of its own and not with the general
    // STATE_ERROR.
    EXPECT_EQ(Send<GetDimensionParamOutput>("content/dimension/getDimension/", input)._result,
              WWWState::STATE_DIMENSION_SEASON_NOT_EXIST);
}

}  // namespace
