/*
 * Checks the arithmetic, ordering and wording behind the town popups with small inputs whose
 * results can be worked out by hand. The plain tests pass numbers or short lists straight to
 * static functions and need no game state. The two fixtures build a tiny world instead: they load
 * table rows, call CalcGlobalData, then set the town, account or hero that the tested functions
 * read without being handed them. Expected values thus depend on the fixture's rows, and changing
 * a price or skill value there means reworking the sums in the tests below it.
 */
#include "design/feature/town/design_production.h"
#include "features/town/facility_endpoints.h"
#include "features/town/facility_menu.h"
#include "features/town/industry_endpoints.h"
#include "features/town/popup_alchemy_fuel.h"
#include "features/town/popup_facility.h"
#include "features/town/popup_facility_shop.h"
#include "features/town/popup_town_level_up.h"
#include "features/town/town_economy.h"
#include "features/town/town_report_endpoints.h"
#include "features/town/town_scene.h"
#include "foundation/user_name.h"
#include "model/character.h"
#include "model/item.h"
#include "state/records/town.h"
#include "support/game/addresses.h"
#include "support/rules/account_fixture.h"
#include "support/rules/unit_tables.h"

namespace {

TEST(FacilityShop, ProfitIsCutToHundredthsAfterTheDoubleDivision) {
    struct Case {
        int getMoney;
        const char* balance;
        double shown;
    };
    // 29 / 100 * 100 lies just under 29 in double precision, so it is cut to 28.
    for (const Case& example :
         {Case{37, "100", 0.37}, {29, "100", 0.28}, {1200, "100", 12}, {12, "0", 0}, {12, "", 0}, {12, "many", 0}}) {
        // The balance comes as text, and zero, empty and non-numeric text all show 0 instead of
        // dividing.
        EXPECT_DOUBLE_EQ(PopupFacilityShop::ShownProfit(example.getMoney, example.balance), example.shown)
            << example.getMoney << " over " << example.balance;
    }
}

TEST(FacilityShop, ConditionLinesFollowOneAnotherAndRedden) {
    // The first argument is the text so far. With nothing before it the line gets no leading
    // break, so callers can chain calls from an empty string.
    const std::string first = PopupFacilityShop::ConditionLine("", "Built", "1 of 2", true);
    EXPECT_EQ(first, "Built: 1 of 2");
    // A condition not met wraps the value in the red tag and leaves its label plain.
    EXPECT_EQ(PopupFacilityShop::ConditionLine(first, "Town", "Village", false),
              "Built: 1 of 2\nTown: [FF0000FF]Village[-]");
}

TEST(FacilitySelect, HigherLevelsComeFirstAndTheLaterLookBreaksATie) {
    List<Shared<Town>> facilities;
    // Slots 2 and 3 tie at level 5, so look 12 against look 0 decides between them. The input
    // stands in the reverse of the expected order, so a sort that did nothing would fail.
    for (const auto& [slot, level, look] : {std::tuple{1, 2, 0}, {2, 5, 0}, {3, 5, 12}}) {
        auto town = MakeShared<Town>();
        town->_slot = static_cast<std::int16_t>(slot);
        town->_level = static_cast<std::int16_t>(level);
        town->_facilityThema = look;
        facilities.Add(town);
    }
    PopupFacilitySelect::SortFacilities(facilities);
    EXPECT_EQ(facilities.Map([](const auto& town) { return static_cast<int>(town->_slot); }), (List<int>{3, 2, 1}));
}

TEST(CountedWorkshop, TheCountStaysWithinWhatIsPaidForAndTheRepeatCount) {
    // The first argument is what can be paid for, the second the repeat count. A repeat count of 0
    // still allows one batch.
    EXPECT_EQ(PopupFacility2::MaxCraftCount(7, 0), 1);
    EXPECT_EQ(PopupFacility2::MaxCraftCount(7, 20), 7);
    EXPECT_EQ(PopupFacility2::MaxCraftCount(30, 20), 20);
    EXPECT_EQ(PopupFacility2::MaxCraftCount(0, 20), 0);
    // The slider is cut toward zero, and nothing affordable still reads one batch.
    EXPECT_EQ(PopupFacility2::CountAtSlider(0.99f, 7), 6);
    // Only the full slider reaches the maximum here: 0.99 × 7 = 6.93 was cut to 6 above.
    EXPECT_EQ(PopupFacility2::CountAtSlider(1, 7), 7);
    EXPECT_EQ(PopupFacility2::CountAtSlider(0, 7), 1);
    EXPECT_EQ(PopupFacility2::CountAtSlider(0.5f, 0), 1);
}

TEST(Workshop, AnItemMadeInTwoCategoriesPreselectsTheLaterOne) {
    auto recipe = [](int id, int item) {
        auto row = MakeShared<DesignProductionData>();
        row->_index = id;
        row->_productionItem = item;
        return row;
    };
    // Each tab pairs a category with its recipes. Item 501 is made by recipe 12 in category 1 and
    // by recipe 22 in category 2.
    const List<std::pair<int, List<Shared<DesignProductionData>>>> tabs{
        {1, {recipe(11, 500), recipe(12, 501)}}, {2, {recipe(21, 502), recipe(22, 501)}}, {3, {recipe(31, 503)}}};
    EXPECT_EQ(PopupFacility::FindPreselection(tabs, 501), (std::pair{2, 22}));
    EXPECT_EQ(PopupFacility::FindPreselection(tabs, 503), (std::pair{3, 31}));
    // An item that no recipe makes, or item 0, falls back to the first category with recipe 0.
    // Without tabs both halves are 0.
    EXPECT_EQ(PopupFacility::FindPreselection(tabs, 999), (std::pair{1, 0}));
    EXPECT_EQ(PopupFacility::FindPreselection(tabs, 0), (std::pair{1, 0}));
    EXPECT_EQ(PopupFacility::FindPreselection({}, 501), (std::pair{0, 0}));
}

TEST(TownName, IsCutByCharactersAndNotByBytes) {
    // Å and ø take two bytes each in UTF-8, so a cut at eight bytes would already end after the d.
    EXPECT_EQ(UserName::Cut("Ålesundøya", 8), "Ålesundø");
    EXPECT_EQ(UserName::Cut("Thornby", 8), "Thornby");
    EXPECT_EQ(UserName::Cut("가나다라마바사아자", 8), "가나다라마바사아");
}

class TownGrowthTest : public AccountTest {
protected:
    TownGrowthTest() {
        SetGameConfig("INPUTFILTER", R"(^[\p{L}\p{N}]+$)");
        for (const auto& [id, text] :
             {std::pair{50302, "Honour"}, {65511, "Industry"}, {905, "Knight"}, {906, "III"}, {907, "Masonry"}})
            SetText(id, text);
        LoadTable("DesignHonor", R"(<row id='1' point='0'/><row id='2' point='100'/>
            <row id='3' point='500' name='905' subName='906'/>)");
        // The two need lists pair up by position: type 1 asks for 500 gold and type 2 for 100
        // cash. Row 3 has no price, so honour and industry alone decide that step.
        LoadTable("DesignTown", R"(
            <row id='1' type='1' grade='1' maxFacility='4'/>
            <row id='2' type='1' grade='2' maxFacility='6' needChangeItemType='1,2' needChangeItemValue='500,100'/>
            <row id='3' type='1' grade='3' maxFacility='8' needHonor='3' needIndustry='7'/>)");
        LoadTable("DesignIndustry", "<row id='7' name='907'/>");
        Tables().CalcGlobalData();
        inventory.GetTownState(false)->_townId = 1;
        // The account holds exactly the price of row 2, 500 gold and 60 + 40 cash, so taking away
        // one of either is enough to bar the step.
        account.gold = 500;
        account.cash = 60;
        account.eventCash = 40;
    }
};

TEST_F(TownGrowthTest, CashAndEventCashTogetherPayForTheNextLevel) {
    EXPECT_TRUE(TownScene::ExtendAble());
    account.eventCash = 39;
    EXPECT_FALSE(TownScene::ExtendAble());
    // Restored first, so that the missing gold piece is the sole reason for the next refusal.
    account.eventCash = 40;
    account.gold = 499;
    EXPECT_FALSE(TownScene::ExtendAble());
}

TEST_F(TownGrowthTest, HonourAndIndustryMakeALineEachAndBarTheStep) {
    inventory.GetTownState(false)->_townId = 2;
    account.honorPoint = 50;
    EXPECT_FALSE(TownScene::ExtendAble());
    const auto next = Tables().GetTown(3);
    // The rank reads as name and subName joined by a space, texts 905 and 906.
    EXPECT_EQ(PopupTownLevelUp::ConditionText(*next),
              "Honour: [FF0000FF]Knight III[-]\nIndustry: [FF0000FF]Masonry[-]");
    // 100 points satisfy honour row 3 although its own point is 500: the step into it is taken at
    // the point of row 2.
    account.honorPoint = 100;
    inventory.setIndustryListData(Reply<List<GetIndustryPramOutPutData>>("[{'_industryIdx':7,'_isEnable':1}]"));
    EXPECT_TRUE(TownScene::ExtendAble());
    EXPECT_EQ(PopupTownLevelUp::ConditionText(*next), "Honour: Knight III\nIndustry: Masonry");
    // Row 3 is the last town row, so there is no next level even with both conditions met.
    inventory.GetTownState(false)->_townId = 3;
    EXPECT_FALSE(TownScene::ExtendAble());
}

}  // namespace

