#pragma once

#include "foundation/util.h"
#include "model/item.h"
#include "state/records/server_time.h"
#include "state/records/www_param.h"

class Monster;
struct DesignItemTypeData;
struct DesignRaidData;
struct RaidGuild;
struct RaidUser;
struct RaidUserReward;
struct GetRaidBossRankingParamOutputData;
struct GetRaidBossGuildRankingParamOutputData;

// The records' lookups into the player's raids (the schedule, weapon, part, reward and ranks that belong with one, and
// what asks them) are the client's own: they are defined beside its raid cache, which the stand-in does not have.

/// The raid records' times travel as text; an empty field is no time.
inline DateTime RaidTimeOf(const std::string& text) { return text.empty() ? DateTime() : ParseServerTime(text); }

/// One raid of a group of guilds. The server moves `_bossState`; the rest of the boss's state is read from its hit
/// points, its killer and the times.
struct RaidSchedule : Record {
    enum class eBossState { None, Explore, Battle, Dead, Fled, Size };

    eBossState GetBossState() const;
    bool IsBattle() const { return GetBossState() == eBossState::Battle; }
    bool IsScheduleEnd() const;
    bool IsActive() const { return _idx >= 1 && _bossState != eBossState::None && _bossState < eBossState::Size; }
    bool IsSpawnBossCondition() const;
    /// Not capped at 1; 0 without a maximum.
    double GetSpawnPointRatio() const;
    /// Whether the ranking is settled: five minutes after the kill or the end.
    bool _isRankProcess() const {
        const auto isLongPast = [](DateTime time) {
            return time > DateTime(2000, 1, 1) && (Util::GetCurrentTime() - time).TotalMinutes() > 5.0;
        };
        return isLongPast(_killedTime()) || isLongPast(_endTime());
    }
    Shared<RaidUserReward> GetRaidUserReward() const;
    /// A reward waits to be collected.
    bool IsUserReward() const;
    List<Shared<GetRaidBossRankingParamOutputData>> GetRaidRank() const;
    Shared<GetRaidBossRankingParamOutputData> GetRaidMyRank() const;
    const List<GetRaidBossGuildRankingParamOutputData>& GetRaidGuildPointRank(int rankType) const;

    DateTime _startTime() const { return RaidTimeOf(_strStartTime); }
    DateTime _endTime() const { return RaidTimeOf(_strEndTime); }
    DateTime _killedTime() const { return RaidTimeOf(_strKilledTime); }
    DateTime _forcedSpawnTime() const { return RaidTimeOf(_strForcedSpawnTime); }

    int _idx = 0;
    std::string _strStartTime;
    std::string _strEndTime;
    int _groupId = 0;
    int _subGroupCount = 0;
    eBossState _bossState = eBossState::None;
    std::string _strKilledTime;
    int _killedGuildId = 0;
    std::string _killedGuildName;
    std::int64_t _curSpawnPoint = 0;
    std::int64_t _maxSpawnPoint = 0;
    std::int64_t _curHp = 0;
    std::int64_t _maxHp = 0;
    std::string _strForcedSpawnTime;
    int _configBossCondition = 0;
    RECORD(Record, _idx, _strStartTime, _strEndTime, _groupId, _subGroupCount, _bossState, _strKilledTime,
           _killedGuildId, _killedGuildName, _curSpawnPoint, _maxSpawnPoint, _curHp, _maxHp, _strForcedSpawnTime,
           _configBossCondition)
};

/// One of a guild's siege weapons in one raid.
struct RaidGuild : Record {
    enum class eGuildState { None, Construct, Battle, Size };

    /// The materials of one construction, sent in groups.
    struct ConsumeData : Record {
        List<Shared<Item>> _listData;
        RECORD(Record, _listData)
    };

