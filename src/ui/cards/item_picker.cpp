#include "ui/cards/item_picker.h"

#include "design/core/items/design_item.h"
#include "features/items/popup_item_divide.h"
#include "foundation/texts.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_sell_drag.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

void ItemPicker::Build(ViewComponent& owner, Rules rules, std::string_view slotGrid) {
    _owner = owner;
    _rules = std::move(rules);
    auto& trigger = owner.Find("Info/PositionTrigger").GetOrAdd<ItemSellTrigger>();
    trigger._delegate = owner.WhileAlive([this](Shared<Item> item) { Pick(item, true); });
    _list = AddObjectList<ItemList>(owner.Find("PositionList"));
    _list->GetNode().SetName("ItemList");
    _list->_isCloneInventory = true;
    // The list draws in its popup's layer, and its tool tip is raised by the depth of that layer, the popup's own.
    const int listDepth = _list->getScrollView().GetPanel().Depth();
    BaseCardToolTip& toolTip =
        _rules.isDropToolTip
            ? static_cast<BaseCardToolTip&>(BaseCardToolTip::AddRaised<ItemCardDropToolTip>(owner.GetNode(), listDepth))
            : BaseCardToolTip::AddRaised<ItemCardToolTip>(owner.GetNode(), listDepth);
    _list->_toolTipScript = toolTip;
    if (_rules.isCopyAboveToolTip) {
        constexpr int kCopiesAboveToolTip = 2;
        owner.Find<Panel>("PositionList/PositionDuplicate").SetDepth(toolTip._panelDepth + kCopiesAboveToolTip);
    }
    // The fuels take no report without a button. The sale's steps do not ask, but the list reports each release of
    // its choice so, and a picked card stays chosen. Taken for a pick, the release after a divided stack would sell
    // more than the player chose: of a stack of 5, taking 4 puts the 4 in a slot and leaves 1 in the working copy;
    // the list read again then lets go of the card, which holds that 1 now, and a single piece goes straight into a
    // slot, so the sale would take the whole stack. So, for the sale too, only a press picks.
    _list->init(CardType::Item_Sell_SelectItem, 7, 1, [this](Button* button, const Shared<BaseObject>& data) {
        if (button) Pick(data.As<Item>(), false);
    });
    auto& grid = owner.Find<Grid>(slotGrid);
    _slots.Build(
        grid, owner.Find("Info/ItemList/Slot"), *_list, owner, [this](Button& button) { Release(button); },
        _rules.slots);
    // Sixty slots scroll in a view of their own, which starts at the top.
    if (Node* view = grid.GetNode().Parent(); view && view->TryGet<ScrollView>())
        view->Get<ScrollView>().ResetPosition();
    Update();
}

void ItemPicker::Pick(const Shared<Item>& item, bool isDropped) {
    if (!item || !item->getDesignData()) return;
    // An item without a sale price is worth nothing to any of them: it can be neither sold nor burnt. This refusal,
    // as each below, leaves the card chosen: a tap on a slot, a divided stack or a list read again lets it go, and so
    // does a press on the chosen card, which picks all the same.
    if (item->getDesignData()->_salePrice == 0) return void(MsgBox::Tell(_rules.textWorthless));
    // A drop goes on without the toast, and then finds no slot.
    if (_slots.IsFull() && !isDropped) return ToastTop(Texts::kSlotsFull);
    if (item->_count < 1) return;
    const bool isCapped = static_cast<bool>(_rules.isFull);
    if (item->_count == 1) {
        if (isCapped && _rules.isFull(0)) return ToastTop(Texts::kFuelFull);
        return Add(item->Copy());
    }
    if (_divider) return;
    std::int64_t maximum = -1;
    if (isCapped) {
        if (_rules.isFull(0)) return ToastTop(Texts::kFuelFull);
        const std::int64_t value = _rules.valueOf(*item);
        // One piece reaches the cap: it goes in alone, without the divider.
        if (_rules.isFull(value)) {
            auto one = item->Copy();
            one->_count = 1;
            return Add(one);
        }
        maximum = _rules.dividerMaximum(*item, value, isDropped);
    }
    // The stack that the divider shows is the working copy's; the divider hands back a copy of the part.
    auto& divide = Popups().Show<PopupItemDivide>();
    _divider = divide;
    if (_rules.prepareDivider) _rules.prepareDivider(divide);
    divide.InitPopup(item, _owner->WhileAlive([this](Shared<Item> part) { Divided(part); }), maximum);
}

void ItemPicker::Divided(const Shared<Item>& part) {
    if (part && part->_count > 0) Add(part->Copy());
    Recount();
    ReloadList();
}

void ItemPicker::Add(const Shared<Item>& item) {
    if (_slots.Add(item)) Update();
}

void ItemPicker::Release(Button& button) {
    _list->releaseSeletedCard();
    if (const auto slot = _slots.FilledSlotOf(button)) {
        _slots.Remove(*slot);
        Update();
    }
}

void ItemPicker::Restart() {
    _list->releaseSeletedCard();
    _slots.Clear();
    _list->initCloneList();
    Update();
}

void ItemPicker::Forget() {
    _slots.Forget();
    _list->initCloneList();
    Update();
}

void ItemPicker::ReloadList() { _list->initList(false, true); }

void ItemPicker::Update() {
    _slots.Redraw();
    Recount();
    _list->onSortAndFilter(ItemFilter::max, false, false);
}

void ItemPicker::Recount() {
    const auto filled = _slots.Filled();
    std::int64_t total = 0;
    // Counts times values are summed in 64 bits: a full stack of a rich grade overflows 32.
    for (const auto& item : filled) total += item->_count * _rules.valueOf(*item);
    _total = total;
    _owner->FillText("Info/TopLabel/ItemCount/Label", filled.Count(), _slots.Count());
    const bool isRed = _rules.isFull && _rules.isFull(0);
    _owner->SetText("Info/TopLabel/Result/Label", Format(isRed ? "[FF0000FF]{0:N0}" : "{0:N0}", total));
}