namespace {

TEST(Alchemy, TheGaugeReadsTheMinutesWithinTheHourCappedAtTheCycle) {
    using Shown = std::pair<int, int>;
    EXPECT_EQ(PopupAlchemy::CycleMinutes(TimeSpan(0, 45, 0), 30, true), (Shown{30, 30}));
    // Whole hours drop out before the cap: 1:15 reads 15, not 75 cut to 30.
    EXPECT_EQ(PopupAlchemy::CycleMinutes(TimeSpan(1, 15, 0), 30, true), (Shown{15, 30}));
    // With the flag off, both the minutes and the cycle read 0, whatever time is given.
    EXPECT_EQ(PopupAlchemy::CycleMinutes(TimeSpan(0, 10, 0), 30, false), (Shown{0, 0}));
    EXPECT_FLOAT_EQ(PopupAlchemy::GaugeValue(15, 30), 0.5f);
    // A level row without a cycle shows an empty gauge rather than dividing by nothing.
    EXPECT_FLOAT_EQ(PopupAlchemy::GaugeValue(0, 0), 0);
}

TEST(AlchemyFuel, ItemsBurnForTheirGradeAndThePickerStopsAtTheCapacity) {
    // Whole division: 250 / 100 gives 2 and 99 / 100 gives 0. A divisor of 0 also gives 0.
    EXPECT_EQ(Item::FuelValue(250, 100), 2);
    EXPECT_EQ(Item::FuelValue(99, 100), 0);
    EXPECT_EQ(Item::FuelValue(250, 0), 0);
    // 100 held to 60 leaves 40: fourteen pieces of 3 are the fewest that reach it.
    EXPECT_EQ(PopupAlchemyFuel::PickerMaximum(30, 3, 40), 14);
    // The stack is the other limit: ten pieces bring 30 of the 40 and all may be picked.
    EXPECT_EQ(PopupAlchemyFuel::PickerMaximum(10, 3, 40), 10);
    // Pieces worth no fuel never fill the room, so the whole stack stays available.
    EXPECT_EQ(PopupAlchemyFuel::PickerMaximum(30, 0, 40), 30);
    // 39 / 3 is exact, so nothing is rounded up to a fourteenth piece.
    EXPECT_EQ(PopupAlchemyFuel::PickerMaximum(30, 3, 39), 13);
}

}  // namespace

