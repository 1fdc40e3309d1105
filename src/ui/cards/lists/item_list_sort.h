#pragma once

#include "design/core/items/design_item.h"
#include "ui/cards/lists/sort_set.h"

class Item;
struct DesignAgitFacilityData;

enum class ItemOrder { grade, name, max };
/// `Equip` to `Etc` are the main types. Lists of equipment offer the three gear types instead.
enum class ItemFilter { All, Equip, Ore, Jem, Legacy, Material, Etc, Battle, Search, Management, max };

/// What the owner of an item list narrows it to. A change shows when the list is next rebuilt.
struct ItemListCriteria {
    /// Left out, by index and by type.
    List<std::int64_t> _filterIdxList;
    List<Shared<DesignItemTypeData>> _filterItemTypeList;
    /// Above 0, the only design that is listed.
    int _filterItemID = 0;
    /// Above 0, the only sub-type that is listed.
    int _filterType = 0;
    /// Items reserved for this hero or monster design come first, and those reserved for others are left out.
    DesignItemData::EquipLimitType _equipLimitType = DesignItemData::EquipLimitType::None;
    int _equipLimitDesignId = 0;
    /// Only its tools are listed.
    Shared<DesignAgitFacilityData> _designAgitFacility;
};

/// The orders and filters of the item list.
class ItemListSort : public SortSet<ItemOrder, ItemFilter> {
public:
    ItemListSort()
        : SortSet({"Grade", "Name"},
                  {"All", "Equip", "Ore", "Jem", "Legacy", "Material", "Etc", "Battle", "Search", "Management"}) {}

    Objects SortAndFilter(Objects items) const override;
    /// From 1 to 3 while a gear type is chosen, else 0.
    int GearType() const { return std::max(0, _Filter - static_cast<int>(listFilter::Etc)); }

    ItemListCriteria _criteria;
    bool _needsSalePrice = false;
    /// Among items that are otherwise equal, the lower enchant level first. Only the forge's target selection sets it;
    /// every other list puts the higher first.
    bool _SortAscendingEnchant = false;

private:
    bool Passes(const Item& item) const;
    bool IsReserved(const DesignItemData& design) const;
    bool IsFree(const DesignItemData& design) const;
};
