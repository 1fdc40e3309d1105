#include "protocol/devtools/battle_test_records.h"
#include "protocol/heroes/roster_records.h"
#include "support/game/stand_in_client.h"

namespace {

/// The veteran on a stand-in in developer mode.
class StandInBattleTest : public StandInTest {
protected:
    StandInBattleTest() : StandInTest("veteran", "battle-test") {
        _standIn.Tell({"developer-mode"});
        // Keeps the roster's order. The test reads up to h[8], so the veteran must own at least
        // nine heroes.
        for (const auto& hero : Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData)
            _heroes.Add(hero._idx);
    }

    BattleTestParamOutput Fight(List<std::int64_t> side1, List<std::int64_t> side2,
                                BattleType type = BattleType::Battle_PVP_TEST) const {
        BattleTestParamInput input;
        input._battleType = type;
        input._charIdxList = std::move(side1);
        input._charIdxList2 = std::move(side2);
        return Send<BattleTestParamOutput>("test/battleTest/", input);
    }

    List<std::int64_t> _heroes;
};

TEST_F(StandInBattleTest, TwoOwnPartiesFightAndAnythingElseIsRefused) {
    const auto& h = _heroes;
    const BattleTestParamOutput fought = Fight({h[0], h[1]}, {h[0], h[2]});
    EXPECT_EQ(fought._result, WWWState::STATE_SUCCESS) << "one hero may stand on both sides";
    EXPECT_EQ(fought._battleType, BattleType::Battle_PVP_TEST);
    EXPECT_EQ(fought._charIdxList, (List<std::int64_t>{h[0], h[1]}));

    // Each row breaks one rule: an empty side, an unknown hero index, a hero twice on one side, a
    // zero index, nine heroes on a side, and a battle type other than the test one.
    const struct {
        List<std::int64_t> side1, side2;
        BattleType type;
    } refused[]{
        {{h[0]}, {}, BattleType::Battle_PVP_TEST},
        {{h[0]}, {99'999'999}, BattleType::Battle_PVP_TEST},
        {{h[0], h[0]}, {h[1]}, BattleType::Battle_PVP_TEST},
        {{h[0], 0}, {h[1]}, BattleType::Battle_PVP_TEST},
        {{h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8]}, {h[1]}, BattleType::Battle_PVP_TEST},
        {{h[0]}, {h[1]}, BattleType::Battle_PVP},
    };
    for (const auto& [side1, side2, type] : refused)
        EXPECT_EQ(Fight(side1, side2, type)._result, WWWState::STATE_ERROR) << side1.Count() << " " << side2.Count();
}

}  // namespace
