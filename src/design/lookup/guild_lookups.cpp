/*
 * Computes guild boss stats, attack points and reward draws, and finds the rows for boss events,
 * unions and raids. A schedule row is the hub for bosses: it names the monster that supplies the
 * base stats, the balance factors that grow them, and the reward row to draw from. The overloads
 * that take an id fetch the schedule first and pass it on to those that take a row, where a
 * missing schedule becomes 0. Event queries compare the rows with the current time on each call,
 * so their answers change without any change in the tables.
 */
#include "design/lookup/guild_lookups.h"

#include "design/core/monsters/design_monster.h"
#include "design/feature/guild/design_guild_boss_event.h"
#include "design/feature/guild/design_guild_boss_reward.h"
#include "design/feature/guild/design_guild_boss_schedule.h"
#include "design/feature/guild/design_raid.h"
#include "design/feature/guild/design_raid_reward.h"
#include "design/feature/guild/design_union.h"
#include "design/feature/guild/design_union_level.h"
#include "design/table_manager.h"
#include "foundation/util.h"

namespace {

// Stands in for the configured limit when that is below 1, so setting 0 doesn't switch the check
// off.
constexpr int kDefaultBossPointLimit = 10000;
// Bounds the work and the size of the list for a single call, whatever count is asked for.
constexpr int kMaxBossRewardDraws = 10000;
constexpr int kBossEventSettleMinutes = 8;
constexpr int kBossEventRewardDays = 7;

// Only the first value is written out, so the others follow as 3 and 4. A name put in between
// would shift the numbers that callers pass as plain ints.
enum class GuildBossPoolType { BattleBonus = 2, RageGainBonus, Rank };

// Balance values are stored in ten-thousandths: 15000 becomes 1.5 and 10000 leaves a stat as it
// is.
double BossFactor(int tenThousandths) { return tenThousandths / 10000.0; }

// Lets a null schedule through as a null boss. A boss that isn't null therefore proves the
// schedule isn't either, and the stat methods need just the one check.
Shared<DesignMonsterData> GuildBossOf(const Shared<DesignGuildBossScheduleData>& schedule) {
    return schedule ? TableOf<DesignMonster>().GetMonster(schedule->_bossId) : nullptr;
}

/// Above level 1 the result is held to 32 bits, even for health.
template <class Stat>
Stat GrownBossStat(Stat base, int growth, int level) {
    // A base of 0 or less stops here, because a negative number raised to a fractional power has
    // no real result.
    if (base <= 0) return 0;
    if (level <= 1) return base;
    // The growth factor is raised to the level first, and the base is then raised to that. With
    // base 100, growth 15000 and level 2, the exponent is 1.5 and the stat 1000; at level 3 the
    // exponent is already 2.25.
    return ToInt32(std::pow(static_cast<double>(base), std::pow(BossFactor(growth), level - 1)));
}

int WeakenedByRage(int attack, const DesignGuildBossScheduleData& schedule, int step) {
    // The step must match a key exactly, and a step without an entry leaves the attack whole. A
    // percentage of 25 turns 1000 into 750, and one above 100 stops at 0 instead of going
    // negative.
    const int* percentage = schedule._rageEffects.Find(step);
    return percentage ? std::max(0, ToInt32((100 - *percentage) / 100.0 * attack)) : attack;
}

DesignGuildBossRewardData::PoolByItem GuildBossPool(const DesignGuildBossRewardData& rewards, int type, int rank) {
    // Any int may be cast to this enum, since int is its underlying type. A value without a case
    // falls through to the guild's pool below the switch.
    switch (static_cast<GuildBossPoolType>(type)) {
    case GuildBossPoolType::BattleBonus: return rewards._battleBonuss;
    case GuildBossPoolType::RageGainBonus: return rewards._rageGainBonuss;
    case GuildBossPoolType::Rank: return rewards._rankRewards.Get(rank);
    }
    return rewards._guildRewards;
}

}  // namespace

Shared<DesignGuildBossScheduleData> GuildLookups::GetGuildBossSchedule(int id) {
    return FindOrLog(TableOf<DesignGuildBossSchedule>()._guildBossSchedule, id);
}

Shared<DesignGuildBossScheduleData> GuildLookups::GetGuildBossScheduleNext(int curId) {
    // An id below 1 counts as already passed, so the search can accept the very first row.
    bool isPastCurrent = curId < 1;
    for (const Shared<DesignGuildBossScheduleData>& schedule : TableOf<DesignGuildBossSchedule>()._rows) {
        // The test comes before the flag is updated, so the current row isn't returned as its own
        // successor. With rows 1, 2 (finished) and 3, a curId of 1 gives 3. Table order decides,
        // not the size of the ids, and an id that isn't in the table gives null.
        if (isPastCurrent && !schedule->_isFinish) return schedule;
        isPastCurrent = isPastCurrent || schedule->_id == curId;
    }
    return nullptr;
}

