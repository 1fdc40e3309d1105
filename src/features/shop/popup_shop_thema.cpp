/*
 * Lets the player pick and buy town themes, facility looks, sets of looks and advisers. The two
 * pickers name each entry after its id and read the id back from that name on a press; an owned
 * choice sends a change request, one not owned opens a confirmation. A confirmation resolves the
 * shop row behind the choice, shows price and effect, and puts a purchase through BuyCheck and
 * LimitedCheck before it is sent. Ownership is asked from Inventory at each draw or press, so a
 * refresh shows its present state. A shop row may be missing for a theme or look, and the buttons
 * then lead to the shop instead.
 */
#include "features/shop/popup_shop_thema.h"

#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_npc.h"
#include "design/feature/town/design_town_thema.h"
#include "design/table_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/shop/popup_shop_product_probability.h"
#include "features/shop/shop_endpoints.h"
#include "features/shop/shop_rows.h"
#include "features/town/town_staff_endpoints.h"
#include "features/town/town_thema_endpoints.h"
#include "features/world/world_scene.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/hud/auto_currency.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupShopTownThema);
// The second word is optional: "renew" opens the renewal of the theme's period, anything else the
// purchase.
REGISTER_POPUP_WITH(PopupShopTownThemaConfirm, [](PopupShopTownThemaConfirm& popup, const auto& words) {
    popup.InitPopup(ParseInt(words[0]), words.size() > 1 && words[1] == "renew");
});
REGISTER_POPUP_WITH(PopupShopFacilityThema, [](PopupShopFacilityThema& popup, const auto& words) {
    popup.InitPopup(ParseInteger<std::int16_t>(words[0]));
});
REGISTER_POPUP_WITH(PopupShopFacilityThemaConfirm, [](PopupShopFacilityThemaConfirm& popup, const auto& words) {
    popup.InitPopup(ParseInteger<std::int16_t>(words[0]), ParseInt(words[1]));
});
// Opened this way, the popup starts no world effect when it closes.
REGISTER_POPUP_WITH(PopupShopNPC,
                    [](PopupShopNPC& popup, const auto& words) { popup.InitPopup(ParseInt(words[0]), false); });
// `open ShopTownThemaCashConfirm ROW` and `open ShopFacilitySetConfirm ROW` with the row's cell, as the shop list draws
// it.
REGISTER_POPUP_WITH(PopupShopTownThemaCashConfirm, ShopScreens::InitWithShopRow<PopupShopTownThemaCashConfirm>);
REGISTER_POPUP_WITH(PopupShopFacilitySetConfirm, ShopScreens::InitWithShopRow<PopupShopFacilitySetConfirm>);

