#include "state/records/event_list.h"

#include "support/rules/account_fixture.h"

namespace {

using EventAccessTest = AccountTest;

constexpr double kHour = 3600000;

TEST_F(EventAccessTest, AWindowIsAchievedWhenItMeetsTheTimeSpentInTheWorld) {
    // Row 1 is 12:00 to 12:10; row 2 runs from 23:00 to 1:00, its end before its start on the same day.
    const auto row = [](int id, double start, double end) {
        return Format("{{'_id':{0},'_day':1,'_startTimeDouble':{1},'_endTimeDouble':{2}}}", id, start, end);
    };
    auto event =
        Reply<EventAccess>(Format("{{'_eventType':41,'_strEventStartTime':'2025-01-15 00:00:00','_list':[{0},{1}]}}",
                                  row(1, 12 * kHour, 12 * kHour + 600000), row(2, 23 * kHour, 1 * kHour)));
    const struct {
        std::optional<DateTime> entered;
        DateTime now;
        bool first, second;
    } cases[] = {
        {{}, At(12, 5), true, true},            // outside the world, only now counts
        {{}, At(12, 30), false, true},          //
        {At(11, 50), At(12, 30), true, true},   // in the world across the whole window
        {At(12, 5), At(12, 30), true, true},    // entered during it
        {At(12, 20), At(12, 30), false, true},  // entered after it
        {At(11), At(11, 30), false, true},      // not yet come
        // The crossing window lies within any time spent that begins by 23:00 and ends after 1:00, and so is
        // offered at every hour but its own.
        {{}, At(10), false, true},
        {At(0, 30), At(22), true, true},
        {{}, At(23, 30), false, false},
        {{}, At(0, 30), false, false},
        {At(0, 30), At(0, 45), false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("{0} {1}", test.entered ? test.entered->ToString() : "-", test.now.ToString()));
        queries.worldEnterTime = test.entered;
        SetNow(test.now);
        EXPECT_EQ(event.isRewardState(), test.first || test.second);
        EXPECT_EQ(event._list[0]._isComplete, test.first);
        EXPECT_EQ(event._list[1]._isComplete, test.second);
    }

    // A taken window is taken and achieved, whenever it is asked.
    auto claims = MakeShared<EventAccessUserData>();
    claims->_list.emplace_back().rewardId = 2;
    event._userData = claims;
    queries.worldEnterTime = {};
    SetNow(At(12, 30));
    EXPECT_FALSE(event.isRewardState());
    EXPECT_TRUE(event._list[1]._isReward && event._list[1]._isComplete);
}

}  // namespace
