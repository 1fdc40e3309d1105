/*
 * Loads the levels of both the town and the guild hall from one table, and derives the limits of
 * each kind while indexing.
 */
#include "design/feature/town/design_town.h"

REGISTER_TABLE(DesignTown);

void DesignTown::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Byte("type");
    row._name = node.TextId("name");
    row._grade = node.Int("grade");
    row._maxFacility = node.Short("maxFacility");
    row._characterEquipment = node.Int("characterEquipment");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._needIndustry = node.Ref("needIndustry", "DesignIndustry");
    row._needHonor = node.Ref("needHonor", "DesignHonor");
    row._needChangeItemList = node.Amounts("needChangeItemType", "needChangeItemValue", Repeats::Replace, "DesignItem");
    row._needUpgradePoint = node.Int("needUpgradePoint");
}

void DesignTown::IndexRow(const Row& row) {
    _dicDesignTown.Add(row->_index, row);
    // Levels of the town and of the guild hall with equal grades land in the same group, so a
    // reader must check the type.
    _dicDesignTownByGrade.GetOrAdd(row->_grade).Add(row);
    if (row->_type == Data::kTownType) {
        _lastTownId = std::max(_lastTownId, row->_index);
        // The starting value acts as a floor: town rows that allow 1 and 2 leave 3, and a row that
        // allows 5 raises it to 5. The explicit int is needed because the row holds a 16-bit
        // number.
        _maxFacility = std::max<int>(_maxFacility, row->_maxFacility);
    } else {
        // The guild hall needs its first id where the town needs its last, hence the minimum.
        _firstAgitId = std::min(_firstAgitId, row->_index);
        _maxAgitFacility = std::max<int>(_maxAgitFacility, row->_maxFacility);
    }
}
