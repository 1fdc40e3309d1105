#pragma once

#include "protocol/raid/raid_records.h"

/// What the server has said of the guild's raids, by schedule. Only replies write here; records that name no
/// schedule, guild or player are passed over.
class RaidManager {
public:
    using RankType = GetRaidBossGuildRankingParamOutputData::eType;

    static RaidManager& Instance() { return Service<RaidManager>(); }

    void Init() { *this = {}; }
    void SetRaidSchedule(const RaidSchedule& schedule);
    void SetRaidGuild(const RaidGuild& weapon);
    /// A record of an earlier battle round than the held one is passed over.
    void SetRaidUser(const RaidUser& part);
    void SetRaidUserReward(const RaidUserReward& reward);
    void SetRaidRank(int idx, const GetRaidBossRankingParamOutputData& row);
    /// Replaces the schedule's whole guild ranking.
    void SetRaidRank(int idx, const List<GetRaidBossRankingParamOutputData>& rows);
    /// Replaces one member ranking of the guild, kept in the order of places.
    void SetRaidGuildPointRank(RankType type, int idx, int guildId,
                               const List<GetRaidBossGuildRankingParamOutputData>& rows);

    /// The newest schedule, or the one `prevCount` before it.
    Shared<RaidSchedule> GetCurRaidSchedule(int prevCount = 0) const;
    Shared<RaidSchedule> GetPrevRaidSchedule() const { return GetCurRaidSchedule(1); }
    Shared<RaidSchedule> GetRaidSchedule(int idx) const { return _dicRaidSchedule.Get(idx); }
    List<Shared<RaidGuild>> GetRaidGuild(int idx) const;
    Shared<RaidGuild> GetRaidGuild(int idx, int subGroupId) const;
    List<Shared<RaidUser>> GetRaidUser(int idx) const;
    Shared<RaidUser> GetRaidUser(int idx, int subGroupId) const;
    Shared<RaidUserReward> GetRaidUserReward(int idx) const { return _dicRaidUserReward.Get(idx); }
    /// Empty when the schedule has no ranking yet; else its rows by place.
    List<Shared<GetRaidBossRankingParamOutputData>> GetRaidRank(int idx) const;
    Shared<GetRaidBossRankingParamOutputData> GetRaidRank(int idx, int guildId) const;
    bool HasRaidRank(int idx) const { return _dicRaidRank.Find(idx) != nullptr; }
    const List<GetRaidBossGuildRankingParamOutputData>& GetRaidGuildPointRank(RankType type, int idx,
                                                                              int guildId) const;

    /// Whether a weapon is ready while none is in battle.
    bool IsCompleteSubGroup(int idx) const;
    bool IsRemainBattleCount(int idx) const;

private:
    template <class T>
    using BySubGroup = OrderedMap<int, Shared<T>>;
    using MemberRanks = OrderedMap<int, OrderedMap<int, List<GetRaidBossGuildRankingParamOutputData>>>;

    OrderedMap<int, Shared<RaidSchedule>> _dicRaidSchedule;
    OrderedMap<int, BySubGroup<RaidGuild>> _dicRaidGuild;
    OrderedMap<int, BySubGroup<RaidUser>> _dicRaidUser;
    OrderedMap<int, Shared<RaidUserReward>> _dicRaidUserReward;
    OrderedMap<int, OrderedMap<int, Shared<GetRaidBossRankingParamOutputData>>> _dicRaidRank;
    OrderedMap<int, MemberRanks> _dicRaidGuildBattleRank;
};
