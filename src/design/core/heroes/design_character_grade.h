#pragma once

#include "design/table.h"
#include "platform/runtime/color.h"

/// The limits and colours of a hero grade. The labels are colour markup.
struct DesignCharacterGradeData {
    int _grade = 0;
    int _name = 0;
    int _maxLevel = 0;
    int _itemSlot = 0;
    int _skillSlot = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _levelLabel;
    std::string _nameLabel;
    std::string _battleStatBackgroundColor;
    std::string _battleStatStatLabel;
    std::string _battleStatStaticLabel;
    std::string _exploreStatBackgroundColor;
    std::string _exploreStatStatLabel;
    std::string _exploreStatStaticLabel;
    std::string _manageStatBackgroundColor;
    std::string _manageStatStatLabel;
    std::string _manageStatStaticLabel;
    /// The cost of a transcendent enchantment; item 0 stands for the material of the hero's job type.
    List<int> _extraEnchantItemType;
    List<int> _extraEnchantItemValue;

    Color getBattleBackgroundColor() const;
    Color getExploreBackgroundColor() const;
    Color getManageBackgroundColor() const;
};

class DesignCharacterGrade : public Table<DesignCharacterGradeData> {
public:
    /// The grade from which a hero is transcended.
    static constexpr int _transcendGrade = 9;

    Index<> _dicDesignCharacterGrade;
    int _lastCharacterGrade = 0;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
