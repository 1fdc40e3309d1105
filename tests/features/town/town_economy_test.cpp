/*
 * Works out a small town's economy by hand and compares it with TownEconomy. The fixture fills the
 * design tables and then the account's records; a test may change either before it calls
 * Calculation, and reads the results through GetTown. Dungeons and their monsters draw visitors,
 * visitors ask for facilities, and the lesser of demand and supply is sold at a price raised by
 * heroes, themes, industry, union and adviser. The last test takes the heroes' shares straight
 * from DeployEffectOf, with no calculation first.
 */
#include "features/town/town_economy.h"

#include "features/town/popup_town_character.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_state.h"
#include "model/monster.h"
#include "state/records/industry.h"
#include "state/records/town.h"
#include "state/records/union_data.h"
#include "state/union_manager.h"
#include "support/rules/account_fixture.h"
#include "support/rules/unit_tables.h"

namespace {

/// A town of three facility kinds with two dungeons, two heroes, a town theme and a facility look, an industry, a
/// union and an adviser. The server time is noon of a Wednesday; the town theme was bought three days before.
class TownEconomyTest : public AccountTest {
protected:
    TownEconomyTest() {
        LoadHeroTables();
        SetGameConfig("REPORT_GOLDBALANCE", "100");
        SetGameConfig("TOWNTHEMA_DEFAULT", "1");
        SetGameConfig("MENUOPEN_UNION", "1");
        LoadDatedTable("DesignCharacter", R"(
            <row id='4' job='1' hp='1000' moveSpeed='100' produce='50' transport='40' skill1='50'/>
            <row id='5' job='1' hp='1000' moveSpeed='100' produce='30' transport='60' skill1='51'/>)");
        LoadTable("DesignCharacterEnchant", PlainEnchantRows({4, 5}));
        // These values count 10,000 as no change, so 11000 is +10 % and 10500 is +5 %. Condition 0
        // reaches each facility kind, another number the facility with that id: 341 with 2 raises
        // the income of facility 2, and 331 with 1 the output of facility 1.
        LoadTable("DesignSkill", R"(
            <row id='50' level='1' characterFunctionType='321,311' characterFunctionCondition='0,0'
                 characterFunctionValue='11000,12000'/>
            <row id='51' level='1' characterFunctionType='341,331' characterFunctionCondition='2,1'
                 characterFunctionValue='11000,10500'/>)");
        LoadDatedTable("DesignItem", R"(
            <row id='2001' type='1' characterFunctionType='321' characterFunctionCondition='0' characterFunctionValue='10500'/>)");
        LoadTable("DesignIndustry",
                  "<row id='5' functionType='18' formatType='1' functionValue='11000' functionCondition='1'/>");
        LoadTable("DesignUnion", "<row id='1' needCondition='213' needShowValue='10' needValue='100'/>");
        LoadTable(
            "DesignUnionLevel",
            "<row id='1' level='1' functionType='45' formatType='1' functionValue='10500' functionCondition='2'/>");

        LoadTable("DesignFacility", R"(
            <row id='1' type='1' canBuild='1' getMoney='37'/>
            <row id='2' type='1' canBuild='1' getMoney='29'/>
            <row id='3' type='1' canBuild='1' getMoney='50'/>
            <row id='9' type='6' canBuild='2' needAdventurerType='2' needAdventurerValue='9'/>
            <row id='10' type='7' canBuild='2' needAdventurerType='3' needAdventurerValue='1'/>)");
        // Facility 1 stands twice, at levels 2 and 1, for a base supply of 40 + 20 = 60. Facility
        // 3 has no level here and the fixture builds none, which makes it the kind in shortage.
        LoadTable("DesignFacilityLevel", R"(
            <row facilityId='1' level='1' supply='20'/><row facilityId='1' level='2' supply='40'/>
            <row facilityId='2' level='1' supply='10'/><row facilityId='9' level='1' supply='1'/>)");
        LoadTable("DesignTownThema", R"(
            <row id='1' name='1'/><row id='2' name='2' functionGroup='2' buffPeriod='2'/>)");
        // Unlike the hero values, these income values are the gain itself: 1000 is +10 %. A
        // function marked isPeriod ends with the buffPeriod of its theme, two days for the town's
        // and seven for the look's, while the others go on. needSetFacility is how many different
        // looks of the set must be worn.
        LoadTable("DesignTownFunction", R"(
            <row id='1' group='2' functionType='501' functionValue='1000'/>
            <row id='2' group='2' functionType='531' functionCondition='1' functionValue='4'/>
            <row id='3' group='2' functionType='521' functionValue='7' isPeriod='1'/>
            <row id='4' group='2' functionType='512' functionCondition='2' functionValue='6' needSetFacility='2'/>
            <row id='5' group='2' functionType='522' functionCondition='3' functionValue='5'/>)");
        LoadTable("DesignFacilityFunction", R"(
            <row id='1' group='1' functionType='601' functionCondition='1' functionValue='10'/>
            <row id='2' group='1' functionType='602' functionCondition='1' functionValue='1000' needSetFacility='1'/>
            <row id='3' group='1' functionType='603' functionCondition='1' functionValue='5' isPeriod='1'/>)");
        LoadTable("DesignFacilityImage", R"(
            <row id='1' facilityID='1' default='1'/><row id='2' facilityID='2' default='1'/>
            <row id='9' facilityID='9' default='1'/>
            <row id='101' facilityID='1' themaGroup='2' functionGroup='1' buffPeriod='7'/>)");
        // The bounds are supply over demand. At 0.5, where states 3 and 4 meet, the upper one
        // holds: 5 supplied for 10 wanted is state 3.
        LoadTable("DesignFacilityState", R"(
            <row id='1' minPercentage='1.5' maxPercentage='99'/><row id='2' minPercentage='1' maxPercentage='1.5'/>
            <row id='3' minPercentage='0.5' maxPercentage='1'/><row id='4' minPercentage='0' maxPercentage='0.5'/>)");
        LoadTable("DesignNPC", "<row id='2' functionGroup='1' facilityStateId='3,4' stateDescription='70,71'/>");
        LoadTable("DesignNpcFunction", R"(
            <row id='1' group='1' functionType='708' functionValue='11000'/>
            <row id='2' group='1' functionType='709' functionValue='10500'/>)");
        // A visitor of kind 1 wants 2 of facility 1 and 1 of facility 3; one of kind 2 wants 1
        // each of facilities 2 and 1. Ten and nine visitors thus ask for 10 × 2 + 9 = 29 of
        // facility 1, 9 of facility 2 and 10 of facility 3.
        LoadTable("DesignAdventurer", R"(
            <row id='1' demandFacilityType='1,3' demandFacilityValue='2,1'/>
            <row id='2' demandFacilityType='2,1' demandFacilityValue='1,1'/>)");

        LoadTable("DesignAttribute", "<row id='1' winAttribute='2'/><row id='2' winAttribute='1'/>");
        LoadTable("DesignMonsterConditionPenalty", R"(
            <row id='2' penalty='10000'/><row id='4' penalty='5000'/>)");
        LoadTable("DesignMonsterConditionFeedback", "<row id='1' rangeValue='0' feedbackValue='0'/>");
        LoadDatedTable("DesignMonster", R"(
            <row id='101' attribute='1' adventurerType='2' adventurerValue='3'/>
            <row id='102' attribute='2' adventurerType='1' adventurerValue='2' popularAdventurerType='2'
                 popularAdventurerValue='3'/>)");
        // The style value limits how many visitors a dungeon draws for itself: 5, and 1 more for
        // its extension, makes 6, of which kind 1 takes its 4 and kind 2 the 2 that remain. The
        // second dungeon could draw 8 within its 10, but its size holds it to 3.
        LoadTable("DesignDungeon", R"(
            <row id='1' techtreePosition='1' attribute='1' size='30' style='5' growSize='10' growStyle='1' adventurerType='1,2'
                 adventurerValue='4,5'/>
            <row id='2' techtreePosition='2' attribute='1' size='3' style='10' adventurerType='2' adventurerValue='8'/>)");
        Tables().CalcGlobalData();

        inventory.setIndustryListData(
            Reply<List<GetIndustryPramOutPutData>>("[{'_industryIdx':5,'_isEnable':1,'_level':1}]"));
        const auto established = MakeShared<UnionDataParam>();
        established->_unionId = established->_level = 1;
        established->_isEstablished = true;
        UnionManager::Instance().setUnionListData({established});

        auto heroA = Character::Create(4);
        heroA->_idx = 501;
        heroA->_itemSlot1 = MakeItem(2001);
        auto heroB = Character::Create(5);
        heroB->_idx = 502;
        inventory.AddCharacter(heroA);
        inventory.AddCharacter(heroB);

        for (const auto& [idx, designId] : {std::pair{301, 101}, {302, 102}}) {
            auto monster = Monster::Create(designId);
            monster->_idx = idx;
            inventory.AddMonster(monster);
        }
        inventory.setPopularMonsterListData({102});
        AddDungeon(201, 1, 1, {301, 302});
        AddDungeon(202, 2, 0, {});
        AddDungeon(203, 2, 0, {});
        // The event runs from 11 to 13, around the fixture's noon, so dungeon 203 is under attack
        // and draws no visitors, though its design is that of 202.
        auto attack = MakeShared<DungeonEventAttacked>();
        attack->_dungeonIdx = 203;
        attack->_strStartTime = At(11).ToString();
        attack->_strEndTime = At(13).ToString();
        inventory.setDungeonEventListData({attack});

        TownStatePramOutPutData state;
        state._townId = 1;
        state._charSlot1 = 501;
        state._charSlot2 = 502;
        state._townThema = 2;
        state._curNpc = 2;
        state._themaBuyTimeDouble = Wire(At(12).AddDays(-3));
        inventory.GetTownState(false)->SetTownState(state);
        AddFacility(11, 1, 2, 101);
        AddFacility(12, 1, 1, 0);
        AddFacility(13, 2, 1, 0);
        AddFacility(14, 9, 1, 0);
    }

