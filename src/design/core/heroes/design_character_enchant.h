#pragma once

#include "design/core/heroes/hero_stat_bonus.h"
#include "design/table.h"

/// The cost of a hero's enchant level, and the whole bonus of that level.
struct DesignCharacterEnchantData : HeroStatBonus {
    int _characterId = 0;
    /// The enchant level.
    std::uint8_t _grade = 0;
    int _needCharacterGrade = 0;
    List<int> _needItemTypeList;
    List<int> _needItemValueList;
};

class DesignCharacterEnchant : public Table<DesignCharacterEnchantData> {
public:
    /// By hero, then enchant level.
    Nested<int, std::uint8_t> _dicDesignCharacterEnchant;
    int _lastGrade = 0;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
