#pragma once

#include "design/table.h"

enum class ItemMainType { all, equip, mineral, treasure, relic, material, etc, max };

/// The detail types of equipment.
enum class EquipDetailType {
    attack = 1,
    attack_m,
    defense,
    hp,
    mobility,
    lucky,
    search,
    produce,
    excavate,
    transport,
    combat_ring = 51,
    combat_necklace,
    combat_earring,
    exploration_ring = 61,
    exploration_necklace,
    exploration_earring,
    station_ring = 71,
    station_necklace,
    station_earring,
    max,
};

/// The names of a main type and a detail type of items.
struct DesignItemTypeData {
    int _mainType = 0;
    int _subType = 0;
    int _gearType = 0;
    int _mainLanguageId = 0;
    int _subLanguageId = 0;

    ItemMainType GetMainType() const { return static_cast<ItemMainType>(_mainType); }
    /// `max` for anything but equipment.
    EquipDetailType GetEquipType() const;
    bool IsAccessoryType() const;
    bool IsAccessoryRingType() const;
    bool IsAccessoryNecklaceType() const;
    bool IsAccessoryEarringType() const;
};

class DesignItemType : public Table<DesignItemTypeData> {
public:
    /// By main type, then detail type.
    Nested<> _dicDesignItemTypeByType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
