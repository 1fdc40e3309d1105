/*
 * Two popups sell shop rows by category, both drawing through a ShopRowList and the ShopScreens
 * helpers. InitPopup builds the tabs and then changes to one of them, and that change records the
 * current tab before the list and the currency are drawn from it. Button presses arrive in
 * Message, which tests for a shop cell first and for button names after that. The guild-hall shop
 * keeps its current tab as a handle to a component, the special shop as an enum key into its map
 * of event rows. Only the special shop counts down the time to the end of a sale.
 */
#include "features/shop/popup_shop_lists.h"

#include "app/scene_director.h"
#include "design/core/shop/design_shop.h"
#include "design/core/shop/design_shop_event_list.h"
#include "design/table_manager.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/modes/library_manager.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/union_manager.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupShopAgit);
REGISTER_POPUP(PopupShopSpecial);

namespace {

// Four tabs or fewer show no scroll arrows; the fifth is the first to bring them.
constexpr int kTabsWithoutHints = 4;
constexpr float kRefreshSeconds = 1;
/// The width of the guild-hall tab strip in its layout.
constexpr float kTabStripWidth = 760;

// The order sets the priority: a fragment event wins over an open library, and the world is left
// for when both ids are below 1.
void ReturnFromShop() {
    using LoadingType = SceneDirector::LoadingType;
    if (GameData::Instance()._dimensionFragmentEventID >= 1)
        return SceneDirector::ChangeScene("DimensionFragment", LoadingType::Normal);
    if (LibraryManager::Instance()._libraryId >= 1) return SceneDirector::ChangeScene("Library", LoadingType::Normal);
    SceneDirector::ChangeScene("World", LoadingType::Normal);
}

void Visit() {
    ShopScreens::LogShopVisit("shop_open");
    UnionManager::Instance().SendProgress(UnionManager::Condition::Visit_Shop, 0, 1, false);
}

// Fetched and sorted anew at each call, so an update never reuses the order of an earlier one.
List<Shared<DesignShopData>> RowsOf(int category) {
    List<Shared<DesignShopData>> rows = Tables().getShopListCategory(category);
    ShopRowList::SortForSale(rows, &ShopRowList::OrderKey);
    return rows;
}

}  // namespace

void PopupShopAgit::InitPopup() {
    _links = ShopScreens::ShowLegalLinks(*this);
    AddShopAgitCategory(Find<Grid>("TabGroup_Scroll/Grid"));
    // With no tab built, the current tab stays unset and the list is not drawn. The "Off" button
    // is passed because ChangeTab takes a button and finds the tab by climbing its parents.
    if (auto* first = Find("TabGroup_Scroll/Grid").TryGetInChildren<ShopAgitCategory>())
        ChangeTab(first->GetNode().Find<Button>("Off"));
    Visit();
}

// The configured lists run in parallel: position i of the categories, images and currencies
// describes one tab. With categories "7,8,9" and money "3,4", the tab of category 9 gets currency
// 0.
void PopupShopAgit::AddShopAgitCategory(Grid& grid) {
    const List<std::string> categories = Split(Tables().GameConfig("AgitShopCategory"), ',');
    const List<std::string> images = Split(Tables().GameConfig("AgitShopTabImage"), ',');
    const List<std::string> money = Split(Tables().GameConfig("AgitShopMoney"), ',');
    const std::string folder = Tables().GameConfig("AgitShopTabFolder");
    const std::string atlas = Tables().GameConfig("AgitShopTabAtlas");
    const Node& tabTemplate = Find("TabTemplate");
    for (int i = 0; i < categories.Count(); ++i) {
        const int category = TryParseInt(categories[i]).value_or(0);
        // A category without rows gets no tab, but i still moves on, so the later tabs keep their
        // own image and currency.
        if (Tables().getShopListCategory(category).empty()) continue;
        // The lists are read by the same place; one that falls short reads as nothing there.
        const int moneyId = money.HasIndex(i) ? TryParseInt(money[i]).value_or(0) : 0;
        Node& tab = Instantiate(tabTemplate, &grid.GetNode());
        tab.SetName(Format("Tab{0}", category));
        auto& owner = tab.Add<ShopAgitCategory>();
        owner._categoryId = category;
        owner._moneyId = moneyId;
        // A new tab starts switched off; ChangeTab is the one that switches it on.
        View(tab).Show("On", false);
        View(tab).Show("Off", true);
        for (const char* state : {"On/Icon", "Off/Icon"})
            ResManager::SetAtlas(tab.Find<Sprite>(state), folder, atlas, images.HasIndex(i) ? images[i] : "");
        // Buttons under both the on and the off state lead to ChangeTab.
        for (Button* button : tab.GetAllInChildren<Button>())
            button->onClick.Set(this, [this](Button& pressed) { ChangeTab(pressed); });
    }
    grid.Reposition();
}

