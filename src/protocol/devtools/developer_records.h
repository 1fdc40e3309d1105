#pragma once

#include "model/item.h"
#include "protocol/battle_pass/battle_pass_records.h"
#include "state/records/character_record.h"
#include "state/records/monster_record.h"
#include "state/records/new_essence.h"
#include "state/records/other_world.h"
#include "state/records/union_data.h"
#include "state/records/world.h"
#include "state/records/www_param.h"

// The developers' requests. They change the account in one step, and only a server in developer mode answers them.
// Requests of one shape share the record of their answer, but each goes by a record of its own name, as the connect
// configuration routes a request by it: where the shape has keys, an empty record on the base that holds them. The
// keys are what the server reads.

// Missions, stories and tutorials.

struct MissionResetParamInput : WWWParamInput {
    bool _isTestComplete = false;
    /// A mission group, or -1 for every mission.
    int _missionID = 0;
    bool _isNoReward = false;
    RECORD(WWWParamInput, _isTestComplete, _missionID, _isNoReward)
};
struct MissionResetParamOutput : WWWParamOutput {
    bool _isTestComplete = false;
    int _missionID = 0;
    RECORD(WWWParamOutput, _isTestComplete, _missionID)
};

struct ScenarioResetParamInput : WWWParamInput {
    int _group = 0;
    RECORD(WWWParamInput, _group)
};
struct ScenarioResetParamOutput : WWWParamOutput {
    int _group = 0;
    RECORD(WWWParamOutput, _group)
};

// Heroes and monsters. An answer holds the whole roster.

