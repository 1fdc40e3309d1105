/*
 * Carries the messages that list, lock, sell and upgrade monsters, and the popular and perfect
 * lists. Requests name a held monster by its 64-bit index. The lock request builds on the record
 * shared with heroes, hence the include of `roster_records.h`.
 */
#pragma once

#include "model/item.h"
#include "protocol/heroes/roster_records.h"
#include "state/records/monster_record.h"

struct GetMonsterParamOutput : WWWParamOutput {
    List<GetMonsterPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct GetPopularMonsterParamOutput : WWWParamOutput {
    List<int> _listData;
    int _woy = 0;  // The week that the list is for.
    RECORD(WWWParamOutput, _listData, _woy)
};

struct GetCatchMonsterPerfectParamOutput : WWWParamOutput {
    List<int> _perfectList;
    RECORD(WWWParamOutput, _perfectList)
};

struct LockMonsterParamInput : LockParamInput {};

struct SellMonsterParamInput : WWWParamInput {
    // Monster indexes, under another name than the `_idxList` of a hero sale, so code shared by
    // both sales cannot rely on the field name.
    List<std::int64_t> _listData;
    RECORD(WWWParamInput, _listData)
};
struct SellMonsterParamOutput : WWWParamOutput {
    List<std::int64_t> _listData;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _listData, _itemList)
};

struct EnchantMonsterParamInput : WWWParamInput {
    std::int64_t _baseIdx = 0;
    std::int64_t _materialIdx = 0;
    RECORD(WWWParamInput, _baseIdx, _materialIdx)
};
struct EnchantMonsterAllParamInput : WWWParamInput {
    std::int64_t _baseIdx = 0;
    List<std::int64_t> _materialIdxList;
    RECORD(WWWParamInput, _baseIdx, _materialIdxList)
};
struct EnchantMonsterParamOutput : WWWParamOutput {
    std::int64_t _gold = 0;
    // Bare amounts with no id beside them, so only the position tells one from another.
    List<std::int64_t> _currency;
    RECORD(WWWParamOutput, _gold, _currency)
};

struct EnchantMonsterSkillParamInput : WWWParamInput {
    std::int64_t _index = 0;
    int _skillSlot = 0;
    int _skillLevel = 0;
    int _useSkillTicketId = 0;  // 0: the ordinary cost.
    RECORD(WWWParamInput, _index, _skillSlot, _skillLevel, _useSkillTicketId)
};
struct EnchantMonsterSkillParamOutput : WWWParamOutput {
    // The fields added here name neither the monster nor the slot; the caller needs `_index` and
    // `_skillSlot` from its request to place the skill.
    int _skillId = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _skillId, _itemList)
};
