/*
 * Holds the picked items and keeps the list's working copy in step: taking an item subtracts its
 * count there, and giving it back adds the same count. `Build` has to run first, since it supplies
 * the list and the number of slots. Changes to the slots do not draw themselves; the owner calls
 * `Redraw` afterwards.
 */
#include "ui/cards/item_slots.h"

#include "ui/cards/cards.h"
#include "ui/cards/lists/item_list.h"

namespace {

// `FilledSlotOf` finds a slot by this name, so the cells must keep it: slot 3 is "itemCard3".
std::string CellName(int slot) { return Format("itemCard{0}", slot); }

}  // namespace

void ItemSlots::Build(Grid& grid, const Node& cell, ItemList& list, Component& owner,
                      std::function<void(Button&)> onTap, int count) {
    _grid = grid.GetNode();
    _list = list;
    _items = List<Shared<Item>>(count);
    grid.Show(count, cell, [&](Node& slot, int index) {
        slot.SetName(CellName(index));
        ShowItemCard(slot, nullptr, CardType::Item_Sell_Selected)._btn->onClick.Set(&owner, onTap);
    });
}

bool ItemSlots::Add(const Shared<Item>& item) {
    const auto empty = std::ranges::find(_items, nullptr);
    if (empty == _items.end()) return false;
    *empty = item;
    _list->delClonetem(item, item->_count);
    return true;
}

void ItemSlots::Remove(int slot) {
    // The slot is emptied before its item goes back, and an empty slot returns nothing, so `Clear`
    // can run over them all.
    const auto item = std::exchange(_items[slot], nullptr);
    if (item) _list->addCloneItem(item, item->_count);
}

std::optional<int> ItemSlots::FilledSlotOf(const Button& button) const {
    // The tapped slot itself, even when another holds a part of the same stack.
    const Node* cell = button.GetNode().Parent();
    if (!cell) return std::nullopt;
    for (int slot = 0; slot < Count(); ++slot) {
        if (cell->Name() == CellName(slot) && _items[slot]) return slot;
    }
    return std::nullopt;
}

void ItemSlots::Clear() {
    for (int slot = 0; slot < Count(); ++slot) Remove(slot);
}

void ItemSlots::Redraw() const {
    if (!_grid) return;
    const auto cells = _grid->Children();
    // Empty slots are drawn too, with a null item, so that a card does not keep showing what was
    // removed.
    for (int slot = 0; slot < Count() && slot < cells.Count(); ++slot)
        ShowItemCard(*cells[slot], _items[slot], CardType::Item_Sell_Selected);
}

List<Shared<Item>> ItemSlots::Filled() const {
    List<Shared<Item>> filled;
    for (const auto& item : _items) {
        if (item) filled.Add(item);
    }
    return filled;
}
