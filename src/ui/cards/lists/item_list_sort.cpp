/*
 * Decides which items a list shows and in what order, from the chosen filter and the criteria of
 * the list's owner. SortAndFilter first drops what Passes rejects, then ranks the rest. That order
 * matters, because the ranking reads each item's design without a check, and Passes has removed
 * those that have none.
 */
#include "ui/cards/lists/item_list_sort.h"

#include "design/core/items/design_item_type.h"
#include "design/feature/town/design_agit_facility.h"
#include "model/item.h"

namespace {

constexpr int kRingType = 51;
constexpr int kNecklaceType = 52;
constexpr int kEarringType = 53;
constexpr int kLastAccessoryType = 73;

// Three values stand for a kind of accessory, and those from 54 to 73 for accessories of any kind.
// Others must equal the type's own sub-type, and below 1 everything fits.
bool HasSubType(const DesignItemTypeData& type, int subType) {
    if (subType < 1) return true;
    if (subType == kRingType) return type.IsAccessoryRingType();
    if (subType == kNecklaceType) return type.IsAccessoryNecklaceType();
    if (subType == kEarringType) return type.IsAccessoryEarringType();
    return subType > kEarringType && subType <= kLastAccessoryType ? type.IsAccessoryType() : type._subType == subType;
}

// The facility's list holds grade, type and detail type, in that order, and all three must match.
bool IsToolOf(const DesignItemData& design, const DesignAgitFacilityData& facility) {
    const List<int>& tool = facility._needToolItemType;
    return design._grade == tool.Get(0) && design._type == tool.Get(1) && design._detailType == tool.Get(2);
}

}  // namespace

SortSetBase::Objects ItemListSort::SortAndFilter(Objects items) const {
    items.RemoveIf([&](const Shared<BaseObject>& item) { return !Passes(*item.As<Item>()); });
    const auto nameRanks =
        NameRanks(items, [](const BaseObject& item) { return static_cast<const Item&>(item).getBaseName(); });
    SortKey::Sort(items, [&](const BaseObject& item, SortKey& key) {
        const DesignItemData& design = *static_cast<const Item&>(item).getDesignData();
        const int nameRank = nameRanks.Get(item._designId);
        key.First(IsReserved(design)).First(item._isNew);
        // With name chosen, it is compared ahead of grade, and the second comparison by name below
        // then changes nothing. With grade chosen, name just breaks ties.
        if (GetOrder() == listSort::name) key.By(nameRank, IsAscending(listSort::name));
        key.By(design._grade, IsAscending(listSort::grade)).By(nameRank, IsAscending(listSort::name));
        key.By(item._enchantLevel, _SortAscendingEnchant);
    });
    return items;
}

bool ItemListSort::Passes(const Item& item) const {
    const auto& design = item.getDesignData();
    const auto type = design ? design->GetItemType() : nullptr;
    if (!type || !HasSubType(*type, _criteria._filterType) || !(IsReserved(*design) || IsFree(*design))) return false;
    // A chosen gear type decides here, so the exclusions and the sale and tool tests below do not
    // apply to lists of equipment.
    if (GearType() > 0) return design->_type == static_cast<int>(listFilter::Equip) && type->_gearType == GearType();

    if (_criteria._filterIdxList.Contains(item._idx) || _criteria._filterItemTypeList.Contains(type)) return false;
    if (_criteria._filterItemID >= 1 && _criteria._filterItemID != item._designId) return false;
    // The sale price and the facility's tools count only under a main type, which is why such
    // lists start on Equip.
    if (GetFilter() == listFilter::All) return true;
    return design->_type == _Filter && (!_needsSalePrice || design->_salePrice != 0) &&
           (!_criteria._designAgitFacility || IsToolOf(*design, *_criteria._designAgitFacility));
}

bool ItemListSort::IsReserved(const DesignItemData& design) const {
    return _criteria._equipLimitType != DesignItemData::EquipLimitType::None &&
           design._equipLimitType == _criteria._equipLimitType && design._equipLimitId == _criteria._equipLimitDesignId;
}

// Tells whether an item is open to the owner's hero or monster. For limit id 7, an item of the
// same limit type with id 0 is free, one with id 7 is reserved instead, and one with id 8 is
// neither and is left out.
bool ItemListSort::IsFree(const DesignItemData& design) const {
    constexpr auto kNone = DesignItemData::EquipLimitType::None;
    return _criteria._equipLimitType == kNone || design._equipLimitType == kNone ||
           (design._equipLimitType == _criteria._equipLimitType && design._equipLimitId == 0);
}