namespace {

constexpr int kTextTownThemaName = 52302;
constexpr int kTextConfirmThemaName = 52307;
constexpr int kTextBuyTownThema = 52309;
constexpr int kTextLookName = 52311;
constexpr int kTextBuyLook = 52318;
constexpr int kTextOwned = 52319;
constexpr int kTextNotOwned = 52320;
constexpr int kTextOwnedAlready = 52321;
constexpr int kTextPartOwned = 52322;
constexpr int kTextPrice = 52324;
constexpr int kTextRenewFor = 52348;
constexpr int kTextAdviserGone = 68449;
// The adviser that takes over when the current one's period has run out.
constexpr int kFirstAdviser = 1;
/// The adviser's figure sorts this far above the panel that it stands on.
constexpr int kAdviserRenderQ = 5;

/// Whether now lies within the row's sale window.
bool IsOnSale(const DesignShopData& shop) {
    // One reading of the clock serves both comparisons, and both ends of the window count as on
    // sale.
    const DateTime now = Util::GetCurrentTime();
    return now >= shop._startTime && now <= shop._endTime;
}

/// Which of the three buttons a confirmation shows: a row of its own and a set, a row alone, or only the set.
void ShowBuyButtons(ViewComponent& popup, bool hasOwnRow, int shopCategory) {
    // A category of 0 means that no set sells it. An own row with a set shows the three-button
    // panel alone, an own row without a set shows Buy and Close, and no own row shows GoShop and
    // Close.
    const bool three = hasOwnRow && shopCategory != 0;
    popup.Show("3Button", three);
    popup.Show("Buy", hasOwnRow && !three);
    popup.Show("GoShop", !hasOwnRow);
    popup.Show("Close", !three);
}

void GoToShop(int shopCategory) {
    // Stored before the scene change, since the tab is not among the arguments of that call.
    GameData::Instance()._initShopTab = ShopTabOfCategory(shopCategory);
    SceneDirector::ChangeScene("Shop", SceneDirector::LoadingType::FadeEffect);
}

// Needs an item id that the tables know, as its design is dereferenced for the icon.
void ShowPrice(ViewComponent& popup, int itemId, int price) {
    ResManager::SetAtlasAuto(popup.Find<Sprite>("Cost/Icon"), *Tables().GetDesignItem(itemId));
    popup.SetText("Cost/Label", Format(Tables().String(kTextPrice), price));
}

// GetOrAdd reuses a counter that is already on the node, so drawing the popup again adds no second
// one.
void AddCurrencies(ViewComponent& popup) {
    using C = AutoCurrency;
    popup.Find("MoneyPosition")
        .GetOrAdd<C>()
        .init(C::eAnchors::AnchorsOn, C::eTime::TimeOff, C::eBuy::BuyOff, C::eTicket::none, CurrencyId::kGold);
    popup.Find("CashPosition")
        .GetOrAdd<C>()
        .init(C::eAnchors::AnchorsOff, C::eTime::TimeOff, C::eBuy::BuyOff, C::eTicket::none, CurrencyId::kEventCash);
}

/// The node above the button whose name is a number: the entry of a theme or a look.
const Node* EntryOf(const Button& button) {
    // The search starts at the button's own node and ends with null at the root. The nearest
    // numeric name wins, so a node inside an entry must not be named by a number.
    const Node* node = &button.GetNode();
    while (node && !TryParseInt(node->Name())) node = node->Parent();
    return node;
}

std::string LongDescriptionOf(const DesignShopData& shop) { return Tables().String(shop._longDescription); }

// The owner's description needs both an owned look and a caller that asks for it. The picker asks;
// the confirmations pass false and show the general effect of the look even if it is owned.
void ShowLookEntry(View entry, const DesignFacilityImageData& look, bool isOwned, bool withOwnerDesc) {
    entry.SetSprite("Image", look._folder + look._atlas, look._image);
    entry.SetText("Name", Format(Tables().String(kTextLookName), Tables().String(look._name)));
    entry.SetText("UseLabel", Tables().String(isOwned ? kTextOwned : kTextNotOwned));
    entry.SetText("Desc", withOwnerDesc && isOwned ? Inventory::Instance().GetFacilityThemaDesc(look._id)
                                                   : look.GetFunctionDesc());
    entry.Show("Lock", !isOwned);
}

}  // namespace

// Categories without a case, 0 among them, lead to the promotion tab.
ShopTab ShopTabOfCategory(int shopCategory) {
    using enum DesignShopData::Category;
    switch (static_cast<DesignShopData::Category>(shopCategory)) {
    case Package: return ShopTab::TabPackage;
    case Cash: return ShopTab::TabCash;
    case Etc: return ShopTab::TabETC;
    case Event: return ShopTab::TabEvent;
    case Event_2: return ShopTab::TabEvent_2;
    default: return ShopTab::TabPromotion;
    }
}

// The town themes.

