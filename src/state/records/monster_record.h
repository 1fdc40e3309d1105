#pragma once

#include "platform/runtime/runtime.h"

class Monster;

/// One captured monster as the server sends it.
struct GetMonsterPramOutPutData : Record {
    /// Without the lock, which only the player's own roster takes.
    Shared<Monster> ToMonster() const;

    std::int64_t _idx = 0;
    int _monsterId = 0;
    int _conditionId = 0;
    int _enchantLevel = 0;
    DateTime _firstmetTime;
    double _firstmetTimeDouble = 0;
    std::uint8_t _skill1EnchantLevel = 0;
    std::uint8_t _skill2EnchantLevel = 0;
    std::uint8_t _skill3EnchantLevel = 0;
    std::uint8_t _skill4EnchantLevel = 0;
    std::uint8_t _skill5EnchantLevel = 0;
    int _specialSkillId = 0;
    std::uint8_t _specialSkillLevel = 0;
    bool _isLock = false;
    RECORD(Record, _idx, _monsterId, _conditionId, _enchantLevel, _firstmetTime, _firstmetTimeDouble,
           _skill1EnchantLevel, _skill2EnchantLevel, _skill3EnchantLevel, _skill4EnchantLevel, _skill5EnchantLevel,
           _specialSkillId, _specialSkillLevel, _isLock)
};
