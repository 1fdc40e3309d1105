#pragma once

#include "design/table.h"

/// What an essence produces, as the map shows it.
struct DesignEssenceProductionTypeData {
    int _id = 0;
    /// The child of an essence icon that shows this type.
    std::string _building_sprite;
    std::string _material_folder;
    std::string _material_atlas;
    std::string _material_image;
};

class DesignEssenceProductionType : public Table<DesignEssenceProductionTypeData> {
public:
    Index<> _designEssenceProductionType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
