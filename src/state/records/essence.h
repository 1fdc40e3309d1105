#pragma once

#include "platform/runtime/runtime.h"

struct DesignEssenceProductionData;
struct DesignItemData;
class Character;

/// The hero who runs an essence, with its fuel and its uncollected yield.
struct EssenceManager : Record {
    std::int64_t _getEssence = 0;
    std::int64_t _setMaterial = 0;
    std::int64_t _mngSlot1 = 0;
    DateTime _lastProduceTime;
    double _lastProduceTimeDouble = 0;
    RECORD(Record, _getEssence, _setMaterial, _mngSlot1, _lastProduceTimeDouble)
};

/// A hero or monster that defends an essence.
struct EssenceDefencer : Record {
    /// Whether a hero's honour titles come with it: the defence's own list shows the party without them.
    enum class Titles { Copied, Left };

    /// The defending hero as a new hero to show or to fight: its design, grade, level and enchantment, marked as
    /// meeting its conditions. Only for a defender with a grade.
    Shared<Character> ToHero(Titles titles) const;

    std::int64_t _defSlot = 0;
    bool _isMon = false;
    bool _isBlind = false;
    int _charId = 0;
    int _charGrade = 0;
    int _charLv = 0;
    std::uint8_t _charEnchantLv = 0;
    std::uint8_t _honorVestiture0 = 0;
    std::uint8_t _honorVestiture1 = 0;
    std::uint8_t _honorVestiture2 = 0;
    std::uint8_t _honorVestiture3 = 0;
    std::uint8_t _honorVestiture4 = 0;
    std::uint8_t _honorVestiture5 = 0;
    RECORD(Record, _defSlot, _isMon, _isBlind, _charId, _charGrade, _charLv, _charEnchantLv, _honorVestiture0,
           _honorVestiture1, _honorVestiture2, _honorVestiture3, _honorVestiture4, _honorVestiture5)
};

/// The player who occupies an essence, and its staff.
struct EssenceOwner : Record {
    static constexpr int kDefencerCount = 5;

    bool IsDefendedBy(std::int64_t idx, bool isMon) const;

    int _userId = 0;
    std::string _userName;
    EssenceManager _manager;
    DateTime _defUpdateTime;
    double _defUpdateTimeDouble = 0;
    int _getDefence = 0;
    int _getOffense = 0;
    int _defSkill = 0;
    std::uint8_t _maxBlind = 0;
    List<EssenceDefencer> _defencer = List<EssenceDefencer>(kDefencerCount);
    RECORD(Record, _userId, _userName, _manager, _defUpdateTimeDouble, _getDefence, _getOffense, _defSkill, _maxBlind,
           _defencer)
};

/// A resource producer on an area of the home world.
struct Essence : Record {
    /// Fills every date, also those of the owner and the manager, from its millisecond twin.
    void ToDateTime();

    Shared<DesignEssenceProductionData> GetDesignEssenceProduction() const;
    Shared<DesignItemData> GetDesignItem() const;
    std::string GetIconPrefabName() const;
    std::string GetPopupIconName() const;
    static std::string GetIconPrefabName(int type);
    static std::string GetPopupIconName(int type);

    std::int64_t _idx = 0;
    int _essenceId = 0;
    int _share = 0;
    int _maxShare = 0;
    int _concurrentShare = 0;
    int _maxConcurrentShare = 0;
    std::int64_t _essence = 0;
    std::int64_t _maxEssence = 0;
    DateTime _limitTime;
    double _limitTimeDouble = 0;
    DateTime _lastUpdateTime;
    double _lastUpdateTimeDouble = 0;
    DateTime _protectionTime;
    double _protectionTimeDouble = 0;
    EssenceOwner _owner;
    RECORD(Record, _idx, _essenceId, _share, _maxShare, _concurrentShare, _maxConcurrentShare, _essence, _maxEssence,
           _limitTimeDouble, _lastUpdateTimeDouble, _protectionTimeDouble, _owner)

private:
    mutable Shared<DesignEssenceProductionData> _design;
    mutable Shared<DesignItemData> _designItem;
};
