/*
 * Runs an account's calendar from a clock that commands can set and push forward. Nothing ticks in
 * the background: Calendar::Of turns the time since the last change into whole turns whenever the
 * calendar is asked for, and the handlers answer from the state it has just brought up to date.
 */
#include "standin/calendar.h"

#include "design/table_manager.h"
#include "foundation/util.h"
#include "platform/runtime/clock.h"
#include "standin/handler.h"
#include "standin/handlers/town_ledger.h"

namespace {

/// The system's clock, until a test sets the time: from then on it moves only when told.
class StandInClock : public Clock {
public:
    static StandInClock& Installed() {
        auto* clock = dynamic_cast<StandInClock*>(&Clock::Instance());
        // The first call replaces the running clock; later ones find it by the cast and so keep
        // its settings.
        return clock ? *clock : ProvideService<Clock, StandInClock>();
    }
    // `lead` is added to either time: fixed at 12:00:00 and advanced by 90, the clock reads
    // 12:01:30.
    DateTime UtcNow() const override { return (fixedTime.IsSet() ? fixedTime : Clock::UtcNow()) + lead; }

    DateTime fixedTime;
    TimeSpan lead;
};

const StandInCommand kTime("time", [](const StandInCommand::Words& words) {
    StandInClock::Installed().fixedTime = DateTime::Parse(words[0]);
    return std::string();
});

const StandInCommand kAdvance("advance", [](const StandInCommand::Words& words) {
    StandInClock::Installed().lead += TimeSpan::FromSeconds(ParseDouble(words[0]));
    return std::string();
});

const AccountSeed kStartCalendar([](Account& account) { Calendar::Of(account).Stamp(account._profile._data); });

const Handler kSchedule("content/schedule/schedule/",
                        [](Account& account, const WWWParamInput&, ScheduleParamOutput& out) {
                            const Calendar& calendar = Calendar::Of(account);
                            calendar.Stamp(out);
                            out._boost = calendar._boost;
                            out._lastChangeTimeDouble = calendar._lastChangeTime;
                            out._incomeReportWeekOfYear = PendingIncomeWeek(account);
                        });

const Handler kScheduleBoost("content/schedule/scheduleBoost/",
                             [](Account& account, const ScheduleBoostParamInput& in, ScheduleBoostParamOutput& out) {
                                 // Calendar::Of divides by the boost, so it can never be 0.
                                 Require(in._boost > 0, "The boost must be above 0");
                                 // Of runs before the new boost is stored, so the whole turns
                                 // already passed are counted at the old rate.
                                 out._boost = Calendar::Of(account)._boost = in._boost;
                             });

}  // namespace

Calendar& Calendar::Of(Account& account) {
    Calendar& calendar = account.Part<Calendar>();
    const double now = Util::gettimeof64bit(Util::GetCurrentTime());
    // A new calendar, or one whose last change lies ahead because the clock was set back, counts
    // from now and gains no turns in this call.
    if (calendar._lastChangeTime == 0 || calendar._lastChangeTime > now) calendar._lastChangeTime = now;
    const double turnMilliseconds = Tables().GameConfigInt("SCHEDULE_TURNTIME") * 1000.0 / calendar._boost;
    const std::int64_t turns = ToInt64((now - calendar._lastChangeTime) / turnMilliseconds);
    calendar._totalTurn += turns;
    // Only whole turns are used up: at 300000 ms a turn, 750000 ms gives 2 turns and leaves 150000
    // ms for a later call.
    calendar._lastChangeTime += static_cast<double>(turns) * turnMilliseconds;
    return calendar;
}
