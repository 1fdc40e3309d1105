#pragma once

#include "design/table.h"

/// The cost of a hero's enchant level, and the whole bonus of that level.
struct DesignCharacterEnchantData {
    int _characterId = 0;
    /// The enchant level.
    std::uint8_t _grade = 0;
    int _needCharacterGrade = 0;
    int _plusHp = 0;
    int _plusAttack = 0;
    int _plusAttack_m = 0;
    int _plusDefense = 0;
    int _plusMobility = 0;
    int _plusLucky = 0;
    int _plusSearch = 0;
    int _plusProduce = 0;
    int _plusExcavate = 0;
    int _plusTransport = 0;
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