void PopupShopTownThema::InitPopup() {
    _curThemaId = Inventory::Instance().GetTownState(false)->GetThemaId();
    const int standard = Tables().GameConfigInt("TOWNTHEMA_DEFAULT");
    List<Shared<DesignTownThemaData>> listed;
    for (const auto& thema : Tables().GetTownThemaList()) {
        const auto shop = thema->GetDesignShop();
        // Themes without a shop row and the standard theme are listed at any time; the others
        // depend on their sale window alone.
        if (shop && thema->_id != standard && !IsOnSale(*shop)) continue;
        listed.Add(thema);
    }
    // Cleared before the grid is filled, so that no handle of an earlier list remains under an id
    // that is no longer shown.
    _objList.Clear();
    Find<Grid>("ScrollView/Grid").Show(listed.Count(), Find("Prefab_TownThema"), [&](Node& entry, int index) {
        // The name is data: Select reads the theme's id back from it.
        entry.SetName(Format("{0}", listed[index]->_id));
        Button::RouteAll(entry, this, &PopupShopTownThema::Select);
        _objList.Set(listed[index]->_id, Handle<Node>(&entry));
    });
    Find<ScrollView>("ScrollView").ResetPosition();
    // Comes last, because it fills in the entries that the lines above registered.
    UpdateInfo();
}

void PopupShopTownThema::UpdateInfo() {
    for (const int id : _objList.Keys()) UpdateInfo(id);
}

void PopupShopTownThema::UpdateInfo(int townThemaId) {
    const Handle<Node>* entry = _objList.Find(townThemaId);
    // An id that is not listed, or whose node is gone, is passed over, so a refresh may name a
    // theme that the list left out.
    if (!entry || !*entry) return;
    const auto thema = Tables().GetTownThema(townThemaId);
    const Inventory& inventory = Inventory::Instance();
    const View view(**entry);
    view.SetSprite("Img", thema->_previewFolder + thema->_previewAtlas, thema->_previewImage);
    view.SetText("Name", Format(Tables().String(kTextTownThemaName), Tables().String(thema->_name)));
    const bool isOwned = inventory.CheckTownThema(townThemaId);
    view.SetText("Desc", isOwned ? inventory.GetTownThemaDesc(townThemaId) : thema->GetFunctionDesc());
    // The current theme is tested before ownership, so the theme in use never offers to be set
    // again.
    const char* state = townThemaId == _curThemaId ? "Now" : isOwned ? "Setting" : "Purchase";
    view.ShowOnly("State", state);
    // Only a bought theme has a period to renew: the standard one has no record, which the renewal sends.
    view.Show("BuffReset", isOwned && inventory.GetTownThema(townThemaId) && thema->_buffPeriod > 0);
}

// The three names match the buttons that UpdateInfo shows: an unowned theme leads to its purchase,
// an owned one is set at once, and a renewal opens the same confirmation in its other mode.
void PopupShopTownThema::Select(Button& button) {
    const Node* entry = EntryOf(button);
    if (!entry) return;
    const int id = ParseInt(entry->Name());
    const std::string& name = button.Name();
    if (name == "Purchase") return Popups().Show<PopupShopTownThemaConfirm>().InitPopup(id, false);
    if (name == "Setting")
        return SendRequest<WWWChangeTownThema>([&](auto& input) { input._townThemaId = id; }, &button);
    if (name == "BuffReset") Popups().Show<PopupShopTownThemaConfirm>().InitPopup(id, true);
}

void PopupShopTownThema::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

void PopupShopTownThemaConfirm::InitPopup(int townThemaId, bool isBuffReset) {
    _isBuffReset = isBuffReset;
    _designTownThema = Tables().GetTownThema(townThemaId);
    // Null for a theme that has no row of its own; the branches below and the choice of buttons
    // allow for that.
    _designShop = _designTownThema->GetDesignShop();
    AddCurrencies(*this);
    const View entry(Find("PositionCard"));
    entry.SetSprite("Img", _designTownThema->_previewFolder + _designTownThema->_previewAtlas,
                    _designTownThema->_previewImage);
    entry.SetText("Name", Format(Tables().String(kTextConfirmThemaName), Tables().String(_designTownThema->_name)));
    // A renewal takes its price from the theme and shows it in event cash; a purchase takes price
    // and currency from the shop row. Without a row, or with a sell type below 1, the cost is
    // hidden.
    if (isBuffReset) {
        ShowPrice(*this, CurrencyId::kEventCash, _designTownThema->_periodBuffResetPrice);
    } else if (_designShop && _designShop->_sellType > 0) {
        ShowPrice(*this, _designShop->_sellType, _designShop->_price);
    } else {
        Hide("Cost");
    }
    Label& desc = SetText(
        "LongDesc", isBuffReset ? Format(Tables().String(kTextRenewFor), _designTownThema->_buffPeriod)
                                : Format(Tables().String(kTextBuyTownThema), Tables().String(_designTownThema->_name)));
    if (_designShop) PopupShopConfirm::AttachLongDescForNeedHonor(*_designShop, desc);
    // Kept for the GoShop button, which opens the shop at the tab of this category.
    _shopCategory = Tables().GetShopCategoryFromTownThemaId(townThemaId);
    ShowBuyButtons(*this, _designShop != nullptr, _shopCategory);
}

