#pragma once

#include "model/item.h"
#include "platform/widgets/widgets.h"

class ItemList;

/// The slots, sixty unless the popup asks for fewer, that a popup fills from a working copy of the bag, as for a sale
/// or for fuel. What a slot takes leaves the copy, and goes back to it when the slot is emptied.
class ItemSlots {
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 20;
    static constexpr int kSlots = kColumns * kRows;

    /// Makes `count` slots' cards in `grid` from `cell`, each reporting a tap to `onTap`.
    void Build(Grid& grid, const Node& cell, ItemList& list, Component& owner, std::function<void(Button&)> onTap,
               int count = kSlots);

    /// Into the first empty slot; false when all are filled.
    bool Add(const Shared<Item>& item);
    void Remove(int slot);
    /// The slot whose card holds `button`, when it holds an item.
    std::optional<int> FilledSlotOf(const Button& button) const;
    /// Gives every item back to the copy.
    void Clear();
    /// Empties the slots without giving anything back, as after the items have gone.
    void Forget() {
        for (auto& item : _items) item = nullptr;
    }
    /// Draws the cards again.
    void Redraw() const;

    List<Shared<Item>> Filled() const;
    bool IsFull() const { return Filled().Count() == Count(); }
    int Count() const { return _items.Count(); }

private:
    List<Shared<Item>> _items = List<Shared<Item>>(kSlots);
    Handle<Node> _grid;
    Handle<ItemList> _list;
};
