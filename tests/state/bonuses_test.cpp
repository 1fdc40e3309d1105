/*
 * Checks how percentage and flat bonuses are summed, rounded and applied, first on the bare sum
 * and then through industries and unions. The industry and union tests load small design tables,
 * feed records in as the server would send them, and read the resulting cost. Bonuses are worked
 * out from the records at the time of the call, so a changed record shows in the next read. The
 * last test follows a union's progress from the account's gold to reports and notices.
 */
#include "support/rules/account_fixture.h"

#include "design/core/heroes/domain/design_industry.h"
#include "state/bonus_sum.h"
#include "state/records/industry.h"
#include "state/union_manager.h"

namespace {

TEST(BonusSumTest, RoundsOnceAndNeverCutsToZero) {
    // Format 0 adds the sum itself, 1 raises the value by that share and 2 lowers it. The share is
    // rounded half to even before it is applied: half of 5 is 2.5, rounded to 2, leaving 3, while
    // half of 7 is 3.5, rounded to 4, also leaving 3. A cut that lands exactly on 0 gives 1, yet
    // one that passes it stays negative, as 10 - 15 = -5.
    const struct {
        int format;
        Decimal sum;
        int value, expected;
    } cases[] = {
        {0, 12, 0, 12},   {1, 0.15_m, 200, 230}, {1, 0.025_m, 100, 102}, {1, 0.5_m, 0, 0},   {2, 0.5_m, 3, 1},
        {2, 0.5_m, 5, 3}, {2, 0.5_m, 7, 3},      {2, 1, 2, 1},           {2, 1.5_m, 10, -5},
    };
    for (const auto& test : cases) {
        BonusSum sum;
        sum.FixFormat(test.format);
        sum.Add(test.sum);
        EXPECT_EQ(sum.Apply(test.value), test.expected) << test.sum.ToString() << " of " << test.value;
    }
}

using HeldIndustriesTest = AccountTest;

TEST_F(HeldIndustriesTest, TheFirstEnabledIndustryFixesTheFormat) {
    // In ten-thousandths, 9000 under format 2 is a cut of 0.1, and 11000 under format 1 a rise of
    // 0.1. At level 3 the second row adds 500 twice, making 0.2.
    LoadTable("DesignIndustry", R"(
        <row id='1' functionType='5' formatType='2' functionValue='9000' functionCondition='1,2'/>
        <row id='2' functionType='5' formatType='1' functionValue='11000' functionPlus='500' functionCondition='3'/>)");
    inventory.setIndustryListData(Reply<List<GetIndustryPramOutPutData>>(
        "[{'_industryIdx':1,'_isEnable':1,'_level':1},{'_industryIdx':2,'_isEnable':1,'_level':3}]"));
    // Condition 3 matches only industry 2, but industry 1 comes first and still fixes the format,
    // so 0.2 is taken off. With no condition both count: 0.1 + 0.2 leaves 70.
    EXPECT_EQ(inventory.CalcIndustryValue(100, IndustryFunctionType::Dungeon_Cost, 3), 80);
    EXPECT_EQ(inventory.CalcIndustryValue(100, IndustryFunctionType::Dungeon_Cost), 70);

    // The change touches industry 1 alone. With it disabled, industry 2 fixes the format and its
    // 0.2 becomes a rise to 120.
    inventory.setIndustryListData(Reply<List<IndustryChangePramOutPutData>>("[{'_industryIdx':1,'_isEnable':2}]"));
    EXPECT_EQ(inventory.CalcIndustryValue(100, IndustryFunctionType::Dungeon_Cost, 3), 120);
}

class UnionManagerTest : public AccountTest {
protected:
    UnionManagerTest() {
        SetGameConfig("MENUOPEN_UNION", "1");
        LoadTable("DesignUnion", "<row id='1' needCondition='213' needShowValue='10' needValue='100'/>");
        LoadTable("DesignUnionLevel", R"(
            <row id='1' level='1' functionType='32' formatType='2' functionValue='9500'/>
            <row id='1' level='2' functionType='32' formatType='2' functionValue='8000'/>
            <row id='2' level='1' functionType='32' formatType='2' functionValue='9000'/>)");
    }

    void Receive(int unionId, std::int64_t value, bool isEstablished = false) {
        const auto data = MakeShared<UnionDataParam>();
        data->_unionId = unionId;
        data->_curValue = data->_lastValue = value;
        data->_isEstablished = isEstablished;
        data->_level = 1;
        // The list is merged by union: sending union 2 alone leaves union 1 and its bonus in
        // place.
        unions.setUnionListData({data});
    }

    UnionManager& unions = UnionManager::Instance();
};

TEST_F(UnionManagerTest, BonusesFollowEveryChangeOfTheRecords) {
    const auto cost = [] { return UnionManager::CalcUnionValue(1000, UnionManager::FunctionType::Expedition_Cost); };
    Receive(1, 100);
    EXPECT_EQ(cost(), 1000);
    Receive(1, 100, true);
    EXPECT_EQ(cost(), 950);
    // Cuts of different unions are added, not compounded: 5% and 10% take 150 off 1000.
    Receive(2, 100, true);
    EXPECT_EQ(cost(), 850);
    // The record is changed in place, with no new list sent. Level 2 cuts 20%, and with union 2's
    // 10% the bonus is -300.
    unions.GetUnion(1)->_level = 2;
    EXPECT_EQ(UnionManager::CalcUnionBonusValue(1000, UnionManager::FunctionType::Expedition_Cost), -300);
    unions.clear();
    EXPECT_EQ(cost(), 1000);
}

TEST_F(UnionManagerTest, ProgressIsReportedAndAnnouncedOnlyAfterTheFirstList) {
    account.set_gold(4);
    Receive(1, 5);
    // The record already stands at 5, so gold of 5 reports nothing. 50 is reported as it is, and
    // 500 is held to the needValue of 100.
    for (std::int64_t gold : {5, 50, 500}) account.set_gold(gold);
    EXPECT_EQ(reports.unionValues, (List<std::int64_t>{50, 100}));

    // 50 passes the needShowValue of 10 and 100 reaches the needValue, each giving one notice. The
    // first list, at 5, gave none.
    Receive(1, 50);
    Receive(1, 100);
    EXPECT_EQ(view.calls, (List<std::string>{"notice 1 1", "notice 2 1"}));
    // Reaching the value is enough here: the record itself still arrives with _isEstablished
    // false.
    EXPECT_TRUE(account._isEstablishUnion);
    EXPECT_TRUE(unions.GetNewUnion(1));
}

}  // namespace