void PopupShopTownThemaConfirm::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "GoShop") return GoToShop(_shopCategory);
    if (name != "Buy") return;
    const GameData& account = GameData::Instance();
    if (_isBuffReset) {
        // Both kinds of cash count together: a price of 100 passes with 40 and 60. The renewal has
        // this check of its own because its price is not that of a shop row.
        if (account.cash + account.eventCash < _designTownThema->_periodBuffResetPrice) {
            // The answer comes later, when the popup may be gone, so the callback that uses it is
            // wrapped in WhileAlive.
            MsgBox::Ask(Texts::kGemsShort, WhileAlive([this] {
                            Close();
                            PopupQuickShopList::QuickShop(CurrencyId::kEventCash);
                        }));
            return;
        }
        // A renewal refers to the player's own record by its index, so this mode needs a theme
        // that was bought. The picker offers the button on that condition.
        const auto owned = Inventory::Instance().GetTownThema(_designTownThema->_id);
        return SendRequest<WWWBuyPeriodTownThema>(
            [&](auto& input) {
                input._idx = owned->_idx;
                input._townThemaId = owned->_townThemaId;
            },
            &button);
    }
    // The row exists here, because Buy is offered only with a row of its own. BuyCheck has to be
    // true and LimitedCheck false for the purchase to go out.
    if (!PopupShopConfirm::BuyCheck(*_designShop, 1) || PopupShopConfirm::LimitedCheck(*_designShop, 1)) return;
    // The purchases of these popups hold no button: the busy sign keeps touches off until the answer, and the
    // request layer refuses the same request again within its interval.
    SendRequest<WWWBuyItem>([&](auto& input) { input._shopId = _designShop->_id; });
}

void PopupShopTownThemaCashConfirm::InitPopup(Shared<DesignShopData> shop, Node& cell) {
    ShowRow(shop, cell);
    Label& desc = SetText("LongDesc", LongDescriptionOf(*shop));
    PopupShopConfirm::AttachLongDescForNeedHonor(*shop, desc);
    SetText("WarningLabel", shop->_refundNotice != 0 ? Tables().String(shop->_refundNotice) : "");
    // The first function value of such a row is the id of the theme that it sells, so the row
    // needs at least one value.
    const auto thema = Tables().GetTownThema(shop->_functionValue[0]);
    const View entry(Find("PositionTownItem"));
    entry.SetSprite("Img", thema->_previewFolder + thema->_previewAtlas, thema->_previewImage);
    entry.SetText("Desc", thema->GetFunctionDesc());
    using C = AutoCurrency;
    // A row with a sell type below 1 names no currency item, and the counter then shows event
    // cash.
    Find("BuyCurrency")
        .GetOrAdd<C>()
        .init(C::eAnchors::AnchorsOff, C::eTime::TimeOff, C::eBuy::BuyOff, C::eTicket::none,
              shop->_sellType >= 1 ? shop->_sellType : CurrencyId::kEventCash);
}

void PopupShopTownThemaCashConfirm::Message(Button& button) {
    // Ownership is asked at the press, not when the popup opens, and stops the purchase before the
    // base class sees it. The other buttons pass straight on to the base class.
    if (button.Name() == "Buy" && Inventory::Instance().CheckTownThema(_designShop->_functionValue[0]))
        return ToastTop(kTextOwnedAlready, 1.0f);
    ShopConfirmBase::Message(button);
}

