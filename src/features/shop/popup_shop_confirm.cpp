/*
 * Confirms the purchase of a shop row, as a single item or as a package, and sends it. Each
 * InitPopup calls ShowRow first, because it stores the _designShop that the description, slider,
 * contents and sale text read. Buy runs the checks and then splits: a paid row sends WWWBuyItem
 * and closes, while an advert row stays open with _isAds set until an outcome or answer clears it.
 * Throughout, _maxCount is the number of slider steps above one, so the largest count is _maxCount
 * + 1.
 */
#include "features/shop/popup_shop_confirm.h"

#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/shop/advert_rewards.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_product_probability.h"
#include "features/shop/shop_checks.h"
#include "features/shop/shop_endpoints.h"
#include "features/shop/shop_rows.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/currency.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/hud/auto_currency.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupShopConfirm, ShopScreens::InitWithShopRow<PopupShopConfirm>);
REGISTER_POPUP_WITH(PopupShopPackageConfirm, ShopScreens::InitWithShopRow<PopupShopPackageConfirm>);

namespace {

constexpr int kTextAdvertUnknown = 60014;
constexpr int kTextNotMet = 50306;
constexpr int kTextSaleEndsSoon = 15452;
constexpr int kTextSaleEndCountdown = 15451;
constexpr int kScrollingContents = 18;

// Inside this function the enumerators ToastTop and ToastCenter hide the functions of the same
// names, hence the leading :: in the calls. A Message refusal without text shows nothing.
void Tell(const ShopRefusal& refusal) {
    using enum ShopRefusal::Kind;
    switch (refusal.kind) {
    case ToastTop: return ::ToastTop(refusal.text);
    case ToastCenter: return ::ToastCenter(refusal.text);
    case Message:
        if (!refusal.text.empty()) MsgBox::Tell(refusal.text);
        return;
    case AskForCash: MsgBox::Ask(refusal.text, &PopupShopConfirm::callbackCashShop); return;
    case None: return;
    }
}

/// The advert that pays a row, by what the row gives.
std::optional<AdsIntegration::eType> AdvertFor(const DesignShopData& shop) {
    switch (shop._itemType) {
    case CurrencyId::kGold: return AdsIntegration::eType::shop_gold;
    // Only event cash has the cash advert. A row that gives kCash falls through to nullopt, which
    // Buy answers with a toast.
    case CurrencyId::kEventCash: return AdsIntegration::eType::shop_cash;
    case CurrencyId::kActionPoint: return AdsIntegration::eType::shop_ap;
    default: return std::nullopt;
    }
}

bool IsChoiceBox(int itemId) {
    using enum DesignItemData::functionType;
    const auto item = Tables().GetDesignItem(itemId);
    return item && List<DesignItemData::functionType>{chooseCharacter,    chooseMonster,    chooseEquipItem,
                                                      chooseCharacterNew, chooseMonsterNew, chooseEquipItemNew}
                       .Contains(item->_useFunctionType);
}

}  // namespace

bool PopupShopConfirm::BuyCheck(const DesignShopData& shop, int buyCount) {
    const ShopRefusal refusal = ShopChecks::CheckBuy(shop, buyCount);
    Tell(refusal);
    return !refusal;
}

bool PopupShopConfirm::LimitedCheck(const DesignShopData& shop, int buyCount) {
    const ShopRefusal refusal = ShopChecks::CheckLimit(shop, buyCount, Util::GetCurrentTime());
    Tell(refusal);
    return static_cast<bool>(refusal);
}

void PopupShopConfirm::AttachLongDescForNeedHonor(const DesignShopData& shop, Label& label) {
    const std::string line = ShopChecks::HonorRangeLine(shop);
    // The range is appended to what the label already shows, so the description must be set before
    // this is called. An empty line leaves the label alone.
    if (!line.empty()) label.SetText(label.Text() + "\n" + line);
}

void PopupShopConfirm::callbackCashShop() {
    // Only the single-item confirmation goes; the others stay open over the shop's cash tab.
    if (auto* confirm = Popups().GetPopupScript<PopupShopConfirm>()) confirm->setIsAds(false);
    Popups().Close(PopupType::ShopConfirm);
    // With the main shop open its cash tab is shown. Elsewhere the quick shop looks for event
    // cash, which brings in the rows for cash as well.
    if (auto* shop = Popups().GetPopupScript<PopupShop>()) return shop->ChangeTab(PopupShop::Tab::TabCash);
    PopupQuickShopList::QuickShop(CurrencyId::kEventCash);
}