namespace {

/// A hero at work in the town with a supply skill of his own, another for the inn alone, and an item's.
class UpgradePreviewTest : public AccountTest {
protected:
    UpgradePreviewTest() {
        LoadHeroTables();
        SetGameConfig("REPORT_GOLDBALANCE", "100");
        LoadDatedTable("DesignCharacter", R"(
            <row id='4' job='1' hp='1000' moveSpeed='100' produce='50' transport='40' skill1='60'/>)");
        LoadTable("DesignCharacterEnchant", PlainEnchantRows({4}));
        // The lists pair up by position. Values count in ten-thousandths above 10000: 10300 is
        // 0.03 and 10100 is 0.01. Condition 1 ties the second effect to facility 1.
        LoadTable("DesignSkill", R"(<row id='60' level='1' characterFunctionType='311,331'
            characterFunctionCondition='0,1' characterFunctionValue='10300,10100'/>)");
        LoadDatedTable("DesignItem", R"(
            <row id='2001' type='1' characterFunctionType='311' characterFunctionCondition='0'
                 characterFunctionValue='10150'/>)");
        LoadTable("DesignFacility", "<row id='1' type='1' canBuild='1' getMoney='37'/>");
        LoadTable("DesignFacilityLevel", R"(<row facilityId='1' level='1' supply='40'/>
            <row facilityId='1' level='2' supply='60'/>)");
        Tables().CalcGlobalData();
        auto hero = Character::Create(4);
        hero->_idx = 501;
        hero->_itemSlot1 = MakeItem(2001);
        inventory.AddCharacter(hero);
        TownStatePramOutPutData state;
        state._townId = 1;
        // Must match the hero's _idx above, as the town refers to its heroes by that number.
        state._charSlot1 = 501;
        inventory.GetTownState(false)->SetTownState(state);
    }
};

TEST_F(UpgradePreviewTest, TheHeroesShareOfTheNextLevelIsCutOnceAfterAllOfIt) {
    TownEconomy::Calculation();
    // The sums below are worked with a produce of 50, so the test stops here if the hero yields
    // another figure.
    ASSERT_EQ(inventory.GetCharacterData(501)->getProduce(true, true), 50);
    // On a base of 40 + 60 − 40 = 60: 0.03 × 60 × 50 / 100 = 0.9 of his own and 0.015 × 60 = 0.9 from the item,
    // each under one visitor and together one; the inn adds 0.01 × 60 × 50 / 20 = 1.5, so 3.3 in all.
    EXPECT_EQ(PopupFacilityUpgrade::PreviewSupply(1, 5, 40, 60, 40), 5 + 60 + 3);
    // Facility 2 misses the inn's 1.5, which leaves 0.9 + 0.9 = 1.8, cut to 1. Cutting each part
    // first would give 0.
    EXPECT_EQ(PopupFacilityUpgrade::PreviewSupply(2, 0, 40, 60, 40), 60 + 1);
}

// The connect configuration sends a request elsewhere by the name of its record, which is its action's.
TEST(TownAddresses, EachRequestGoesByItsOwnAction) {
    // The check covers the request types listed here, so a new town request has to be added to the
    // list to be tested.
    ExpectEachGoesByItsActionsRecord<WWWBuildFacility, WWWUpgradeFacility, WWWDestroyFacility, WWWProfitFacility,
                                     WWWGetIncomeRankingReport, WWWCloseIncomeRankingReport, WWWGetIncomeRanking,
                                     WWWGetIncomeEachTurnRanking, WWWIndustryChange, WWWIndustryReset>();
}

}  // namespace
