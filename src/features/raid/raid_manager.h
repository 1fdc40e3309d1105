#pragma once

#include "features/raid/raid_records.h"

/// What the server has said of the guild's raids, by schedule. Records that name no schedule are passed over.
class RaidManager {
public:
    static RaidManager& Instance() { return Service<RaidManager>(); }

    void Init() { *this = {}; }
    void SetRaidSchedule(const RaidSchedule& schedule);
    void SetRaidGuild(const RaidGuild& weapon);
    /// A record of an earlier battle round than the held one is passed over.
    void SetRaidUser(const RaidUser& part);
    void SetRaidUserReward(const RaidUserReward& reward);

    /// The newest schedule, or the one `prevCount` before it.
    Shared<RaidSchedule> GetCurRaidSchedule(int prevCount = 0) const;
    Shared<RaidSchedule> GetPrevRaidSchedule() const { return GetCurRaidSchedule(1); }
    Shared<RaidSchedule> GetRaidSchedule(int idx) const { return _dicRaidSchedule.Get(idx); }
    List<Shared<RaidGuild>> GetRaidGuild(int idx) const { return _dicRaidGuild.Get(idx).Values(); }
    Shared<RaidGuild> GetRaidGuild(int idx, int subGroupId) const { return _dicRaidGuild.Get(idx).Get(subGroupId); }
    List<Shared<RaidUser>> GetRaidUser(int idx) const { return _dicRaidUser.Get(idx).Values(); }
    Shared<RaidUser> GetRaidUser(int idx, int subGroupId) const { return _dicRaidUser.Get(idx).Get(subGroupId); }
    Shared<RaidUserReward> GetRaidUserReward(int idx) const { return _dicRaidUserReward.Get(idx); }
    /// The guild's rank in a raid, as the last battle or ranking left it. Empty before either.
    Shared<GetRaidBossRankingParamOutputData> GetRaidMyRank(int idx) const { return _dicRaidMyRank.Get(idx); }
    void SetRaidRank(const GetRaidBossRankingParamOutputData& rank, int idx) {
        _dicRaidMyRank.Set(idx, MakeShared<GetRaidBossRankingParamOutputData>(rank));
    }

    bool IsUserReward(const RaidSchedule& schedule) const;
    /// Whether a weapon is ready while none is in battle.
    bool IsCompleteSubGroup(int idx) const;
    bool IsRemainBattleCount(int idx) const;

private:
    template <class T>
    using BySubGroup = OrderedMap<int, Shared<T>>;

    OrderedMap<int, Shared<RaidSchedule>> _dicRaidSchedule;
    OrderedMap<int, BySubGroup<RaidGuild>> _dicRaidGuild;
    OrderedMap<int, BySubGroup<RaidUser>> _dicRaidUser;
    OrderedMap<int, Shared<RaidUserReward>> _dicRaidUserReward;
    OrderedMap<int, Shared<GetRaidBossRankingParamOutputData>> _dicRaidMyRank;
};
