/*
 * Runs the main shop screen: tabs, row lists, currencies, legal links and the way out. ChangeTab
 * is the hub and sets _curTab first, because the tab marks, the countdown, the list and the event
 * currency all read it. OnCreate has to make the row template before InitPopup binds its button
 * handler and the lists copy it. Presses arrive in Message, which hands row cells to SelectShop
 * and reads a tab from the name of a button's parent.
 */
#include "features/shop/popup_shop.h"

#include "app/providers/web_view.h"
#include "app/scene_director.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/modes/library_manager.h"
#include "features/shop/popup_shop_confirm.h"
#include "features/shop/popup_shop_monthly_confirm.h"
#include "features/shop/popup_shop_thema.h"
#include "foundation/util.h"
#include "state/union_manager.h"
#include "ui/controls/gauges.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupShop);

namespace {

using Shop = DesignShopData;

/// A jump of the device clock of more than this, between two frames, is checked with the server.
constexpr double kClockJumpSeconds = 5;

// Both event tabs share one list node. An empty name marks a tab without a list, and UpdateList
// stops on it.
std::string_view ListOf(ShopTab tab) {
    switch (tab) {
    case ShopTab::TabPackage: return "PackageList";
    case ShopTab::TabCash: return "CashList";
    case ShopTab::TabETC: return "EtcList";
    case ShopTab::TabPromotion: return "PromotionList";
    case ShopTab::TabEvent:
    case ShopTab::TabEvent_2: return "EventList";
    default: return "";
    }
}

bool IsEventTab(ShopTab tab) { return tab == ShopTab::TabEvent || tab == ShopTab::TabEvent_2; }

// Zero stands for a tab without a category. The promotion tab is one of these; UpdateList fills it
// from its own table query instead.
int CategoryOf(ShopTab tab) {
    return tab == ShopTab::TabPackage || tab == ShopTab::TabCash || tab == ShopTab::TabETC || IsEventTab(tab)
               ? ToInt(tab)
               : 0;
}

void LeaveShop() {
    using LoadingType = SceneDirector::LoadingType;
    // The first match wins: a dimension fragment event outranks a library, and the world is the
    // fallback.
    if (GameData::Instance()._dimensionFragmentEventID >= 1)
        return SceneDirector::ChangeScene("DimensionFragment", LoadingType::Normal);
    if (LibraryManager::Instance()._libraryId >= 1) return SceneDirector::ChangeScene("Library", LoadingType::Normal);
    SceneDirector::ChangeScene("World", LoadingType::Normal);
}

}  // namespace

void PopupShop::OnCreate() {
    _shopColItem = ShopRowList::MakeRowTemplate(Find("PackageList"));
    _links = ShopScreens::ShowLegalLinks(*this);
    // Gives the first OnUpdate a real time to compare with; a default DateTime would look like a
    // clock jump.
    _lastClock = Util::GetCurrentTime();
}

void PopupShop::InitPopup(Tab tab) {
    // Unlike the guild-hall and special shops' cells, the main shop's report to the director; the lists' rows are
    // copies of the template and keep this.
    SceneDirector::BuildButtonMessage(*_shopColItem, this, &PopupShop::SelectShop);
    ChangeTab(tab);
    ShopScreens::LogShopVisit("shop_open");
    UnionManager::Instance().SendProgress(UnionManager::Condition::Visit_Shop, 0, 1, false);
}

void PopupShop::ChangeTab(Tab tab) {
    _curTab = tab;
    ShowTabs();
    ShowEventCountdown();
    // TabEvent_2 is not in this loop because it shares EventList. Comparing list names and not
    // tabs keeps that list shown for either event tab.
    for (const Tab each : {Tab::TabPackage, Tab::TabCash, Tab::TabETC, Tab::TabPromotion, Tab::TabEvent})
        Show(ListOf(each), ListOf(each) == ListOf(tab));
    Show("EventMoney", IsEventTab(tab));
    Show("Links/GatchaProbability", !Tables().GameConfig("LINK_GACHA").empty() && !IsEventTab(tab));
    UpdateList(true);
    RemoveEmptyEventTabs();
    UpdateMoneyInfo();
}

void PopupShop::ShowTabs() {
    // Walks the enum by value, so the tabs must stay contiguous from TabPackage to TabEvent_2. A
    // tab whose node is absent is skipped.
    for (int value = ToInt(Tab::TabPackage); value <= ToInt(Tab::TabEvent_2); ++value) {
        const Tab each = static_cast<Tab>(value);
        Node* tab = TryFind(Format("Tab/{0}", EnumName(each)));
        if (!tab) continue;
        View(*tab).Show("On", each == _curTab);
        View(*tab).Show("Off", each != _curTab);
        if (!IsEventTab(each)) continue;
        const int caption =
            ToInt32(Tables().GameConfigInt(each == Tab::TabEvent ? "shopEventTabName1" : "shopEventTabName2"));
        // An id of zero or less leaves the labels with the text they already have.
        if (caption > 0) {
            View(*tab).SetText("On/Label", Tables().String(caption));
            View(*tab).SetText("Off/Label", Tables().String(caption));
        }
    }
}

void PopupShop::ShowEventCountdown() {
    Node* countdown = TryFind("EventDday");
    if (!countdown) return;
    // A tab that is not an event tab gets an empty list, which hides the countdown just as an
    // event without rows does.
    const List<Shared<Shop>> rows =
        IsEventTab(_curTab) ? Tables().getShopListCategory(CategoryOf(_curTab)) : List<Shared<Shop>>{};
    countdown->SetActive(!rows.empty());
    if (rows.empty()) return;
    // The latest end among the rows counts: rows ending in 2 and in 5 days show 5. Starting from
    // the present keeps the result from lying in the past when all rows have ended.
    DateTime last = Util::GetCurrentTime();
    for (const Shared<Shop>& shop : rows) last = std::max(last, shop->_endTime);
    UpdateRemainTimeLabel::Add(countdown->Find("Image_Event/Day"), last, UpdateRemainTimeLabel::LanguageType::Days);
}