    Shared<DesignRaidData> GetDesignRaid() const;
    Shared<DesignItemTypeData> GetMaterialFilterType() const;
    Shared<RaidSchedule> GetRaidSchedule() const;
    Shared<RaidUser> GetRaidUser() const;
    eGuildState GetRaidState() const;
    /// The points that have grown by themselves since the schedule began or the last construction was completed.
    std::int64_t GetIncreaseConstructPoint(const RaidSchedule& schedule) const;
    std::int64_t GetCurrenctConstructPoint(const RaidSchedule& schedule) const;
    /// A percentage, which can pass 100; 0 for a weapon without a maximum, which is never complete.
    double GetCurConstructPointRatio(const RaidSchedule& schedule, std::int64_t addedPoints = 0) const;
    /// The tries used in the current round, and the most there may be; true while some are left.
    bool IsValidBattleCount(int& tries, int& most) const;
    int GetGivePoint(int grade) const;
    /// Sums the materials' points, one entry at a time; false at the first that is not of the needed kind.
    bool GetConstructGivePoint(const List<ConsumeData>& groups, std::int64_t& points, int& count) const;
    static std::int64_t GetConstructMultiplePoint(const Monster& monster);
    static double GetConstructMultiplePointRatio(const Monster& monster);
    /// The monster's strength times the materials' points, rounded up; false for a wrong kind or too many.
    bool GetConstructPoint(const Monster& monster, const List<ConsumeData>& groups, std::int64_t& points) const;
    bool GetConstructPoint(std::int64_t multiplePoint, const List<ConsumeData>& groups, std::int64_t& points) const;
    static int GetConstrcutCriticalRatio(int rank);
    static int GetConstrcutCriticalEnemySkillId();

    DateTime _completedConstructTime() const { return RaidTimeOf(_strCompletedConstructTime); }
    DateTime _battleRoundTime() const { return RaidTimeOf(_strBattleRoundTime); }

    int _guildId = 0;
    std::string _guildName;
    int _raidScheduleIdx = 0;
    int _raidGroupId = 0;
    int _raidSubGroupId = 0;
    int _battleRound = 0;
    eGuildState _guildState = eGuildState::None;
    std::string _strCompletedConstructTime;
    std::string _strBattleRoundTime;
    std::int64_t _curConstructPoint = 0;
    std::int64_t _maxConstructPoint = 0;
    int _maxBattleCount = 0;
    int _buffSkillId = 0;
    int _enemyBuffSkillId = 0;
    std::int64_t _accumBattlePoint = 0;
    RECORD(Record, _guildId, _guildName, _raidScheduleIdx, _raidGroupId, _raidSubGroupId, _battleRound, _guildState,
           _strCompletedConstructTime, _strBattleRoundTime, _curConstructPoint, _maxConstructPoint, _maxBattleCount,
           _buffSkillId, _enemyBuffSkillId, _accumBattlePoint)
};

/// The player's part in one siege weapon.
struct RaidUser : Record {
    Shared<DesignRaidData> GetDesignRaid() const;
    DateTime NextConstructTime() const;
    /// Whole seconds until the player may build again, at least 0.
    int ElapseNextConstructSeconds() const;
    bool IsConstructTime() const { return ElapseNextConstructSeconds() < 1; }
    Shared<RaidGuild> GetRaidGuild() const;
    Shared<RaidUserReward> GetRaidUserReward() const;
    List<Shared<Item>> GetConstructReward(std::int64_t points, bool IsDisabledList) const;
    /// The tiers that a contribution reaches; with `IsDisabledList` every tier, an unreached one carrying its points
    /// in `_magicClientId`.
    static List<Shared<Item>> GetConstructReward(const DesignRaidData* row, std::int64_t points, bool IsDisabledList);

    DateTime _lastConstructTime() const { return RaidTimeOf(_strLastConstructTime); }

    int _userId = 0;
    std::string _userName;
    int _raidScheduleIdx = 0;
    int _raidGroupId = 0;
    int _raidSubGroupId = 0;
    int _battleRound = 0;
    int _battleCount = 0;
    std::int64_t _accumBattlePoint = 0;
    std::int64_t _accumConstructPoint = 0;
    std::string _strLastConstructTime;
    RECORD(Record, _userId, _userName, _raidScheduleIdx, _raidGroupId, _raidSubGroupId, _battleRound, _battleCount,
           _accumBattlePoint, _accumConstructPoint, _strLastConstructTime)
};

/// The player's rank reward of one raid; `_isProcess` once it has been collected.
struct RaidUserReward : Record {
    int _userId = 0;
    int _raidScheduleIdx = 0;
    int _guildId = 0;
    bool _isProcess = false;
    RECORD(Record, _userId, _raidScheduleIdx, _guildId, _isProcess)
};

/// A guild's place in the ranking of one raid.
struct GetRaidBossRankingParamOutputData : Record {
    int _rank = 0;
    int _guildId = 0;
    std::string _guildName;
    std::int64_t _battlePoint = 0;
    RECORD(Record, _rank, _guildId, _guildName, _battlePoint)
};

/// A member's place inside his guild, by battle or by construct points.
struct GetRaidBossGuildRankingParamOutputData : Record {
    enum class eType { battlePoint, constructPoint, size };

    int _rank = 0;
    int _guildId = 0;
    int _userId = 0;
    std::string _userName;
    std::int64_t _point = 0;
    int _titleId = 0;
    RECORD(Record, _rank, _guildId, _userId, _userName, _point, _titleId)
};

