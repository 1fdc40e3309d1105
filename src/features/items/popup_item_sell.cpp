/*
 * Sells the picked items together. Message passes the filled slots through CheckDeleteObject, a
 * yes opens the price popup, and onSell packs the slots and sends them once the price is
 * confirmed. The pressed button is kept in _btn through these steps, so that the request can be
 * given it.
 */
#include "features/items/popup_item_sell.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/items/item_endpoints.h"
#include "features/items/popup_item_info.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "state/game_data.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kSaleCurrency = 205;

}  // namespace

REGISTER_POPUP(PopupItemSell);

List<SellItemParamInput::SellData> PopupItemSell::Pack(const List<Shared<Item>>& slots) {
    List<SellItemParamInput::SellData> packs;
    for (const auto& item : slots) {
        if (!item || item->_count < 1) continue;
        // A pack is opened only when an item is there to go into it, so none is empty. Skipped
        // slots take no place: 25 items make packs of 12, 12 and 1.
        if (packs.empty() || packs.back()._listData.Count() == SellItemParamInput::kPackSize) packs.emplace_back();
        packs.back()._listData.Add(item);
    }
    return packs;
}

void PopupItemSell::InitPopup() {
    ItemPicker::Rules rules;
    rules.textWorthless = Texts::kUnsellable;
    rules.isCopyAboveToolTip = true;
    rules.valueOf = [](const Item& item) -> std::int64_t { return item.getDesignData()->_salePrice; };
    _picker.Build(*this, std::move(rules), "Info/ItemList/ScrollView/Grid");
}

void PopupItemSell::Message(Button& button) {
    // Cleared at each press, so that a button from an earlier attempt is not kept.
    _btn = {};
    const std::string& name = button.Name();
    if (name == "Sell" && ExistSellItem()) {
        _btn = button;
        return CheckDeleteObject::Check(_picker.Slots().Filled(), nullptr,
                                        WhileAlive([this](bool yes) { OnSellConfirm(yes); }));
    }
    if (name == "Back" || name == "Close") {
        Popups().IfOpen(&PopupItemInfo::OnSellBack);
        Close();
    }
}

bool PopupItemSell::ExistSellItem() const { return !_picker.Slots().Filled().empty(); }

void PopupItemSell::OnSellConfirm(bool result) {
    if (result) ShowPrice();
}

// A second way to the price that does not pass through Message, so the button has to be stored
// here.
void PopupItemSell::onWarring(Button* button) {
    _btn = button ? Handle<Button>(*button) : Handle<Button>();
    ShowPrice();
}

void PopupItemSell::ShowPrice() {
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::itemSell, _picker.Total(), kSaleCurrency);
}

void PopupItemSell::onSell() {
    // The slots are read again at this point, so the request carries what they hold when the price
    // is confirmed.
    auto packs = Pack(_picker.Slots().Filled());
    if (packs.empty()) return;
    SendRequest<WWWSellItem>([&](auto& input) { input._SellDataList = std::move(packs); }, _btn.Get());
}

void PopupItemSell::endSell() { _picker.Forget(); }

void PopupItemSell::ReloadList() { _picker.ReloadList(); }