void ShopConfirmBase::ShowRow(const Shared<DesignShopData>& shop, Node& cell) {
    // A popup shown again must not inherit an advert wait, or its Close button would do nothing.
    _isAds = false;
    _designShop = shop;
    Node& holder = Find("PositionCard/Card");
    holder.DestroyChildren();
    Node& copy = Instantiate(cell, &holder);
    // QuickShop passes a hidden cell, so the copy has to be turned on. Its button is disabled
    // because the copy is only for show.
    copy.SetActive(true);
    copy.SetPosition({});
    copy.Get<Button>().SetEnabled(false);
    _card = copy;
    // Without a notice the label is emptied, so the warning of an earlier row does not remain.
    SetText("WarningLabel", _designShop->_refundNotice ? Tables().String(_designShop->_refundNotice) : "");
}

std::string ShopConfirmBase::LongDescription() const {
    const DesignShopData& shop = *_designShop;
    // A package is named after its first item but counted over all of them: contents of 10, 5 and
    // 1 give 16. An item that is not in the table leaves the name empty.
    const int itemId = shop._packageItem.empty() ? shop._itemType : shop._packageItem[0]._id;
    int count = shop._packageItem.empty() ? shop._itemValue : 0;
    for (const auto& content : shop._packageItem) count += content._value;
    const auto item = Tables().GetDesignItem(itemId);
    return Format(Tables().String(shop._longDescription), item ? Tables().String(item->_name) : "", count);
}

void ShopConfirmBase::SetUpCount() {
    const bool isSeveral = _designShop->_multiple > 1;
    Show("CountSlider", isSeveral);
    _curCount = 1;
    _maxCount = 1;
    if (!isSeveral) return;
    CheckMaxMultipleCount();
    Slider& slider = Find<Slider>("CountSlider/Slider");
    // InitPopup can run again on the same popup, so old handlers are cleared before one is added.
    // The silent reset to 0 matches the count of 1 set above.
    slider.onChange.Clear();
    slider.SetValueSilently(0);
    slider.onChange.Add(this, [this](Slider&) { ChangeCountSlider(); });
    UpdateCount();
}

void ShopConfirmBase::ShowBuyCurrency() {
    Node& holder = Find("BuyCurrency");
    holder.DestroyChildren();
    // A row whose _sellType is not a positive item id shows event cash here.
    holder.Add<AutoCurrency>().init(AutoCurrency::eAnchors::AnchorsOff, AutoCurrency::eTime::TimeOff,
                                    AutoCurrency::eBuy::BuyOff, AutoCurrency::eTicket::none,
                                    _designShop->_sellType > 0 ? _designShop->_sellType : CurrencyId::kEventCash);
}

// Takes the smallest of the row's own limit, what the player can pay for and what the purchase
// limit leaves. With _multiple 10, price 300 and 2000 held, 2000 is below 3000, so the bound is
// 2000 / 300 = 6; with 4 purchases remaining it becomes 4, and _maxCount is 3. The product is
// computed in 64 bits, and a price of 0 is never divided by.
void ShopConfirmBase::CheckMaxMultipleCount() {
    const DesignShopData& shop = *_designShop;
    std::int64_t bound = shop._multiple;
    if (shop._sellType > 0) {
        const std::int64_t held = Inventory::Instance().GetItemCount(shop._sellType);
        if (held < bound * shop._price) bound = shop._price == 0 ? 0 : held / shop._price;
    }
    using enum DesignShopData::LimitedType;
    if (shop._limitedType == Count || shop._limitedType == TimeCount)
        bound = std::min<std::int64_t>(bound, ShopChecks::RemainingCount(shop));
    // When the bound is 0 or 1 there are no steps above one and _maxCount is 0. The count still
    // starts at 1, so it is the checks in Buy that refuse a purchase the player cannot make.
    _maxCount = static_cast<int>(std::max<std::int64_t>(0, bound - 1));
}

