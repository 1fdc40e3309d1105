#pragma once

#include "design/table.h"

/// The cost and the bonus of a monster's enchant level.
struct DesignMonsterEnchantData {
    int _monsterId = 0;
    std::uint8_t _grade = 0;
    int _plusHp = 0;
    int _plusAttack = 0;
    int _plusAttack_m = 0;
    int _plusDefense = 0;
    List<int> _needItemTypeList;
    List<int> _needItemValueList;
};

class DesignMonsterEnchant : public Table<DesignMonsterEnchantData> {
public:
    /// By monster, then enchant level.
    Nested<int, std::uint8_t> _dicDesignMonsterEnchant;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
