/*
 * Works out from a stored count and the time of its last update what a player holds now, reading
 * the clock on each call. The hourly, daily-step and report rules pass through RegenerateInSteps,
 * which counts whole periods and cuts the gain at a limit; the guild boss has its own interval
 * sum, and the other counts compare the last update with a day boundary. Nothing is stored here:
 * the count and its matching update time go back through references, and a caller has to keep the
 * two together, or the same gain is counted again.
 */
#include "state/action_points.h"

#include "design/core/items/design_item.h"
#include "design/feature/town/design_facility_level.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "state/union_manager.h"

namespace {

constexpr TimeSpan kOneHour(1, 0, 0);
// Four arguments start with days, three with hours.
constexpr TimeSpan kOneDay(1, 0, 0, 0);

/// Gains `gain` points each `period`, on the full hour, until the count passes `limit`.
template <class Count>
TimeSpan RegenerateInSteps(TimeSpan period, int gain, int limit, DateTime lastUpdateTime, Count apCount, Count& upCount,
                           DateTime& afterLastUpdateTime) {
    const DateTime now = Util::GetCurrentTime();
    // Steps are counted from the start of the hour, not from the update itself, so an update at
    // 10:40 gains its first hourly point at 11:00.
    const DateTime hourStart = lastUpdateTime.Date() + TimeSpan(lastUpdateTime.Hour(), 0, 0);
    const auto timeOfStep = [&](std::int64_t step) { return hourStart + TimeSpan::FromTicks(step * period.Ticks()); };

    // Whole periods since that hour: from 10:00 to 13:05 by the hour is 3. A last update ahead of
    // the clock would give a negative number, hence the floor of 0.
    const std::int64_t due = std::max<std::int64_t>(0, (now - hourStart).Ticks() / period.Ticks());
    // What still fits under the limit, in 64 bits so that the subtraction cannot overflow. With
    // gain 3, limit 10 and count 5 it is 5, which allows 5 / 3 + 1 = 2 steps, 5 to 8 to 11, cut
    // back to 10 below. A count already over the limit takes no step, and a gain of 0 skips the
    // division.
    const std::int64_t room = std::int64_t{limit} - apCount - upCount;
    // The server tests the limit before each gain, so it counts one step more than fits.
    const std::int64_t steps = room < 0 ? 0 : gain > 0 ? std::min(due, room / gain + 1) : due;

    const std::int64_t gained = upCount + steps * gain;
    // Only the gain is cut, never the count already held: above the limit the gain is 0, not
    // negative.
    upCount = static_cast<Count>(apCount + gained > limit ? std::max(0, limit - apCount) : gained);
    // Stopped by the limit, the count restarts from now, so time spent full earns nothing later.
    // Otherwise the time moves to the last step taken, which keeps the part of a period already
    // run, or stays put without a step.
    afterLastUpdateTime = steps < due ? now : steps > 0 ? timeOfStep(steps) : lastUpdateTime;
    // Updated at 10:40 with 3 of 5 points, at 13:05 this gives 14:00 - 13:05 = 55 minutes. With 4
    // of 5 only two steps count, and 13:00 - 13:05 is negative.
    return timeOfStep(steps + 1) - now;
}

/// A count that the rules below cannot do without: a value that is not a whole number is an error, not 0.
template <class T = int>
T RequiredConfig(std::string_view key) {
    return ParseInteger<T>(Tables().GameConfig(key));
}

// `T` is the type that the base number is read as; the union bonus comes after, and the result is
// an int.
template <class T = int>
int ConfigWithUnions(std::string_view key, UnionManager::FunctionType functionType) {
    return ToInt32(UnionManager::CalcUnionValue(RequiredConfig<T>(key), functionType));
}

}  // namespace

TimeSpan Util::getPvpActionPointTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                                     DateTime& afterLastUpdateTime) {
    return getAPJustHourTime(lastUpdateTime, apCount, upCount, afterLastUpdateTime,
                             RequiredConfig<std::int16_t>("RANKING_MAXTICKET"));
}

TimeSpan Util::getAPJustHourTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                                 DateTime& afterLastUpdateTime, int automaticsStackCount) {
    return RegenerateInSteps(kOneHour, 1, static_cast<std::int16_t>(automaticsStackCount), lastUpdateTime, apCount,
                             upCount, afterLastUpdateTime);
}

// An update at 15:40 gains its point at 15:00 the next day, not at midnight.
TimeSpan Util::getAPJustDayTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                                DateTime& afterLastUpdateTime, int automaticsStackCount) {
    return RegenerateInSteps(kOneDay, 1, static_cast<std::int16_t>(automaticsStackCount), lastUpdateTime, apCount,
                             upCount, afterLastUpdateTime);
}

TimeSpan Util::getExploreAPTime(DateTime lastUpdateTime, int apCount, int& upCount, DateTime& afterLastUpdateTime) {
    const int gain = ConfigWithUnions("EXPLORE_GETREPORT", UnionManager::FunctionType::SearchReport_Ticket_Time);
    const int limit = ConfigWithUnions("EXPLORE_MAXREPORT", UnionManager::FunctionType::SearchReport_Ticket_Max);
    return RegenerateInSteps(kOneHour, gain, limit, lastUpdateTime, apCount, upCount, afterLastUpdateTime);
}