void ShopConfirmBase::ChangeCountSlider() {
    // StepCount moves the slider itself and has already set the count; without the lock this
    // handler would work it out again from the slider's position.
    if (_sliderChangeLock) return;
    _curCount = ShopChecks::CountAtSlider(Find<Slider>("CountSlider/Slider").Value(), _maxCount);
    UpdateCount();
}

void ShopConfirmBase::UpdateCount() {
    SetText("CountSlider/Label", _curCount);
    // The price is widened first, so price times count does not wrap at 32 bits.
    if (_card) View(*_card).SetText("Cost/Label", Format("{0:N0}", std::int64_t{_designShop->_price} * _curCount));
}

void ShopConfirmBase::StepCount(int step) {
    Slider& slider = Find<Slider>("CountSlider/Slider");
    _sliderChangeLock = true;
    _curCount += step;
    if (step < 0 && _curCount <= 1) {
        _curCount = 1;
        slider.SetValue(0);
    } else if (step > 0 && _curCount >= _maxCount + 1) {
        _curCount = _maxCount + 1;
        slider.SetValue(1);
    } else {
        // With _maxCount 3, a count of 3 puts the slider at 2/3. With _maxCount 0 one of the two
        // branches above takes every step of one, so this never divides by zero.
        slider.SetValue(static_cast<float>(_curCount - 1) / static_cast<float>(_maxCount));
    }
    _sliderChangeLock = false;
    UpdateCount();
}

void ShopConfirmBase::Message(Button& button) {
    const std::string& name = button.Name();
    // While an advert is pending this button does nothing, so the popup is still there to take the
    // outcome.
    if (name == "Close" && !_isAds) Close();
    if (name == "Buy") Buy(button);
    if (name == "Minus") StepCount(-1);
    if (name == "Plus") StepCount(1);
    if (name == "ProbabilityInfo") ShowProbability();
}

void ShopConfirmBase::Buy(Button& button) {
    if (!_designShop || _curCount == 0) return Close();
    const DesignShopData& shop = *_designShop;
    // The two checks answer in opposite senses: BuyCheck is true to go on, LimitedCheck is true to
    // stop. If the first refuses, the second does not run, so the player is given one reason and
    // not two.
    if (!PopupShopConfirm::BuyCheck(shop, _curCount) || PopupShopConfirm::LimitedCheck(shop, _curCount)) return;
    if (shop._sellType == DesignShopData::kSellForAdvert) {
        const auto advert = AdvertFor(shop);
        if (!advert) return ToastTop(Tables().String(kTextAdvertUnknown) + " " + Tables().String(kTextNotMet));
        // Sets the flag and reads its old value in one step, so a second press during the wait
        // starts no second advert.
        if (std::exchange(_isAds, true)) return;
        return Ads(*advert, shop._id);
    }
    if (shop._sellType <= 0) return;
    SendRequest<WWWBuyItem>([&](auto& input) {
        input._shopId = shop._id;
        input._buyCount = _curCount;
    });
    // A paid purchase closes without waiting for the answer; on the advert road it is
    // OnAdsAnswered that closes.
    Close();
}

void ShopConfirmBase::Ads(AdsIntegration::eType type, int shopId) {
    // The outcome comes through a callback, so what WWWPlayAds needs is kept in members until
    // then.
    _adsType = ToInt(type);
    _adsShopId = shopId;
    AdsIntegration::Instance().Show(type, WhileAlive([this](AdsIntegration::Outcome outcome) { OnAds(outcome); }));
}

// Earned and NoAdvert both end in WWWPlayAds, the latter after its message box, and _isAds stays
// set until OnAdsAnswered. NotEarned sends nothing, so it clears the flag and closes here.
void ShopConfirmBase::OnAds(AdsIntegration::Outcome outcome) {
    switch (outcome) {
    case AdsIntegration::Outcome::Earned: return OnAdsNotShow();
    case AdsIntegration::Outcome::NoAdvert:
        MsgBox::Tell(Texts::kNoAdvert, WhileAlive([this] { OnAdsNotShow(); }));
        return;
    case AdsIntegration::Outcome::NotEarned:
        _isAds = false;
        MsgBox::Tell(Texts::kAdvertCutShort);
        Close();
    }
}