std::int64_t GuildLookups::GetGuildBossHp(const Shared<DesignGuildBossScheduleData>& schedule, int lv) {
    const Shared<DesignMonsterData> boss = GuildBossOf(schedule);
    return boss ? GrownBossStat<std::int64_t>(boss->_hp, schedule->_bossHpBalance, lv) : 0;
}

int GuildLookups::GetGuildBossAtt(const Shared<DesignGuildBossScheduleData>& schedule, int lv, int attendCount) {
    const Shared<DesignMonsterData> boss = GuildBossOf(schedule);
    if (!boss) return 0;
    // Attendance beyond the maximum counts as the maximum, so a large turnout still lands on the
    // last step.
    const int step = std::min(attendCount, schedule->_rageEffectDivisionMax);
    return WeakenedByRage(GrownBossStat<int>(boss->_attack, schedule->_bossAttBalance, lv), *schedule, step);
}

int GuildLookups::GetGuildBossAttm(const Shared<DesignGuildBossScheduleData>& schedule, int lv, int rage) {
    const Shared<DesignMonsterData> boss = GuildBossOf(schedule);
    if (!boss) return 0;
    int step = 0;
    // Finds the highest threshold that the rage has reached: with 10, 20 and 30, a rage of 25
    // gives 20. The early break relies on the thresholds being stored in rising order.
    for (const auto& [threshold, percentage] : schedule->_rageEffects) {
        if (threshold > rage) break;
        step = threshold;
    }
    const int attack = GrownBossStat<int>(boss->_attack_m, schedule->_bossAttMBalance, lv);
    // A step of 0 means that no threshold was reached, so the attack stays whole.
    return step >= 1 ? WeakenedByRage(attack, *schedule, step) : attack;
}

int GuildLookups::GetGuildBossDef(const Shared<DesignGuildBossScheduleData>& schedule, int lv, int /*rage*/) {
    const Shared<DesignMonsterData> boss = GuildBossOf(schedule);
    return boss ? GrownBossStat<int>(boss->_defense, schedule->_bossDefBalance, lv) : 0;
}

std::int64_t GuildLookups::GetGuildBossHp(int id, int lv) { return GetGuildBossHp(GetGuildBossSchedule(id), lv); }

std::int64_t GuildLookups::GetGuildBossAtt(int id, int lv, int attendCount) {
    return GetGuildBossAtt(GetGuildBossSchedule(id), lv, attendCount);
}

std::int64_t GuildLookups::GetGuildBossAttm(int id, int lv, int rage) {
    return GetGuildBossAttm(GetGuildBossSchedule(id), lv, rage);
}

std::int64_t GuildLookups::GetGuildBossDef(int id, int lv, int rage) {
    return GetGuildBossDef(GetGuildBossSchedule(id), lv, rage);
}

std::int64_t GuildLookups::GetGuildNewBossAttackPoint(int schedule, int bossLv, std::int64_t attack) {
    if (bossLv <= 0 || attack <= 0) return 0;
    const Shared<DesignGuildBossScheduleData> row = GetGuildBossSchedule(schedule);
    if (!row) return 0;
    // Level and damage are weighted apart, multiplied, then raised to the battle point factor. At
    // level 3 with a level balance of 20000 the first part is 4; an attack of 10000 with a damage
    // balance of 5000 gives 100. Their product 400, with a battle point balance of 5000, makes 20
    // points.
    const double weighted = std::pow(BossFactor(row->_bossLevelBalance), bossLv - 1) *
                            std::pow(static_cast<double>(attack), BossFactor(row->_damageBalance));
    const std::int64_t point =
        std::max<std::int64_t>(0, ToInt64(std::pow(weighted, BossFactor(row->_battlePointBalance))));
    const int limit = Tables().GameConfigInt("guildBossAttackPointGainMax");
    // Points equal to the limit still pass. More than that is refused outright, not cut down to
    // the limit.
    if (point > (limit >= 1 ? limit : kDefaultBossPointLimit)) throw Error("Error");
    return point;
}

Shared<DesignGuildBossRewardData> GuildLookups::GetGuildBossReward(int id) {
    return FindOrLog(TableOf<DesignGuildBossReward>()._guildBossReward, id);
}

List<Shared<DesignBossRewardData>> GuildLookups::getGuildBossReward(int id, int type, int count, int rank) {
    // A count of 0 or less skips the lookup and ends in the same empty list as a missing schedule
    // or reward row.
    const Shared<DesignGuildBossScheduleData> schedule = count > 0 ? GetGuildBossSchedule(id) : nullptr;
    const Shared<DesignGuildBossRewardData> rewards =
        schedule ? GetGuildBossReward(schedule->_guildBossRewardId) : nullptr;
    if (!rewards) return {};
    const List<Shared<DesignBossRewardData>> pool = GuildBossPool(*rewards, type, rank).Values();
    List<Shared<DesignBossRewardData>> drawn;
    for (int draw = 0; draw < std::min(count, kMaxBossRewardDraws); ++draw) {
        // The pool isn't changed between draws, so one reward can come up several times. A draw
        // that yields nothing is left out, so the list can be shorter than count.
        if (const Shared<DesignBossRewardData> reward = Util::PickWeighted(pool, &DesignBossRewardData::_seed))
            drawn.Add(reward);
    }
    return drawn;
}

