/*
 * Loads the names of item types under main type and then detail type, and sorts equipment into
 * rings, necklaces and earrings. The three accessory tests all go through `GetEquipType`, so they
 * are false for anything that isn't equipment.
 */
#include "design/core/items/design_item_type.h"

REGISTER_TABLE(DesignItemType);

void DesignItemType::ReadRow(const RowReader& node, Data& row) {
    row._mainType = node.Int("type");
    row._subType = node.Int("detailType");
    row._gearType = node.Int("gearType");
    row._mainLanguageId = node.TextId("typeLanID");
    row._subLanguageId = node.TextId("detailTypeLanID");
}

void DesignItemType::IndexRow(const Row& row) {
    // A detail type is only unique within its main type, so both numbers are needed to find a row.
    _dicDesignItemTypeByType.GetOrAdd(row->_mainType).Add(row->_subType, row);
}

EquipDetailType DesignItemTypeData::GetEquipType() const {
    // The main type is checked first because detail numbers mean equipment kinds only there: 51 is
    // a combat ring under `equip`, but gives `max` under `mineral`.
    return GetMainType() == ItemMainType::equip ? static_cast<EquipDetailType>(_subType) : EquipDetailType::max;
}

bool DesignItemTypeData::IsAccessoryType() const {
    return IsAccessoryRingType() || IsAccessoryNecklaceType() || IsAccessoryEarringType();
}

bool DesignItemTypeData::IsAccessoryRingType() const {
    using enum EquipDetailType;
    const EquipDetailType type = GetEquipType();
    return type == combat_ring || type == exploration_ring || type == station_ring;
}

bool DesignItemTypeData::IsAccessoryNecklaceType() const {
    using enum EquipDetailType;
    const EquipDetailType type = GetEquipType();
    return type == combat_necklace || type == exploration_necklace || type == station_necklace;
}

bool DesignItemTypeData::IsAccessoryEarringType() const {
    using enum EquipDetailType;
    const EquipDetailType type = GetEquipType();
    return type == combat_earring || type == exploration_earring || type == station_earring;
}
