/*
 * Checks the two estimates behind essence production. The first turns a hero's stats into a
 * period, an amount per step and a cap; the second turns those, the time passed and the state of
 * the deposit into what can be collected. The fixture sets the balance values so that the results
 * can be worked out by hand.
 */
#include "model/essence_production.h"

#include "model/character.h"
#include "model_test.h"
#include "state/records/essence.h"
#include "support/rules/tables.h"
#include "support/rules/unit_tables.h"

namespace {

class EssenceProductionTest : public ModelTest {
protected:
    EssenceProductionTest() {
        LoadTable("DesignCharacter", R"(<row id='9' job='1' hp='1000' moveSpeed='100' produce='4000'
                  albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>)");
        LoadTable("DesignCharacterEnchant", PlainEnchantRows({9}));
        LoadTable("DesignEssenceProduction", "<row id='1' essenceProductionType='1' type='1' productionPenalty='2'/>");
        for (const auto& [key, value] : {std::pair{"ESSENCE_MAKETIMEVALUE", "3600"},
                                         {"ESSENCE_MAKETIMESTATBALANCE", "1"},
                                         {"ESSENCE_MAKESTATBALANCE", "500"},
                                         {"ESSENCE_MAKECHARACTERBALANCE", "2"},
                                         {"ESSENCE_MAKEMAXSTATBALANCE", "100"},
                                         {"ESSENCE_MAKEMAXCHARACTERBALANCE", "2"}})
            SetGameConfig(key, value);
        _essence._essenceId = 1;
    }

    Essence _essence;
};

TEST_F(EssenceProductionTest, AStrongProducerStopsAtTheShortestStepAndThePenaltyDividesTheAmounts) {
    const auto hero = Character::Create(9);
    // These checks guard the setup: 3600 - 3590 is already the shortest step of 10, and the other
    // two stats must be 0 so that they cannot affect the result.
    ASSERT_GE(hero->getProduce(), 3590);
    ASSERT_EQ(hero->getExcavate(), 0);
    ASSERT_EQ(hero->getTransport(), 0);
    const EssenceProduction production = EstimateEssenceProduction(hero, _essence);
    EXPECT_EQ(production.period, 10);  // Not 3600 - 4000.
    EXPECT_EQ(production.count, 2);    // (1000 / 500)^2, halved.
    EXPECT_EQ(production.cap, 50);     // (1000 / 100)^2, halved.
    // No hero means no production, and a period of 0 says so; the estimate of the collectable
    // accepts such a period.
    EXPECT_EQ(EstimateEssenceProduction(nullptr, _essence).period, 0);
}

TEST_F(EssenceProductionTest, TheCollectableIsBoundByFuelDepositAndCap) {
    const DateTime now = DateTime(2026, 6, 10, 12, 0, 0);
    struct Case {
        const char* name;
        EssenceProduction production;
        std::int64_t fuel, produced, deposit, waiting, secondsAgo, expected;
    };
    // In the 50 s cases 10 s is held back, which leaves 40 s, or four steps of 10 s with 3 each.
    // The lowest limit then decides. In the cap case the 1 already waiting counts towards the cap
    // of 2, and without a period only the 4 waiting can be collected.
    const Case cases[] = {
        {"fuel-bound", {10, 3, 100}, 5, 0, 100, 0, 50, 5},       // Four steps would make 12.
        {"deposit-bound", {10, 3, 100}, 50, 98, 100, 0, 50, 2},  // Only 2 remain.
        {"cap-bound", {10, 3, 2}, 50, 0, 100, 1, 50, 2},
        {"server lag", {10, 3, 100}, 50, 0, 100, 0, 5, 0},  // 5 s back counts -5 s.
        {"no period", {0, 3, 100}, 50, 0, 100, 4, 500, 4},
    };
    for (const Case& each : cases) {
        _essence._essence = each.produced;
        _essence._maxEssence = each.deposit;
        _essence._owner._manager._setMaterial = each.fuel;
        _essence._owner._manager._getEssence = each.waiting;
        _essence._owner._manager._lastProduceTime = now.AddSeconds(-static_cast<double>(each.secondsAgo));
        EXPECT_EQ(EstimateEssenceCollectable(each.production, _essence, now), each.expected) << each.name;
    }
}

}  // namespace