// The facility looks.

void PopupShopFacilityThema::InitPopup(std::int16_t slot) {
    // The slot must hold a facility, as its record is read at once. The record also tells which
    // facility's looks to list.
    _townFacility = Inventory::Instance().GetTownFacility(slot);
    _curThemaId = _townFacility->GetThemaId();
    List<Shared<DesignFacilityImageData>> listed;
    for (const auto& look : Tables().GetFacilityImageList(_townFacility->_facilityId)) {
        const auto shop = look->GetDesignShop();
        // The default look and looks without a shop row do not depend on a sale window.
        if (shop && !look->_default && !IsOnSale(*shop)) continue;
        listed.Add(look);
    }
    _objList.Clear();
    Find<Grid>("ScrollView/Grid").Show(listed.Count(), Find("Prefab_FacilityThema"), [&](Node& entry, int index) {
        entry.SetName(Format("{0}", listed[index]->_id));
        Button::RouteAll(entry, this, &PopupShopFacilityThema::Select);
        _objList.Set(listed[index]->_id, Handle<Node>(&entry));
    });
    Find<ScrollView>("ScrollView").ResetPosition();
    UpdateInfo();
}

void PopupShopFacilityThema::UpdateInfo() {
    // A refresh also moves the selection back to the look in use, so a choice that was not yet
    // confirmed is lost.
    for (const int id : _objList.Keys()) UpdateInfo(id);
    UpdateSelect(_curThemaId);
}

void PopupShopFacilityThema::UpdateInfo(int facilityThemaId) {
    const Handle<Node>* entry = _objList.Find(facilityThemaId);
    // Skips a look that is not in the list or whose node no longer exists.
    if (!entry || !*entry) return;
    const auto look = Tables().GetFacilityImage(facilityThemaId);
    ShowLookEntry(View(**entry), *look,
                  Inventory::Instance().CheckFacilityThema(facilityThemaId, _townFacility->_facilityId), true);
}

// An id of -1 means no selection: no entry is framed and no button is shown.
void PopupShopFacilityThema::UpdateSelect(int themaId) {
    _curSelectThemaId = themaId;
    for (const auto& [id, entry] : _objList) {
        if (entry) View(*entry).Show("Select", themaId != -1 && id == themaId);
    }
    // The three buttons are hidden first, so that the single one shown below is never joined by
    // one from the last selection.
    for (const char* child : {"NowUse", "Change", "Purchase"}) Hide(Format("Button/{0}", child));
    if (themaId == -1) return;
    const bool isOwned = Inventory::Instance().CheckFacilityThema(themaId, _townFacility->_facilityId);
    // The look in use comes first, then ownership decides between changing and buying.
    Show(themaId == _curThemaId ? "Button/NowUse" : isOwned ? "Button/Change" : "Button/Purchase");
}

// A press anywhere on an entry only selects it; the change or purchase needs a second press on the
// button below the list.
void PopupShopFacilityThema::Select(Button& button) {
    if (const Node* entry = EntryOf(button)) UpdateSelect(ParseInt(entry->Name()));
}

void PopupShopFacilityThema::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    // Both actions below need a selected look; closing does not and is handled before.
    if (_curSelectThemaId == -1) return;
    if (name == "Change") {
        // The record as it stands now: an answer replaces the record objects, and the one that the picker opened
        // with would send stale facility data.
        const auto facility = Inventory::Instance().GetTownFacility(_townFacility->_slot);
        return SendRequest<WWWChangeFacilityThema>(
            [&](auto& input) {
                // The record travels as it stands, and the wanted look goes beside it in a field
                // of its own.
                facility->CopyTo(input._data);
                input._facilityThemaId = _curSelectThemaId;
            },
            &button);
    }
    if (name == "Purchase")
        Popups().Show<PopupShopFacilityThemaConfirm>().InitPopup(_townFacility->_slot, _curSelectThemaId);
}