// The nodes are destroyed, not hidden, and nothing here makes them again, so a tab found empty
// once stays gone for this popup. That is why this method and ShowTabs look them up with TryFind.
// Repositioning the grid closes the gap.
void PopupShop::RemoveEmptyEventTabs() {
    bool isRemoved = false;
    for (const Tab each : {Tab::TabEvent, Tab::TabEvent_2}) {
        Node* tab = TryFind(Format("Tab/{0}", EnumName(each)));
        if (!tab || !Tables().getShopListCategory(ToInt(each)).empty()) continue;
        tab->Destroy();
        isRemoved = true;
    }
    if (isRemoved) Find<Grid>("Tab").Reposition();
}

int PopupShop::EventMoneyId() const {
    // Every tab but TabEvent_2 gets the first event currency. On ordinary tabs it is still
    // written, into a node that ChangeTab has hidden.
    return ToInt32(Tables().GameConfigInt(_curTab == Tab::TabEvent_2 ? "SHOP_EVENTMONEY2" : "SHOP_EVENTMONEY"));
}

void PopupShop::UpdateMoneyInfo() {
    ShopScreens::ShowPurse(*this);
    ShopScreens::ShowCurrency(Find("EventMoney"), EventMoneyId(), ShopScreens::CurrencyIcon::PreferRound);
}

void PopupShop::UpdateList(bool isInit) {
    if (ListOf(_curTab).empty()) return;
    List<Shared<Shop>> rows = _curTab == Tab::TabPromotion ? Tables().getShopListPromotion()
                                                           : Tables().getShopListCategory(CategoryOf(_curTab));
    ShopRowList::SortForSale(rows, _curTab == Tab::TabPromotion ? &ShopRowList::PromotionKey : &ShopRowList::OrderKey);
    // The rows are moved into _list, which SelectShop later asks for the row behind a pressed
    // cell.
    _list.Show(Find<ScrollView>(Format("{0}/ScrollView", ListOf(_curTab))), std::move(rows), isInit,
               _shopColItem.Get());
}

void PopupShop::SelectShop(Button& button) {
    const Shared<Shop> shop = _list.RowOf(button);
    if (!shop) return;
    Node& cell = button.GetNode();
    // The function type is decided before the sell type and the contents, so a themed or monthly
    // row with package items does not reach the package confirmation.
    switch (shop->_functionType) {
    case Shop::FunctionType::Montyly: return Popups().Show<PopupShopMonthlyConfirm>().InitPopup(shop, cell);
    case Shop::FunctionType::TownThema: return Popups().Show<PopupShopTownThemaCashConfirm>().InitPopup(shop, cell);
    case Shop::FunctionType::FacilityThema: return Popups().Show<PopupShopFacilitySetConfirm>().InitPopup(shop, cell);
    case Shop::FunctionType::Npc:
        // A row of an adviser names the adviser first; one that names none opens nothing.
        if (!shop->_functionValue.empty()) Popups().Show<PopupShopNPC>().InitPopup(shop->_functionValue[0], false);
        return;
    default: break;
    }
    if (shop->_sellType == Shop::kSellOnOfferWall) return;
    if (!shop->_packageItem.empty()) return Popups().Show<PopupShopPackageConfirm>().InitPopup(shop, cell);
    Popups().Show<PopupShopConfirm>().InitPopup(shop, cell);
}

void PopupShop::Message(Button& button) {
    const std::string& name = button.Name();
    const Node* parent = button.GetNode().Parent();
    // Cells are told apart by tag before any name is compared, so a cell's name cannot be taken
    // for one of the commands below.
    if (button.GetNode().Tag() == kShopCellTag) return SelectShop(button);
    if (name == "Close") {
        ShopScreens::LogShopVisit("shop_close");
        // With _isGotoGatcha set the popup just closes and the scene stays; otherwise leaving the
        // shop changes the scene.
        if (GameData::Instance()._isGotoGatcha) return Close();
        return LeaveShop();
    }
    if (name == "GatchaProbability") {
        const std::string link = Tables().GameConfig("LINK_GACHA");
        if (!link.empty()) ShopScreens::OpenWebView(link);
        return;
    }
    if (name == "noah_offer") return;
    // The order in which ShowLegalLinks returned the links decides which one each row opens.
    if (name == "Row1") return ShopScreens::OpenLink(_links[0]);
    if (name == "Row2") return ShopScreens::OpenLink(_links[1]);
    if (!parent) return;
    // A tab's button sits inside the tab node, which is named after its enum value, the same name
    // ShowTabs searches for. None and Max can parse too but are no tabs.
    if (const auto tab = TryParseEnum<Tab>(parent->Name()); tab && *tab != Tab::None && *tab != Tab::Max)
        ChangeTab(*tab);
}

void PopupShop::OnUpdate() {
    // A clock that jumps is checked with the server, whose answers refuse a device that is out of step.
    const DateTime now = Util::GetCurrentTime();
    // The absolute value catches jumps backward as well as forward. A long pause between two
    // updates counts too: 12:00:00 followed by 12:00:06 gives 6, more than 5. It sends one
    // request, since _lastClock then moves on.
    if (std::abs((now - _lastClock).TotalSeconds()) > kClockJumpSeconds) SendRequest<WWWGetStorageCount>();
    _lastClock = now;
}
