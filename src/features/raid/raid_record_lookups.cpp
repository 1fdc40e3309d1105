/*
 * Lets raid records reach one another: each accessor takes the ids its record holds and asks the
 * shared RaidManager, adding the player's guild id from GameData where that guild's own standing
 * is wanted. Nothing is kept here, so an answer follows what the manager holds at that moment.
 * Where an accessor tests ids, one below 1 yields null without a lookup.
 */
#include "protocol/raid/raid_records.h"

#include "features/raid/raid_manager.h"
#include "state/game_data.h"

namespace {

RaidManager& Raids() { return RaidManager::Instance(); }

}  // namespace

Shared<RaidUserReward> RaidSchedule::GetRaidUserReward() const {
    return _idx < 1 ? nullptr : Raids().GetRaidUserReward(_idx);
}

bool RaidSchedule::IsUserReward() const {
    const auto reward = GetRaidUserReward();
    // The null test comes first because the last test reads through the pointer.
    return reward && _isRankProcess() && !reward->_isProcess;
}

List<Shared<GetRaidBossRankingParamOutputData>> RaidSchedule::GetRaidRank() const { return Raids().GetRaidRank(_idx); }

Shared<GetRaidBossRankingParamOutputData> RaidSchedule::GetRaidMyRank() const {
    return Raids().GetRaidRank(_idx, GameData::Instance()._guildId);
}

const List<GetRaidBossGuildRankingParamOutputData>& RaidSchedule::GetRaidGuildPointRank(int rankType) const {
    return Raids().GetRaidGuildPointRank(static_cast<RaidManager::RankType>(rankType), _idx,
                                         GameData::Instance()._guildId);
}

Shared<RaidSchedule> RaidGuild::GetRaidSchedule() const {
    return _raidScheduleIdx < 1 ? nullptr : Raids().GetRaidSchedule(_raidScheduleIdx);
}

Shared<RaidUser> RaidGuild::GetRaidUser() const {
    // The group id must be set, yet it takes no part in the lookup.
    if (_raidScheduleIdx < 1 || _raidGroupId < 1 || _raidSubGroupId < 1) return nullptr;
    return Raids().GetRaidUser(_raidScheduleIdx, _raidSubGroupId);
}

// Both outputs are filled whatever is returned. Attempts count only within the guild's round: 3 of
// 5 used in round 2 become 0 once the guild is in round 3.
bool RaidGuild::IsValidBattleCount(int& tries, int& most) const {
    most = _maxBattleCount;
    const auto user = GetRaidUser();
    tries = user && user->_battleRound == _battleRound ? user->_battleCount : 0;
    return most - tries > 0;
}

Shared<RaidGuild> RaidUser::GetRaidGuild() const {
    if (_raidScheduleIdx < 1 || _raidGroupId < 1 || _raidSubGroupId < 1) return nullptr;
    return Raids().GetRaidGuild(_raidScheduleIdx, _raidSubGroupId);
}

Shared<RaidUserReward> RaidUser::GetRaidUserReward() const {
    if (_raidScheduleIdx < 1 || _raidGroupId < 1 || _raidSubGroupId < 1) return nullptr;
    return Raids().GetRaidUserReward(_raidScheduleIdx);
}
