/*
 * Runs the form that registers an item for auction, or asks for one when `_BUY` is set. InitPopup
 * loads the item and the price bounds. From then on each change of price or count ends in
 * UpdateInformation, which derives the sum, commission, profit and charge from `_itemPrice` and
 * `_sellCountValue`. "OK" leads to Confirm, which checks these numbers and opens a second popup
 * without sending anything. OnSell sends the request, and OnCompleteSell refreshes the market list
 * and closes the form.
 */
#include "features/auction/popup_auction_sell.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"
#include "features/auction/auction_endpoints.h"
#include "features/auction/popup_auction.h"
#include "features/shop/popup_quick_shop_list.h"
#include "foundation/texts.h"
#include "protocol/auction/auction_rules.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupAuctionSell);

namespace {

constexpr int kTextFreeADay = 54412;
constexpr int kTextBadPrice = 54513;
constexpr int kTextNoCash = 54509;
constexpr int kTextBelowBound = 54414;
constexpr int kTextAboveBound = 54415;
constexpr int kTextRegistered = 54507;
constexpr int kTextToShop = 50541;
constexpr int kTextNo = 50501;

// An empty or unreadable setting counts as a factor of 1.0, so a bad table entry neither throws
// nor yields a bound of zero by itself.
double Factor(const char* key) {
    const std::string text = Tables().GameConfig(key);
    try {
        return text.empty() ? 1.0 : std::stod(text);
    } catch (const std::exception&) {
        return 1.0;
    }
}

// Tells an empty field from a bad one: nothing left after removing commas and spaces gives
// nullopt, while unreadable or overflowing text gives 0. "1,200" gives 1200; "12a" gives 0,
// because stoll stops after two of the three characters.
std::optional<std::int64_t> ParsePrice(std::string text) {
    std::erase_if(text, [](char c) { return c == ',' || c == ' '; });
    if (text.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        return used == text.size() ? std::optional<std::int64_t>(value) : std::optional<std::int64_t>(0);
    } catch (const std::exception&) {
        return 0;
    }
}

/// The highest unit price that can be typed, a 64-bit value; never below 0, so that it can close a range.
std::int64_t HighestSale() {
    // Without a readable setting the limit is 0. SetPrice then holds every price at 0 and Confirm
    // refuses it.
    return std::max<std::int64_t>(TryParseLong(Tables().GameConfig("AUCTION_MAXSALEGOLD")).value_or(0), 0);
}

}  // namespace

// The order matters: MostCount reads `_item`, and SetPrice already computes a sum from
// `_sellCountValue`, so both are set before the price and the slider. A missing item or design
// closes the popup before any control is filled.
void PopupAuctionSell::InitPopup(std::int64_t itemIdx, std::int64_t marketPrice, bool BUY, int itemId) {
    _itemIdx = itemIdx;
    _BUY = BUY;
    _item = BUY ? DisplayItem(itemId) : Inventory::Instance().GetItemData(itemIdx);
    if (!_item) return Close();
    if (BUY) _item->_isCondition = true;
    _designItem = _item->getDesignData();
    if (!_designItem) return Close();
    // An item asked for has no stack of its own, so the design's stack size becomes the most that
    // can be requested, still capped by MAX_COUNT.
    if (BUY) _item->_count = _designItem->_stackCount;
    _sellCountValue = 1;

    ShowItemCard(Find<Node>("ItemInfo/PositionCard"), _item,
                 BUY ? CardType::Item_Auction_Sell_BUY : CardType::Item_Auction_Sell);
    const auto grade = _designItem->GetDesignItemGrade();
    const auto type = _designItem->GetItemType();
    FillText("ItemInfo/Grade", grade ? Tables().String(grade->_name) : "");
    FillText("ItemInfo/Sort", type ? Tables().String(type->_mainLanguageId) : "");
    FillText("ItemInfo/SortDetail", type ? Tables().String(type->_subLanguageId) : "");

    SetText("ItemInfo/Desc", Tables().String(BUY ? 54451 : 54401));
    SetText("Count/StaticLabel", Tables().String(BUY ? 54452 : 54403));
    SetText("Price/StaticLabel", Tables().String(BUY ? 54453 : 54404));
    // These are only hidden when asking for an item. Commission and profit are still computed, and
    // Confirm still tests the profit.
    Show("Tex", !BUY);
    Show("Profit", !BUY);

    Input& input = Find<Input>("Price/Input");
    input.onChange.Set(this, &PopupAuctionSell::OnChange);
    SetPrice(marketPrice);
    FillText("ItemInfo/Price/Label", marketPrice);
    // Both bounds are for a single unit, as is the market price they derive from; Confirm compares
    // them with `_itemPrice`, not with the sum.
    _minPrice = AuctionRules::PriceBound(marketPrice, Factor("AUCTION_LOWERLIMIT"));
    _maxPrice = AuctionRules::PriceBound(marketPrice, Factor("AUCTION_UPPERLIMIT"));
    FillText("ItemInfo/MimumPrice", _minPrice);
    FillText("ItemInfo/MaximumPrice", _maxPrice);

    Slider& slider = Find<Slider>("Count/Slider");
    slider.onChange.Set(this, &PopupAuctionSell::OnSliderChange);
    // A stack of one, or a design without a stack, leaves nothing to slide.
    slider.SetEnabled(MostCount() >= 2);
    slider.SetValueSilently(MostCount() >= 2 ? 0.0f : 1.0f);
    // Run by hand to bring count, label and slider into line. A slider at 0 gives a count of 1,
    // and ShowCount then moves it to 1/most, for example 0.1 for a stack of 10.
    OnSliderChange(slider);
    SetText("ChargeFreeLabel", Format(Tables().String(kTextFreeADay),
                                      UnionManager::CalcUnionValue(Tables().GameConfigInt("AUCTION_DEFAULTTICKET"),
                                                                   UnionManager::FunctionType::Auction_Free_Charge)));
}

