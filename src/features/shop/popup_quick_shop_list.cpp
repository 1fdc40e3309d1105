/*
 * Finds the shop rows that sell a given item and leads the player to a purchase. QuickShop goes
 * three ways by the number of rows: none gives a toast, one goes straight to its confirmation, and
 * several open this popup as a list. RowsOnSale feeds both the count and the list, so the two
 * follow the same rule, and OpenConfirmation picks the confirmation for both routes.
 */
#include "features/shop/popup_quick_shop_list.h"

#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_confirm.h"
#include "features/shop/popup_shop_monthly_confirm.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupQuickShopList);

namespace {

constexpr int kTextNothingOnSale = 60040;
constexpr std::string_view kShopItem = "Prefab/Object/Prefab_ShopItem";

/// Cash and event cash are one currency here.
std::optional<int> TwinOf(int itemId) {
    if (itemId == CurrencyId::kEventCash) return CurrencyId::kCash;
    if (itemId == CurrencyId::kCash) return CurrencyId::kEventCash;
    return std::nullopt;
}

PopupQuickShopList::Rows RowsOnSale(int itemId) {
    PopupQuickShopList::Rows rows = Tables().getShopFromItemIdToShopList(itemId);
    if (const auto twin = TwinOf(itemId)) {
        // The map is keyed by row id, so a row found under both currencies is listed once.
        for (const auto& [id, shop] : Tables().getShopFromItemIdToShopList(*twin)) rows.TryAdd(id, shop);
    }
    return rows;
}

}  // namespace

bool PopupQuickShopList::isQuickShop(int itemId, Rows* rows) {
    Rows found = RowsOnSale(itemId);
    const bool isAny = !found.empty();
    if (rows) *rows = std::move(found);
    return isAny;
}

void PopupQuickShopList::QuickShop(int itemId) {
    Rows rows;
    if (!isQuickShop(itemId, &rows)) return ToastTop(kTextNothingOnSale);
    if (rows.Count() > 1) return Popups().Show<PopupQuickShopList>().InitPopup(itemId);
    // The confirmation copies what it shows from the cell, which goes at once.
    const Shared<DesignShopData> shop = rows.Values()[0];
    Node& cell = Instantiate(kShopItem, &Popups().GetNode());
    // The temporary cell is hidden so that it does not show on the popup layer; ShowRow makes its
    // own copy visible again.
    cell.SetActive(false);
    PopupShop::UpdateShopInfo(cell, *shop);
    OpenConfirmation(shop, cell);
    cell.Destroy();
}

void PopupQuickShopList::OpenConfirmation(const Shared<DesignShopData>& shop, Node& cell) {
    // The monthly type is tested before the package, so a monthly row that also has package items
    // still gets the monthly confirmation.
    if (shop->_functionType == DesignShopData::FunctionType::Montyly)
        return Popups().Show<PopupShopMonthlyConfirm>().InitPopup(shop, cell);
    if (!shop->_packageItem.empty()) return Popups().Show<PopupShopPackageConfirm>().InitPopup(shop, cell);
    Popups().Show<PopupShopConfirm>().InitPopup(shop, cell);
}

void PopupQuickShopList::InitPopup(int itemId) {
    _itemId = itemId;
    UpdateList();
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupQuickShopList::UpdateList() {
    List<Shared<DesignShopData>> rows = RowsOnSale(_itemId).Values();
    // Category decides first and order only within it: (1, 9) comes before (2, 1).
    rows.SortBy([](const Shared<DesignShopData>& shop) { return std::pair(shop->_category, shop->_order); });
    Grid& grid = Find<Grid>("ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    for (const Shared<DesignShopData>& shop : rows) {
        Node& cell = Instantiate(kShopItem, &grid.GetNode());
        // The name carries the row id. The click handler parses it back and looks the row up
        // again, and opens nothing if either step fails.
        cell.SetName(std::to_string(shop->_id));
        PopupShop::UpdateShopInfo(cell, *shop);
        cell.Get<Button>().onClick.Set(this, [](Button& button) {
            const auto id = TryParseInt(button.Name());
            const auto shop = id ? Tables().getDesignShopDictionary().Get(*id) : nullptr;
            if (shop) OpenConfirmation(shop, button.GetNode());
        });
    }
    grid.Reposition();
    UpdateMoneyInfo();
}

void PopupQuickShopList::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    // The sum is taken in 64 bits, so two balances of 1.5 billion do not overflow.
    SetText("Cash/Count", Format("{0:N0}", std::int64_t{account._cash()} + account._eventCash()));
}

void PopupQuickShopList::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