List<int> GuildLookups::getCurrentGuildBossRewardFromItemIdToBossId(int itemId) {
    List<int> bossIds;
    for (const Shared<DesignGuildBossScheduleData>& schedule : TableOf<DesignGuildBossSchedule>()._rows) {
        if (schedule->_isFinish) continue;
        const Shared<DesignGuildBossRewardData> rewards = GetGuildBossReward(schedule->_guildBossRewardId);
        // Several schedules may use the same boss, so an id already in the list isn't added again.
        if (rewards && rewards->HandsOut(itemId) && !bossIds.Contains(schedule->_bossId))
            bossIds.Add(schedule->_bossId);
    }
    return bossIds;
}

Shared<DesignGuildBossEventData> GuildLookups::GetGuildBossEvent() {
    // The time is read once, so all rows are measured against the same moment.
    const DateTime now = Util::GetCurrentTime();
    return FirstRow(TableOf<DesignGuildBossEvent>()._rows,
                    [&](const DesignGuildBossEventData& event) { return event.Holds(now); });
}

Shared<DesignGuildBossEventData> GuildLookups::GetGuildBossEvent(int idx) {
    const Shared<DesignGuildBossEventData>& event = FindOrNone(TableOf<DesignGuildBossEvent>()._dicGuildBossEvent, idx);
    // A row that exists but isn't running now is treated like a missing one.
    return event && event->Holds(Util::GetCurrentTime()) ? event : nullptr;
}

Shared<DesignGuildBossEventData> GuildLookups::GetGuildBossEventReward(int addMin) {
    const DateTime now = Util::GetCurrentTime();
    return FirstRow(TableOf<DesignGuildBossEvent>()._rows, [&](const DesignGuildBossEventData& event) {
        // The window opens addMin plus 8 minutes after the end and closes 7 days after it. For an
        // event that ended at 12:00 with addMin 2, rewards start at 12:10 and stop at 12:00 on the
        // seventh day. addMin doesn't move the close.
        return event._endTime.AddMinutes(addMin + kBossEventSettleMinutes) <= now &&
               now <= event._endTime.AddDays(kBossEventRewardDays);
    });
}

bool GuildLookups::isGuildBossEvent(DateTime summonTime) {
    // The event must be running now as well as at summonTime. A summon made during an event is no
    // longer counted once that event has ended.
    const Shared<DesignGuildBossEventData> event = GetGuildBossEvent();
    return event && event->Holds(summonTime);
}

Shared<DesignUnionData> GuildLookups::GetDesignUnion(int unionId) { return FindOrNone(GetUnionList(), unionId); }

Shared<DesignUnionData> GuildLookups::GetDesignUnion(UnionCondition unionCondition, int needConditionTarget) {
    return FirstRow(TableOf<DesignUnion>()._rows, [&](const DesignUnionData& row) {
        // The target must be equal, not merely reached, so a value between two rows finds nothing.
        return row._needCondition == unionCondition && row._needConditionTarget == needConditionTarget;
    });
}

const OrderedMap<int, Shared<DesignUnionData>>& GuildLookups::GetUnionList() {
    return TableOf<DesignUnion>()._dicDesignUnion;
}

Shared<DesignUnionLevelData> GuildLookups::GetDesignUnionLevel(int unionId) {
    return FindOrNone(TableOf<DesignUnionLevel>()._dicDesignUnionLevel, unionId);
}

Shared<DesignRaidData> GuildLookups::GetDesignRaid(int id) {
    return FindOrNone(TableOf<DesignRaid>()._dicDesignRaid, id);
}

List<Shared<DesignRaidRewardData>> GuildLookups::GetDesignRaidReward(bool IsKilled, int rank) {
    return RowsWhere(TableOf<DesignRaidReward>()._rows, [&](const DesignRaidRewardData& row) {
        // Rows of the kill type need both the rank and the kill. Rows of any further type are left
        // out here and can be had through GetDesignRaidRewardList.
        return row.HoldsRank(rank) && (row._type == DesignRaidRewardData::kAlways ||
                                       (row._type == DesignRaidRewardData::kWhenKilled && IsKilled));
    });
}

List<Shared<DesignRaidRewardData>> GuildLookups::GetDesignRaidRewardList(int type) {
    return RowsWhere(TableOf<DesignRaidReward>()._rows,
                     [&](const DesignRaidRewardData& row) { return row._type == type; });
}
