/*
 * Builds a tabbed shop from game configuration and keeps it current while it is open. InitPopup
 * fills the currency labels, makes a tab for each configured category and lists the first visible
 * one; ChangeTab then rebuilds the grid for whichever tab is picked. Node names carry the data: a
 * tab is named by its index and a cell by its row id, and the click handlers parse them back. A
 * repeating check hides tabs whose sales have ended and moves the selection on when the shown tab
 * is among them.
 */
#include "features/multi_world/popup_multi_world_shop.h"

#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/multi_world/multi_world_looks.h"
#include "features/multi_world/multi_world_popups.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_confirm.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "platform/widgets/scroll_view.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/hud/auto_currency.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupMultiWorldShop);

namespace {

constexpr float kTabCheckSeconds = 0.5f;

/// The numbers of a shop configuration value.
List<int> ShopConfigIds(std::string_view key) { return MultiWorldLooks::ConfigIds(key); }

}  // namespace

void PopupMultiWorldShop::InitPopup() {
    using C = AutoCurrency;
    Find("MoneyPosition")
        .GetOrAdd<C>()
        .init(C::eAnchors::AnchorsOn, C::eTime::TimeOff, C::eBuy::BuyOn, C::eTicket::none, CurrencyId::kGold);
    Find("CashPosition")
        .GetOrAdd<C>()
        .init(C::eAnchors::AnchorsOff, C::eTime::TimeOff, C::eBuy::BuyOn, C::eTicket::none, CurrencyId::kEventCash);
    const List<int> money = ShopConfigIds("multiWorldShopMoneyType");
    _moneyType1 = money.Get(0);
    _moneyType2 = money.Get(1);
    const auto showCurrency = [&](std::string_view path, int itemId) -> Label& {
        Label& count = Find<Label>(Format("{0}/Count", path));
        // Without a row for the item the sprite and text colour stay as they are, but the label is
        // still returned, so the amount is shown either way.
        if (const auto item = Tables().GetDesignItem(itemId)) {
            ResManager::SetAtlasAuto(Find<Sprite>(path), *item);
            count.SetColor(item->_textColor);
        }
        return count;
    };
    _currencyLabel1 = showCurrency("Currency1", _moneyType1);
    _currencyLabel2 = showCurrency("Currency2", _moneyType2);
    UpdateMoneyInfo();
    _scrollView = Find<ScrollView>("Item_Panel");
    _grid = Find("Item_Panel/Item_Grid");
    // Has to follow the assignments of _scrollView and _grid, and come before FirstSelectTab,
    // which reaches ChangeTab; that uses both handles without a check and needs the category data
    // filled here.
    InitTab();
    FirstSelectTab();
}

void PopupMultiWorldShop::UpdateMoneyInfo() {
    const Inventory& inventory = Inventory::Instance();
    if (_currencyLabel1) _currencyLabel1->SetText(Format("{0:N0}", inventory.GetItemCount(_moneyType1)));
    if (_currencyLabel2) _currencyLabel2->SetText(Format("{0:N0}", inventory.GetItemCount(_moneyType2)));
}

void PopupMultiWorldShop::InitTab() {
    const List<int> categories = ShopConfigIds("multiWorldShopType");
    const List<int> names = ShopConfigIds("multiWorldShopTabName");
    Node& tabs = Find("Tab");
    tabs.DestroyChildren();
    _tabGrid = tabs;
    // The lists are paired by position, so they must be equally long. Returning here leaves
    // _categoryDataList empty, and FirstSelectTab then lists nothing.
    if (categories.Count() != names.Count()) {
        Log::Error("MultiWorldScene Error gameConfig multiWorldShopType, multiWorldShopTabName count different");
        return;
    }
    const DesignShop& shops = TableManager::Get<DesignShop>();
    for (int i = 0; i < categories.Count(); ++i) {
        _categoryDataList.Add({categories[i], names[i]});
        Node& tab = Instantiate(Find("Prefab_Tab"), &tabs);
        // The label paths below and SelectTab both find the tab's index through this name.
        tab.SetName(std::to_string(i));
        SetText(Format("Tab/{0}/On/Label", i), Tables().String(names[i]));
        SetText(Format("Tab/{0}/Off/Label", i), Tables().String(names[i]));
        _tabObj.Set(i, tab);
        if (!_categoryShopList.Contains(categories[i])) {
            List<Shared<DesignShopData>> rows = shops.FindShopCategoryList(categories[i]);
            rows.SortBy([](const auto& row) { return row->_order; });
            _categoryShopList.Set(categories[i], std::move(rows));
        }
        // A closed category still gets its tab, only inactive, so the keys of _tabObj stay in step
        // with the positions in _categoryDataList.
        tab.SetActive(CheckOpenTab(categories[i]));
    }
    tabs.Get<Grid>().Reposition();
    Button::RouteAll(tabs, this, &PopupMultiWorldShop::SelectTab);
    UpdateOpenTab();
    Repeat(kTabCheckSeconds, kTabCheckSeconds, &PopupMultiWorldShop::UpdateOpenTab);
}

