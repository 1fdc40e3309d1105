/*
 * Loads the album categories and files each under its category type, which serves as the key.
 */
#include "design/core/collections/design_album_category.h"

REGISTER_TABLE(DesignAlbumCategory);

void DesignAlbumCategory::ReadRow(const RowReader& node, Data& row) {
    row._categoryType = node.Int("categoryType");
    row._filterType = node.Enum<Data::FilterType>("filterType");
    // The column is a number, and anything but 0 counts as true, negatives included.
    row._isDescription = node.Int("isDescription") != 0;
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
}

void DesignAlbumCategory::IndexRow(const Row& row) { _dic.Add(row->_categoryType, row); }
