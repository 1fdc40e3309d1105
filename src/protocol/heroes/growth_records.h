/*
 * Plain requests and replies for making a hero stronger: levels, grades, enchants, skills and
 * honour. Several requests send the state before the change, and the replies bring the result or
 * the items touched. The hero's index goes by different names from one request to the next, such
 * as `_idx`, `_baseIdx`, `_index` and `_characterIdx`.
 */
#pragma once

#include "model/item.h"
#include "state/records/www_param.h"

struct UpgradeCharacterParamInput : WWWParamInput {
    std::int64_t _idx = 0;
    int _characterId = 0;
    int _level = 0;  // Before the upgrade, as are the grade and the design id.
    int _grade = 0;
    int _upgradeCount = 0;
    RECORD(WWWParamInput, _idx, _characterId, _level, _grade, _upgradeCount)
};
struct UpgradeCharacterParamOutput : WWWParamOutput {
    std::int64_t _idx = 0;
    // Take the design id from here and not from the request, which holds the one before the
    // upgrade.
    int _characterId = 0;
    int _level = 0;
    int _grade = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    RECORD(WWWParamOutput, _idx, _characterId, _level, _grade, _gold, _cash, _eventCash)
};

struct PromotionCharacterParamInput : WWWParamInput {
    std::int64_t _idx = 0;
    int _characterId = 0;
    int _level = 0;
    int _grade = 0;
    // Both ends of the promotion travel: `_grade` is where the hero stands and this is where it is
    // to go.
    int _targetGrade = 0;
    RECORD(WWWParamInput, _idx, _characterId, _level, _grade, _targetGrade)
};
struct PromotionCharacterParamOutput : WWWParamOutput {
    std::int64_t _idx = 0;
    int _characterId = 0;
    int _level = 0;
    int _grade = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _listData;
    RECORD(WWWParamOutput, _idx, _characterId, _level, _grade, _gold, _cash, _eventCash, _listData)
};

struct EnchantCharacterParamInput : WWWParamInput {
    std::int64_t _baseIdx = 0;
    std::int64_t _materialIdx = 0;  // Below 1 when no hero is spent.
    RECORD(WWWParamInput, _baseIdx, _materialIdx)
};
// Only items come back. The new enchant level isn't among them.
struct EnchantCharacterParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _itemList)
};

struct EnchantCharacterSkillParamInput : WWWParamInput {
    std::int64_t _index = 0;
    int _skillSlot = 0;
    // With a stored level of 4 the slot's design level is 5, so 5 is sent, and 5 is also what gets
    // stored afterwards. Sending the stored 4 would be one too low.
    int _skillLevel = 0;        // The design level of the slot now, which is the stored level after the enchant.
    int _useSkillTicketId = 0;  // 0: the ordinary cost.
    RECORD(WWWParamInput, _index, _skillSlot, _skillLevel, _useSkillTicketId)
};
struct EnchantCharacterSkillParamOutput : WWWParamOutput {
    // The reply has no level; the request's `_skillLevel` is the one to store.
    int _skillId = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _skillId, _itemList)
};

struct AttachSpecialSkillParamInput : WWWParamInput {
    std::int64_t _index = 0;
    int _attackSkillIdPrev = 0;
    int _fixSkillId = 0;  // 0: the server draws one.
    RECORD(WWWParamInput, _index, _attackSkillIdPrev, _fixSkillId)
};
struct AttachSpecialSkillParamOutput : WWWParamOutput {
    // Needed even though the request may name a skill: with `_fixSkillId` at 0 the result isn't
    // known until the server has drawn.
    int _attachSkillId = 0;
    int _attachSkillLevel = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _attachSkillId, _attachSkillLevel, _itemList)
};

struct EnchantSpecialSkillParamInput : WWWParamInput {
    std::int64_t _index = 0;
    // Unlike `_skillLevel` in EnchantCharacterSkillParamInput, this isn't one ahead: a stored
    // level of 4 is sent as 4.
    int _attachSkillLevelPrev = 0;  // The stored level now.
    RECORD(WWWParamInput, _index, _attachSkillLevelPrev)
};
struct EnchantSpecialSkillParamOutput : WWWParamOutput {
    int _attachSkillId = 0;
    int _attachSkillLevel = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _attachSkillId, _attachSkillLevel, _itemList)
};

struct HonorVestitureParamInput : WWWParamInput {
    std::int64_t _characterIdx = 0;
    int _world = 0;
    std::uint8_t _beforeLevel = 0;
    std::int64_t _materialCharacterIdx = 0;  // 0 for none, as is the monster.
    std::int64_t _materialMonsterIdx = 0;
    RECORD(WWWParamInput, _characterIdx, _world, _beforeLevel, _materialCharacterIdx, _materialMonsterIdx)
};
struct HonorVestitureParamOutput : WWWParamOutput {
    // The counterpart of the request's `_beforeLevel`, with the same 8-bit range of 0 to 255.
    std::uint8_t _afterLevel = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _afterLevel, _itemList)
};
