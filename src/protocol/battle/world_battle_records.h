/*
 * Carries the battles fought on the world map and against bosses: monsters, regions, expeditions,
 * camps, the other world's tiles and fortresses, the new boss and the raid boss. A request adds
 * the target's ids to the battle simulation input; its answer adds to the simulation output the
 * rewards and the refreshed records of what was fought over. Targets are mostly named by a pair, a
 * 64-bit idx and an int id, and an answer may repeat only part of what its request named.
 */
#pragma once

#include "model/item.h"
#include "protocol/raid/raid_records.h"
#include "state/records/battle_simulation.h"
#include "state/records/other_world.h"
#include "state/records/rewards.h"
#include "state/records/world.h"

struct BattleCatchMonsterParamInput : BattleSimulationParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    int _monsterId = 0;
    /* The event pair is separate from `_monsterId`; both of its values start at 0, and the answer
       repeats the pair but not `_monsterId`. */
    std::int64_t _monsterEventIdx = 0;
    int _monsterEventId = 0;
    RECORD(BattleSimulationParamInput, _worldIdx, _worldId, _monsterId, _monsterEventIdx, _monsterEventId)
};

struct BattleCatchMonsterParamOutput : BattleSimulationParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    GetWorldPramOutPutData _data;
    List<Shared<BattleOpenRegionMonsterPramOutPutData>> _listMonData;
    /* Allocated up front, so it is not null even when the battle brings no book; a test for null
       does not tell the two cases apart. */
    Shared<PresentBook> _presentBook = MakeShared<PresentBook>();
    List<Shared<Item>> _itemList;
    bool _isAds = false;
    std::int64_t _monsterEventIdx = 0;
    int _monsterEventId = 0;
    std::int64_t _gold = 0;
    bool _isPerfect = false;
    RECORD(BattleSimulationParamOutput, _worldIdx, _worldId, _data, _listMonData, _presentBook, _itemList, _isAds,
           _monsterEventIdx, _monsterEventId, _gold, _isPerfect)
};

struct BattleOpenRegionParamInput : BattleSimulationParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    RECORD(BattleSimulationParamInput, _worldIdx, _worldId)
};

/* Returns the one world entry without a list of monsters, unlike the answer to catching a monster. */
struct BattleOpenRegionParamOutput : BattleSimulationParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _gold = 0;
    List<Shared<Item>> _itemList;
    GetWorldPramOutPutData _data;
    RECORD(BattleSimulationParamOutput, _worldIdx, _worldId, _gold, _itemList, _data)
};

struct BattleExpeditionParamInput : BattleSimulationParamInput {
    std::int64_t _dungeonIdx = 0;
    int _dungeonId = 0;
    /* The elements have 64 bits, although the name speaks of ids, which are int elsewhere in these
       records. */
    List<std::int64_t> _enemyMonsterIDList;
    RECORD(BattleSimulationParamInput, _dungeonIdx, _dungeonId, _enemyMonsterIDList)
};

struct BattleExpeditionParamOutput : BattleSimulationParamOutput {
    std::int64_t _dungeonIdx = 0;
    List<Shared<Item>> _itemList;
    /* Rewards have a type of their own here, not Item, so they cannot be handled together with
       `_itemList`. */
    List<Shared<ExpeditionReward>> _rewardList;
    bool _isAds = false;
    RECORD(BattleSimulationParamOutput, _dungeonIdx, _itemList, _rewardList, _isAds)
};

/* This pair ends in Req and Ack where the others end in ParamInput and ParamOutput, but it builds
   on the same two bases. */
struct BattleCampBaseReq : BattleSimulationParamInput {
    std::int64_t _campIdx = 0;
    int _campId = 0;
    RECORD(BattleSimulationParamInput, _campIdx, _campId)
};

/* Does not repeat the camp's idx or id; the caller has to remember which camp it attacked. */
struct BattleCampBaseAck : BattleSimulationParamOutput {
    List<Shared<Item>> _rewardList;
    /* A number of its own, not derived from the size of `_rewardList`; nothing here keeps the two
       equal. */
    int _rewardCount = 0;
    List<Shared<Item>> _items;
    RECORD(BattleSimulationParamOutput, _rewardList, _rewardCount, _items)
};

/* Three idx and id pairs narrow the target down from world to city to tile. */
struct BattleOtherOpenRegionParamInput : BattleSimulationParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _cityIdx = 0;
    int _cityId = 0;
    std::int64_t _tileIdx = 0;
    int _tileId = 0;
    RECORD(BattleSimulationParamInput, _worldIdx, _worldId, _cityIdx, _cityId, _tileIdx, _tileId)
};

