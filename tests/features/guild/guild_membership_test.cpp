#include "features/guild/guild_member_endpoints.h"
#include "features/guild/popup_guild_search.h"
#include "support/game/screens.h"

namespace {

class GuildMembershipRules : public ScreenTest {};

TEST_F(GuildMembershipRules, CoolTimeReadsInTheLargestWholeUnit) {
    // The cool-down is an hour; the text counts what is left of it from the last join.
    const DateTime now = DateTime::Parse("2026-06-10 12:00:00");
    const struct {
        double secondsAgo;
        const char* unit;
    } cases[] = {{0, "1 h left"},    {1, "59 min left"},  {3540, "1 min left"}, {3541, "59 s left"},
                 {3600, "0 s left"}, {90000, "0 s left"}, {-600, "1 h left"}};  // a date ahead counts as none
    for (const auto& [secondsAgo, unit] : cases) {
        EXPECT_EQ(GuildMembershipText::CoolTimeLeft(60235, now.AddSeconds(-secondsAgo), now),
                  std::string("You left a guild too recently to join another.\n\n") + unit)
            << secondsAgo;
    }
}

TEST_F(GuildMembershipRules, ResetAsksOncePerWholeSecond) {
    int prevSeconds = -1;
    EXPECT_TRUE(PopupGuildSearch::AcceptsReset(prevSeconds, 0));  // the first press after opening always asks
    EXPECT_FALSE(PopupGuildSearch::AcceptsReset(prevSeconds, 0));
    EXPECT_TRUE(PopupGuildSearch::AcceptsReset(prevSeconds, 1));
    EXPECT_FALSE(PopupGuildSearch::AcceptsReset(prevSeconds, 1));
    EXPECT_TRUE(PopupGuildSearch::AcceptsReset(prevSeconds, 5));
}

}  // namespace
