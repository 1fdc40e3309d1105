/*
 * Checks how a gacha group's two comma-separated strings are split and paired into item rewards.
 */
#include "features/events/popup_event_rewards.h"

#include "protocol/gacha/gacha_records.h"
#include "support/game/screens.h"

namespace {

class RewardPopups : public ScreenTest {};

// Item 3001 exists and 999999 does not.
TEST_F(RewardPopups, AGachaGroupPairsItsIdsWithItsCounts) {
    using Rewards = List<std::pair<int, std::int64_t>>;
    // An unknown id is dropped together with its count. Lists of unequal length, or a part that is
    // not a number, give no rewards at all, not even for the valid id beside it.
    const struct {
        const char *ids, *counts;
        Rewards rewards;
    } cases[] = {{"3001,2", "1,500", {{3001, 1}, {2, 500}}},
                 {"3001,999999", "1,7", {{3001, 1}}},
                 {"1,2", "5", {}},
                 {"", "", {}},
                 {"x,3001", "1,2", {}},
                 {"3001,2", "1,many", {}}};
    for (const auto& [ids, counts, rewards] : cases) {
        GachaGroup group;
        group._itemIds = ids;
        group._itemCounts = counts;
        EXPECT_EQ(PopupDailyLoginEventGetReward::RewardsOf(group), rewards) << ids << " / " << counts;
    }
}

}  // namespace
