/*
 * Keeps the raid records from the server in maps keyed by raid index, then by sub group or guild;
 * member ranks are keyed by rank type first. Setters for single records drop those without a valid
 * key, so endpoints can pass on empty ones unchecked. Lookups give null or an empty list for a
 * raid that is not held. The last two methods combine weapons, schedules and the player's parts
 * into yes or no answers.
 */
#include "features/raid/raid_manager.h"

namespace {

bool IsFighting(const Shared<RaidGuild>& weapon) { return weapon->GetRaidState() == RaidGuild::eGuildState::Battle; }

// GetRaidGuildPointRank returns a reference, so the empty case needs a list that outlives the
// call.
const List<GetRaidBossGuildRankingParamOutputData> kNoMembers;

}  // namespace

void RaidManager::SetRaidSchedule(const RaidSchedule& schedule) {
    // Stores a new copy each time, so a pointer taken earlier keeps the old values; fetch it again
    // after an update.
    if (schedule._idx > 0) _dicRaidSchedule.Set(schedule._idx, MakeShared<RaidSchedule>(schedule));
}

void RaidManager::SetRaidGuild(const RaidGuild& weapon) {
    if (weapon._raidScheduleIdx < 1 || weapon._guildId < 1) return;
    // The guild id is checked but is not part of the key: within a raid there is one weapon for
    // each sub group.
    _dicRaidGuild.GetOrAdd(weapon._raidScheduleIdx).Set(weapon._raidSubGroupId, MakeShared<RaidGuild>(weapon));
}

void RaidManager::SetRaidUser(const RaidUser& part) {
    if (part._raidScheduleIdx < 1 || part._userId < 1) return;
    Shared<RaidUser>& held = _dicRaidUser.GetOrAdd(part._raidScheduleIdx).GetOrAdd(part._raidSubGroupId);
    // An older round never replaces a newer one: with round 3 held, a part of round 2 is dropped.
    // An equal round does replace it, so that a new battle count gets through.
    if (!held || held->_battleRound <= part._battleRound) held = MakeShared<RaidUser>(part);
}

void RaidManager::SetRaidUserReward(const RaidUserReward& reward) {
    if (reward._raidScheduleIdx > 0)
        _dicRaidUserReward.Set(reward._raidScheduleIdx, MakeShared<RaidUserReward>(reward));
}

void RaidManager::SetRaidRank(int idx, const GetRaidBossRankingParamOutputData& row) {
    // A guild without a place is not kept, so looking it up later gives null.
    if (row._rank < 1 || row._guildId < 1) return;
    _dicRaidRank.GetOrAdd(idx).Set(row._guildId, MakeShared<GetRaidBossRankingParamOutputData>(row));
}

void RaidManager::SetRaidRank(int idx, const List<GetRaidBossRankingParamOutputData>& rows) {
    // Cleared first, so guilds missing from the new list do not linger. The overload for a single
    // row does not clear.
    if (auto* held = _dicRaidRank.Find(idx)) held->Clear();
    for (const GetRaidBossRankingParamOutputData& row : rows) SetRaidRank(idx, row);
}

void RaidManager::SetRaidGuildPointRank(RankType type, int idx, int guildId,
                                        const List<GetRaidBossGuildRankingParamOutputData>& rows) {
    List<GetRaidBossGuildRankingParamOutputData>& held =
        _dicRaidGuildBattleRank.GetOrAdd(ToInt(type)).GetOrAdd(idx).GetOrAdd(guildId);
    held = rows;
    // Sorted once here, so that the screens read it as it stands.
    held.SortBy([](const auto& row) { return row._rank; });
}

Shared<RaidSchedule> RaidManager::GetCurRaidSchedule(int prevCount) const {
    List<Shared<RaidSchedule>> schedules = _dicRaidSchedule.Values();
    // Newest first by index: with 7, 9 and 8 held, a count of 0 gives 9 and 1 gives 8.
    schedules.SortByDescending([](const auto& schedule) { return schedule->_idx; });
    return prevCount < 0 ? nullptr : schedules.Get(prevCount);
}

List<Shared<RaidGuild>> RaidManager::GetRaidGuild(int idx) const {
    const auto* weapons = _dicRaidGuild.Find(idx);
    return weapons ? weapons->Values() : List<Shared<RaidGuild>>{};
}

Shared<RaidGuild> RaidManager::GetRaidGuild(int idx, int subGroupId) const {
    const auto* weapons = _dicRaidGuild.Find(idx);
    return weapons ? weapons->Get(subGroupId) : nullptr;
}

List<Shared<RaidUser>> RaidManager::GetRaidUser(int idx) const {
    const auto* parts = _dicRaidUser.Find(idx);
    return parts ? parts->Values() : List<Shared<RaidUser>>{};
}

Shared<RaidUser> RaidManager::GetRaidUser(int idx, int subGroupId) const {
    const auto* parts = _dicRaidUser.Find(idx);
    return parts ? parts->Get(subGroupId) : nullptr;
}

List<Shared<GetRaidBossRankingParamOutputData>> RaidManager::GetRaidRank(int idx) const {
    const auto* rows = _dicRaidRank.Find(idx);
    if (!rows) return {};
    List<Shared<GetRaidBossRankingParamOutputData>> sorted = rows->Values();
    // The map is keyed by guild, so the order by rank is made anew on a copy at each call.
    sorted.SortBy([](const auto& row) { return row->_rank; });
    return sorted;
}

Shared<GetRaidBossRankingParamOutputData> RaidManager::GetRaidRank(int idx, int guildId) const {
    const auto* rows = _dicRaidRank.Find(idx);
    return rows ? rows->Get(guildId) : nullptr;
}

const List<GetRaidBossGuildRankingParamOutputData>& RaidManager::GetRaidGuildPointRank(RankType type, int idx,
                                                                                       int guildId) const {
    const MemberRanks* bySchedule = _dicRaidGuildBattleRank.Find(ToInt(type));
    const auto* byGuild = bySchedule ? bySchedule->Find(idx) : nullptr;
    const auto* rows = byGuild ? byGuild->Find(guildId) : nullptr;
    // The reference points at the held list, which the next SetRaidGuildPointRank for the same
    // keys overwrites.
    return rows ? *rows : kNoMembers;
}

bool RaidManager::IsCompleteSubGroup(int idx) const {
    const auto weapons = GetRaidGuild(idx);
    // A single weapon in battle is enough for false, even if another one is full.
    if (weapons.empty() || weapons.Any(IsFighting)) return false;
    return weapons.Any([&](const auto& weapon) {
        const auto schedule = weapon->GetRaidSchedule();
        // One full weapon suffices, not all of them; a weapon whose schedule is not held does not
        // count.
        return schedule && weapon->GetCurConstructPointRatio(*schedule) >= 100;
    });
}

bool RaidManager::IsRemainBattleCount(int idx) const {
    return GetRaidGuild(idx).Any([&](const auto& weapon) {
        const auto part = GetRaidUser(idx, weapon->_raidSubGroupId);
        // Battles count only for the weapon's present round. With a maximum of 3 and one battle
        // fought in this round 2 are left; if that battle belongs to an earlier round, all 3 are.
        const int fought = part && part->_battleRound == weapon->_battleRound ? part->_battleCount : 0;
        return IsFighting(weapon) && weapon->_maxBattleCount - fought > 0;
    });
}
