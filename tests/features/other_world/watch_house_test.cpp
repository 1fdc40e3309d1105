#include "features/other_world/popup_watch_house.h"

#include <gtest/gtest.h>

TEST(WatchHouseRules, ABonusJobThatAnEarlierNameContainsIsListedOnce) {
    EXPECT_EQ(PopupWatchHouse::BonusJobs({"Scout", "Treasure Hunter"}, "Jobs: "), "Jobs: Scout, Treasure Hunter");
    EXPECT_EQ(PopupWatchHouse::BonusJobs({"Treasure Hunter", "Hunter", "Scout", "Scout"}, "Jobs: "),
              "Jobs: Treasure Hunter, Scout");
    EXPECT_EQ(PopupWatchHouse::BonusJobs({}, "Jobs: "), "Jobs: ");
}