struct GetRaidScheduleParamInput : WWWParamInput {
    int _raidScheduleIdx = 0;
    int _guildId = 0;
    RECORD(WWWParamInput, _raidScheduleIdx, _guildId)
};

struct GetRaidScheduleParamOutput : WWWParamOutput {
    RaidSchedule _data;
    RaidSchedule _prevData;
    RaidUserReward _prevRewardData;
    List<RaidGuild> _guildList;
    List<RaidUser> _userList;
    RECORD(WWWParamOutput, _data, _prevData, _prevRewardData, _guildList, _userList)
};

/// Names one siege weapon of a guild.
struct RaidSubGroupParamInput : WWWParamInput {
    int _raidScheduleIdx = 0;
    int _raidGroupId = 0;
    int _raidSubGroupId = 0;
    int _guildId = 0;
    RECORD(WWWParamInput, _raidScheduleIdx, _raidGroupId, _raidSubGroupId, _guildId)
};

struct CompleteConstructParamInput : RaidSubGroupParamInput {};

struct CompleteConstructParamOutput : WWWParamOutput {
    RaidSchedule _raidSchedule;
    RaidGuild _raidGuild;
    RECORD(WWWParamOutput, _raidSchedule, _raidGuild)
};

struct ConsumeConstructParamInput : RaidSubGroupParamInput {
    std::int64_t _addConstructPoint = 0;
    std::int64_t _monsterIdx = 0;
    List<RaidGuild::ConsumeData> _SellDataList;
    RECORD(RaidSubGroupParamInput, _addConstructPoint, _monsterIdx, _SellDataList)
};

struct ConsumeConstructParamOuput : WWWParamOutput {
    std::int64_t _addConstructPoint = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _listData;
    RaidSchedule _raidSchedule;
    RaidGuild _raidGuild;
    RaidUser _raidUser;
    RECORD(WWWParamOutput, _addConstructPoint, _gold, _cash, _eventCash, _listData, _raidSchedule, _raidGuild,
           _raidUser)
};

struct GetRaidUserRewardParamInput : WWWParamInput {
    int _raidScheduleIdx = 0;
    RECORD(WWWParamInput, _raidScheduleIdx)
};

struct GetRaidUserRewardParamOutput : WWWParamOutput {
    GetRaidBossRankingParamOutputData _guildRank;
    RaidUserReward _data;
    bool _isKilled = false;
    RECORD(WWWParamOutput, _guildRank, _data, _isKilled)
};

struct GetRaidBossRankingParamInput : WWWParamInput {
    int _raidScheduleIdx = 0;
    int _guildId = 0;
    bool _isPrevSchedule = false;
    bool _isBattlePopup = false;
    RECORD(WWWParamInput, _raidScheduleIdx, _guildId, _isPrevSchedule, _isBattlePopup)
};

struct GetRaidBossRankingParamOutput : WWWParamOutput {
    List<GetRaidBossRankingParamOutputData> _ranking;
    RECORD(WWWParamOutput, _ranking)
};

struct GetRaidBossGuildRankingParamInput : WWWParamInput {
    GetRaidBossGuildRankingParamOutputData::eType _rankType =
        GetRaidBossGuildRankingParamOutputData::eType::battlePoint;
    int _raidScheduleIdx = 0;
    int _guildId = 0;
    RECORD(WWWParamInput, _rankType, _raidScheduleIdx, _guildId)
};

struct GetRaidBossGuildRankingParamOutput : WWWParamOutput {
    List<GetRaidBossGuildRankingParamOutputData> _ranking;
    RECORD(WWWParamOutput, _ranking)
};

struct GetRaidGuildParamInput : WWWParamInput {
    int _guildId = 0;
    int _raidScheduleIdx = 0;
    int _raidSubGroupId = 0;
    RECORD(WWWParamInput, _guildId, _raidScheduleIdx, _raidSubGroupId)
};

struct GetRaidGuildParamOutput : WWWParamOutput {
    List<RaidGuild> _guildList;
    List<RaidUser> _userList;
    RECORD(WWWParamOutput, _guildList, _userList)
};

struct GetRaidUserParamInput : WWWParamInput {
    int _raidScheduleIdx = 0;
    int _raidGroupId = 0;
    int _raidSubGroupId = 0;
    RECORD(WWWParamInput, _raidScheduleIdx, _raidGroupId, _raidSubGroupId)
};

struct GetRaidUserParamOutput : WWWParamOutput {
    RaidUser _data;
    RECORD(WWWParamOutput, _data)
};
