/*
 * Fills a card list from the inventory, or from a working copy of it, and rebuilds it when the
 * player picks an order, a filter or a sub-type. The init methods store what narrows the list
 * before they call init, since initSort builds the sort set from that state and fills the list at
 * once. Later changes go through onSortAndFilter, which hands the criteria to the sort, reads the
 * items again and shows the result. The working copy is changed by addCloneItem and delClonetem,
 * and the next rebuild shows it.
 */
#include "ui/cards/lists/item_list.h"

#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_sell_drag.h"
#include "ui/common/popup_gear_filter.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kEquipmentType = 1;
constexpr int kConsumableType = 6;
constexpr int kMagicTicketSubType = 22;

bool IsMagicTicket(const DesignItemData& design) {
    return design._type == kConsumableType && design._detailType == kMagicTicketSubType;
}

// An upgrade item fits equipment up to its grade limit and below its enchant limit: with limits 4
// and 10, a grade 4 item at level 9 passes and one at level 10 does not. A magic ticket fits magic
// tickets alone, and other items are not restricted here.
bool CanBeUsedOn(const DesignItemData& used, const Item& item) {
    using enum DesignItemData::functionType;
    const DesignItemData& design = *item.getDesignData();
    if (used._useFunctionType == itemUpgrade || used._useFunctionType == itemUpgradeConfirmation) {
        return design._type == kEquipmentType && design._grade <= used._useFunctionValue &&
               item._enchantLevel < used._useFunctionCondition();
    }
    return !IsMagicTicket(used) || IsMagicTicket(design);
}

// The cards get copies, made anew on each rebuild, in the order the sort has given.
ObjectList::Objects FilterItemList(const ObjectList::Objects& items, const DesignItemData& used) {
    ObjectList::Objects copies;
    for (const auto& object : items) {
        if (const auto item = object.As<Item>(); CanBeUsedOn(used, *item)) copies.Add(item->Copy());
    }
    return copies;
}

}  // namespace

void ItemList::initAgitSupport(Shared<DesignAgitFacilityData> designAgitFacility, int countEachLine, int selectedCount,
                               selectDelegate onSelect) {
    _designAgitFacility = std::move(designAgitFacility);
    init(CardType::Item_Inventory_SelectItem, countEachLine, selectedCount, std::move(onSelect));
}

void ItemList::initFilterItem(Shared<DesignItemData> designFilterItem, int countEachLine, int selectedCount,
                              selectDelegate onSelect) {
    _designFilterItem = std::move(designFilterItem);
    init(CardType::Item_Inventory_SelectItem, countEachLine, selectedCount, std::move(onSelect));
}

bool ItemList::IsEquipmentMode() const {
    return _type >= CardType::Item_EquipIventory_SelectItem && _type <= CardType::Item_EquipIventory_SelectItem_Earring;
}

void ItemList::initSort() {
    // The copy has to exist before the rebuild at the end of this method, which reads it.
    if (_isCloneInventory) _cloneInventory = Inventory::Instance().getCloneItemInventory();
    _SortScript = AddSortSet<ItemListSort>(IsEquipmentMode() ? "Prefab/Object/Prefab_ItemEquipSortSet"
                                                             : "Prefab/Object/Prefab_ItemSortSet");
    _SortScript->_needsSalePrice = IsGuildSellMode();
    _SortScript->_criteria._equipLimitType = _equipLimitType;
    _SortScript->_criteria._equipLimitDesignId = _equipLimitDesignId;
    // Only the guild's sale starts on the owner's sub-type; elsewhere it comes from the gear filter.
    if (IsGuildSellMode()) _SortScript->_criteria._filterType = _filterType;
    _SortScript->Show("Sort", _IsGearFilter);
    // Until the gear filter answers, its caption names no sub-type, whatever the owner has set.
    _SortScript->SetText("Sort/Label", Tables().String(Texts::kAll));
    // These two purposes start on equipment, and ChooseFilter then refuses the other filters.
    const bool isOnlyEquipment = _designAgitFacility || IsGuildSellMode();
    _SortScript->filter(IsEquipmentMode() ? ItemFilter::Battle : isOnlyEquipment ? ItemFilter::Equip : ItemFilter::All);
    Show("TopButton/ListCount/Extend",
         !IsEquipmentMode() && !IsGuildSellMode() && _type != CardType::Item_Sell_SelectItem);
    onSortAndFilter(ItemFilter::max, false, true);
}

void ItemList::onSortAndFilter(ItemFilter type, bool isSelectedRelease, bool initPos) {
    // The three gear types belong to lists of equipment and the rest to other lists. A type of the
    // wrong kind leaves the list as it is: Ore does nothing on a list of equipment. `max` passes
    // in both.
    if (type != ItemFilter::max && (type >= ItemFilter::Battle) != IsEquipmentMode()) return;
    // The sort reads its own criteria, so this must come before SortAndFilter, or changes the
    // owner has made since the last rebuild would be missed.
    HandOnExclusions();
    _SortScript->filter(type, !IsEquipmentMode());
    // A list on a working copy keeps its selection, whatever the caller asks.
    if (isSelectedRelease && !_isCloneInventory) releaseSeletedCard();
    _viewList = _SortScript->SortAndFilter(_isCloneInventory ? Inventory::getItemList(_cloneInventory)
                                                             : Inventory::Instance().getItemList());
    if (_designFilterItem) _viewList = FilterItemList(_viewList, *_designFilterItem);
    initList(initPos, false);
}