// No item gives 0 and a stack of 250 gives 100. Callers that use this as an upper limit raise it
// to at least 1, since std::clamp needs its low end not to exceed its high end.
int PopupAuctionSell::MostCount() const {
    return static_cast<int>(std::clamp<std::int64_t>(_item ? _item->_count : 0, 0, MAX_COUNT));
}

void PopupAuctionSell::ShowCount() {
    const int most = MostCount();
    SetText("Count/Label", Format(Tables().String(Texts::kNumberN0), _sellCountValue));
    // The test avoids a division by zero. The value is set silently because OnSliderChange itself
    // calls this method.
    if (most >= 1) Find<Slider>("Count/Slider").SetValueSilently(static_cast<float>(_sellCountValue) / most);
    UpdateInformation();
}

void PopupAuctionSell::OnSliderChange(Slider& slider) {
    const int most = MostCount();
    // The product is cut down to a whole number, then held to at least 1: with a stack of 10, a
    // slider at 0.37 gives 3 and one at 0.05 gives 1.
    _sellCountValue = std::clamp(static_cast<int>(slider.Value() * most), 1, std::max(most, 1));
    ShowCount();
}

void PopupAuctionSell::ChangeCount(int count) {
    // Steps stop at the ends instead of being refused: 25 plus 10 with a stack of 30 gives 30, and
    // 1 minus 10 stays 1.
    _sellCountValue = std::clamp(_sellCountValue + count, 1, std::max(MostCount(), 1));
    ShowCount();
}

void PopupAuctionSell::SetPrice(std::int64_t price) {
    // Whatever writes the price, the opening's market price and the bounds too, meets the limit of a typed one.
    _itemPrice = std::clamp<std::int64_t>(price, 0, HighestSale());
    Input& input = Find<Input>("Price/Input");
    // Writing the text can call OnChange, which would parse the formatted price and come back
    // here. The flag makes OnChange return at once, and it must be cleared again or typing would
    // have no effect.
    _isSettingPrice = true;
    input.SetText(Format(Tables().String(Texts::kPrice), _itemPrice));
    _isSettingPrice = false;
    // Every price written into the field, typed or chosen, shows in black.
    input.GetLabel().SetColor(Color{0, 0, 0, 1});
    UpdateInformation();
}

// A readable price goes through SetPrice, so the field is rewritten in its formatted, limited form
// while the player types.
void PopupAuctionSell::OnChange(Input& input) {
    if (_isSettingPrice) return;
    if (const auto typed = ParsePrice(input.Text())) return SetPrice(*typed);
    // An emptied field bypasses SetPrice, which would write a formatted 0 into the field just
    // cleared.
    _itemPrice = 0;
    UpdateInformation();
}