// Intervals run from the exact update time, and `upCount` is overwritten rather than added to.
TimeSpan Util::getNewBossAPTime(DateTime lastUpdateTime, int apCount, int& upCount, DateTime& afterLastUpdateTime) {
    const int limit = RequiredConfig("tryPointLimit");
    const TimeSpan period = TimeSpan::FromMinutes(RequiredConfig("tryGenTime"));
    const DateTime now = GetCurrentTime();
    const TimeSpan elapsed = now - lastUpdateTime;

    // Under a minute, or with the clock behind the update, no interval has passed.
    const std::int64_t periods = elapsed.TotalMinutes() < 1 ? 0 : Divide(elapsed.Ticks(), period.Ticks());
    upCount = ToInt32(std::min<std::int64_t>(periods * RequiredConfig("tryGenPoint"), std::max(0, limit - apCount)));
    // Moves on by whole intervals even when the limit cuts the gain. With 30 minutes, an update at
    // 10:10 and now 11:25, two have passed: the time becomes 11:10 and 15 minutes remain.
    afterLastUpdateTime = lastUpdateTime + TimeSpan::FromTicks(periods * period.Ticks());
    return std::max(TimeSpan(), afterLastUpdateTime + period - now);
}

TimeSpan Util::getAuctionActionPointTime(DateTime lastUpdateTime, std::int16_t, std::int16_t& upCount,
                                         DateTime& afterLastUpdateTime) {
    const DateTime now = GetCurrentTime();
    afterLastUpdateTime = lastUpdateTime;
    // Any other date counts as a new day; on the same day `upCount` is left alone.
    if (lastUpdateTime.Date() != now.Date()) {
        upCount = static_cast<std::int16_t>(std::max(
            0,
            ConfigWithUnions<std::int16_t>("AUCTION_DEFAULTTICKET", UnionManager::FunctionType::Auction_Free_Charge)));
        afterLastUpdateTime = now.Date();
    }
    return kOneDay - now.TimeOfDay();
}

TimeSpan Util::getCountPerDayTime(DateTime lastUpdateTime, int apCount, int& upCount, DateTime& afterLastUpdateTime) {
    const DateTime now = GetCurrentTime();
    const bool isNewDay = lastUpdateTime.Date() != now.Date();
    upCount = isNewDay ? 0 : apCount;
    afterLastUpdateTime = isNewDay ? now.Date() : lastUpdateTime;
    return kOneDay - now.TimeOfDay();
}

void Util::getAPDayTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                        DateTime& afterLastUpdateTime, int automaticsStackCount) {
    const DateTime now = GetCurrentTime();
    const bool isNewDay = lastUpdateTime.Date() != now.Date();
    // A count above the limit survives the new day; a lower one is raised to it.
    upCount = isNewDay ? std::max(apCount, static_cast<std::int16_t>(automaticsStackCount)) : apCount;
    afterLastUpdateTime = isNewDay ? now : lastUpdateTime;
}

TimeSpan Util::getRemainTradeTime(DateTime lastUpdateTime, std::int16_t, std::int16_t& upCount,
                                  DateTime& afterLastUpdateTime) {
    constexpr TimeSpan kResetBeforeMidnight(2, 0, 0);
    const DateTime now = GetCurrentTime();
    // 22:00 of the previous calendar day: at 09:00 on the 5th it is 22:00 on the 4th, and the next
    // one is 13 hours away.
    const DateTime reset = now.Date() - kResetBeforeMidnight;
    afterLastUpdateTime = lastUpdateTime;
    // Once the reset is stored as the update time the difference is 0, so the same reset does not
    // refill twice.
    if ((reset - lastUpdateTime).TotalSeconds() >= 1) {
        const auto center = Inventory::Instance().GetOtherTownParam()->_tradeCenterData;
        // A town answer without a trade centre leaves an empty one, of no facility; it has no level row, and refills
        // nothing rather than stopping the town popup that asks.
        const auto level = Tables().GetFacilityLevel(center->_id, center->_level);
        upCount = static_cast<std::int16_t>(std::max(0, level ? level->_supply.Get(0, 0) : 0));
        afterLastUpdateTime = reset;
    }
    return reset + kOneDay - now;
}

// The meaning of `upCount` depends on the item: the daily rule writes the whole count, the hourly
// one the points gained. An unknown item or another type leaves both outputs untouched.
void Util::getAP(int apItemID, DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                 DateTime& afterLastUpdateTime) {
    const auto item = Tables().GetDesignItem(apItemID);
    if (!item) return;
    if (item->_apType == DesignItemData::APType::Day)
        getAPDayTime(lastUpdateTime, apCount, upCount, afterLastUpdateTime, item->_automaticsStackCount);
    else if (item->_apType == DesignItemData::APType::JustHour)
        getAPJustHourTime(lastUpdateTime, apCount, upCount, afterLastUpdateTime, item->_automaticsStackCount);
}

std::string Util::getStrCampRemainTime(TimeSpan span) {
    constexpr int kTextDays = 51691;
    constexpr int kTextHours = 51692;
    constexpr int kTextMinutes = 51693;
    constexpr int kTextEnded = 51694;
    if (span.Days() >= 1) return Format(Tables().String(kTextDays), span.Days());
    if (span.Hours() >= 1) return Format(Tables().String(kTextHours), span.Hours());
    // The last minute shows as 1 rather than 0, so 40 seconds reads as one minute.
    if (span.Minutes() >= 1 || span.Seconds() >= 1)
        return Format(Tables().String(kTextMinutes), std::max(1, span.Minutes()));
    return "[ff0000]" + Tables().String(kTextEnded) + "[-]";
}