    void AddDungeon(std::int64_t idx, int designId, int extend, List<std::int64_t> monsters) {
        auto dungeon = MakeShared<Dungeon>();
        dungeon->_idx = idx;
        dungeon->_dungeonId = designId;
        dungeon->_extend = static_cast<std::int16_t>(extend);
        dungeon->_monSlot1 = monsters.Get(0);
        dungeon->_monSlot2 = monsters.Get(1);
        inventory.AddDungeon(dungeon);
    }

    void AddFacility(std::int64_t idx, int facilityId, int level, int look) {
        GetTownPramOutPutData facility;
        facility._idx = idx;
        // Slot and idx hold the same number, so a look-up by std::int16_t{12} and one by idx 12
        // mean the same facility.
        facility._slot = static_cast<std::int16_t>(idx);
        facility._facilityId = facilityId;
        facility._level = static_cast<std::int16_t>(level);
        facility._facilityThema = look;
        inventory.AddTown(facility);
    }
};

TEST_F(TownEconomyTest, WorksOutVisitorsSupplyPricesAndProfitOfEveryKind) {
    EXPECT_FALSE(TownEconomy::GetTown()) << "nothing is worked out before the first calculation";
    TownEconomy::Calculation();
    const auto town = TownEconomy::GetTown();

    // The first dungeon draws 4 + 2 by its style, then 1 and 2 + 3 by its monsters; the event keeps the third away.
    const auto& dungeons = TownEconomy::DungeonList();
    ASSERT_EQ(dungeons.Count(), 3);
    // Kind 1 gets 4 from the style and 2 from monster 102. Kind 2 gets 2 from the style, 1 from
    // monster 101, whose 3 is halved and cut down, and 3 because monster 102 is popular.
    EXPECT_EQ(dungeons[0]->_adventurer.at(1)._demand, 6);
    EXPECT_EQ(dungeons[0]->_adventurer.at(2)._demand, 6);
    EXPECT_EQ(dungeons[1]->_adventurer.at(2)._demand, 3);
    EXPECT_TRUE(dungeons[2]->_adventurer.empty());
    // The dungeons give 6 of kind 1 and 6 + 3 = 9 of kind 2; the town theme's function 531 adds 4
    // to kind 1.
    EXPECT_EQ(town->_adventurer.at(1)._demand, 10);
    EXPECT_EQ(town->_adventurer.at(2)._demand, 9);
    EXPECT_EQ(town->_adventurerBase, (std::map<int, int>{{1, 6}, {2, 9}}));
    EXPECT_EQ(town->_adventurerThema, (std::map<int, int>{{1, 4}, {2, 0}}));
    EXPECT_EQ(town->_character.Count(), 2);

    // Each facility of a kind carries the kind's whole demand.
    ASSERT_EQ(town->_facilityForIdx.size(), 3u);
    // These lines stay at the base figures: 29 wanted without the 5 that the look adds to the
    // kind, and 20 supplied without heroes or themes. Facility 14, of type 6, is not among the
    // three.
    EXPECT_EQ(town->_facilityForIdx.at(11)._demand, 29);
    EXPECT_EQ(town->_facilityForIdx.at(12)._demand, 29);
    EXPECT_EQ(town->_facilityForIdx.at(12)._supply, 20);
    EXPECT_EQ(town->_facilityForIdx.at(13)._demand, 9);

    const struct {
        int id;
        double baseProfit, charProfit, themaProfit;
        int baseSupply, charSupply, themaSupply, baseDemand, themaDemand;
        int demand, supply, profit;
    } kinds[] = {
        // 41 with the industry, + 1.48 and 1.85 by the first hero = 44; + 3.7 twice by themes and 3.7 by the adviser.
        {1, 37, 7, 11, 60, 13, 10, 29, 5, 34, 83, 1870},
        // 29 / 100 × 100 is just below 29. The union adds 1, the heroes 1.12 + 1.4 + 8.4, theme and adviser 2.8 each.
        {2, 28, 11, 5, 10, 1, 0, 9, 0, 9, 11, 396},
        // Wanted but not built: the theme's supply sells nothing.
        {3, 0, 0, 0, 0, 0, 5, 10, 0, 10, 5, 0},
    };
    // The parts of a price are whole numbers before they are added: 37 + 7 + 11 = 55, and 34 sold
    // of the 83 on offer make 1,870, where an uncut 55.13 would give 1,874. For facility 2, 28 +
    // 11 + 5 = 44 times 9 sold is 396.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.id);
        const auto& line = town->_facility.at(kind.id);
        EXPECT_EQ(line._demand, kind.demand);
        EXPECT_EQ(line._supply, kind.supply);
        EXPECT_EQ(line._profit, kind.profit);
        EXPECT_EQ(line._idx, 0);
        EXPECT_EQ(town->_facilityBaseProfit[kind.id], kind.baseProfit);
        EXPECT_EQ(town->_facilityCharProfit[kind.id], kind.charProfit);
        EXPECT_EQ(town->_facilityThemaProfit[kind.id], kind.themaProfit);
        EXPECT_EQ(town->_facilityBaseSupply.at(kind.id), kind.baseSupply);
        // For facility 1, hero A brings 10 % of 60 = 6, hero B 7.5 % = 4.5 and the adviser 5 % =
        // 3, which makes 13 in whole numbers.
        EXPECT_EQ(town->_facilityCharSupply.at(kind.id), kind.charSupply);
        EXPECT_EQ(town->_facilityThemaSupply.at(kind.id), kind.themaSupply);
        EXPECT_EQ(town->_facilityBaseDemand.at(kind.id), kind.baseDemand);
        EXPECT_EQ(town->_facilityThemaDemand.at(kind.id), kind.themaDemand);
        const int sold = std::min(kind.demand, kind.supply);
        EXPECT_EQ(town->_facilityBaseProfitTotal.at(kind.id), kind.baseProfit * sold);
    }
    // Income is shown in hundreds, each kind cut down before adding: 1,870 gives 18 and 396 gives
    // 3. Cutting the sum of 2,266 once would give 22.
    EXPECT_EQ(town->ShownIncome(), 18 + 3);

