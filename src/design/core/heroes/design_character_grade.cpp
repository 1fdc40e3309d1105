/*
 * Loads the limits, art and label colours of the hero grades and indexes them by grade. While
 * indexing it also tracks the highest grade. Colours stay as text in the row and are parsed each
 * time a getter is called.
 */
#include "design/core/heroes/design_character_grade.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignCharacterGrade);

void DesignCharacterGrade::ReadRow(const RowReader& node, Data& row) {
    row._grade = node.Int("grade");
    row._name = node.TextId("name");
    row._maxLevel = node.Int("maxLevel");
    row._itemSlot = node.Int("itemSlot");
    row._skillSlot = node.Int("skillSlot");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._levelLabel = node.Text("levelLabel");
    row._nameLabel = node.Text("nameLabel");
    // The three background columns must hold text that ParseRgb accepts, while the label columns
    // beside them are kept as markup and are not parsed here.
    row._battleStatBackgroundColor = node.Text("battleStatBackgroundColor");
    row._battleStatStatLabel = node.Text("battleStatStatLabel");
    row._battleStatStaticLabel = node.Text("battleStatStaticLabel");
    row._exploreStatBackgroundColor = node.Text("exploreStatBackgroundColor");
    row._exploreStatStatLabel = node.Text("exploreStatStatLabel");
    row._exploreStatStaticLabel = node.Text("exploreStatStaticLabel");
    row._manageStatBackgroundColor = node.Text("manageStatBackgroundColor");
    row._manageStatStatLabel = node.Text("manageStatStatLabel");
    row._manageStatStaticLabel = node.Text("manageStatStaticLabel");
    // Item types and amounts arrive as two separate lists. They are read as plain integers, not as
    // item references, since 0 has a special meaning here.
    row._extraEnchantItemType = node.GetSplitList<int>("extraEnchantItemType");
    row._extraEnchantItemValue = node.GetSplitList<int>("extraEnchantItemValue");
}

void DesignCharacterGrade::IndexRow(const Row& row) {
    _dicDesignCharacterGrade.Add(row->_grade, row);
    // Taking the maximum makes the result independent of row order: grades 3, 9, 5 leave 9.
    _lastCharacterGrade = std::max(_lastCharacterGrade, row->_grade);
}

Color DesignCharacterGradeData::getBattleBackgroundColor() const { return ParseRgb(_battleStatBackgroundColor); }

Color DesignCharacterGradeData::getExploreBackgroundColor() const { return ParseRgb(_exploreStatBackgroundColor); }

Color DesignCharacterGradeData::getManageBackgroundColor() const { return ParseRgb(_manageStatBackgroundColor); }
