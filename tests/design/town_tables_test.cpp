/*
 * Fills the town tables with a few rows and checks the answers that are worked out from them:
 * descriptions, facility states, hero offers, production and opening times. Rows go in through
 * LoadTable and answers come out through Tables() or TableOf. Where an answer joins several tables
 * or needs an index, CalcGlobalData or GlobalCalcData is run after the last LoadTable and before
 * the first question.
 */
#include <gtest/gtest.h>

#include "design/core/items/design_character_gacha_group.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_facility_state.h"
#include "design/feature/town/design_npc.h"
#include "design/feature/town/design_production.h"
#include "design/feature/town/design_production_category.h"
#include "design/feature/town/design_town_thema.h"
#include "support/rules/tables.h"

TEST(TownTables, DescribeThemesWithALineForEachGroupOfFunctions) {
    for (const auto& [id, text] : OrderedMap<int, std::string>{{1, "Inn"},
                                                               {2, "Forge"},
                                                               {3, "{0} +{1}%"},
                                                               {4, "supply +{0}"},
                                                               {52328, "none"},
                                                               {52329, "<{0}>"},
                                                               {52332, "set of {0}"},
                                                               {52333, "matching"},
                                                               {52341, "{0} days"}})
        SetText(id, text);
    LoadTable("DesignFacility", "<Row id='1' name='1'/><Row id='2' name='2'/>");
    // Rows 1 and 3 differ only in their condition, so they share a line that names both
    // facilities: Inn, Forge +15%, from a value of 1550. Row 4 asks for facility 9, which does not
    // exist, and adds no name. Row 2 gets its own line, with the theme's 7 days because of
    // isPeriod and the set size 1.
    LoadTable("DesignTownFunction", R"(
        <Row id="1" group="1" functionType="502" functionCondition="1" functionValue="1550" description="3"/>
        <Row id="2" group="1" functionType="521" functionValue="5" isPeriod="1" needSetFacility="1" description="4"/>
        <Row id="3" group="1" functionType="502" functionCondition="2" functionValue="1550" description="3"/>
        <Row id="4" group="1" functionType="502" functionCondition="9" functionValue="1550" description="3"/>)");
    // The same needSetFacility of 1 reads as matching on a facility image, where a theme says set
    // of 1.
    LoadTable("DesignFacilityFunction",
              "<Row id='1' group='1' functionType='601' functionValue='8' needSetFacility='1' description='4'/>");
    LoadTable("DesignTownThema", "<Row id='1'/><Row id='2' functionGroup='1' buffPeriod='7'/>");
    LoadTable("DesignFacilityImage", "<Row id='1' functionGroup='1'/>");
    Tables().CalcGlobalData();
    EXPECT_EQ(Tables().GetTownThema(1)->GetFunctionDesc(), "none");
    EXPECT_EQ(Tables().GetTownThema(2)->GetFunctionDesc(), "<Inn, Forge +15%>\n<supply +5 7 days set of 1>");
    EXPECT_EQ(Tables().GetFacilityImage(1)->GetFunctionDesc(), "<supply +8 matching>");
}

TEST(TownTables, ListingAFacilitysLooksSortsTheTablesOwnListById) {
    LoadTable("DesignFacilityImage", R"(<Row id='9' facilityID='4' default='1'/><Row id='3' facilityID='4'/>
                                        <Row id='2' facilityID='4' default='1'/>)");
    TableOf<DesignFacilityImage>().GlobalCalcData();
    // Looks 9 and 2 are both marked as default. The first one in the kept list wins, which is 9 as
    // long as the rows stand in the order they were loaded.
    EXPECT_EQ(Tables().GetFacilityImageDefault(4)->_id, 9);
    EXPECT_EQ(Tables().GetFacilityImageList(4).Map([](const auto& look) { return look->_id; }), (List<int>{2, 3, 9}));
    // The list is sorted where it is kept, so the default is found in id order from then on.
    EXPECT_EQ(Tables().GetFacilityImageDefault(4)->_id, 2);
}

