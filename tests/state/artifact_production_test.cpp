/*
 * Checks the estimate of time, amount and ceiling worked out for a group of artifact workers. The
 * fixture loads one set of factors into the game configuration, a helper builds workers from it,
 * and the tests compare whole estimates with figures worked by hand. The first test varies the
 * workers under fixed factors. The second keeps one plain worker and spoils one factor at a time,
 * putting each back before the next row.
 */
#include "state/artifact_production.h"
#include "support/rules/tables.h"

namespace {

constexpr int kBonusGroup = 1;
constexpr int kOtherGroup = 5;

class ArtifactEstimates : public testing::Test {
protected:
    ArtifactEstimates() {
        // The 1.5 and 2 of each pair differ on purpose, so a figure shows which tier was applied:
        // 1.5 for Single, 2 for Paired. A plain hero uses neither.
        for (const auto& [key, value] : {std::pair{"edgeArfTime1", "3600"},
                                         {"edgeArfTime2", "100"},
                                         {"edgeArfProduce1", "1.5"},
                                         {"edgeArfProduce2", "2"},
                                         {"edgeArfDig1", "1.5"},
                                         {"edgeArfDig2", "2"},
                                         {"edgeArfGet1", "1"},
                                         {"edgeArfGet2", "1"},
                                         {"edgeArfGetBonus1", "1.2"},
                                         {"edgeArfGetBonus2", "1.5"},
                                         {"edgeArfTrans1", "1.5"},
                                         {"edgeArfTrans2", "2"},
                                         {"edgeArfKeep1", "1"},
                                         {"edgeArfKeep2", "1"}})
            SetGameConfig(key, value);
    }

    // Each stat feeds its own figure: produce shortens the seconds, excavate sets the amount and
    // transport the maximum. As 50, 100 and 200 differ, a mix-up between them would show.
    static ArtifactWorker Worker(int group, int excavate = 100, float timeSkill = 0, float profitSkill = 0) {
        return ArtifactWorker{.produce = 50,
                              .excavate = excavate,
                              .transport = 200,
                              .jobGroup = group,
                              .timeSkill = timeSkill,
                              .profitSkill = profitSkill};
    }
};

TEST_F(ArtifactEstimates, TheTierOfThePairSetsTheFactors) {
    using enum ArtifactEstimate::Tier;
    // Pairs add their stats before the factor applies. Two plain heroes of one group give 3600 -
    // 1.5 x 100 / 100 = 3598.5, floored to 3598, and the Paired factor gives 3600 - 2 = 3598 as
    // well, so only the tier, amount and maximum tell those rows apart.
    const struct {
        const char* what;
        List<ArtifactWorker> workers;
        ArtifactEstimate::Tier tier;
        int seconds;
        std::int64_t amount, maximum;
    } cases[] = {
        // floor(3600 - 50 / 100) = 3599; 100 / 10 = 10 tens; 200 / 10 = 20 tens.
        {"a plain hero", {Worker(kOtherGroup)}, Plain, 3599, 100, 200},
        // A tenth off: 3599 - trunc(359.9).
        {"a quicker hero", {Worker(kOtherGroup, 100, 0.1f)}, Plain, 3240, 100, 200},
        // floor(3600 - 1.5 x 50 / 100); 1.5 x 100 x 1.2 x 1 / 10 = 18 tens; 1.5 x 200 / 10 = 30 tens.
        {"a lone bonus hero", {Worker(kBonusGroup)}, Single, 3599, 180, 300},
        {"a plain pair of one group", {Worker(kOtherGroup), Worker(kOtherGroup)}, Single, 3598, 300, 600},
        {"a bonus hero beside another group", {Worker(kBonusGroup), Worker(kOtherGroup)}, Single, 3598, 360, 600},
        // 2 x 200 x 1.5 x 2 / 10 = 120 tens; 2 x 400 / 10 = 80 tens.
        {"two bonus heroes of one group", {Worker(kBonusGroup), Worker(kBonusGroup)}, Paired, 3598, 1200, 800},
        // 37 / 10 = 3 tens, and the profit skill adds half of 30.
        {"a small digger", {Worker(kOtherGroup, 37, 0, 0.5f)}, Plain, 3599, 45, 200},
        {"nobody", {}, Plain, 0, 0, 0},
    };
    for (const auto& each : cases) {
        const ArtifactEstimate estimate = ArtifactEstimate::Of(each.workers, {kBonusGroup});
        // An empty list must also count as known: its zeros are a result, not a failure.
        EXPECT_TRUE(estimate.timeKnown && estimate.amountKnown && estimate.maximumKnown) << each.what;
        EXPECT_EQ(estimate.tier, each.tier) << each.what;
        EXPECT_EQ(estimate.seconds, each.seconds) << each.what;
        EXPECT_EQ(estimate.amount, each.amount) << each.what;
        EXPECT_EQ(estimate.maximum, each.maximum) << each.what;
    }
}

TEST_F(ArtifactEstimates, AConfigurationThatDividesByZeroOrOverflowsLeavesOutOnlyTheFigureItSets) {
    // The flags name the figure each bad value should make unknown; the other two must stay known.
    const struct {
        const char* key;
        const char* value;
        bool time, amount, maximum;
    } cases[] = {{"edgeArfTime2", "0", false, true, true},
                 {"edgeArfTime1", "1e30", false, true, true},
                 {"edgeArfGet1", "0", true, false, true},
                 {"edgeArfKeep1", "0", true, true, false},
                 {"edgeArfKeep2", "90", true, true, false}};
    for (const auto& [key, value, time, amount, maximum] : cases) {
        // The old value is kept because the rows share one configuration. Without putting it back,
        // the zero from the first row would still spoil the time in the third.
        const std::string before = Tables().GameConfig(key);
        SetGameConfig(key, value);
        // This is the plain hero of the test above, with no bonus groups, hence 3599, 100 and 200
        // for whatever stays known.
        const ArtifactEstimate estimate = ArtifactEstimate::Of({Worker(kOtherGroup)}, {});
        EXPECT_EQ(estimate.timeKnown, time) << key << " " << value;
        EXPECT_EQ(estimate.amountKnown, amount) << key << " " << value;
        EXPECT_EQ(estimate.maximumKnown, maximum) << key << " " << value;
        // What is known is worked out as if nothing had failed.
        if (time) EXPECT_EQ(estimate.seconds, 3599) << key;
        if (amount) EXPECT_EQ(estimate.amount, 100) << key;
        if (maximum) EXPECT_EQ(estimate.maximum, 200) << key;
        SetGameConfig(key, before);
    }
}

}  // namespace