    // Only the kind in a state that the adviser speaks of is a warning.
    ASSERT_EQ(TownEconomy::ShortageFacilityList().Keys(), List<int>{3});
    EXPECT_EQ(TownEconomy::ShortageFacilityList().Get(3)->_index, 3);

    // The standard looks are written into the records.
    EXPECT_EQ(inventory.GetTownFacility(std::int16_t{12})->_facilityThema, 1);
    EXPECT_EQ(inventory.GetTownFacility(std::int16_t{13})->_facilityThema, 2);

    // Facility 9 asks for 9 visitors of kind 2 and the town has exactly 9, so reaching the number
    // is enough. Facility 10 asks for one of kind 3, which no dungeon here draws.
    EXPECT_TRUE(TownEconomy::MyTown::IsActiveFacilitySpecial(*Tables().GetFacility(9)));
    EXPECT_FALSE(TownEconomy::MyTown::IsActiveFacilitySpecial(*Tables().GetFacility(10)));
}

TEST_F(TownEconomyTest, PeriodsAndSetsDecideWhichThemeFunctionsCount) {
    // Bought nine days ago: the look's own period is over too, so its demand function no longer counts.
    TownStatePramOutPutData state = *inventory.GetTownState(false);
    state._themaBuyTimeDouble = Wire(At(12).AddDays(-9));
    inventory.GetTownState(false)->SetTownState(state);
    TownEconomy::Calculation();
    EXPECT_EQ(TownEconomy::GetTown()->_facilityThemaDemand.at(1), 0);

    // Bought an hour ago, the town theme's supply counts for every kind, and a second look of its set brings the set
    // function; two facilities in the same look would count once.
    state._themaBuyTimeDouble = Wire(At(11));
    inventory.GetTownState(false)->SetTownState(state);
    inventory.GetTownFacility(std::int16_t{12})->_facilityThema = 101;
    TownEconomy::Calculation();
    EXPECT_EQ(TownEconomy::GetTown()->_facilityThemaDemand.at(2), 0);
    EXPECT_EQ(TownEconomy::GetTown()->_facilityThemaSupply.at(2), 7);

    LoadTable("DesignFacilityImage", R"(
        <row id='1' facilityID='1' default='1'/><row id='2' facilityID='2' default='1'/>
        <row id='101' facilityID='1' themaGroup='2' functionGroup='1' buffPeriod='7'/>
        <row id='102' facilityID='2' themaGroup='2'/>)");
    Tables().CalcGlobalData();
    // Look 102 belongs to the same set as 101 but to facility 2, so the town now wears two
    // different looks and function 512 adds its 6.
    inventory.GetTownFacility(std::int16_t{13})->_facilityThema = 102;
    TownEconomy::Calculation();
    EXPECT_EQ(TownEconomy::GetTown()->_facilityThemaDemand.at(2), 6);
}

