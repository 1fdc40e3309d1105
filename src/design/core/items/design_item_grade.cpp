/*
 * Loads one row per item grade, with its texts, its two sets of image names and its fuel value,
 * and indexes it by the grade number itself. That number is what `Get` expects, so an item's grade
 * can be looked up without a separate row id.
 */
#include "design/core/items/design_item_grade.h"

REGISTER_TABLE(DesignItemGrade);

void DesignItemGrade::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("itemGrade");
    row._name = node.TextId("name");
    row._nameLabel = node.Text("nameLabel");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._gradeImageFolder = node.Text("gradeImageFolder");
    row._gradeImageAtlas = node.Text("gradeImageAtlas");
    row._gradeImage = node.Text("gradeImage");
    row._materialExchange = node.Long("materialExchange");
}

void DesignItemGrade::IndexRow(const Row& row) { _dicDesignItemGrade.Add(row->_index, row); }