TEST(TownTables, PlaceAFacilityInAStateBySupplyOverDemand) {
    EXPECT_FALSE(Tables().GetFacilityState(1, 1));
    LoadTable("DesignFacilityState", R"(<Row id="1" minPercentage="1.5" maxPercentage="99"/>
        <Row id="2" maxPercentage="1.5"/><Row id="3" minPercentage="0.5"/><Row id="4" minPercentage="0"/>)");
    // Supply is divided by demand, and a ratio equal to a minimum belongs to that row: 3/2 = 1.5
    // gives state 1, 1/2 = 0.5 gives state 3, 1/1 lies between them in state 2 and 1/4 falls to
    // state 4. No demand at all gives state 1 without a division by zero.
    for (const auto [demand, supply, state] :
         {std::tuple{0, 0, 1}, {1, 0, 4}, {2, 3, 1}, {1, 1, 2}, {2, 1, 3}, {4, 1, 4}})
        EXPECT_EQ(Tables().GetFacilityState(demand, supply)->_index, state) << demand << " " << supply;
}

TEST(TownTables, OfferEachHeroOnceAndNeverOneWithoutWeight) {
    // The group has four heroes. Pub 1 has three slots but gets two heroes, since those with seed
    // 0 are never drawn; pub 2 wants five, more than the group holds, and gets none.
    LoadTable("DesignPub", "<Row id='1' slot='3' gachaGroupId='1'/><Row id='2' slot='5' gachaGroupId='1'/>");
    auto& group = TableOf<DesignCharacterGachaGroup>()._dicDesignCharacterGachaGroup.GetOrAdd(1);
    for (const int seed : {1000, 0, 1, 0}) {
        group.Add(MakeShared<DesignCharacterGachaGroupData>());
        group.back()->_characterSeed = seed;
    }
    auto seeds = Tables().GetCharacterGachaGroupByPubId(1).Map([](auto& hero) { return hero->_characterSeed; });
    // The draw comes in random order, so it is sorted before it is compared.
    seeds.Sort();
    EXPECT_EQ(seeds, (List<int>{1, 1000}));
    // Drawing must leave the table's own group whole, or later offers would run short.
    EXPECT_EQ(group.Count(), 4);
    EXPECT_TRUE(Tables().GetCharacterGachaGroupByPubId(2).empty());
}

TEST(TownTables, FindEveryFacilityThatMakesAnItem) {
    LoadTable("DesignFacility", "<Row id='8' productionType='5'/><Row id='3' productionType='6'/>");
    // Enchants and seeds pair by position: enchant 1 has seed 0 and cannot come up, enchant 2 has
    // seed 9, and the third seed has no enchant to go with. Production 2 has neither list and
    // gives 0.
    LoadTable("DesignProduction", R"(<Row id="2" productionType="6" productionItem="700"/>
        <Row id="1" productionType="5" productionItem="700" luckyEnchant="1,2" luckySeed="0,9,5"/>)");
    Tables().CalcGlobalData();
    EXPECT_EQ(Tables().GetProductionFromItemIdToFacilityList(700).Keys(), (List<int>{3, 8}));
    EXPECT_EQ(Tables().GetProduction(1)->_productionItemValue, 1);
    EXPECT_EQ(Tables().getProductionLuckyEnchant(1), 2);
    EXPECT_EQ(Tables().getProductionLuckyEnchant(2), 0);
}

TEST(TownTables, OpenARecipeTabOnlyStrictlyBetweenItsDates) {
    LoadTable("DesignProductionCategory", R"(
        <Row id="1" productionType="5" category="2" startDate="2030-01-01 10:00" endDate="2030-01-02 10:00"/>
        <Row id="2" productionType="5" category="2" startDate="2030-01-02 10:00" endDate="2030-01-03 10:00"/>)");
    const auto& tabs = TableOf<DesignProductionCategory>();
    // At this moment the first tab ends and the second starts, and neither is open. One second
    // later the second one is.
    SetServerTime(DateTime::Parse("2030-01-02 10:00:00"));
    EXPECT_TRUE(tabs.GetCategoryList(5).empty());
    SetServerTime(DateTime::Parse("2030-01-02 10:00:01"));
    EXPECT_EQ(tabs.GetCategoryList(5).At(2)->_id, 2);
}

TEST(TownTables, GiveNoWarningForAStateWithoutAText) {
    // States and descriptions pair by position, so state 5 gives 9002. State 6 is listed but has
    // no partner, and state 4 is not listed; both give 0.
    LoadTable("DesignNPC", "<Row id='1' facilityStateId='3,5,6' stateDescription='9001,9002'/>");
    for (const auto [state, text] : {std::pair{5, 9002}, {4, 0}, {6, 0}})
        EXPECT_EQ(Tables().GetNpc(1)->FindFacilityStateDescription(state), text);
}
