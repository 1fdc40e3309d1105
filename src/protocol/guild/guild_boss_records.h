/*
 * Plain data for the guild boss: row types derived from Record, and the request and reply types
 * that carry them singly, in a List or beside other fields. A schedule number and a cycle number
 * run through the boss record, the battle rows and the ranking request, and together they tell
 * which run of the boss is meant. Each struct lists its fields again in its RECORD line, in the
 * order of declaration, so a field that is added, renamed or removed has to be changed in both
 * places. Everything starts at zero or empty.
 */
#pragma once

#include "model/item.h"
#include "state/records/www_param.h"

/// The guild's last boss: its level, its medals and the three members who hurt it most.
struct GetGuildNewBossRecordPramOutPutData : Record {
    int _guildId = 0;
    /// Below 1 while the guild has no record.
    int _schedule = 0;
    int _cycle = 0;
    double _timeDouble = 0;
    int _bossId = 0;
    int _lv = 0;
    int _medal = 0;
    // The three places are flat pairs of name and damage, not a list. A place that nobody filled
    // keeps an empty name and 0.
    std::string _rank1Name;
    int _rank1Atk = 0;
    std::string _rank2Name;
    int _rank2Atk = 0;
    std::string _rank3Name;
    int _rank3Atk = 0;
    RECORD(Record, _guildId, _schedule, _cycle, _timeDouble, _bossId, _lv, _medal, _rank1Name, _rank1Atk, _rank2Name,
           _rank2Atk, _rank3Name, _rank3Atk)
};

/// One of the player's battles against the current boss. A party place holds a hero's design id, a monster's
/// negated, or 0 when empty.
struct GetGuildNewBossBattleRecordPramOutPutData : Record {
    int _userId = 0;
    int _schedule = 0;
    int _cycle = 0;
    int _count = 0;
    double _timeDouble = 0;
    int _guildId = 0;
    // The sign tells what stands here, so test it before looking up a design: 1203 is the hero
    // with design id 1203, -1203 the monster with id 1203, and 0 nobody.
    int _char1 = 0;
    // These totals belong to the place declared just above them, and the same layout repeats for
    // the other four places.
    std::int64_t _char1Atk = 0, _char1Dam = 0, _char1Heal = 0;
    int _char2 = 0;
    std::int64_t _char2Atk = 0, _char2Dam = 0, _char2Heal = 0;
    int _char3 = 0;
    std::int64_t _char3Atk = 0, _char3Dam = 0, _char3Heal = 0;
    int _char4 = 0;
    std::int64_t _char4Atk = 0, _char4Dam = 0, _char4Heal = 0;
    int _char5 = 0;
    std::int64_t _char5Atk = 0, _char5Dam = 0, _char5Heal = 0;
    int _boss = 0;
    int _lv = 0;
    // The boss's own side of the battle, with the same three totals as a party place.
    std::int64_t _bossAtk = 0, _bossDam = 0, _bossHeal = 0;
    int _attackPoint = 0;
    RECORD(Record, _userId, _schedule, _cycle, _count, _timeDouble, _guildId, _char1, _char1Atk, _char1Dam, _char1Heal,
           _char2, _char2Atk, _char2Dam, _char2Heal, _char3, _char3Atk, _char3Dam, _char3Heal, _char4, _char4Atk,
           _char4Dam, _char4Heal, _char5, _char5Atk, _char5Dam, _char5Heal, _boss, _lv, _bossAtk, _bossDam, _bossHeal,
           _attackPoint)
};

/// A member's place by the damage dealt to the current boss.
struct GetGuildNewBossRankingPramOutPutData : Record {
    int _rank = 0;
    int _userId = 0;
    std::string _userName;
    std::int64_t _attack = 0;
    int _titleId = 0;
    RECORD(Record, _rank, _userId, _userName, _attack, _titleId)
};

/// What the player did against a finished boss, which its rewards follow.
struct GetGuildNewBossRewardPramOutPutData : Record {
    int _userId = 0;
    std::string _userName;
    int _schedule = 0;
    int _lv = 0;
    // The 8-bit counts hold 0 to 255; storing 256 would wrap to 0.
    std::uint8_t _battleMemCnt = 0;
    std::uint8_t _memCnt = 0;
    int _rage = 0;
    int _sumRage = 0;
    std::uint8_t _rageMemCnt = 0;
    std::int64_t _attack = 0;
    std::uint8_t _rank = 0;
    int _count = 0;
    RECORD(Record, _userId, _userName, _schedule, _lv, _battleMemCnt, _memCnt, _rage, _sumRage, _rageMemCnt, _attack,
           _rank, _count)
};

struct GuildNewBossReward : Record {
    // Has to be spelled out, because the constructor below suppresses the implicit one and an
    // empty reward could no longer be made.
    GuildNewBossReward() = default;
    GuildNewBossReward(int id, std::int64_t count) : _id(id), _count(count) {}
    int _id = 0;
    std::int64_t _count = 0;
    RECORD(Record, _id, _count)
};

// These two fields have no leading underscore, and RECORD is given the bare names too.
struct GetGuildNewBossRankingParamInput : WWWParamInput {
    int schedule = 0;
    int cycle = 0;
    RECORD(WWWParamInput, schedule, cycle)
};

struct GetGuildNewBossRecordParamOutput : WWWParamOutput {
    // Held by value, so a guild without a record shows as a default record whose `_schedule` is 0,
    // not as a missing one.
    GetGuildNewBossRecordPramOutPutData _data;
    RECORD(WWWParamOutput, _data)
};

struct GetGuildNewBossBattleRecordParamOutput : WWWParamOutput {
    List<GetGuildNewBossBattleRecordPramOutPutData> _list;
    RECORD(WWWParamOutput, _list)
};

struct GetGuildNewBossRankingParamOutput : WWWParamOutput {
    List<GetGuildNewBossRankingPramOutPutData> _ranking;
    RECORD(WWWParamOutput, _ranking)
};

// Four reward lists share one element type and are told apart only by the field that holds them.
// The medals are a plain number outside the lists.
struct GetGuildNewBossRewardParamOutput : WWWParamOutput {
    GetGuildNewBossRewardPramOutPutData _info;
    List<GuildNewBossReward> _lvRewards;
    List<GuildNewBossReward> _battleRewards;
    List<GuildNewBossReward> _rageRewards;
    List<GuildNewBossReward> _rankRewards;
    int _medalReward = 0;
    // Shared pointers, unlike the reward lists above, which hold their entries by value.
    List<Shared<Item>> _itemList;
    int _newBossAP = 0;
    double _newBossAPTimeDouble = 0;
    RECORD(WWWParamOutput, _info, _lvRewards, _battleRewards, _rageRewards, _rankRewards, _medalReward, _itemList,
           _newBossAP, _newBossAPTimeDouble)
};

struct GetGuildEventPointParamInput : WWWParamInput {
    int _guildId = 0;
    int _scheduleId = 0;
    RECORD(WWWParamInput, _guildId, _scheduleId)
};

struct GetGuildEventPointParamOutput : WWWParamOutput {
    /// Below 1 when no event holds the points.
    int _eventIdx = 0;
    // Means something only when `_eventIdx` is 1 or more, so check that first.
    std::int64_t _levelPoint = 0;
    std::int64_t _memberPoint = 0;
    std::int64_t _totalPoint = 0;
    int _lastLevel = 0;
    std::int16_t _battleMemberCount = 0;
    RECORD(WWWParamOutput, _eventIdx, _levelPoint, _memberPoint, _totalPoint, _lastLevel, _battleMemberCount)
};