void ShopConfirmBase::OnAdsNotShow() {
    SendRequest<WWWPlayAds>([&](auto& input) {
        input._type = _adsType;
        input._shopId = _adsShopId;
    });
}

void ShopConfirmBase::OnAdsAnswered() {
    _isAds = false;
    Close();
}

void PopupShopConfirm::InitPopup(Shared<DesignShopData> shop, Node& cell) {
    ShowRow(shop, cell);
    // A premium service shows its text as written; for other rows the item name and count are
    // filled in.
    Label& description = SetText("LongDesc", shop->_functionType == DesignShopData::FunctionType::PremiumService
                                                 ? Tables().String(shop->_longDescription)
                                                 : LongDescription());
    AttachLongDescForNeedHonor(*shop, description);
    SetUpCount();
    // Description and slider take turns: with _multiple at 1 the text shows, and above 1
    // SetUpCount shows the slider instead.
    Show("LongDesc", shop->_multiple <= 1);
    ShowBuyCurrency();
    Show("PositionCard/ProbabilityInfo", Tables().isExistGacha(shop));
}

void PopupShopConfirm::ShowProbability() { Log::Normal("ProbabilityInfo"); }

void PopupShopPackageConfirm::InitPopup(Shared<DesignShopData> shop, Node& cell) {
    ShowRow(shop, cell);
    PopupShopConfirm::AttachLongDescForNeedHonor(*shop, SetText("LongDesc", LongDescription()));
    ShowSaleEnd();
    ShowContents();
    SetUpCount();
    // A bundle bought several at once marks its description so.
    Show("Background/BG2", shop->_multiple <= 1);
    Show("Background/BG3", shop->_multiple > 1);
    ShowBuyCurrency();
    Show("StaticLabel/ProbabilityInfo", Tables().isExistGacha(shop));
}

void PopupShopPackageConfirm::ShowContents() {
    auto& toolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    Grid& grid = Find<Grid>("ScrollView/Grid");
    const auto& contents = _designShop->_packageItem;
    grid.Show(contents.Count(), Find("ContentTemplate"), [&](Node& holder, int index) {
        ShowItemCard(holder, DisplayItem(contents[index]._id, contents[index]._value), CardType::Item_Normal, &toolTip);
    });
    ScrollView& scroll = Find<ScrollView>("ScrollView");
    scroll.ResetPosition();
    // Up to 18 cards the view stays fixed; the 19th turns scrolling on.
    scroll.SetEnabled(contents.Count() > kScrollingContents);
    Show("GetWarningLabel", contents.Any([](const auto& content) { return IsChoiceBox(content._id); }));
    SetText("Count", Format(Tables().String(Texts::kThingsInside), contents.Count()));
}

void PopupShopPackageConfirm::ShowSaleEnd() {
    std::string text;
    // The text id doubles as a selector: one id is shown as it stands, the other asks for a
    // countdown, and any other leaves the line empty.
    if (_designShop->_dateDescription == kTextSaleEndsSoon) text = Tables().String(kTextSaleEndsSoon);
    if (_designShop->_dateDescription == kTextSaleEndCountdown) {
        const TimeSpan left = _designShop->_endTime - Util::GetCurrentTime();
        // The largest unit that reaches one is shown and the rest dropped: 2 days 5 hours reads as
        // 2 days. With 45 seconds left, or an end already past, the this-minute text is used.
        text = left.Days() >= 1     ? Format(Tables().String(Texts::kSaleEndsInDays), left.Days())
               : left.Hours() >= 1  ? Format(Tables().String(Texts::kSaleEndsInHours), left.Hours())
               : left.Minutes() < 1 ? Tables().String(Texts::kSaleEndsThisMinute)
                                    : Format(Tables().String(Texts::kSaleEndsInMinutes), left.Minutes());
    }
    SetText("Desc", text);
}

void PopupShopPackageConfirm::Message(Button& button) {
    // Handled before the base class, whose ShowProbability does nothing for a package.
    if (button.Name() == "ProbabilityInfo") {
        Popups().Show<PopupShopProductProbability>().InitPopup(_designShop);
        return;
    }
    ShopConfirmBase::Message(button);
}