// The slot matters for the ownership shown on the card; the purchase itself sends just the shop
// row's id.
void PopupShopFacilityThemaConfirm::InitPopup(std::int16_t slot, int buyThemaId) {
    _townFacility = Inventory::Instance().GetTownFacility(slot);
    _designFacilityImage = Tables().GetFacilityImage(buyThemaId);
    _designShop = _designFacilityImage->GetDesignShop();
    AddCurrencies(*this);
    ShowLookEntry(View(Find("PositionCard")), *_designFacilityImage,
                  Inventory::Instance().CheckFacilityThema(buyThemaId, _townFacility->_facilityId), false);
    // Without a row, or with a sell type below 1, there is no price to show.
    if (_designShop && _designShop->_sellType > 0)
        ShowPrice(*this, _designShop->_sellType, _designShop->_price);
    else
        Hide("Cost");
    Label& desc =
        SetText("LongDesc", Format(Tables().String(kTextBuyLook), Tables().String(_designFacilityImage->_name)));
    if (_designShop) PopupShopConfirm::AttachLongDescForNeedHonor(*_designShop, desc);
    _shopCategory = Tables().GetShopCategoryFromFacilityThemaId(buyThemaId);
    // Decides what Message can meet: Buy is offered only with a shop row, which the purchase
    // dereferences.
    ShowBuyButtons(*this, _designShop != nullptr, _shopCategory);
}

void PopupShopFacilityThemaConfirm::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "GoShop") return GoToShop(_shopCategory);
    if (name != "Buy") return;
    // Passes on BuyCheck being true and LimitedCheck being false; the second is not asked when the
    // first fails.
    if (!PopupShopConfirm::BuyCheck(*_designShop, 1) || PopupShopConfirm::LimitedCheck(*_designShop, 1)) return;
    SendRequest<WWWBuyItem>([&](auto& input) { input._shopId = _designShop->_id; });
}

void PopupShopFacilitySetConfirm::InitPopup(Shared<DesignShopData> designShop, Node& infoObj) {
    _designShop = designShop;
    Node& holder = Find("PositionCard/Card");
    holder.DestroyChildren();
    // The cell is copied, so the shop list keeps its own. The copy is switched on, centred in the
    // holder and made deaf to presses.
    Node& copy = Instantiate(infoObj, &holder);
    copy.SetActive(true);
    copy.SetPosition({});
    copy.Get<Button>().SetEnabled(false);
    Label& desc = SetText("LongDesc", LongDescriptionOf(*designShop));
    PopupShopConfirm::AttachLongDescForNeedHonor(*designShop, desc);
    SetText("WarningLabel", designShop->_refundNotice != 0 ? Tables().String(designShop->_refundNotice) : "");
    // Needs the shop row stored at the top, as the looks of the set are read from it.
    UpdateFacilitySetInfo();
}

void PopupShopFacilitySetConfirm::UpdateFacilitySetInfo() {
    List<Shared<DesignFacilityImageData>> looks;
    for (const int id : _designShop->_functionValue) {
        // An id without a look gets no entry, so the list may be shorter than the set.
        if (const auto look = Tables().GetFacilityImage(id)) looks.Add(look);
    }
    Find<Grid>("ScrollView/Grid").Show(looks.Count(), Find("Prefab_FacilityThema"), [&](Node& entry, int index) {
        entry.SetName(Format("{0}", looks[index]->_id));
        const View view(entry);
        // The -1 stands where the pickers pass a facility's id, because a set is not opened for
        // one facility.
        ShowLookEntry(view, *looks[index], Inventory::Instance().CheckFacilityThema(looks[index]->_id, -1), false);
        // Has to follow ShowLookEntry, which turns the lock on for looks not owned. In a set the
        // label alone tells what is owned.
        view.Hide("Lock");
        view.Hide("Select");
    });
    Find<ScrollView>("ScrollView").ResetPosition();
}

// Reached directly or after the question about a partly owned set, so the checks run at the moment
// of buying and not before the question.
void PopupShopFacilitySetConfirm::GotoBuy() {
    if (!PopupShopConfirm::BuyCheck(*_designShop, 1) || PopupShopConfirm::LimitedCheck(*_designShop, 1)) return;
    SendRequest<WWWBuyItem>([&](auto& input) { input._shopId = _designShop->_id; });
    // Closes without waiting for the answer to the request.
    Close();
}