struct BattleOtherOpenRegionParamOutput : BattleSimulationParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    /* Only the city's id comes back; its idx is found in the request alone. */
    int _cityId = 0;
    std::int64_t _tileIdx = 0;
    int _tileId = 0;
    std::int64_t _gold = 0;
    TilePramOutPutData _tileResultParam;
    List<Shared<WaitBattleTimeData>> _waitBattleTimeList;
    RECORD(BattleSimulationParamOutput, _worldIdx, _worldId, _cityId, _tileIdx, _tileId, _gold, _tileResultParam,
           _waitBattleTimeList)
};

/* The tile request's three pairs with a fourth for the fortress, so one tile's fortress can be
   named exactly. */
struct BattleFortressParamInput : BattleSimulationParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _cityIdx = 0;
    int _cityId = 0;
    std::int64_t _tileIdx = 0;
    int _tileId = 0;
    std::int64_t _fortressIdx = 0;
    int _fortressId = 0;
    /* Written with a small b, and RECORD repeats that spelling; the two must change together. */
    bool _isboss = false;
    RECORD(BattleSimulationParamInput, _worldIdx, _worldId, _cityIdx, _cityId, _tileIdx, _tileId, _fortressIdx,
           _fortressId, _isboss)
};

/* Returns both the fortress and the tile it stands on, since the battle can alter either. As in
   the tile answer, `_cityIdx` is not repeated, and neither is `_isboss`. */
struct BattleFortressParamOutput : BattleSimulationParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _tileIdx = 0;
    int _tileId = 0;
    std::int64_t _fortressIdx = 0;
    int _fortressId = 0;
    std::int64_t _gold = 0;
    List<Shared<Item>> _itemList;
    List<Shared<FortressReward>> _rewardList;
    Shared<FortressData> _fortressData = MakeShared<FortressData>();
    List<Shared<WaitBattleTimeData>> _waitBattleTimeList;
    TilePramOutPutData _tileData;
    List<Shared<BattleOpenRegionMonsterPramOutPutData>> _listMonData;
    RECORD(BattleSimulationParamOutput, _worldIdx, _worldId, _cityId, _tileIdx, _tileId, _fortressIdx, _fortressId,
           _gold, _itemList, _rewardList, _fortressData, _waitBattleTimeList, _tileData, _listMonData)
};

struct BattleNewBossMonsterParamInput : BattleSimulationParamInput {
    /* The same name and width as in the arena's battle request, but declared separately. */
    std::uint8_t _lastPartySlot = 0;
    int _schedule = 0;
    int _cycle = 0;
    int _lv = 0;
    RECORD(BattleSimulationParamInput, _lastPartySlot, _schedule, _cycle, _lv)
};

struct BattleNewBossMonsterParamOutput : BattleSimulationParamOutput {
    int _newBossAP = 0;
    double _newBossAPTimeDouble = 0;
    /* The only one of the request's own fields that the answer also has; schedule and cycle are
       not repeated. */
    int _lv = 0;
    /* 64 bits wide, so it can hold values beyond the range of the int fields around it. */
    std::int64_t _hp = 0;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    RECORD(BattleSimulationParamOutput, _newBossAP, _newBossAPTimeDouble, _lv, _hp, _itemList, _rewardList)
};

struct BattleRaidBossParamInput : BattleSimulationParamInput {
    int _guildId = 0;
    /* An int although it is called an idx, unlike the 64-bit idx fields of the world and tile
       requests. */
    int _raidScheduleIdx = 0;
    int _raidGroupId = 0;
    int _raidSubGroupId = 0;
    int _battleRound = 0;
    RECORD(BattleSimulationParamInput, _guildId, _raidScheduleIdx, _raidGroupId, _raidSubGroupId, _battleRound)
};

/* Returns the schedule, the guild, the user and the guild's ranking row together, so the raid's
   state can be refreshed from this one answer. The first three and the row are held by value and
   thus exist, with default contents, even before they are filled. */
struct BattleRaidBossParamOutput : BattleSimulationParamOutput {
    std::int64_t _getBattlePoint = 0;
    bool _IsLastAttack = false;
    RaidSchedule _raidSchedule;
    RaidGuild _raidGuild;
    RaidUser _raidUser;
    GetRaidBossRankingParamOutputData _guildRank;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    RECORD(BattleSimulationParamOutput, _getBattlePoint, _IsLastAttack, _raidSchedule, _raidGuild, _raidUser,
           _guildRank, _itemList, _rewardList)
};
