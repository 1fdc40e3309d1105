/*
 * Checks rules that surround a battle without fighting one: where fighters stand and start, when a
 * record differs from a local battle, and when a rerun is asked for. Each rule is called directly
 * on plain values or a freshly made battle. The rerun test also depends on a counter kept in
 * Global, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include "app/global.h"
#include "battle/flow/requests/check_battle.h"
#include "battle/flow/requests/www_battle_loader.h"
#include "battle/flow/scene/battle_field.h"

namespace {

using RerunMode = BattleSimulationParamOutput::BattleConfig::eType;

bool AsksForRerun(BattleType type, RerunMode mode, std::uint8_t serverResult, std::uint8_t clientResult) {
    BattleSimulationParamOutput record;
    record._battleConfig._type = mode;
    record._win = serverResult;
    const Battle battle(type);
    battle._player1->_win = clientResult;
    return WWWBattleLoader::isAddtionServerBattle(record, battle);
}

TEST(BattleFlow, FiveFightersAreStaggeredWithTheLowestInFront) {
    const auto placements = BattleField::Arrange(5, 0);
    // Depth follows height, so that a lower fighter covers a higher one: -36 gets the largest
    // depth, 6, and 48 the smallest, 2.
    EXPECT_EQ(placements.Map([](const auto& place) { return place.posY; }), (List<float>{0, -12, 24, -36, 48}));
    EXPECT_EQ(placements.Map([](const auto& place) { return place.depth; }), (List<int>{4, 5, 3, 6, 2}));
    EXPECT_EQ(BattleGameObject::StartX(true, 0, 5), 271);
    EXPECT_EQ(BattleGameObject::StartX(false, 4, 5), 1210);
    EXPECT_EQ(BattleGameObject::StartX(true, 0, 12), 81);
}

TEST(BattleFlow, ADifferenceIsReportedOnlyBeyondTheGap) {
    using enum CheckBattleParamInput::eType;
    BattleSimulationParamOutput record;
    record._listDataCount = 1200;
    const Battle battle(BattleType::Battle_PVP);
    EXPECT_EQ(WWWCheckBattle::Compare(record, battle, 1250, 50), none);
    EXPECT_EQ(WWWCheckBattle::Compare(record, battle, 1251, 50), missCount);
    // The counts are now equal, so only the differing result can be reported.
    record._win = BattlePlayer::kWin;
    EXPECT_EQ(WWWCheckBattle::Compare(record, battle, 1200, 50), missResult);
}

TEST(BattleFlow, TheServerFightsAgainOnlyAsItsSettingsAllow) {
    using enum BattleType;
    Global::Instance()._invalidBattleCount = 0;
    EXPECT_FALSE(AsksForRerun(Battle_Occupy_Dungeon, RerunMode::all, 1, 2));
    EXPECT_FALSE(AsksForRerun(Battle_PVP, RerunMode::clientWin, 1, 0));
    // Four requests pass and the fifth is refused, which holds only if the count starts at zero.
    for (int asked = 0; asked < 4; ++asked) EXPECT_TRUE(AsksForRerun(Battle_PVP, RerunMode::clientWin, 0, 2));
    EXPECT_FALSE(AsksForRerun(Battle_PVP, RerunMode::clientWin, 0, 2));
    Global::Instance()._invalidBattleCount = 0;
}

}  // namespace
