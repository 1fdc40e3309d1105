/*
 * Works out the current state of a raid boss, a guild's siege weapon and a player's part from
 * stored fields, design rows and the clock. RaidSchedule derives the boss's state, RaidGuild turns
 * a monster and materials into construct points and adds growth over time, and RaidUser handles
 * the waiting time and the reward tiers. Nothing here changes the records: results are recomputed
 * on each call, so two calls can differ as time passes. Design rows may be absent, and the methods
 * then fall back to null, zero, false or an empty list.
 */
#include "protocol/raid/raid_records.h"

#include "design/core/items/design_item.h"
#include "design/feature/guild/design_raid.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "state/records/server_time.h"

namespace {

// A kill time counts only when later than this, so the default DateTime that RaidTimeOf gives for
// empty text is not taken for a kill.
const DateTime kNoTimeBefore(2000, 1, 1);

}  // namespace

// The stored state decides only between exploring and the rest; None is reported as Explore. Death
// is tested before the end time, so a boss killed in time still reads Dead after the raid has
// ended instead of Fled.
RaidSchedule::eBossState RaidSchedule::GetBossState() const {
    if (_bossState == eBossState::None || _bossState == eBossState::Explore) return eBossState::Explore;
    if (_curHp <= 0 || _killedGuildId >= 1 || _killedTime() > kNoTimeBefore) return eBossState::Dead;
    return _endTime() < Util::GetCurrentTime() ? eBossState::Fled : eBossState::Battle;
}

bool RaidSchedule::IsScheduleEnd() const {
    const eBossState state = GetBossState();
    return state == eBossState::Dead || state == eBossState::Fled;
}

bool RaidSchedule::IsSpawnBossCondition() const {
    // Reads the stored state, so None does not pass here although GetBossState reports it as
    // Explore.
    return _bossState == eBossState::Explore && _maxSpawnPoint >= 1 && _curSpawnPoint >= _maxSpawnPoint &&
           _forcedSpawnTime() < Util::GetCurrentTime();
}

double RaidSchedule::GetSpawnPointRatio() const {
    return _maxSpawnPoint < 1 ? 0 : static_cast<double>(_curSpawnPoint) / static_cast<double>(_maxSpawnPoint);
}

Shared<DesignRaidData> RaidGuild::GetDesignRaid() const { return Tables().GetDesignRaid(_raidSubGroupId); }

Shared<DesignItemTypeData> RaidGuild::GetMaterialFilterType() const {
    const auto row = GetDesignRaid();
    // Type 1 with _needType is the same pair that GetConstructGivePoint demands of each material,
    // so the filter and the check must change together.
    return row ? Tables().GetDesignItemType(1, row->_needType) : nullptr;
}

// A stored Battle holds only until the round time passes; after that, or without a design row, the
// weapon reads as Construct.
RaidGuild::eGuildState RaidGuild::GetRaidState() const {
    const bool isFighting =
        GetDesignRaid() && _guildState == eGuildState::Battle && _battleRoundTime() > Util::GetCurrentTime();
    return isFighting ? eGuildState::Battle : eGuildState::Construct;
}

std::int64_t RaidGuild::GetIncreaseConstructPoint(const RaidSchedule& schedule) const {
    const auto design = GetDesignRaid();
    if (!design) return 0;
    // Growth counts from the later of the two times, so time before the last completion is not
    // counted twice. With an _autoIncrease of 2, 90 seconds give 180 points; a start still in the
    // future gives 0.
    const DateTime start = std::max(schedule._startTime(), _completedConstructTime());
    return std::max<std::int64_t>(ToInt64((Util::GetCurrentTime() - start).TotalSeconds() * design->_autoIncrease), 0);
}

std::int64_t RaidGuild::GetCurrenctConstructPoint(const RaidSchedule& schedule) const {
    return _curConstructPoint + GetIncreaseConstructPoint(schedule);
}

double RaidGuild::GetCurConstructPointRatio(const RaidSchedule& schedule, std::int64_t addedPoints) const {
    const std::int64_t points = addedPoints + GetIncreaseConstructPoint(schedule) + _curConstructPoint;
    return static_cast<double>(points) / static_cast<double>(_maxConstructPoint) * 100;
}

int RaidGuild::GetGivePoint(int grade) const {
    const auto row = GetDesignRaid();
    if (grade <= 0 || !row) return 0;
    // Grades start at 1 and the list at 0, so grade 3 reads entry 2; a grade beyond the list earns
    // 0.
    return grade <= row->_givePointList.Count() ? row->_givePointList[grade - 1] : 0;
}

