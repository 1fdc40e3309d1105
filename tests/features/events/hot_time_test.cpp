/*
 * Checks that the time left is cut, not rounded, to the largest unit that fits: 1439 minutes read
 * as 23 hours, and 59 seconds as no minute at all.
 */
#include "features/events/popup_hot_time_list.h"

#include "support/game/screens.h"

namespace {

class HotTime : public ScreenTest {};

TEST_F(HotTime, TimeLeftTakesTheLargestWholeUnit) {
    const struct {
        double minutes;
        const char* text;
    } cases[] = {{25 * 60, "1 d left"}, {24 * 60 - 1, "23 h left"}, {90, "1 h left"},
                 {59.5, "59 min left"}, {1, "1 min left"},          {59.0 / 60, "Ends any moment"}};
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(PopupHotTimeList::TimeLeftText(TimeSpan::FromMinutes(minutes)), text) << minutes;
    }
}

}  // namespace
