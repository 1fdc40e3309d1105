/*
 * Orders shop rows, lays them out two to a line in a scroll view, and finds the row behind a
 * pressed cell. The cell's name links drawing and pressing: filling a line writes the entry's
 * index there, and the lookup reads it back against the same stored list. The helpers after the
 * list draw purses, currencies and legal links for the shop screens, and open confirmations and
 * links.
 */
#include "features/shop/shop_rows.h"

#include "app/analytics/analytics_integration.h"
#include "app/providers/web_view.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/shop/popup_shop.h"
#include "features/shop/shop_checks.h"
#include "net/content/qx_notice.h"
#include "net/content/res_manager.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

namespace {

constexpr int kTextSecondLegalLink = 60039;

}  // namespace

void ShopRowList::SortForSale(ShopRows& rows, int (*sortKey)(const DesignShopData&)) {
    // Each row's key is worked out once, as a sold-out test looks up the row's purchases.
    List<std::pair<std::pair<bool, int>, Shared<DesignShopData>>> keyed;
    keyed.reserve(rows.size());
    for (const Shared<DesignShopData>& shop : rows) keyed.Add({{ShopChecks::IsSoldOut(*shop), sortKey(*shop)}, shop});
    // Pairs compare the sold-out flag first, and false sorts before true. Entries (true, 1),
    // (false, 9) and (false, 4) come out as 4, 9, and then the sold-out 1.
    keyed.SortBy([](const auto& entry) { return entry.first; });
    rows = keyed.Map([](const auto& entry) { return entry.second; });
}

int ShopRowList::OrderKey(const DesignShopData& shop) { return shop._order; }
int ShopRowList::PromotionKey(const DesignShopData& shop) { return shop._promotionOrder; }

void ShopRowList::Show(ScrollView& scrollView, ShopRows rows, bool isInit, const Node* rowTemplate) {
    // Replaced before the view is filled, as `fill` reads it. `fill` also captures this object,
    // which must therefore live as long as the view may call it.
    _rows = std::move(rows);
    // Rounds up to whole lines, with at least one: 5 entries give (5 + 1) / 2 = 3 lines. An empty
    // list gives 0, raised to 1, and FillRow hides both cells of that line.
    const int rowCount = std::max(1, (_rows.Count() + kCountEachLine - 1) / kCountEachLine);
    const auto fill = [this](Node& row, int, int realIndex) { FillRow(row, realIndex); };
    if (rowTemplate) {
        Util::ShowWrapContentItem(scrollView, *rowTemplate, rowCount, fill, isInit);
        return;
    }
    Util::ShowWrapContentItem(scrollView, *FindAsset<Layout>(kRowLayout), rowCount, fill, isInit);
}

Node& ShopRowList::MakeRowTemplate(Node& parent) {
    Node& row = FindAsset<Layout>(kRowLayout)->Instantiate(&parent);
    row.SetActive(false);
    return row;
}

void ShopRowList::FillRow(Node& row, int realIndex) const {
    realIndex = std::abs(realIndex);
    row.SetName(std::to_string(realIndex));
    for (int i = 0; i < kCountEachLine; ++i) {
        Node& cell = row.Child(i);
        const int n = realIndex * kCountEachLine + i;
        cell.SetName(std::to_string(n));
        cell.SetActive(n < _rows.Count());
        if (n < _rows.Count()) PopupShop::UpdateShopInfo(cell, *_rows[n]);
    }
}

// Gives null for a name that is no number or lies outside the current list, so callers must test
// the result.
Shared<DesignShopData> ShopRowList::RowOf(const Button& cell) const {
    const auto index = TryParseInt(cell.Name());
    return index && *index >= 0 && *index < _rows.Count() ? _rows[*index] : nullptr;
}

namespace ShopScreens {

void ShowPurse(View view) {
    const GameData& account = GameData::Instance();
    view.SetText("Money/Count", Format("{0:N0}", account._gold()));
    // Widened before the addition: two holdings of 1,500,000,000 make 3,000,000,000, which a
    // 32-bit int cannot hold.
    view.SetText("Cash/Count", Format("{0:N0}", std::int64_t{account._cash()} + account._eventCash()));
    view.SetText("Ticket/Count", Format("{0:N0}", account._actionPoint()));
}

void ShowCurrency(View holder, int itemId, CurrencyIcon icon) {
    // An item that the tables do not know leaves the icon as it was; the count is written all the
    // same.
    if (const auto item = Tables().GetDesignItem(itemId)) {
        Sprite& sprite = holder.GetNode().Find<Sprite>("Icon");
        if (icon == CurrencyIcon::PreferRound)
            ResManager::SetAtlasAuto(sprite, *item);
        else
            ResManager::SetAtlas(sprite, item->_folder, item->_atlas, item->_image);
    }
    holder.SetText("Count", Format("{0:N0}", Inventory::Instance().GetItemCount(itemId)));
}

void OpenConfirmation(const Shared<DesignShopData>& shop, Node& cell) {
    PopupQuickShopList::OpenConfirmation(shop, cell);
}

// The caller has to destroy the cell when done, as InitWithShopRow does after the popup's set-up.
Node& MakeCell(const DesignShopData& shop, Node& parent) {
    Node& cell = Instantiate("Prefab/Object/Prefab_ShopItem", &parent);
    cell.SetActive(false);
    PopupShop::UpdateShopInfo(cell, shop);
    return cell;
}

// A missing word counts as id 0. An id without a row throws, so callers may use the result without
// a null test.
Shared<DesignShopData> RowOfWords(const List<std::string>& words) {
    const auto shop = Tables().getDesignShopDictionary().Get(ParseInt(words.Get(0, "0")));
    if (!shop) throw Error(Format("No shop row {0}", words.Get(0, "")));
    return shop;
}

void OpenWebView(const std::string& link) { Popups().Show<PopupEmbeddedWebView>(PopupAnimation::None).InitPopup(link); }

void OpenLink(const std::string& link) {
    if (link.empty()) return;
    // The prefix also matches "https".
    if (link.starts_with("http")) return OpenWebView(link);
    QXNotice::Show(link);
}

// The result has two entries on every platform, so callers may index both. Hosts other than
// Android and iPhone keep the blank ones, and their rows are hidden.
List<std::string> ShowLegalLinks(View view) {
    const HostPlatform platform = Host::Instance().Facts().platform;
    List<std::string> links{"", ""};
    if (platform == HostPlatform::Android)
        links = {Tables().GameConfig("LINK_SHOPLAW1"), Tables().GameConfig("LINK_SHOPLAW2")};
    if (platform == HostPlatform::IPhone)
        links = {Tables().GameConfig("LINK_SHOPLAW1_IOS"), Tables().GameConfig("LINK_SHOPLAW2_IOS")};
    // The rows lie wherever the screen's layout puts them.
    Node* first = view.GetNode().TryFindDeep("Row1");
    Node* second = view.GetNode().TryFindDeep("Row2");
    if (first) first->SetActive(!links[0].empty());
    if (second) second->SetActive(!links[1].empty());
    // Only the second label is written here; the first keeps what the layout gives it.
    if (second && !links[1].empty()) View(*second).SetText("Label", Tables().String(kTextSecondLegalLink));
    return links;
}

// When no honour row matches the player's points, the visit is still logged, with an empty title.
void LogShopVisit(std::string_view event) {
    const auto honor = Tables().GetDesignHonorByPoint(GameData::Instance()._honorPoint());
    Analytics().LogRetention(
        event,
        honor ? Format("{0} {1}", Tables().String(honor->_name), Tables().String(honor->_subName)) : std::string());
}

}  // namespace ShopScreens