bool PopupMultiWorldShop::CheckOpenTab(int category) const {
    // One row within its sale time is enough to keep the tab open; a category without rows counts
    // as closed.
    const auto* rows = _categoryShopList.Find(category);
    if (!rows || rows->empty()) return false;
    const DateTime now = Util::GetCurrentTime();
    return rows->Any([&](const auto& row) { return row->IsActiveTime(now); });
}

void PopupMultiWorldShop::FirstSelectTab() {
    // Without any tab there is nothing to list.
    if (_categoryDataList.empty()) return;
    int first = 0;
    for (const auto& [index, tab] : _tabObj) {
        if (tab && tab->IsActive()) {
            first = index;
            break;
        }
    }
    ChangeTab(first);
}

void PopupMultiWorldShop::SelectTab(Button& button) {
    const Node* tab = button.GetNode().Parent();
    if (const auto index = tab ? TryParseInt(tab->Name()) : std::nullopt) ChangeTab(*index);
}

void PopupMultiWorldShop::ChangeTab(int index) {
    if (!_categoryDataList.HasIndex(index)) return;
    _curTabIndex = index;
    for (const auto& [i, tab] : _tabObj) {
        if (!tab) continue;
        View(*tab).Show("On", i == index);
        View(*tab).Show("Off", i != index);
    }
    // Cleared together with the grid, because its pairs refer to the cells being destroyed.
    _shopObjList.clear();
    _grid->DestroyChildren();
    for (const auto& row : _categoryShopList.GetOrEmpty(_categoryDataList[index]._category)) {
        Node& cell = Instantiate("Prefab/Object/Prefab_ShopItem", _grid.Get());
        cell.SetName(std::to_string(row->_id));
        PopupShop::UpdateShopInfo(cell, *row);
        _shopObjList.Add({row, cell});
    }
    SinkProhibited();
    _scrollView->ResetPosition();
    Button::RouteAll(*_grid, this, &PopupMultiWorldShop::SelectShopItem);
}

void PopupMultiWorldShop::UpdateShopList() {
    for (const auto& [row, cell] : _shopObjList) {
        if (cell) PopupShop::UpdateShopInfo(*cell, *row);
    }
    SinkProhibited();
}

void PopupMultiWorldShop::SinkProhibited() {
    const auto isProhibited = [](const Handle<Node>& cell) {
        const Node* cover = cell ? cell->TryFind("Prohibition") : nullptr;
        return cover && cover->IsActive();
    };
    int last = _grid->ChildCount() - 1;
    // Moving each prohibited cell to the last place, in list order, keeps their order among
    // themselves. Take A, B, C, D with B and D prohibited: B moves first and gives A, C, D, B,
    // then D moves and gives A, C, B, D.
    for (const auto& [row, cell] : _shopObjList) {
        if (cell && isProhibited(cell)) cell->SetSiblingIndex(last);
    }
    _grid->Get<Grid>().Reposition();
}

void PopupMultiWorldShop::UpdateOpenTab() {
    bool isHidden = false;
    for (const auto& [index, tab] : _tabObj) {
        if (!tab || !tab->IsActive()) continue;
        if (CheckOpenTab(_categoryDataList[index]._category)) continue;
        // Hidden before FirstSelectTab runs, or the same tab could be picked again. If tabs 0 and
        // 1 have both ended and 0 is shown, the selection first moves to 1; the loop then reaches
        // 1, hides it and moves the selection on.
        tab->SetActive(false);
        isHidden = true;
        if (index == _curTabIndex) FirstSelectTab();
    }
    if (isHidden && _tabGrid) _tabGrid->Get<Grid>().Reposition();
}

void PopupMultiWorldShop::SelectShopItem(Button& button) {
    // The button may sit deep inside the cell, so the walk climbs to the grid's direct child,
    // whose name is the row id. If the grid is not among the ancestors it ends on null and nothing
    // opens.
    Node* cell = &button.GetNode();
    while (cell && cell->Parent() != _grid.Get()) cell = cell->Parent();
    const auto id = cell ? TryParseInt(cell->Name()) : std::nullopt;
    const auto row = id ? Tables().getShop(*id) : nullptr;
    if (!row) return;
    // Unlike the shops' lists, this shop knows no monthly pass: every row is a package or a plain purchase.
    if (!row->_packageItem.empty()) return Popups().Show<PopupShopPackageConfirm>().InitPopup(row, *cell);
    Popups().Show<PopupShopConfirm>().InitPopup(row, *cell);
}

void PopupMultiWorldShop::Message(Button& button) {
    if (button.Name() != "Close") return;
    GameData& account = GameData::Instance();
    // The ids are zeroed before the map popup opens, so it starts from the reset account values.
    account._multiWorldGroupId = 0;
    account._lastMultiWorldRoadId = 0;
    account._lastMultiWorldStageId = 0;
    Popups().Show<PopupMultiWorldMap>().InitPopup();
}
