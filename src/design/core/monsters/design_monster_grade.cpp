/*
 * Reads the display data of each monster grade and files it by grade number. Colours and labels
 * stay in the row as the text that was read, and the two getters turn the background colours into
 * `Color` values on demand.
 */
#include "design/core/monsters/design_monster_grade.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignMonsterGrade);

void DesignMonsterGrade::ReadRow(const RowReader& node, Data& row) {
    // The key comes from the `grade` column; no separate row id is read.
    row._index = node.Int("grade");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._gradeImageFolder = node.Text("gradeImageFolder");
    row._gradeImageAtlas = node.Text("gradeImageAtlas");
    row._gradeImage = node.Text("gradeImage");
    row._levelLabel = node.Text("levelLabel");
    row._nameLabel = node.Text("nameLabel");
    row._battleStatBackgroundColor = node.Text("battleStatBackgroundColor");
    row._battleStatStatLabel = node.Text("battleStatStatLabel");
    row._battleStatStaticLabel = node.Text("battleStatStaticLabel");
    row._manageStatBackgroundColor = node.Text("manageStatBackgroundColor");
    row._manageStatStatLabel = node.Text("manageStatStatLabel");
    row._manageStatStaticLabel = node.Text("manageStatStaticLabel");
}

void DesignMonsterGrade::IndexRow(const Row& row) { _dicDesignMonsterGrade.Add(row->_index, row); }

// The text is parsed anew on each call and the result is not stored in the row.
Color DesignMonsterGradeData::getBattleBackgroundColor() const { return ParseRgb(_battleStatBackgroundColor); }

Color DesignMonsterGradeData::getManageBackgroundColor() const { return ParseRgb(_manageStatBackgroundColor); }
