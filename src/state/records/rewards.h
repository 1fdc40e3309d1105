#pragma once

#include "model/item.h"
#include "platform/runtime/runtime.h"

class Monster;

/// One reward line of an expedition.
struct ExpeditionReward : Record {
    int _itemId = 0;
    int _itemCount = 0;
    RECORD(Record, _itemId, _itemCount)
};

/// One reward line of a fortress battle.
struct FortressReward : Record {
    int _itemId = 0;
    int _itemCount = 0;
    RECORD(Record, _itemId, _itemCount)
};

/// A monster caught or won in battle.
struct BattleOpenRegionMonsterPramOutPutData : Record {
    Shared<Monster> ToMonster() const;

    std::int64_t _idx = 0;
    int _monsterId = 0;
    int _conditionId = 0;
    std::uint8_t _enchantLevel = 0;
    DateTime _firstmetTime;
    double _firstmetTimeDouble = 0;
    std::uint8_t _skill1EnchantLevel = 0;
    std::uint8_t _skill2EnchantLevel = 0;
    std::uint8_t _skill3EnchantLevel = 0;
    std::uint8_t _skill4EnchantLevel = 0;
    std::uint8_t _skill5EnchantLevel = 0;
    RECORD(Record, _idx, _monsterId, _conditionId, _enchantLevel, _firstmetTimeDouble, _skill1EnchantLevel,
           _skill2EnchantLevel, _skill3EnchantLevel, _skill4EnchantLevel, _skill5EnchantLevel)
};

/// The skill book that a greeting or a catch earned or missed.
struct PresentBook : Record {
    Shared<Item> _rewardItem;
    bool _isResult = false;
    RECORD(Record, _rewardItem, _isResult)
};

/// A hero drawn or recruited.
struct GachaCharacterParamOutputData : Record {
    std::int64_t _idx = 0;
    int _characterId = 0;
    int _grade = 0;
    int _level = 0;
    std::uint8_t _enchantLevel = 0;
    std::uint8_t _skill1EnchantLevel = 0;
    std::uint8_t _skill2EnchantLevel = 0;
    std::uint8_t _skill3EnchantLevel = 0;
    std::uint8_t _skill4EnchantLevel = 0;
    std::uint8_t _skill5EnchantLevel = 0;
    bool _isNew = false;
    int _chanceUpState = 0;
    RECORD(Record, _idx, _characterId, _grade, _level, _enchantLevel, _skill1EnchantLevel, _skill2EnchantLevel,
           _skill3EnchantLevel, _skill4EnchantLevel, _skill5EnchantLevel, _isNew, _chanceUpState)
};

/// An item received or sent to the mailbox.
struct GachaItemParamOutputData : Record {
    std::int64_t _idx = 0;
    int _itemId = 0;
    std::int64_t _itemCount = 0;
    int _chanceUpState = 0;
    RECORD(Record, _idx, _itemId, _itemCount, _chanceUpState)
};

/// One line of a report of found or collected items.
struct ItemReportTownPramOutPutData : Record {
    bool _isRumor = false;
    int _designId = 0;
    std::int64_t _count = 0;
    RECORD(Record, _isRumor, _designId, _count)
};

/// A monster drawn or received.
struct GachaMonsterParamOutputData : Record {
    std::int64_t _idx = 0;
    int _monsterId = 0;
    int _grade = 0;
    int _level = 0;
    int _conditionId = 0;
    std::uint8_t _enchantLevel = 0;
    std::string _strFirstMetTime;
    std::uint8_t _skill1EnchantLevel = 0;
    std::uint8_t _skill2EnchantLevel = 0;
    std::uint8_t _skill3EnchantLevel = 0;
    std::uint8_t _skill4EnchantLevel = 0;
    std::uint8_t _skill5EnchantLevel = 0;
    RECORD(Record, _idx, _monsterId, _grade, _level, _conditionId, _enchantLevel, _strFirstMetTime, _skill1EnchantLevel,
           _skill2EnchantLevel, _skill3EnchantLevel, _skill4EnchantLevel, _skill5EnchantLevel)
};
