#include "features/raid/raid_manager.h"

namespace {

bool IsFighting(const Shared<RaidGuild>& weapon) { return weapon->GetRaidState() == RaidGuild::eGuildState::Battle; }

}  // namespace

void RaidManager::SetRaidSchedule(const RaidSchedule& schedule) {
    if (schedule._idx > 0) _dicRaidSchedule.Set(schedule._idx, MakeShared<RaidSchedule>(schedule));
}

void RaidManager::SetRaidGuild(const RaidGuild& weapon) {
    if (weapon._raidScheduleIdx < 1 || weapon._guildId < 1) return;
    _dicRaidGuild.GetOrAdd(weapon._raidScheduleIdx).Set(weapon._raidSubGroupId, MakeShared<RaidGuild>(weapon));
}

void RaidManager::SetRaidUser(const RaidUser& part) {
    if (part._raidScheduleIdx < 1 || part._userId < 1) return;
    Shared<RaidUser>& held = _dicRaidUser.GetOrAdd(part._raidScheduleIdx).GetOrAdd(part._raidSubGroupId);
    if (!held || held->_battleRound <= part._battleRound) held = MakeShared<RaidUser>(part);
}

void RaidManager::SetRaidUserReward(const RaidUserReward& reward) {
    if (reward._raidScheduleIdx > 0)
        _dicRaidUserReward.Set(reward._raidScheduleIdx, MakeShared<RaidUserReward>(reward));
}

Shared<RaidSchedule> RaidManager::GetCurRaidSchedule(int prevCount) const {
    List<Shared<RaidSchedule>> schedules = _dicRaidSchedule.Values();
    std::ranges::sort(schedules, std::greater(), [](const auto& schedule) { return schedule->_idx; });
    return schedules.Get(prevCount);
}

bool RaidManager::IsUserReward(const RaidSchedule& schedule) const {
    const auto reward = GetRaidUserReward(schedule._idx);
    return reward && !reward->_isProcess && schedule._isRankProcess();
}

bool RaidManager::IsCompleteSubGroup(int idx) const {
    const auto schedule = GetRaidSchedule(idx);
    const auto weapons = GetRaidGuild(idx);
    if (!schedule || weapons.Any(IsFighting)) return false;
    return weapons.Any([&](const auto& weapon) { return weapon->GetCurConstructPointRatio(*schedule) >= 100; });
}

bool RaidManager::IsRemainBattleCount(int idx) const {
    return GetRaidGuild(idx).Any([&](const auto& weapon) {
        const auto part = GetRaidUser(idx, weapon->_raidSubGroupId);
        const int fought = part && part->_battleRound == weapon->_battleRound ? part->_battleCount : 0;
        return IsFighting(weapon) && fought < weapon->_maxBattleCount;
    });
}