// The sub-type is not handed on, because SetFilterType may have given the sort one that differs
// from the list's own.
void ItemList::HandOnExclusions() {
    ItemListCriteria& criteria = _SortScript->_criteria;
    criteria._filterItemID = _filterItemID;
    criteria._filterIdxList = _filterIdxList;
    criteria._filterItemTypeList = _filterItemTypeList;
    criteria._designAgitFacility = _designAgitFacility;
}

void ItemList::Message(Button& button) {
    if (const auto order = _SortScript->OrderOf(button)) return ChooseOrder(*order);
    if (const auto filter = _SortScript->FilterOf(button)) return ChooseFilter(*filter);
    if (button.Name() == "Extend") return OfferExtension();
    if (button.Name() != "Sort") return;
    // The popup is told the gear type in the general equipment picker; elsewhere it gets 0.
    const int gearType = _type == CardType::Item_EquipIventory_SelectItem ? _SortScript->GearType() : 0;
    // The callback holds a bare pointer to this list and runs later, when the popup answers, so
    // WhileAlive wraps it.
    Popups().Show<PopupGearFilter>().InitPopup(WhileAlive([this](int result) { ResultEquipFilter(result); }),
                                               _filterType, gearType);
}

void ItemList::ChooseOrder(ItemOrder order) {
    _SortScript->Sort(order);
    // Sorting the guild's sale by grade keeps what is already selected, where StartOver would
    // release it.
    if (order == ItemOrder::grade && IsGuildSellMode()) return onSortAndFilter(ItemFilter::max, false, false);
    StartOver();
}

void ItemList::ChooseFilter(ItemFilter filter) {
    if (IsEquipmentMode()) {
        // The sub-type was picked under the previous gear type, so it is dropped before the new
        // one is applied.
        ShowSubType(0);
    } else if ((_designAgitFacility || IsGuildSellMode()) && filter != ItemFilter::Equip) {
        return;
    }
    _SortScript->filter(filter);
    StartOver();
}

void ItemList::ResultEquipFilter(int result) {
    ShowSubType(result);
    StartOver();
}

// Both copies change together: the list's own, on which the popup opens next time, and the sort's,
// which decides what is listed. The caption falls back to the text for all when the sub-type is
// below 1 or has no table row.
void ItemList::ShowSubType(int subType) {
    _filterType = _SortScript->_criteria._filterType = subType;
    const auto type = subType < 1 ? nullptr : Tables().GetDesignItemType(kEquipmentType, subType);
    _SortScript->SetText("Sort/Label", Tables().String(type ? type->_subLanguageId : Texts::kAll));
}

void ItemList::StartOver() {
    onSortAndFilter();
    // A working copy and the guild's sale leave the first choice to the player.
    if (!_isCloneInventory && !IsGuildSellMode()) FirstCardSelect();
}

// Takes a new copy of the inventory, which discards what addCloneItem and delClonetem have
// changed.
void ItemList::initCloneList() {
    if (!_isCloneInventory) return;
    _cloneInventory = Inventory::Instance().getCloneItemInventory();
    onSortAndFilter(ItemFilter::max, true, false);
}

// Raises the count when the index is already held, and otherwise adds a copy with that count, so
// the caller's item keeps its own count and index. Without an index, the first item added gets -1
// and the next -2.
void ItemList::addCloneItem(const Shared<Item>& itemData, std::int64_t count) {
    if (!_isCloneInventory) return;
    if (const auto held = _cloneInventory.Get(itemData->_idx)) {
        held->_count += count;
        return;
    }
    const auto added = itemData->Copy();
    added->_count = count;
    // An item that comes off a hero has no index, and gets a negative one.
    while (added->_idx == 0 || _cloneInventory.Contains(added->_idx)) --added->_idx;
    _cloneInventory.Set(added->_idx, added);
}

void ItemList::delClonetem(const Shared<Item>& itemData, std::int64_t count) {
    auto held = _cloneInventory.Get(itemData->_idx);
    // An item that was added without an index is held under a negative one that the caller's
    // object does not know, so the design decides then.
    if (!held)
        held = _cloneInventory.Values().Find([&](const auto& item) { return item->_designId == itemData->_designId; });
    if (!held) return;
    held->_count -= count;
    if (held->_count < 0) Log::Normal("err");
    // An entry leaves the working copy when its count reaches exactly 0: taking 2 of 5 leaves 3
    // and keeps it.
    if (held->_count != 0) return;
    _cloneInventory.Remove(held->_idx);
    // This has to follow the removal, since itemData may be the held object itself, whose index is
    // the key. At 0 it again counts as having no index, and can be added anew.
    if (itemData->_idx < 0) itemData->_idx = 0;
}

ObjectList::Capacity ItemList::GetCapacity() const {
    const GameData& account = GameData::Instance();
    return {Inventory::Instance().GetItemCount(), account.getItemInventoryMax(), account._itemStorageMax,
            "ITEMINVENTORY_EXTEND", PopupBuySell::eType::itemInvenExtend};
}

void ItemList::loadPrefab(Node& row) const {
    Node& card = AddCard<ItemCard>(row).GetNode();
    // Dragging copies for a sale are offered where the screen has a PositionDuplicate node beside
    // the list.
    if (TryFind("../PositionDuplicate")) card.Add<ItemSellDuplicate>();
}

void ItemList::checkNewMark() { Inventory::Instance().checkItemNewMark(); }

void ItemList::Decorate(BaseCard& card) const {
    if (_type != CardType::Item_Inventory_SelectItem) return;
    // The mark is set either way, so a card that shows another item does not keep the old one.
    card.setEnchantBonusEnable(GameData::Instance().isEnchantItemFail(card._data->_idx));
}
