/*
 * Checks how the buffs of a running event group are summed and when event rewards and login events
 * are offered, with the server time set at or near one Sunday noon. HoldBuffs replaces the
 * manager's buff list with a single group parsed from JSON, and GoldBuff reads one buff type back,
 * so every sum depends on the latest HoldBuffs and SetServerTime calls. The reward tests parse
 * their events from JSON too, then move the clock or edit the user's records between checks.
 */
#include "features/events/event_buff_manager.h"
#include "features/events/event_manager.h"
#include "foundation/util.h"
#include "support/rules/tables.h"

namespace {

const DateTime kSundayNoon(2026, 6, 14, 12);

void HoldBuffs(std::string_view buffs, int dayOfWeek = 0) {
    const auto group = MakeShared<EventBuffGroup>();
    group->_strStartTime = "2026-06-01 00:00:00";
    // The group ends at the very moment the tests run: a query at noon still counts, one a second
    // later gives 0.
    group->_strEndTime = kSundayNoon.ToString();
    group->_dayOfWeek = static_cast<EventBuffGroup::eDayOfWeek>(dayOfWeek);
    group->_clientBuffList = FromJson<List<Shared<EventBuff>>>(buffs);
    EventBuffs().SetBuffList({group});
}

int GoldBuff(const EventBuffUserValue& query = {}) {
    return EventBuffs().GetBuffValue(EventBuff::type::down_generalStore_gold_price, query);
}

TEST(EventBuffSums, CountWhatRunsNowAndNothingNegative) {
    // Only a first value above zero in a row of type 71 counts: 1000 + 500 = 1500. The 9 is a
    // second value, -300 is dropped rather than subtracted, and the row without values adds
    // nothing.
    const auto* buffs = R"([{"_type":71,"_valueList":[1000]}, {"_type":71,"_valueList":[500,9]},
                            {"_type":71,"_valueList":[-300]}, {"_type":71}, {"_type":72,"_valueList":[7]}])";
    SetServerTime(kSundayNoon);
    // On a Sunday 7 matches and 1 does not, while 0 and 9 restrict nothing.
    for (const auto& [dayOfWeek, sum] : {std::pair{1, 0}, {7, 1500}, {9, 1500}, {0, 1500}}) {
        HoldBuffs(buffs, dayOfWeek);
        EXPECT_EQ(GoldBuff(), sum) << dayOfWeek;
    }
    SetServerTime(kSundayNoon.AddSeconds(1));
    EXPECT_EQ(GoldBuff(), 0);
}

TEST(EventBuffSums, ConditionsAreTakenInOrder) {
    SetServerTime(kSundayNoon);
    HoldBuffs(R"([{"_type":71,"_valueList":[1],"_conditionList":[{"_conditionType":1,"_conditionValueList":[100,200]}]},
                  {"_type":71,"_valueList":[10],"_conditionList":[{"_conditionType":2,"_conditionValueList":[1]},
                      {"_conditionType":90,"_conditionValueList":[5]}, {"_conditionType":10,"_conditionValueList":[3]}]}])");
    EXPECT_EQ(GoldBuff({._honorPoint = 200}), 1);
    EXPECT_EQ(GoldBuff({._honorPoint = 201, ._npcId = 5, ._worldId = 7}), 0);
    EXPECT_EQ(GoldBuff({._npcId = 5, ._worldId = 3}), 10);
    // World 7 fails the last condition, yet the buff counts: ignoring the npc settles the row
    // before the world is looked at.
    EXPECT_EQ(GoldBuff({._worldId = 7, ._igonoreNpcId = true}), 10);
    EXPECT_EQ(GoldBuff({._isCondition = false}), 11);
}

TEST(EventRewards, RepeatRewardsWaitFromTheDaysLastClaimAndComeOneAtATime) {
    auto event =
        FromJson<EventAccess>(R"({"_eventType":42,"_list":[{"_id":1},{"_id":2,"_value1":30},{"_id":3,"_value1":20}]})");
    const auto claims = MakeShared<EventAccessUserData>();
    claims->_list.emplace_back().rewardId = 1;
    claims->_list[0]._rewardTimeDouble = Util::gettimeof64bit(kSundayNoon);
    event._userData = claims;
    const auto offeredAfter = [&](int minutes) {
        SetServerTime(kSundayNoon.AddMinutes(minutes));
        // Called for the flags and waits it writes into the rows.
        event.isRewardState();
        return event._list.Where([](auto& row) { return row._isComplete && !row._isReward; }).Map([](auto& row) {
            return row._id;
        });
    };
    EXPECT_EQ(offeredAfter(10), List<int>{});
    EXPECT_EQ(offeredAfter(20), List<int>{3});
    EXPECT_EQ(event._list[1]._remainSeconds, 600);
    // Row 3 has waited its 20 minutes as well, but the earlier row is the one offered.
    EXPECT_EQ(offeredAfter(30), List<int>{2});

    // A day is its day of the year: a claim a year ago to the day counts as today's, but not as the last one.
    claims->_list[0]._rewardTimeDouble = Util::gettimeof64bit(DateTime(2025, 6, 14, 12));
    // A fresh list drops the flags left by the steps above. 14 June is day 165 of both years, so
    // row 1 reads as claimed.
    event._list = FromJson<EventAccess>(R"({"_list":[{"_id":1},{"_id":2,"_value1":30}]})")._list;
    EXPECT_EQ(offeredAfter(0), List<int>{2});
    EXPECT_TRUE(event._list[0]._isReward);
}

TEST(EventRewards, ALoginEventIsNewUntilReadAndAgainWhenARewardWaits) {
    SetServerTime(kSundayNoon);
    const auto event = FromJson<Shared<EventLogin>>(R"({"_eventIdx":4,"_successCount":2,"_rewardData":[{"_day":1}],
        "_strEventStartTime":"2026-06-01 00:00:00","_strEventEndTime":"2026-06-14 12:00:00"})");
    // The second entry has no day and reads 0, which leaves one stamp of the two that the success
    // count asks for.
    const auto days = FromJson<Shared<EventLoginUserData>>(R"({"_eventIdx":4,"_successRewardData":[{}],
        "_listData":[{"_day":1,"_checkDay":true,"_checkDayReward":true},{"_checkDay":true,"_checkDayReward":true}]})");
    EventManager& events = EventManager::Instance();
    events.AddEvents(List<Shared<EventLogin>>{event}, List<Shared<EventLoginUserData>>{days});
    EXPECT_TRUE(events.CheckNew());
    EventManager::SetRead(*event);
    EXPECT_FALSE(events.CheckNew());  // Day 0 is no stamp.

    days->_listData[1]._day = 2;
    // With two stamps the success reward waits, so this call keeps the event and it is new again
    // although it was read.
    events.RemoveEventLogin();
    EXPECT_TRUE(events.CheckNew(4));
    days->_successRewardData[0]._checkDayReward = true;
    // With that reward claimed nothing waits, and the same call now drops the event.
    events.RemoveEventLogin();
    EXPECT_FALSE(events.GetEvent(4));
}

}  // namespace
