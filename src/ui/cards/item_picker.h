#pragma once

#include "ui/cards/item_slots.h"

class ItemList;
class PopupItemDivide;

/// Items picked from a working copy of the bag into a grid of slots, with the running total of what they are worth
/// and, for fuel, a cap that the total may not pass: the item sale and the fuel of an essence and of the alchemy
/// workshop. A tap on a list card or a card dropped on "Info/PositionTrigger" picks; a tap on a slot gives it back.
class ItemPicker {
public:
    /// What differs between the screens that pick.
    struct Rules {
        /// Sixty slots for a sale or the workshop, which scroll; an essence burns at most twelve at once.
        int slots = ItemSlots::kSlots;
        /// Told, in a message box, of an item that is worth nothing here: unsaleable, or no fuel.
        int textWorthless = 0;
        /// What one piece is worth: its sale price, or what it burns for.
        std::function<std::int64_t(const Item&)> valueOf;
        /// Fuel only: whether the total and `added` more leave no room. A sale has no cap.
        std::function<bool(std::int64_t added)> isFull;
        /// Fuel only: the most pieces of a stack that the count divider offers, for a tap or for a drop; the essence
        /// offers a dropped stack one piece beyond what fits, the workshop does not.
        std::function<std::int64_t(const Item& stack, std::int64_t value, bool isDropped)> dividerMaximum;
        /// Anything more that the divider shows, before it opens: the essence's note on shared output.
        std::function<void(PopupItemDivide&)> prepareDivider;
        /// The list's tool tip tells where an item is had, as the fuel's do; the sale's tells what an item does.
        bool isDropToolTip = false;
        /// The dragged copies draw two above the list's tool tip: the sale and the workshop. The essence's copies stay
        /// where its layout puts them.
        bool isCopyAboveToolTip = false;
    };

    /// Adds the list under "PositionList", the slots in the grid at `slotGrid` from "Info/ItemList/Slot", and the drop
    /// zone, and draws them.
    void Build(ViewComponent& owner, Rules rules, std::string_view slotGrid);

    /// A list card tapped, or one dropped on the zone.
    void Pick(const Shared<Item>& item, bool isDropped);
    /// A slot card tapped: its piece goes back to the list.
    void Release(Button& button);
    /// Every slot gives its piece back and the list copies the bag again, as after any change of holdings.
    void Restart();
    /// The slots are emptied without giving anything back, as after the items have gone, and the list copies the bag.
    void Forget();
    /// The list drawn again where it stands, keeping what has been picked.
    void ReloadList();

    ItemList& Bag() const { return *_list; }
    const ItemSlots& Slots() const { return _slots; }
    /// The worth of what the slots hold.
    std::int64_t Total() const { return _total; }

private:
    void Add(const Shared<Item>& item);
    void Divided(const Shared<Item>& part);
    void Update();
    void Recount();

    Handle<ViewComponent> _owner;
    Rules _rules;
    Handle<ItemList> _list;
    ItemSlots _slots;
    Handle<PopupItemDivide> _divider;
    std::int64_t _total = 0;
};