// On false, points and count keep the sums reached so far, so use them only after true. Each entry
// adds one to count whatever the item's own _count; no entries at all gives true with zeros.
bool RaidGuild::GetConstructGivePoint(const List<ConsumeData>& groups, std::int64_t& points, int& count) const {
    points = 0;
    count = 0;
    const auto row = GetDesignRaid();
    for (const ConsumeData& group : groups) {
        for (const Shared<Item>& item : group._listData) {
            const auto design = Tables().GetDesignItem(item->_designId);
            if (!row || !design || design->_type != 1 || design->_detailType != row->_needType) return false;
            points += std::max(0, GetGivePoint(design->_grade));
            ++count;
        }
    }
    return true;
}

std::int64_t RaidGuild::GetConstructMultiplePoint(const Monster& monster) {
    return monster.getHp(false, false) + monster.getAttack(false, false) + monster.getDefense(false, false);
}

double RaidGuild::GetConstructMultiplePointRatio(const Monster& monster) {
    return static_cast<double>(GetConstructMultiplePoint(monster)) / 10000.0;
}

bool RaidGuild::GetConstructPoint(const Monster& monster, const List<ConsumeData>& groups, std::int64_t& points) const {
    return GetConstructPoint(GetConstructMultiplePoint(monster), groups, points);
}

bool RaidGuild::GetConstructPoint(std::int64_t multiplePoint, const List<ConsumeData>& groups,
                                  std::int64_t& points) const {
    points = 0;
    std::int64_t givePoints = 0;
    int count = 0;
    if (!GetConstructGivePoint(groups, givePoints, count)) return false;
    if (count > TableManager::GameConfigInt("raidConstructMaxItem")) return false;
    // A strength of 10000 is a factor of 1. Strength 15000 with 7 material points gives 1.5 * 7 =
    // 10.5, rounded up to 11. Any false return above leaves points at 0.
    points = ToInt64(std::ceil(static_cast<double>(multiplePoint) / 10000.0 * static_cast<double>(givePoints)));
    return true;
}

int RaidGuild::GetConstrcutCriticalRatio(int rank) {
    const int cap = TableManager::GameConfigInt("raidWeaponCritRateBase");
    const int divisor = TableManager::GameConfigInt("raidWeaponCritRateRankValue");
    GetConstrcutCriticalEnemySkillId();
    // A configured divisor of 0 gives a ratio of 0 instead of a division by zero. With divisor 100
    // and cap 20, rank 5000 gives 50, which is cut to 20.
    const int ratio = divisor == 0 ? 0 : Divide(rank, divisor);
    return std::max(0, std::min(cap, ratio));
}

int RaidGuild::GetConstrcutCriticalEnemySkillId() { return TableManager::GameConfigInt("raidWeaponCritSkillId"); }

Shared<DesignRaidData> RaidUser::GetDesignRaid() const { return Tables().GetDesignRaid(_raidSubGroupId); }

DateTime RaidUser::NextConstructTime() const {
    const auto row = GetDesignRaid();
    // Without a design row there is no waiting time, and the player may build again at once.
    return _lastConstructTime().AddSeconds(row ? row->_constructCoolTime : 0);
}

int RaidUser::ElapseNextConstructSeconds() const {
    return std::max(0, ToInt32((NextConstructTime() - Util::GetCurrentTime()).TotalSeconds()));
}

List<Shared<Item>> RaidUser::GetConstructReward(std::int64_t points, bool IsDisabledList) const {
    // The temporary Shared lives until the call returns, so the raw pointer stays valid
    // throughout.
    return GetConstructReward(GetDesignRaid().Get(), points, IsDisabledList);
}

List<Shared<Item>> RaidUser::GetConstructReward(const DesignRaidData* row, std::int64_t points, bool IsDisabledList) {
    List<Shared<Item>> rewards;
    if (!row || points <= 0) return rewards;
    // The three lists run in parallel; stopping at the shortest keeps every index valid.
    const int tiers = std::min({row->_constructRewardPointList.Count(), row->_constructRewardTypeList.Count(),
                                row->_constructRewardValueList.Count()});
    for (int i = 0; i < tiers; ++i) {
        const int needed = row->_constructRewardPointList[i];
        // Skips and does not stop, so the tiers need not be sorted. With tiers at 100 and 500, 300
        // points return the first; IsDisabledList adds the second, marked with 500.
        if (points < needed && !IsDisabledList) continue;
        auto item = MakeShared<Item>();
        item->_designId = row->_constructRewardTypeList[i];
        item->_count = row->_constructRewardValueList[i];
        if (points < needed) item->_magicClientId = needed;
        rewards.Add(item);
    }
    return rewards;
}
