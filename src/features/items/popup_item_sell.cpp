#include "features/items/popup_item_sell.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/items/item_endpoints.h"
#include "features/items/popup_item_divide.h"
#include "features/items/popup_item_info.h"
#include "foundation/texts.h"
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

constexpr int kSaleCurrency = 205;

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
    auto& trigger = Find("Info/PositionTrigger").GetOrAdd<ItemSellTrigger>();
    trigger._delegate = WhileAlive([this](Shared<Item> item) { SelectItem(item, true); });

    _listScript = AddObjectList<ItemList>(Find("PositionList"));
    _listScript->GetNode().SetName("ItemList");
    _listScript->_isCloneInventory = true;
    _listScript->_toolTipScript = GetNode().GetOrAdd<ItemCardToolTip>();
    _listScript->init(CardType::Item_Sell_SelectItem, 7, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectItem(data.As<Item>(), false); });
    _sellItems.Build(Find<Grid>("Info/ItemList/ScrollView/Grid"), Find("Info/ItemList/Slot"), *_listScript, *this,
                     [this](Button& button) { onReleaseSell(button); });
    Find<ScrollView>("Info/ItemList/ScrollView").ResetPosition();
    UpdateSelectedItem();
}

void PopupItemSell::Message(Button& button) {
    _btn = {};
    const std::string& name = button.Name();
    if (name == "Sell" && ExistSellItem()) {
        _btn = button;
        return CheckDeleteObject::Check(_sellItems.Filled(), nullptr,
                                        WhileAlive([this](bool yes) { OnSellConfirm(yes); }));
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
    if (item->getDesignData()->_salePrice == 0) return void(MsgBox::Tell(Texts::kUnsellable));
    if (_isMaxCount) {
        if (!isDropped) ToastTop(Texts::kSlotsFull);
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
    if (_sellItems.Add(item)) UpdateSelectedItem();
}

void PopupItemSell::onReleaseSell(Button& button) {
    _listScript->releaseSeletedCard();
    if (const auto slot = _sellItems.FilledSlotOf(button)) {
        _sellItems.Remove(*slot);
        UpdateSelectedItem();
    }
}

void PopupItemSell::UpdateSelectedItem() {
    _sellItems.Redraw();
    getTotalSellPrice();
    _listScript->onSortAndFilter(ItemFilter::max, false, false);
}

void PopupItemSell::getTotalSellPrice() {
    const List<Shared<Item>> filled = _sellItems.Filled();
    std::int64_t total = 0;
    for (const auto& item : filled) total += item->getDesignData()->_salePrice * item->_count;
    FillText("Info/TopLabel/ItemCount/Label", filled.Count(), kSlots);
    SetText("Info/TopLabel/Result/Label", Format("{0:N0}", total));
    _sellPrice = total;
    _isMaxCount = filled.Count() == kSlots;
}

bool PopupItemSell::ExistSellItem() const { return !_sellItems.Filled().empty(); }

void PopupItemSell::OnSellConfirm(bool result) {
    if (result) ShowPrice();
}

void PopupItemSell::onWarring(Button* button) {
    _btn = button ? Handle<Button>(*button) : Handle<Button>();
    ShowPrice();
}

void PopupItemSell::ShowPrice() {
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::itemSell, _sellPrice, kSaleCurrency);
}

void PopupItemSell::onSell() {
    auto packs = Pack(_sellItems.Filled());
    if (packs.empty()) return;
    SendRequest<WWWSellItem>([&](auto& input) { input._SellDataList = std::move(packs); }, _btn.Get());
}

void PopupItemSell::endSell() {
    _sellItems.Forget();
    _listScript->initCloneList();
    UpdateSelectedItem();
}

void PopupItemSell::ReloadList() { _listScript->initList(false, true); }