void PopupShopAgit::ChangeTab(Button& button) {
    auto* tab = button.GetNode().TryGetInParents<ShopAgitCategory>();
    if (!tab) return;
    // The old tab goes off before the new one goes on. When the current tab is pressed again, both
    // steps meet the same node, and this order leaves it on.
    if (_currentTab) {
        View(_currentTab->GetNode()).Show("On", false);
        View(_currentTab->GetNode()).Show("Off", true);
    }
    // Has to be set before the two updates below, which read the category and the currency from
    // it.
    _currentTab = *tab;
    View(tab->GetNode()).Show("On", true);
    View(tab->GetNode()).Show("Off", false);
    UpdateList(true);
    UpdateMoneyInfo();
}

void PopupShopAgit::UpdateList(bool isInit) {
    if (!_currentTab) return;
    _list.Show(Find<ScrollView>("List/ScrollView"), RowsOf(_currentTab->_categoryId), isInit);
}

// The purse is drawn even when no tab is current; the event currency needs one.
void PopupShopAgit::UpdateMoneyInfo() {
    ShopScreens::ShowPurse(*this);
    if (_currentTab)
        ShopScreens::ShowCurrency(Find("EventMoney"), _currentTab->_moneyId, ShopScreens::CurrencyIcon::PreferRound);
}

void PopupShopAgit::UpdateTabArrow() {
    auto* progress = TryFind<Slider>("TabArrow/Progress");
    if (!progress) return;
    // Counts the tabs that were built, not the configured categories, since empty categories get
    // none.
    const bool hasHints = Find("TabGroup_Scroll/Grid").ChildCount() > kTabsWithoutHints;
    // At 0.9 or more the left arrow shows, at 0.1 or less the right one, and in between neither
    // does.
    Show("TabArrow/Left", hasHints && progress->Value() >= 0.9f);
    Show("TabArrow/Right", hasHints && progress->Value() <= 0.1f);
}

void PopupShopAgit::OnUpdate() {
    if (auto* progress = TryFind<Slider>("TabArrow/Progress")) {
        const ScrollView& strip = Find<ScrollView>("TabGroup_Scroll");
        // The distance that the strip can scroll: content 1000 wide in a strip of 760 travels 240,
        // so a scroll of 120 gives 0.5. The floor of 1 keeps the division below valid when the
        // tabs fit without scrolling.
        const float travel = std::max(1.0f, strip.ContentBounds().Size().x - kTabStripWidth);
        // The absolute value accepts a scroll amount of either sign, and the clamp holds a scroll
        // past the ends within the slider's range.
        progress->SetValueSilently(std::clamp(std::abs(strip.ScrollAmount().x) / travel, 0.0f, 1.0f));
    }
    UpdateTabArrow();
}

void PopupShopAgit::Message(Button& button) {
    const std::string& name = button.Name();
    // Cells are told by their tag, and this branch returns even when no row belongs to the button,
    // so a cell's name is never compared with the names below.
    if (button.GetNode().Tag() == kShopCellTag) {
        if (const auto shop = _list.RowOf(button)) ShopScreens::OpenConfirmation(shop, button.GetNode());
        return;
    }
    // Needs the two links that InitPopup stored.
    if (name == "Row1") return ShopScreens::OpenLink(_links[0]);
    if (name == "Row2") return ShopScreens::OpenLink(_links[1]);
    if (name != "Close") return;
    ShopScreens::LogShopVisit("shopAgit_close");
    SendRequest<WWWGetStorageCount>();
    const GameData& account = GameData::Instance();
    // A player with a current guild id goes back to the guild hall; without one the general way
    // out applies.
    if (account._agit && account._agit->_curGuildID > 0)
        return SceneDirector::ChangeScene("GuildAgit", SceneDirector::LoadingType::Fade);
    ReturnFromShop();
}

void PopupShopSpecial::InitPopup(Tab tab) {
    _links = ShopScreens::ShowLegalLinks(*this);
    // Both tabs are hidden first, so a tab without an event row stays hidden.
    Hide("Tab/Tab1");
    Hide("Tab/Tab2");
    _shopEventList.Clear();
    // Rows take their tabs by position: the first row becomes Tab1 and the second Tab2.
    int key = 0;
    for (const Shared<DesignShopEventListData>& row : Tables().GetShopEventList()) {
        const Tab each = static_cast<Tab>(key++);
        _shopEventList.Add(each, row);
        const std::string path = Format("Tab/{0}", EnumName(each));
        Show(path);
        SetText(path + "/On/Label", Tables().String(row->_tabName));
        SetText(path + "/Off/Label", Tables().String(row->_tabName));
    }
    ChangeTab(tab);
    Visit();
}

