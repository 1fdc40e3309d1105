#pragma once

#include "design/core/battle/design_skill_function.h"
#include "design/table.h"

/// An item at one enchant level. Its functions and skills take the place of the item's own.
struct DesignItemEnchantData {
    /// Whether the player must also give up an item of their choice.
    enum class ENCHANT_TYPE { SameItem, None };

    int _itemId = 0;
    std::uint8_t _enchantLevel = 0;
    bool _previewCheck = false;
    /// The chance of reaching this level, in ten-thousandths.
    std::int16_t _successRate = 0;
    SkillFunctions _functionList;
    OrderedMap<int, int> _needItemList;
    ENCHANT_TYPE _enchantType{};
    List<int> _skillList;
};

class DesignItemEnchant : public Table<DesignItemEnchantData> {
public:
    bool PossibleItemEnchant(int itemId) const { return _maxItemEnchantLevel.Contains(itemId); }

    /// By item, then level.
    Nested<int, std::uint8_t> _dicDesignItemEnchant;
    OrderedMap<int, std::uint8_t> _maxItemEnchantLevel;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
