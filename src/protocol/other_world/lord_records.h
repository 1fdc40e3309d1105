/*
 * Carries the messages for lord levels and skills, the waits after battle and the registration
 * building. Answers repeat the world and city of the request, and the lord or building index where
 * it had one, so they can be applied without the request at hand. Both lord upgrades share one
 * answer type. Answers about a lord return a `LordData`, while those about a building return
 * separate fields.
 */
#pragma once

#include "model/item.h"
#include "state/records/other_world.h"
#include "state/records/www_param.h"

// The lord, the registration building and the heroes that rest after a lost battle.

struct UpgradeLordLevelParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _lordIdx = 0;
    int _lordId = 0;
    // A lord going from level 4 to 5 sends 4.
    std::int16_t _lordLevel = 0;  // Before the step.
    RECORD(WWWParamInput, _worldId, _cityId, _lordIdx, _lordId, _lordLevel)
};

/// The lord after a change, and what the change cost.
struct LordChangeParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _lordIdx = 0;
    int _lordId = 0;
    List<Shared<Item>> _itemList;
    // Never null at the start: a default `LordData` stands here until it is filled or replaced.
    Shared<LordData> _data = MakeShared<LordData>();
    RECORD(WWWParamOutput, _worldId, _cityId, _lordIdx, _lordId, _itemList, _data)
};
using UpgradeLordLevelParamOutput = LordChangeParamOutput;
using UpgradeLordSkillParamOutput = LordChangeParamOutput;

struct UpgradeLordSkillParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _lordIdx = 0;
    int _lordId = 0;
    // Counted from 1, so a zero-based list needs one less: slot 1 is element 0 and slot 10 is
    // element 9. The default 0 is no valid slot.
    int _skillSlot = 0;   // The skill's position, 1 to 10.
    int _skillLevel = 0;  // The level of its current row.
    RECORD(WWWParamInput, _worldId, _cityId, _lordIdx, _lordId, _skillSlot, _skillLevel)
};

struct ChangeActiveSkillParamInput : WWWParamInput {
    std::int64_t _lordIdx = 0;
    int _lordId = 0;
    int _worldId = 0;
    int _cityId = 0;
    List<int> _skillList;
    RECORD(WWWParamInput, _lordIdx, _lordId, _worldId, _cityId, _skillList)
};

// Unlike `LordChangeParamOutput` it has no item list, and it puts the lord before the world and
// city, so the two are not interchangeable.
struct ChangeActiveSkillParamOutput : WWWParamOutput {
    std::int64_t _lordIdx = 0;
    int _lordId = 0;
    int _worldId = 0;
    int _cityId = 0;
    Shared<LordData> _data = MakeShared<LordData>();
    RECORD(WWWParamOutput, _lordIdx, _lordId, _worldId, _cityId, _data)
};

struct GetWaitBattleTimeParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    RECORD(WWWParamInput, _worldId, _cityId)
};

struct GetWaitBattleTimeParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    List<Shared<WaitBattleTimeData>> _waitBattleTimeList;
    RECORD(WWWParamOutput, _worldId, _cityId, _waitBattleTimeList)
};

struct InitWaitBattleTimeParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _registrationIdx = 0;
    bool _isEventBuff = false;
    RECORD(WWWParamInput, _worldId, _cityId, _registrationIdx, _isEventBuff)
};

struct InitWaitBattleTimeParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _registrationIdx = 0;
    // The waits themselves are not among these fields. A caller that keeps a copy has to update it
    // itself or ask again with `GetWaitBattleTimeParamInput`.
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _worldId, _cityId, _registrationIdx, _itemList)
};

/// A registration building, as both the deploy request and its answer name it.
struct DeployRegistrationParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _registrationIdx = 0;
    int _registrationId = 0;
    // Holds 64-bit numbers and not hero records, so a receiver has to look the heroes up.
    List<std::int64_t> _characterList;
    RECORD(WWWParamInput, _worldId, _cityId, _registrationIdx, _registrationId, _characterList)
};

struct DeployRegistrationParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _registrationIdx = 0;
    int _registrationId = 0;
    List<std::int64_t> _characterList;
    RECORD(WWWParamOutput, _worldId, _cityId, _registrationIdx, _registrationId, _characterList)
};

struct UpgradeRegistrationParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    std::int16_t _level = 0;
    std::int64_t _registrationIdx = 0;
    int _registrationId = 0;
    RECORD(WWWParamInput, _worldId, _cityId, _level, _registrationIdx, _registrationId)
};

struct UpgradeRegistrationParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    // Apart from the world, city and ids, this is the only state of the building in the answer.
    std::int16_t _level = 0;
    std::int64_t _registrationIdx = 0;
    int _registrationId = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _worldId, _cityId, _level, _registrationIdx, _registrationId, _itemList)
};
