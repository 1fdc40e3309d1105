#pragma once

#include "platform/widgets/widgets.h"

class Item;
class BaseCardToolTip;
class PopupBase;
struct DesignItemData;

/// The cost of an action: a row of item cards that keeps itself current, and the test whether the player can pay.
/// Its node holds the grid "ItemSet" with the slots "1", "2" and so on, as the layout "Costs/Row" does.
class CheckConsume : public Component {
public:
    enum class eResult { result_Completed, result_require_Gold, result_require_Cash, result_require_Item };
    struct ItemConditionData {
        Shared<DesignItemData> _designItem;
        /// For one unit of the action.
        std::int64_t _count = 0;
    };

    /// Redraws every live check: after a change of holdings, or for another number of units.
    static void refreshConsume();
    static void refreshMultipleConsume(int multipleCount);

    virtual void clear() { _listItemCondition.clear(); }
    /// Draws the cards. Their tool tip opens over `parentPopup`, or over the one that was given before.
    virtual void updateItemCondition(PopupBase* parentPopup, int multipleCount);

    /// The first shortage, in the order of the conditions.
    eResult check(int craftCount = 1) const;
    bool CanPay(int craftCount = 1) const { return check(craftCount) == eResult::result_Completed; }
    // Slots count from 1.
    eResult checkItemSlot(int slot, int craftCount) const;
    /// How many units the holding pays for.
    std::int64_t checkMaxCraftItemSlot(int slot) const;
    /// The holding that the slot's card shows.
    virtual std::int64_t countItemSlot(int slot);

    const List<ItemConditionData>& Conditions() const { return _listItemCondition; }

protected:
    /// True for a piece of equipment that is too good to be spent.
    virtual bool checkEquipAttributeState(const Item& itemData) const;
    virtual void refresh() { updateItemCondition(nullptr, 1); }

    /// An id without an item row is logged and left out.
    void AddCondition(int itemId, std::int64_t count);
    /// Only when both are 1 or more.
    void AddNeed(int itemId, std::int64_t count);
    /// Replaces the conditions by the pairs of item id and amount, and draws them.
    void ShowNeeds(const OrderedMap<int, int>& needs, PopupBase* parentPopup);
    void checkDuplicate();
    /// 0 for a slot that does not exist.
    int ItemIdAt(int slot) const;

    List<ItemConditionData> _listItemCondition;

private:
    void BindToolTip(PopupBase& parentPopup);
    void DrawSlot(Node& holder, int slot, int multipleCount);
    std::int64_t SpendableCount(int itemId) const;

    Handle<BaseCardToolTip> _itemDropToolTip;
};
