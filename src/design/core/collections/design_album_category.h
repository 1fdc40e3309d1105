/*
 * Defines a category of the item album and the table that finds it by type.
 */
#pragma once

#include "design/table.h"

struct DesignAlbumCategoryData {
    enum class FilterType { Equip = 1, Sort };

    int _categoryType = 0;
    // Starts at 0, which is neither Equip (1) nor Sort (2), until the row is read.
    FilterType _filterType{};
    bool _isDescription = false;
    std::string _folder;
    std::string _atlas;
    std::string _image;
};

/// The categories of the item album.
class DesignAlbumCategory : public Table<DesignAlbumCategoryData> {
public:
    Row GetData(int categoryType) const { return FindOrNone(_dic, categoryType); }

    Index<> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