void PopupShopFacilitySetConfirm::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "ProbabilityInfo") return Popups().Show<PopupShopProductProbability>().InitPopup(_designShop);
    if (name != "Buy") return;
    // Ids without a look still count in the set, so a set that names one can never be bought whole.
    const List<int>& ids = _designShop->_functionValue;
    const int bought = ids.CountIf([](int id) { return Inventory::Instance().CheckFacilityThema(id, -1); });
    // A list whose single id is 0 counts as empty, the same as one without ids.
    const bool isEmpty = ids.empty() || (ids.Count() == 1 && ids[0] == 0);
    if (isEmpty || bought == ids.Count()) return ToastTop(kTextOwnedAlready, 1.0f);
    // In a set of three, none owned buys at once, one or two owned asks first, and three owned
    // ends at the message above.
    if (bought == 0) return GotoBuy();
    MsgBox::Ask(kTextPartOwned, WhileAlive([this] { GotoBuy(); }));
}

// The adviser.

void PopupShopNPC::InitPopup(int npcId, bool isNextWorldSceneShowEffect) {
    // Kept until the popup closes, when it decides whether the world scene goes on to its next
    // effect.
    _isNextWorldSceneShowEffect = isNextWorldSceneShowEffect;
    _designNpc = Tables().GetNpc(npcId);
    // An adviser opened here needs a shop row, since its price and description are read without a
    // branch for none.
    _designShop = _designNpc->GetDesignShop();
    Node& position = Find("EffectDesc/AnimPosition");
    // The figure of an earlier opening is removed, so that two never stand on the panel.
    position.DestroyChildren();
    ObjectRig& rig = ObjectRig::Create(position);
    rig.Init(_designNpc->_rigFolder, _designNpc->_rigData, ObjectRig::Animation::idle,
             Handle<Widget>(&Find<Widget>("EffectDesc")));
    rig.SetRenderQValue(kAdviserRenderQ);
    ShowPrice(*this, _designShop->_sellType, _designShop->_price);
    SetText("EffectDesc/EmblemBack/Name", Tables().String(_designNpc->_name));
    SetText("EffectDesc/Effect", _designNpc->GetFunctionDesc());
    Label& desc = SetText("LongDesc", LongDescriptionOf(*_designShop));
    PopupShopConfirm::AttachLongDescForNeedHonor(*_designShop, desc);
    AddCurrencies(*this);
}

void PopupShopNPC::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        // Closing looks at the adviser now at work in the town, who need not be the one on offer.
        const int current = Inventory::Instance().GetTownState(false)->_curNpc;
        const auto design = Tables().GetNpc(current);
        const auto owned = Inventory::Instance().GetNpc(current);
        // A period of 0 means that the adviser does not expire. With a period, a remaining time of
        // exactly zero already counts as run out.
        if (design && owned && design->_buffPeriod > 0 && owned->RemainTime() <= TimeSpan()) {
            ToastTop(kTextAdviserGone);
            SendRequest<WWWSetNpc>([](auto& input) { input._npcId = kFirstAdviser; }, &button);
        }
        // Runs whether or not the adviser was replaced, and has no effect when the world is not
        // the current scene.
        if (_isNextWorldSceneShowEffect) WorldScene::IfCurrent(&WorldScene::NextShowEffect);
        return Close();
    }
    if (name != "Buy") return;
    // The number in the log tells which check refused the purchase: 1 for BuyCheck, 2 for
    // LimitedCheck.
    if (!PopupShopConfirm::BuyCheck(*_designShop, 1)) return Log::Normal("PopupShopNPC() - 1");
    if (PopupShopConfirm::LimitedCheck(*_designShop, 1)) return Log::Normal("PopupShopNPC() - 2");
    SendRequest<WWWBuyItem>([&](auto& input) { input._shopId = _designShop->_id; });
}