void PopupAuctionSell::UpdateInformation() {
    // Without a price the derived values are all zeroed, so numbers from an earlier price cannot
    // pass the checks in Confirm.
    if (_itemPrice <= 0) {
        _itemCharge = 0;
        _itemPrice = _itemPriceSum = _itemTex = _itemProfit = 0;
        FillText("Tex/Label", 0);
        FillText("Profit/Label", 0);
        // The total keeps what it showed: "OK" refuses a price of nothing whatever the total says.
        FillText("Charge/Label", 0);
        return;
    }
    // A unit price of 200 and a count of 3 give a sum of 600. Commission is taken from that sum,
    // not per unit, so a commission of 60 would leave a profit of 540.
    _itemPriceSum = _itemPrice * _sellCountValue;
    _itemTex = AuctionRules::Commission(_itemPriceSum, Tables().GameConfigInt("AUCTION_COMMISSION"));
    _itemProfit = _itemPriceSum - _itemTex;
    FillText("PriceSum/Label", _itemPriceSum);
    FillText("Tex/Label", _itemTex);
    FillText("Profit/Label", _itemProfit);
    UpdateUseCash();
}

// The number of free registrations lives in GameData and can change while the form is open, so it
// is read anew on each call. Only when none is left does the configured price apply.
void PopupAuctionSell::UpdateUseCash() {
    const int free = GameData::Instance()._auctionActionPoint();
    if (free < 1) {
        _itemCharge = Tables().GameConfigInt("AUCTION_REGISTERPRICE");
        FillText("Charge/Label", _itemCharge);
    } else {
        SetText("Charge/Label", Format(Tables().String(Texts::kFreeLeft), free));
    }
}

void PopupAuctionSell::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "OK") return Confirm();
    if (name == "Plus") return ChangeCount(1);
    if (name == "Plus10") return ChangeCount(10);
    if (name == "Minus") return ChangeCount(-1);
    if (name == "Minus10") return ChangeCount(-10);
    // Both buttons go through SetPrice, so a bound above the highest sale price is cut to that
    // limit.
    if (name == "Minimum") return SetPrice(_minPrice);
    if (name == "Maximum") return SetPrice(_maxPrice);
}

// The first failed check ends the attempt with its own message. The price comes first, and it also
// refuses a sale whose commission leaves less than 1 as profit.
void PopupAuctionSell::Confirm() {
    if (_itemPrice < 1 || _itemPriceSum < 1 || _itemProfit < 1) return ToastCenter(kTextBadPrice);
    const GameData& account = GameData::Instance();
    const bool isFree = GameData::Instance()._auctionActionPoint() >= 1;
    // Either kind of cash can pay the charge. The first is widened to 64 bits so that the addition
    // is not done in int.
    if (!isFree && std::int64_t{account._cash()} + account._eventCash() < _itemCharge) {
        Node& box = MsgBox::Ask(kTextNoCash, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        MsgBox::ChangeLabelButton(box, kTextToShop, kTextNo);
        return;
    }
    // Someone asking for an item needs gold for the whole count, so the sum is compared and not
    // the unit price.
    if (_BUY && account._gold() < _itemPriceSum) return ToastCenter(Texts::kCannotPay);
    // Both bounds are themselves allowed: with 50 and 150, prices of 50 and 150 pass while 49 and
    // 151 are refused.
    if (_itemPrice < _minPrice) return void(MsgBox::Tell(kTextBelowBound));
    if (_itemPrice > _maxPrice) return void(MsgBox::Tell(kTextAboveBound));
    Popups().Show<PopupBuySell>().InitPopup(
        _BUY ? PopupBuySell::eType::auctionSellBUY : PopupBuySell::eType::auctionSell, _itemCharge,
        CurrencyId::kEventCash);
}

void PopupAuctionSell::OnSell() {
    if (!_designItem) return;
    std::uint8_t enchant = 0;
    int magicId = 0, magicClientId = 0;
    if (!_BUY) {
        // Looked up again by index instead of using `_item`, so an item that has left the
        // inventory since the form opened ends the sale without a request. When asking for an item
        // there is nothing to look up, and enchantment and magic go out as 0.
        const auto item = Inventory::Instance().GetItemData(_itemIdx);
        if (!item) return;
        enchant = static_cast<std::uint8_t>(item->_enchantLevel);
        magicId = item->_magicId;
        magicClientId = item->_magicClientId;
    }
    UpdateUseCash();
    SendRequest<WWWSellAuction>([&](SellAuctionParamInput& input) {
        input._BUY = _BUY;
        input._itemIdx = _itemIdx;
        FillAuctionItemKind(input, *_designItem);
        input._itemCount = _sellCountValue;
        input._enchantLevel = enchant;
        input._magicId = magicId;
        input._magicClientId = magicClientId;
        // The request carries the price of the whole count, not of one unit: 3 at 200 sends 600.
        input._price = _itemPriceSum;
    });
}

void PopupAuctionSell::OnCompleteSell() {
    UpdateUseCash();
    Popups().IfOpen(&PopupAuction::RequestUpdateList, -1, nullptr);
    Close();
    ToastCenter(kTextRegistered);
}
