#pragma once

#include "design/table.h"

/// The ways in which a title is earned.
enum class TitleType {
    None,
    Base,
    Mission,
    Union,
    Collection,
    Dungeon_Occupy,
    Character_Hornor_Up,
    Character_Grade_Up = 8,
    Special_Boss_Clear,
    Monster_Catch,
    Item_Enchant,
    Item_Magic,
};

/// A title, earned when the progress of its type and condition reaches `_getValue`.
struct DesignTitleData {
    using eType = TitleType;

    int _id = 0;
    int _name = 0;
    int _order = 0;
    eType _getType{};
    int _condition = 0;
    int _getValue = 0;
    int _desc = 0;
    int _rewardItemType = 0;
    int _rewardItemValue = 0;
};

class DesignTitle : public Table<DesignTitleData> {
public:
    Index<> _dicDesignTitle;
    Groups<TitleType> _dicDesignTitleList;
    /// By reward item, then title.
    Nested<> _titleFromItemId;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
