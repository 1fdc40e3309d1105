#pragma once

#include "model/item.h"
#include "ui/cards/lists/item_list_sort.h"
#include "ui/cards/lists/object_list.h"

/// The player's items, or a working copy of them from which a screen takes items while a selection is composed.
class ItemList : public ObjectList, public ItemListCriteria {
public:
    /// The tools of a guild-hall facility.
    void initAgitSupport(Shared<DesignAgitFacilityData> designAgitFacility, int countEachLine, int selectedCount,
                         selectDelegate onSelect);
    /// The items on which another item can be used.
    void initFilterItem(Shared<DesignItemData> designFilterItem, int countEachLine, int selectedCount,
                        selectDelegate onSelect);

    /// Reads the items again. Any `type` but `max` is chosen, and outside lists of equipment the others are locked.
    void onSortAndFilter(ItemFilter type = ItemFilter::max, bool isSelectedRelease = true, bool initPos = true);
    /// Narrows it to a sub-type of equipment, or to none for 0.
    void ResultEquipFilter(int result);
    /// The sort's sub-type alone: the list's own, on which the gear filter opens, stays.
    void SetFilterType(int filterType) { _SortScript->_criteria._filterType = filterType; }
    ItemListSort& GetSort() const { return *_SortScript; }
    void Message(Button& button) override;

    // These act on the working copy. The last two do not redraw the list.
    void initCloneList();
    void addCloneItem(const Shared<Item>& itemData, std::int64_t count);
    void delClonetem(const Shared<Item>& itemData, std::int64_t count);

    // Set before `init`.
    bool _isCloneInventory = false;
    /// Shows the button for the sub-type.
    bool _IsGearFilter = false;

    OrderedMap<std::int64_t, Shared<Item>> _cloneInventory;

private:
    void initSort() override;
    Capacity GetCapacity() const override;
    void loadPrefab(Node& row) const override;
    Vec2 CellSize() const override { return {105, 105}; }
    void checkNewMark() override;
    void Decorate(BaseCard& card) const override;
    bool IsEquipmentMode() const;
    bool IsGuildSellMode() const { return _type == CardType::Item_GuildItemSell_SelectItem; }
    void ChooseOrder(ItemOrder order);
    void ChooseFilter(ItemFilter filter);
    void ShowSubType(int subType);
    void StartOver();
    /// What a rebuild hands on to the sort: the other criteria stay as they were set.
    void HandOnExclusions();

    Handle<ItemListSort> _SortScript;
    Shared<DesignItemData> _designFilterItem;
};
