/*
 * Exercises the draft in which industry points are spent. The fixture starts it from two held
 * industries and ten points; Learn and Unlearn change it, and the free points, the permissions and
 * the entries are read back. The price of a reset is worked out apart from the plan, from a
 * comma-separated list.
 */
#include "features/town/industry_plan.h"

#include "design/table_manager.h"
#include "support/rules/account_fixture.h"

namespace {

/// Industry 1 opens 2 and 3; 4 needs either 2 or 3.
class IndustryPlanTest : public AccountTest {
protected:
    IndustryPlanTest() {
        LoadTable("DesignIndustry", R"(
            <row id='1' needIndustryPoint='1' maxLevel='3'/>
            <row id='2' openIndustry='1' needIndustryPoint='2' maxLevel='3'/>
            <row id='3' openIndustry='1' needIndustryPoint='2' maxLevel='1'/>
            <row id='4' openIndustry='2,3' needIndustryPoint='3' maxLevel='3'/>)");
        Tables().CalcGlobalData();
        inventory.setIndustryListData(Reply<List<GetIndustryPramOutPutData>>(
            "[{'_industryIdx':1,'_isEnable':1,'_level':2},{'_industryIdx':2,'_isEnable':1,'_level':1}]"));
        plan.Reset(inventory.GetIndustryList(), 10);
    }

    IndustryPlan plan;
};

TEST_F(IndustryPlanTest, FreePointsAreTheTotalLessWhatTheLearnedNeed) {
    // An industry costs its own need whatever its level: industry 1 at level 2 still takes 1.
    EXPECT_EQ(plan.FreePoint(), 10 - 1 - 2);
    plan.Learn(3);
    EXPECT_EQ(plan.FreePoint(), 5);
    plan.Unlearn(3);
    EXPECT_EQ(plan.FreePoint(), 7);
    // Learned and unlearned again before saving: nothing held is lost, so saving is free.
    EXPECT_FALSE(plan.IsPartReset());

    plan.Unlearn(2);
    EXPECT_TRUE(plan.IsPartReset());
    const auto entries = plan.Entries();
    // Three entries although just industry 1 is still learned: 2 stays as disabled, and 3 stays
    // after being taken back.
    ASSERT_EQ(entries.Count(), 3);
    EXPECT_EQ(entries[1]._industryIdx, 2);
    EXPECT_EQ(entries[1]._isEnable, 0);
    EXPECT_EQ(entries[2]._industryIdx, 3);
}

TEST_F(IndustryPlanTest, OnePrerequisiteOpensAndALearnedDependentHolds) {
    EXPECT_TRUE(plan.CanLearn(3));
    EXPECT_TRUE(plan.CanLearn(4));     // 2 is learned, 3 is not: one suffices.
    EXPECT_FALSE(plan.CanUnlearn(1));  // 2 depends on it.
    EXPECT_TRUE(plan.CanUnlearn(2));
    plan.Learn(4);
    EXPECT_FALSE(plan.CanUnlearn(2));
    EXPECT_EQ(plan.FreePoint(), 4);
    EXPECT_FALSE(plan.HasPoint(4) && plan.CanLearn(4));  // learned already

    IndustryPlan empty;
    empty.Reset({}, 2);
    EXPECT_FALSE(empty.CanLearn(2));
    EXPECT_TRUE(empty.CanLearn(1));
    EXPECT_FALSE(empty.HasPoint(4));
}

TEST(IndustryResetPriceTest, ThePricesRunOutIntoTheLast) {
    // The blank entry is skipped, so 300 is the third price. The count is the number of the coming
    // reset, 1 when none was made, and turns to -1 at the last price, which then repeats.
    const struct {
        int resetsMade, price, count;
    } cases[] = {{0, 100, 1}, {1, 200, 2}, {2, 300, -1}, {5, 300, -1}};
    for (const auto& test : cases) {
        const IndustryResetPrice reset = IndustryResetPriceAt("100,200,,300", test.resetsMade);
        EXPECT_EQ(reset.price, test.price) << test.resetsMade;
        EXPECT_EQ(reset.count, test.count) << test.resetsMade;
    }
    EXPECT_EQ(IndustryResetPriceAt("", 0).price, 0);
}

}  // namespace