TEST_F(TownEconomyTest, AMissingGoldBalancePricesEverythingAtNothing) {
    SetGameConfig("REPORT_GOLDBALANCE", "0");
    TownEconomy::Calculation();
    const auto town = TownEconomy::GetTown();
    EXPECT_EQ(town->_facilityBaseProfit.at(1), 0);
    // With the base price at 0, the hero and theme parts are what is left, each times the 34 sold;
    // the balance touches neither demand nor supply.
    EXPECT_EQ(town->_facility.at(1)._profit,
              town->_facilityCharProfit.at(1) * 34 + town->_facilityThemaProfit.at(1) * 34);
    EXPECT_GE(town->_facility.at(2)._profit, 0);
}

TEST_F(TownEconomyTest, TheDeploymentPreviewSumsTruncatedShares) {
    // Hero A: produce 50 and an own output skill of +20 % (1,000 ten-thousandths), its income skill of +10 % at
    // transport 40 (400) and the same from its ring at face value (500). Hero B: +10 % income of facility 2 at
    // transport 60 over 20 (3,000) and +5 % output of facility 1 at produce 30 over 20 (750).
    const List<Shared<BaseObject>> heroes{inventory.GetCharacterData(501), inventory.GetCharacterData(502),
                                          inventory.GetCharacterData(501)};
    const auto effect = DeployEffectOf(heroes, {2});
    ASSERT_EQ(effect.Keys(), (List<int>{0, 2, 1}));  // the facilities that the town lacks come last
    // Hero A's functions have condition 0 and so gather under key 0, with the types in number
    // order although the skill lists 321 before 311. The hero is in the list twice and counts
    // twice.
    EXPECT_EQ(effect.Get(0).Keys(), (List<int>{311, 321}));
    EXPECT_EQ(effect.Get(0).Get(321)->_value, 2 * (400 + 500));
    EXPECT_EQ(effect.Get(0).Get(311)->_value, 2 * 1000);
    EXPECT_EQ(effect.Get(2).Get(341)->_value, 3000);
    EXPECT_EQ(effect.Get(1).Get(331)->_value, 750);
    EXPECT_TRUE(DeployEffectOf({}, {2}).empty());
}

}  // namespace
