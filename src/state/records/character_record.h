/*
 * Holds one hero in the form it is sent, with its worn items and skill levels, and can turn itself
 * into the game's hero model.
 */
#pragma once

#include "model/item.h"

// Declaring the class is enough for a `Shared` return type; the .cpp includes the full model.
class Character;

/// One hero as the server sends it.
struct GetCharacterPramOutPutData : Record {
    /// Without the lock, which only the player's own roster takes.
    Shared<Character> ToCharacter() const;

    std::int64_t _idx = 0;
    // Chooses the design that `ToCharacter` creates the hero from, while `_idx` tells this one
    // hero from others of the same design.
    int _characterId = 0;
    int _grade = 0;
    int _level = 0;
    int _enchantLevel = 0;
    // Slots start with a default `Item` instead of null, so a new record can be read slot by slot.
    Shared<Item> _itemSlot1 = MakeShared<Item>();
    Shared<Item> _itemSlot2 = MakeShared<Item>();
    Shared<Item> _itemSlot3 = MakeShared<Item>();
    Shared<Item> _itemSlot4 = MakeShared<Item>();
    Shared<Item> _itemSlot5 = MakeShared<Item>();
    Shared<Item> _ringSlot1 = MakeShared<Item>();
    Shared<Item> _necklaceSlot1 = MakeShared<Item>();
    Shared<Item> _earringSlot1 = MakeShared<Item>();
    bool _isLock = false;
    std::uint8_t _skill1EnchantLevel = 0;
    std::uint8_t _skill2EnchantLevel = 0;
    std::uint8_t _skill3EnchantLevel = 0;
    std::uint8_t _skill4EnchantLevel = 0;
    std::uint8_t _skill5EnchantLevel = 0;
    // These count from 0, unlike the skills and item slots, which count from 1.
    std::uint8_t _honorVestiture0 = 0;
    std::uint8_t _honorVestiture1 = 0;
    std::uint8_t _honorVestiture2 = 0;
    std::uint8_t _honorVestiture3 = 0;
    std::uint8_t _honorVestiture4 = 0;
    std::uint8_t _honorVestiture5 = 0;
    int _specialSkillId = 0;
    std::uint8_t _specialSkillLevel = 0;
    int _skinId = 0;
    // A new field has to be named here as well, or it is not part of what is sent.
    RECORD(Record, _idx, _characterId, _grade, _level, _enchantLevel, _itemSlot1, _itemSlot2, _itemSlot3, _itemSlot4,
           _itemSlot5, _ringSlot1, _necklaceSlot1, _earringSlot1, _isLock, _skill1EnchantLevel, _skill2EnchantLevel,
           _skill3EnchantLevel, _skill4EnchantLevel, _skill5EnchantLevel, _honorVestiture0, _honorVestiture1,
           _honorVestiture2, _honorVestiture3, _honorVestiture4, _honorVestiture5, _specialSkillId, _specialSkillLevel,
           _skinId)
};
