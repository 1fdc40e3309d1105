#pragma once

#include "platform/widgets/widgets.h"

struct DesignShopData;
class ScrollView;

/// The two-column list of shop rows that the main, guild-hall and special shops share.
class ShopRowList {
public:
    static constexpr int kCountEachLine = 2;
    using ShopRows = List<Shared<DesignShopData>>;

    /// Rows on sale first, those sold out of a lifetime limit last; `sortKey` orders within each.
    static void SortForSale(ShopRows& rows, int (*sortKey)(const DesignShopData&));
    static int OrderKey(const DesignShopData& shop);
    static int PromotionKey(const DesignShopData& shop);

    /// Lists `rows` in `scrollView`, whose cells are named by their place in the list. `isInit` starts at the top.
    /// The rows are copies of `rowTemplate`, and keep its cells' handlers; without one they are made from the row's
    /// layout and their cells reach the popup's `Message`.
    void Show(ScrollView& scrollView, ShopRows rows, bool isInit, const Node* rowTemplate = nullptr);
    /// A hidden row of two cells under `parent`, for `Show` to copy.
    static Node& MakeRowTemplate(Node& parent);
    /// The row of a pressed cell, or none.
    Shared<DesignShopData> RowOf(const Button& cell) const;
    const ShopRows& Rows() const { return _rows; }

private:
    static constexpr std::string_view kRowLayout = "Prefab/Object/Prefab_ShopRow";

    void FillRow(Node& row, int realIndex) const;

    ShopRows _rows;
};

inline constexpr std::string_view kShopCellTag = "ShopCell";

namespace ShopScreens {

/// Gold, cash with event cash, and action points, under "Money", "Cash" and "Ticket".
void ShowPurse(View view);
/// Which of an item's icons a tab's currency shows: the main and guild-hall shops prefer its round one, the special
/// shop shows its own.
enum class CurrencyIcon { PreferRound, Own };
/// An item's icon and holding, as "EventMoney" shows a tab's currency.
void ShowCurrency(View holder, int itemId, CurrencyIcon icon);
/// Opens the monthly, package or plain confirmation for a row, as a list of rows does.
void OpenConfirmation(const Shared<DesignShopData>& shop, Node& cell);
/// A cell drawn for a row, out of sight, as the confirmations take theirs from a pressed one.
Node& MakeCell(const DesignShopData& shop, Node& parent);
Shared<DesignShopData> RowOfWords(const List<std::string>& words);
/// For scripts, whose word is the id of a shop row: opens a confirmation as the row's cell would.
template <class Confirmation>
void InitWithShopRow(Confirmation& popup, const List<std::string>& words) {
    const auto shop = RowOfWords(words);
    Node& cell = MakeCell(*shop, popup.GetNode());
    popup.InitPopup(shop, cell);
    cell.Destroy();
}
/// Opens the web view on a link, whatever it holds; the web view itself shows only web pages.
void OpenWebView(const std::string& link);
/// Opens a legal link: a web page when it begins with "http", else the notice that it names.
void OpenLink(const std::string& link);
/// The two legal links of this platform, under "Row1" and "Row2".
List<std::string> ShowLegalLinks(View view);
/// "shop_open" and the like, with the player's honour title.
void LogShopVisit(std::string_view event);

}  // namespace ShopScreens
