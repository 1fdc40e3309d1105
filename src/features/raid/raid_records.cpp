/*
 * Works out what the raid records imply at the moment of the call, mostly by setting the server's
 * time strings against the current time. Nothing is stored, so a result can change without a new
 * reply.
 */
#include "features/raid/raid_records.h"

#include "design/feature/guild/design_raid.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/records/server_time.h"

double RaidSchedule::GetSpawnPointRatio() const {
    return _maxSpawnPoint < 1 ? 0 : static_cast<double>(_curSpawnPoint) / static_cast<double>(_maxSpawnPoint);
}

bool RaidSchedule::_isRankProcess() const {
    const auto isLongPast = [](const std::string& text) {
        const DateTime time = ParseServerTime(text);
        // A time up to the start of 2000 counts as not set. The wait is strict: a kill at 12:00:00
        // still gives false at 12:05:00.
        return time > DateTime(2000, 1, 1) && Util::GetCurrentTime() - time > TimeSpan(0, 5, 0);
    };
    return isLongPast(_strKilledTime) || isLongPast(_strEndTime);
}

RaidGuild::eGuildState RaidGuild::GetRaidState() const {
    // Battle needs a design row and a round time still ahead; any other state, None included,
    // reads as Construct.
    const bool isFighting = Tables().GetDesignRaid(_raidSubGroupId) && _guildState == eGuildState::Battle &&
                            ParseServerTime(_strBattleRoundTime) > Util::GetCurrentTime();
    return isFighting ? eGuildState::Battle : eGuildState::Construct;
}

std::int64_t RaidGuild::GetIncreaseConstructPoint(const RaidSchedule& schedule) const {
    const auto design = Tables().GetDesignRaid(_raidSubGroupId);
    if (!design) return 0;
    // Growth runs from the later of the two times: 90 seconds at 0.5 a second give 45, and a start
    // still ahead gives 0.
    const DateTime start =
        std::max(ParseServerTime(schedule._strStartTime), ParseServerTime(_strCompletedConstructTime));
    return std::max<std::int64_t>(ToInt64((Util::GetCurrentTime() - start).TotalSeconds() * design->_autoIncrease), 0);
}

double RaidGuild::GetCurConstructPointRatio(const RaidSchedule& schedule, std::int64_t addedPoints) const {
    // With 20 added, 30 grown and 100 held out of 200, the result is 75.
    const std::int64_t points = addedPoints + GetIncreaseConstructPoint(schedule) + _curConstructPoint;
    return static_cast<double>(points) / static_cast<double>(_maxConstructPoint) * 100;
}