// Null for a value that has no list of its own, which UpdateList takes as nothing to draw.
ScrollView* PopupShopSpecial::ListOf(Tab tab) {
    if (tab == Tab::Tab1) return &Find<ScrollView>("List1/ScrollView");
    if (tab == Tab::Tab2) return &Find<ScrollView>("List2/ScrollView");
    return nullptr;
}

void PopupShopSpecial::ChangeTab(Tab tab) {
    // The tab and, further down, the end time are stored before the three updates, because those
    // read the members and take no tab.
    _curTab = tab;
    for (const Tab each : {Tab::Tab1, Tab::Tab2}) {
        const std::string path = Format("Tab/{0}", EnumName(each));
        Show(path + "/On", each == tab);
        Show(path + "/Off", each != tab);
    }
    Show("List1", tab == Tab::Tab1);
    Show("List2", tab == Tab::Tab2);
    const auto row = _shopEventList.Get(tab);
    // A tab without a row gets an end time one month in the past, so it never counts as running.
    _eventEndTime =
        row ? Tables().getShopListCategoryLastTime(row->_shopCategory) : Util::GetCurrentTime().AddMonths(-1);
    UpdateList(true);
    UpdateMoneyInfo();
    UpdateTime();
}

void PopupShopSpecial::UpdateList(bool isInit) {
    const auto row = _shopEventList.Get(_curTab);
    ScrollView* list = ListOf(_curTab);
    if (!row || !list) return;
    _list.Show(*list, RowsOf(row->_shopCategory), isInit);
}

void PopupShopSpecial::UpdateMoneyInfo() {
    ShopScreens::ShowPurse(*this);
    // Its own icon, where the main and guild-hall shops prefer the round one.
    if (const auto row = _shopEventList.Get(_curTab))
        ShopScreens::ShowCurrency(Find("EventMoney"), row->_saleType, ShopScreens::CurrencyIcon::Own);
}

// Picks the largest unit that the remaining seconds exceed and cuts the rest off: 90000 seconds
// give 1 day, while exactly 86400 still give 24 hours. At 60 seconds or less, and after the end,
// the closing text shows.
void PopupShopSpecial::UpdateTime() {
    Label* label = TryFind<Label>("EventMoney/Label");
    if (!label || !_shopEventList.Get(_curTab)) return;
    const double s = (_eventEndTime - Util::GetCurrentTime()).TotalSeconds();
    const auto whole = [s](double unit) { return static_cast<std::int64_t>(s / unit); };
    label->SetText(s > 86400  ? Format(Tables().String(Texts::kTabDaysLeft), whole(86400))
                   : s > 3600 ? Format(Tables().String(Texts::kTabHoursLeft), whole(3600))
                   : s > 60   ? Format(Tables().String(Texts::kTabMinutesLeft), whole(60))
                              : Tables().String(Texts::kTabEnding));
}

void PopupShopSpecial::OnUpdate() {
    // The text is refreshed about once a second. Subtracting the interval instead of clearing the
    // sum carries the surplus over: 1.02 leaves 0.02 for the next round.
    _time += Time().delta;
    if (_time <= kRefreshSeconds) return;
    UpdateTime();
    _time -= kRefreshSeconds;
}

void PopupShopSpecial::Message(Button& button) {
    const std::string& name = button.Name();
    if (button.GetNode().Tag() == kShopCellTag) {
        if (const auto shop = _list.RowOf(button)) ShopScreens::OpenConfirmation(shop, button.GetNode());
        return;
    }
    if (name == "Row1") return ShopScreens::OpenLink(_links[0]);
    if (name == "Row2") return ShopScreens::OpenLink(_links[1]);
    if (name == "Close") {
        ShopScreens::LogShopVisit("shopSpecial_close");
        return ReturnFromShop();
    }
    // A tab's button lies at a path such as Tab/Tab1/On, so its parent names the tab and its
    // grandparent must be "Tab". A parent name that is no tab falls back to Tab1.
    const Node* parent = button.GetNode().Parent();
    if (parent && parent->Parent() && parent->Parent()->Name() == "Tab")
        ChangeTab(TryParseEnum<Tab>(parent->Name()).value_or(Tab::Tab1));
}
