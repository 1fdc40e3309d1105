#pragma once

#include "platform/runtime/runtime.h"

// The server stores each regenerating count with the time of its last update; these rules work out the present count
// between answers. `afterLastUpdateTime` is the update time that belongs with the new count, and the result is the
// time to the next gain or refill, which can be negative at the limit.
namespace Util {

// Regeneration: `upCount`, passed as 0, becomes the points gained.

/// A point on each full hour.
TimeSpan getPvpActionPointTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                               DateTime& afterLastUpdateTime);
TimeSpan getAPJustHourTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                           DateTime& afterLastUpdateTime, int automaticsStackCount);
/// A point each day, at the start of the hour of the last update.
TimeSpan getAPJustDayTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                          DateTime& afterLastUpdateTime, int automaticsStackCount);
/// Report tickets on each full hour, with the unions' bonuses.
TimeSpan getExploreAPTime(DateTime lastUpdateTime, int apCount, int& upCount, DateTime& afterLastUpdateTime);
/// Guild boss tries at a fixed interval from the last update.
TimeSpan getNewBossAPTime(DateTime lastUpdateTime, int apCount, int& upCount, DateTime& afterLastUpdateTime);

// Refills: `upCount` becomes the refilled count, and stays as passed when no refill is due.

TimeSpan getAuctionActionPointTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                                   DateTime& afterLastUpdateTime);
/// The trade centre's day changes at 22:00.
TimeSpan getRemainTradeTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
                            DateTime& afterLastUpdateTime);

// Daily counts: `upCount` becomes the present count.

/// Back to 0 on a new day.
TimeSpan getCountPerDayTime(DateTime lastUpdateTime, int apCount, int& upCount, DateTime& afterLastUpdateTime);
/// Up to the limit on a new day.
void getAPDayTime(DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount, DateTime& afterLastUpdateTime,
                  int automaticsStackCount);

/// The daily or the hourly rule, whichever the item's design row names.
void getAP(int apItemID, DateTime lastUpdateTime, std::int16_t apCount, std::int16_t& upCount,
           DateTime& afterLastUpdateTime);

int getMaxCampCount(bool isNoPremium = false);
/// The time left in its largest unit, or a red "expired".
std::string getStrCampRemainTime(TimeSpan span);

}  // namespace Util
