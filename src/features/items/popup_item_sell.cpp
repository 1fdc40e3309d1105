#include "features/items/popup_item_sell.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/items/item_endpoints.h"
#include "features/items/popup_item_divide.h"
#include "features/items/popup_item_info.h"
#include "model/check_delete_object.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_sell_drag.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextNotForSale = 52817;
constexpr int kTextSlotsFull = 53738;
constexpr int kSaleCurrency = 205;
constexpr int kTextSaleLosesBonus = 53708;

}  // namespace

REGISTER_POPUP(PopupItemSell);

List<SellItemParamInput::SellData> PopupItemSell::Pack(const List<Shared<Item>>& slots) {
    List<SellItemParamInput::SellData> packs;
    for (const auto& item : slots) {
        if (!item || item->_count < 1) continue;
        if (packs.empty() || packs.back()._listData.Count() == SellItemParamInput::kPackSize) packs.emplace_back();
        packs.back()._listData.Add(item);
    }
    return packs;
}

void PopupItemSell::InitPopup() {
    Grid& slots = Find<Grid>("Info/ItemList/ScrollView/Grid");
    slots.Show(kSlots, Find("Info/ItemList/Slot"), [&](Node& cell, int index) {
        cell.SetName(Format("itemCard{0}", index));
        ShowItemCard(cell, nullptr, CardType::Item_Sell_Selected)
            ._btn->onClick.Set(this, &PopupItemSell::onReleaseSell);
    });
    Find<ScrollView>("Info/ItemList/ScrollView").ResetPosition();
    auto& trigger = Find("Info/PositionTrigger").GetOrAdd<ItemSellTrigger>();
    trigger._delegate = WhileAlive([this](Shared<Item> item) { SelectItem(item, true); });

    _listScript = AddObjectList<ItemList>(Find("PositionList"));
    _listScript->GetNode().SetName("ItemList");
    _listScript->_isCloneInventory = true;
    _listScript->_toolTipScript = GetNode().GetOrAdd<ItemCardToolTip>();
    _listScript->init(CardType::Item_Sell_SelectItem, 7, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectItem(data.As<Item>(), false); });
    UpdateSelectedItem();
}

void PopupItemSell::Message(Button& button) {
    _btn = {};
    const std::string& name = button.Name();
    if (name == "Sell" && ExistSellItem()) {
        _btn = button;
        return CheckDeleteObject::Check(FilledSlots(), nullptr, WhileAlive([this](bool yes) { OnSellConfirm(yes); }));
    }
    if (name == "Back" || name == "Close") {
        Popups().IfOpen(&PopupItemInfo::OnSellBack);
        Close();
    }
}

void PopupItemSell::SelectItem(const Shared<BaseObject>& data, bool isDropped) {
    const auto item = data.As<Item>();
    // The list also reports the release that follows.
    if (!item || !item->getDesignData()) return;
    if (!isDropped && !_listScript->GetSelectedDictionary().Contains(item->_idx)) return;
    _listScript->releaseSeletedCard();
    if (item->getDesignData()->_salePrice == 0) return void(MsgBox::Tell(kTextNotForSale));
    if (_isMaxCount) {
        if (!isDropped) ToastTop(kTextSlotsFull);
        return;
    }
    if (item->_count < 1) return;
    if (item->_count == 1) return addSelectedItem(item->Copy());
    if (_dividePopup) return;
    // The stack that the divider shows is the working copy's; the divider hands back a copy of the part.
    auto& divide = Popups().Show<PopupItemDivide>();
    _dividePopup = divide;
    divide.InitPopup(item, WhileAlive([this](Shared<Item> part) { resultDevide(part); }), -1);
}

void PopupItemSell::resultDevide(const Shared<Item>& item) {
    if (item && item->_count > 0) addSelectedItem(item->Copy());
    ReloadList();
}

void PopupItemSell::addSelectedItem(const Shared<Item>& item) {
    const auto empty = std::ranges::find(_sellItems, nullptr);
    if (empty == _sellItems.end()) return;
    *empty = item;
    _listScript->delClonetem(item, item->_count);
    UpdateSelectedItem();
}

void PopupItemSell::onReleaseSell(Button& button) {
    _listScript->releaseSeletedCard();
    const std::string& name = button.GetNode().Parent() ? button.GetNode().Parent()->Name() : "";
    for (int slot = 0; slot < kSlots; ++slot) {
        if (name == Format("itemCard{0}", slot) && _sellItems[slot]) return delSelectedItem(slot);
    }
}

void PopupItemSell::delSelectedItem(int slot) {
    const auto item = std::exchange(_sellItems[slot], nullptr);
    _listScript->addCloneItem(item, item->_count);
    UpdateSelectedItem();
}

void PopupItemSell::UpdateSelectedItem() {
    const auto cells = Find("Info/ItemList/ScrollView/Grid").Children();
    for (int slot = 0; slot < kSlots && slot < cells.Count(); ++slot)
        ShowItemCard(*cells[slot], _sellItems[slot], CardType::Item_Sell_Selected);
    getTotalSellPrice();
    _listScript->onSortAndFilter(ItemFilter::max, false, false);
}

void PopupItemSell::getTotalSellPrice() {
    const List<Shared<Item>> filled = FilledSlots();
    std::int64_t total = 0;
    for (const auto& item : filled) total += item->getDesignData()->_salePrice * item->_count;
    FillText("Info/TopLabel/ItemCount/Label", filled.Count(), kSlots);
    SetText("Info/TopLabel/Result/Label", Format("{0:N0}", total));
    _sellPrice = total;
    _isMaxCount = filled.Count() == kSlots;
}

List<Shared<Item>> PopupItemSell::FilledSlots() const {
    List<Shared<Item>> filled;
    for (const auto& item : _sellItems) {
        if (item) filled.Add(item);
    }
    return filled;
}

bool PopupItemSell::ExistSellItem() const {
    return std::ranges::any_of(_sellItems, [](const auto& item) { return item != nullptr; });
}

void PopupItemSell::OnSellConfirm(bool result) {
    if (!result) return;
    const bool losesBonus = FilledSlots().Any(
        [](const auto& item) { return item->_idx >= 1 && GameData::Instance().isEnchantItemFail(item->_idx); });
    if (!losesBonus) return ShowPrice();
    const Handle<Button> button = _btn;
    MsgBox::Ask(kTextSaleLosesBonus, WhileAlive([this, button] { onWarring(button.Get()); }));
}

void PopupItemSell::onWarring(Button* button) {
    _btn = button ? Handle<Button>(*button) : Handle<Button>();
    ShowPrice();
}

void PopupItemSell::ShowPrice() {
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::itemSell, _sellPrice, kSaleCurrency);
}

void PopupItemSell::onSell() {
    List<Shared<Item>> slots(_sellItems.begin(), _sellItems.end());
    auto packs = Pack(slots);
    if (packs.empty()) return;
    SendRequest<WWWSellItem>([&](auto& input) { input._SellDataList = std::move(packs); }, _btn.Get());
}

void PopupItemSell::endSell() {
    _sellItems.fill(nullptr);
    _listScript->initCloneList();
    UpdateSelectedItem();
}

void PopupItemSell::ReloadList() { _listScript->initList(false, true); }