/// A hero or monster as the developer types it: a design (for a request of every design, any positive number), its
/// grade, level and enchantment, and its five skill levels.
struct TestUnitParamInput : WWWParamInput {
    int _designCharacterId = 0;
    int _grade = 0;
    int _level = 0;
    std::uint8_t _enchant = 0;
    std::uint8_t _skill1 = 0;
    std::uint8_t _skill2 = 0;
    std::uint8_t _skill3 = 0;
    std::uint8_t _skill4 = 0;
    std::uint8_t _skill5 = 0;
    RECORD(WWWParamInput, _designCharacterId, _grade, _level, _enchant, _skill1, _skill2, _skill3, _skill4, _skill5)
};
/// A hero of every design at once, with one honour for all six titles.
struct TestCharParamInput : TestUnitParamInput {
    std::uint8_t _honor = 0;
    int _attachSkillId = 0;
    std::uint8_t _attachSkillLevel = 0;
    RECORD(TestUnitParamInput, _honor, _attachSkillId, _attachSkillLevel)
};
struct TestAddCharacterParamInput : TestUnitParamInput {
    std::uint8_t _honorVestiture0 = 0;
    std::uint8_t _honorVestiture1 = 0;
    std::uint8_t _honorVestiture2 = 0;
    std::uint8_t _honorVestiture3 = 0;
    std::uint8_t _honorVestiture4 = 0;
    std::uint8_t _honorVestiture5 = 0;
    std::uint8_t _count = 0;
    int _attachSkillId = 0;
    std::uint8_t _attachSkillLevel = 0;
    RECORD(TestUnitParamInput, _honorVestiture0, _honorVestiture1, _honorVestiture2, _honorVestiture3, _honorVestiture4,
           _honorVestiture5, _count, _attachSkillId, _attachSkillLevel)
};
struct TestCharParamOutput : WWWParamOutput {
    List<GetCharacterPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

/// A monster of every design at once.
struct TestMonParamInput : TestUnitParamInput {};
struct TestAddMonsterParamInput : TestUnitParamInput {
    std::uint8_t _count = 0;
    RECORD(TestUnitParamInput, _count)
};
struct TestMonParamOutput : WWWParamOutput {
    List<GetMonsterPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

// Items and currencies.

struct TestAddItemParamInput : WWWParamInput {
    int _designItemId = 0;
    std::int64_t _count = 0;
    int _enchant = 0;
    int _magic = 0;
    RECORD(WWWParamInput, _designItemId, _count, _enchant, _magic)
};
/// The new totals of what was given.
struct TestAddItemParamOutput : WWWParamOutput {
    List<Shared<Item>> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct TestGoldCashParamOutput : WWWParamOutput {
    std::int64_t _gold = 0;
    int _eventCash = 0;
    List<std::int64_t> _currency;
    RECORD(WWWParamOutput, _gold, _eventCash, _currency)
};

struct TestHonorChangeParamInput : WWWParamInput {
    int _honorPoint = 0;
    RECORD(WWWParamInput, _honorPoint)
};
struct TestHonorChangeParamOutput : WWWParamOutput {
    int _honorPoint = 0;
    int _maxHonorPoint = 0;
    int _industryPoint = 0;
    int _maxIndustryPoint = 0;
    RECORD(WWWParamOutput, _honorPoint, _maxHonorPoint, _industryPoint, _maxIndustryPoint)
};

struct TestAddStorageParamInput : WWWParamInput {
    int _itemId = 0;
    int _itemCount = 0;
    /// 0: the mail never expires.
    int _remainHour = 0;
    int _mailBoxId = 0;
    RECORD(WWWParamInput, _itemId, _itemCount, _remainHour, _mailBoxId)
};

struct TestApYesterdayParamInput : WWWParamInput {
    int _itemId = 0;
    int _hour = 0;
    RECORD(WWWParamInput, _itemId, _hour)
};

struct TestBattlePassPointParamInput : WWWParamInput {
    int _point = 0;
    int _bonusPoint = 0;
    bool _isAdd = false;
    RECORD(WWWParamInput, _point, _bonusPoint, _isAdd)
};
struct TestBattlePassPointParamOutput : WWWParamOutput {
    BattlePassData _battlePassData;
    RECORD(WWWParamOutput, _battlePassData)
};

// Areas, dungeons, essences and the other world.

/// Every area, as `content/world/getWorld/` answers it.
struct TestWorldParamOutput : WWWParamOutput {
    List<GetWorldPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct TestCloseWorldParamInput : WWWParamInput {
    int _worldId = 0;
    RECORD(WWWParamInput, _worldId)
};
struct TestCloseWorldParamOutput : WWWParamOutput {
    int _worldId = 0;
    /// The dungeon that the area held, or 0.
    std::int64_t _dungeonIdx = 0;
    RECORD(WWWParamOutput, _worldId, _dungeonIdx)
};

struct TestAddDungeonParamInput : WWWParamInput {
    int _worldId = 0;
    int _dungeonId = 0;
    RECORD(WWWParamInput, _worldId, _dungeonId)
};
struct TestAddDungeonParamOutput : WWWParamOutput {
    GetWorldPramOutPutData _data;
    RECORD(WWWParamOutput, _data)
};

/// A companions' sanctum placed in an area, or the invitation to one.
struct TestAddEventEssenceParamInput : WWWParamInput {
    int _worldId = 0;
    int _eventEssenceId = 0;
    RECORD(WWWParamInput, _worldId, _eventEssenceId)
};
struct TestAddEventEssenceInviteParamInput : TestAddEventEssenceParamInput {};
struct TestAddEventEssenceParamOutput : WWWParamOutput {
    GetWorldPramOutPutData _world;
    Shared<NewEssenceData> _data = MakeShared<NewEssenceData>();
    RECORD(WWWParamOutput, _world, _data)
};

struct TestAttachSanctumParamInput : WWWParamInput {
    std::string _userkey;
    int _worldId = 0;
    RECORD(WWWParamInput, _userkey, _worldId)
};
struct TestAttachSanctumParamOutput : WWWParamOutput {
    List<Shared<NewEssenceData>> _newEssenceDataList;
    RECORD(WWWParamOutput, _newEssenceDataList)
};

struct TestTileParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    RECORD(WWWParamInput, _worldId, _cityId)
};
struct TestTileParamOutput : WWWParamOutput {
    List<TilePramOutPutData> _list;
    List<GuardpostPramOutPutData> _guardpostList;
    RECORD(WWWParamOutput, _list, _guardpostList)
};

/// One area's stability, and what its suppressor holds.
struct TestSuppressorData : Record {
    int _worldId = 0;
    int _stabilityLevel = 0;
    int _stabilityPoint = 0;
    int _setMaterial = 0;
    RECORD(Record, _worldId, _stabilityLevel, _stabilityPoint, _setMaterial)
};
struct TestSuppressorParamInput : WWWParamInput {
    int _worldId = 0;
    int _stabilityLevel = 0;
    int _stabilityPoint = 0;
    int _setMaterial = 0;
    RECORD(WWWParamInput, _worldId, _stabilityLevel, _stabilityPoint, _setMaterial)
};
struct TestSuppressorParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _stabilityLevel = 0;
    int _stabilityPoint = 0;
    int _setMaterial = 0;
    RECORD(WWWParamOutput, _worldId, _stabilityLevel, _stabilityPoint, _setMaterial)
};
struct TestSuppressorGroupParamInput : WWWParamInput {
    int _groupId = 0;
    int _stabilityLevel = 0;
    int _stabilityPoint = 0;
    int _setMaterial = 0;
    RECORD(WWWParamInput, _groupId, _stabilityLevel, _stabilityPoint, _setMaterial)
};
/// The rows of every area that changed.
struct TestSuppressorListParamOutput : WWWParamOutput {
    List<TestSuppressorData> _datas;
    RECORD(WWWParamOutput, _datas)
};

// Modes.

struct TestResetDimensionCubeParamOutput : WWWParamOutput {
    int _dimensionCubeAP = 0;
    RECORD(WWWParamOutput, _dimensionCubeAP)
};

/// `_isClear` clears the stages up to `_stage`; otherwise `_stage` is reset, or every stage when it is 0.
struct ResetFragmentParamInput : WWWParamInput {
    bool _isClear = false;
    int _fragmentEventID = 0;
    std::int16_t _stage = 0;
    RECORD(WWWParamInput, _isClear, _fragmentEventID, _stage)
};
struct ResetLibraryParamInput : WWWParamInput {
    bool _isClear = false;
    int _libraryID = 0;
    std::int16_t _stage = 0;
    RECORD(WWWParamInput, _isClear, _libraryID, _stage)
};

struct TestDimensionSeasonParamInput : WWWParamInput {
    int _dimensionId = 0;
    std::uint8_t _level = 0;
    std::int16_t _floor = 0;
    RECORD(WWWParamInput, _dimensionId, _level, _floor)
};

/// `_isReset` resets the road (the group when the road is 0); otherwise the road is cleared up to the stage level.
struct TestMultiWorldParamInput : WWWParamInput {
    bool _isReset = false;
    int _groupId = 0;
    int _roadId = 0;
    int _stageLevel = 0;
    RECORD(WWWParamInput, _isReset, _groupId, _roadId, _stageLevel)
};

struct TestTurnParamInput : WWWParamInput {
    int _turn = 0;
    RECORD(WWWParamInput, _turn)
};

struct TestPopularMonsterParamInput : WWWParamInput {
    int _id1 = 0;
    int _id2 = 0;
    int _id3 = 0;
    int _id4 = 0;
    int _id5 = 0;
    int _id6 = 0;
    int _id7 = 0;
    int _id8 = 0;
    int _id9 = 0;
    int _id10 = 0;
    RECORD(WWWParamInput, _id1, _id2, _id3, _id4, _id5, _id6, _id7, _id8, _id9, _id10)
};

// Guilds, unions, raids and friends.

struct TestUnionParamInput : WWWParamInput {
    /// An industry; 0 for every one.
    int _targetId = 0;
    /// -1 leaves the value as it is.
    std::int64_t _curValue = 0;
    bool _isReset = false;
    RECORD(WWWParamInput, _targetId, _curValue, _isReset)
};
struct TestUnionParamOutput : WWWParamOutput {
    List<Shared<UnionDataParam>> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct TestGuildMedalParamInput : WWWParamInput {
    int _medal = 0;
    RECORD(WWWParamInput, _medal)
};
/// The guild hall's level or points.
struct TestGuildValueParamInput : WWWParamInput {
    int _value = 0;
    RECORD(WWWParamInput, _value)
};
struct TestGuildAgitLevelParamInput : TestGuildValueParamInput {};
struct TestGuildAgitPointParamInput : TestGuildValueParamInput {};
/// A number typed for the guild's attendance or boss, or the arena's points.
struct TestNumberParamInput : WWWParamInput {
    int _input = 0;
    RECORD(WWWParamInput, _input)
};
struct TestGuildAttendCountParamInput : TestNumberParamInput {};
struct TestGuildBossLevelParamInput : TestNumberParamInput {};
struct TestPvpPointParamInput : TestNumberParamInput {};

/// Nothing of its own, by the name that the server gives it.
struct TestAddFriend20Req : WWWParamInput {};

/// A raid of the guild, by schedule, group and sub-group.
struct TestRaidParamInput : WWWParamInput {
    int _raidScheduleIdx = 0;
    int _raidGroupId = 0;
    int _raidSubGroupId = 0;
    int _guildId = 0;
    RECORD(WWWParamInput, _raidScheduleIdx, _raidGroupId, _raidSubGroupId, _guildId)
};
struct TestRaidApResetParamInput : TestRaidParamInput {};
struct TestRaidPointParamInput : TestRaidParamInput {};
struct TestRaidUserRemainSpawnClearParamInput : TestRaidParamInput {};
/// False when no raid runs that the request could change.
struct TestRaidParamOutput : WWWParamOutput {
    bool _IsActive = false;
    RECORD(WWWParamOutput, _IsActive)
};

struct TestUpdateLastLogoutTimeParamInput : WWWParamInput {
    int _otherUserId = 0;
    /// Moves the player's last logout by so many days, either way.
    int _distDays = 0;
    RECORD(WWWParamInput, _otherUserId, _distDays)
};
