/*
 * Fills two popups that show what has just been received. The single popup reduces its arguments
 * to one item and draws one card, with a gain of currency taking precedence over the item. The
 * list popup drops the currencies from the items, merges what can be stacked, then writes the
 * totals and sets up a grid whose rows are filled by a callback. That callback reads the merged
 * list by position, so the list has to be final before the grid is set up.
 */
#include "features/mail/popup_mail_get.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "state/currency.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP(PopupMailGet);
REGISTER_POPUP(PopupMailGetAll);

namespace {

constexpr int kEquipment = 1;

// Designs left out of the card list: the currencies named here, and 0. An arena point item is not
// among them, so it keeps its card.
bool IsTotalledApart(int designId) {
    return designId == 0 || designId == CurrencyId::kGold || designId == CurrencyId::kEventCash ||
           designId == CurrencyId::kActionPoint || designId == CurrencyId::kCash;
}

}  // namespace

void PopupMailGet::InitPopup(const Shared<DesignItemData>& item, std::int64_t count, std::int64_t gold, int cash,
                             int ap, int pvpAp) {
    // A null design becomes a null item, so a gain alone can still be shown.
    InitPopup(item ? DisplayItem(item->_index, count) : Shared<Item>{}, gold, cash, ap, pvpAp);
}

void PopupMailGet::InitPopup(Shared<Item> item, std::int64_t gold, int cash, int ap, int pvpAp) {
    // The order is the priority: with 500 gold and 20 cash, the loop stops at gold and the cash is
    // not shown. Amounts below 1 are passed over.
    const List<std::pair<int, std::int64_t>> gains{{CurrencyId::kGold, gold},
                                                   {CurrencyId::kEventCash, cash},
                                                   {CurrencyId::kActionPoint, ap},
                                                   {CurrencyId::kPvpActionPoint, pvpAp}};
    for (const auto& [designId, amount] : gains) {
        if (amount >= 1) {
            item = DisplayItem(designId, amount);
            break;
        }
    }
    if (item) ShowItemCard(Find("ItemPosition"), std::move(item), CardType::Item_Normal);
}

void PopupMailGet::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

void PopupMailGetAll::InitPopup(const List<Shared<Item>>& items, std::int64_t gold, int cash, int ap, int pvpAp) {
    _recvList = items.Where([](const auto& item) { return !IsTotalledApart(item->_designId); });
    _gold = gold;
    _cash = cash;
    _ap = ap;
    _pvpAp = pvpAp;
    _scrollView = Find<ScrollView>("ScrollView");
    // Merging comes before updateInfo, which derives the row count from the merged list.
    _recvList = distinctItemId(_recvList);
    updateInfo();
    Show("Label_NoGetItem", _recvList.empty());
}

List<Shared<Item>> PopupMailGetAll::distinctItemId(const List<Shared<Item>>& items) {
    List<Shared<Item>> pieces;
    OrderedMap<int, Shared<Item>> stacks;
    for (const auto& item : items) {
        // A design missing from the tables is treated as stackable, since only a known equipment
        // design takes the branch below.
        const auto design = Tables().GetDesignItem(item->_designId);
        if (design && design->_type == kEquipment) {
            auto piece = DisplayItem(item->_designId, item->_count, item->_enchantLevel);
            // DisplayItem is given only the design, count and enchant level, so the magic ids are
            // carried over by hand.
            piece->_magicId = item->_magicId;
            piece->_magicClientId = item->_magicClientId;
            pieces.Add(piece);
            continue;
        }
        Shared<Item>& stack = stacks.GetOrAdd(item->_designId);
        // A new stack starts at 0 because the line below adds every record, the first included.
        // Records of 3 and 4 of one design end as one card of 7.
        if (!stack) stack = DisplayItem(item->_designId, 0);
        stack->_count += item->_count;
    }
    pieces.Append(stacks.Values());
    return pieces;
}

void PopupMailGetAll::updateInfo() {
    FillText("Money/Count", _gold);
    FillText("Cash/Count", _cash);
    FillText("Ticket/Count", _ap);
    // Rounds up to whole rows: 11 cards give (11 + 4) / 5 = 3. An empty list gives 0, raised to 1,
    // and that row then hides its cells.
    const int rows = std::max((_recvList.Count() + kCardsPerRow - 1) / kCardsPerRow, 1);
    Util::SetupWrapContentItem(
        *_scrollView, *FindAsset<Layout>("Prefab/Object/Prefab_MailGetRow"), rows,
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); });
}

void PopupMailGetAll::UpdateList(Node& row, int, int realIndex) {
    const int index = std::abs(realIndex);
    row.SetName(std::to_string(index));
    const auto cells = row.Find("Grid").Children();
    for (int k = 0; k < cells.Count(); ++k) {
        // Row 2, cell 3 is position 13. The row layout needs kCardsPerRow cells, or positions
        // would repeat or be skipped between rows.
        const int position = index * kCardsPerRow + k;
        Node& cell = *cells[k];
        cell.SetName(std::to_string(position));
        cell.SetActive(position < _recvList.Count());
        if (position < _recvList.Count()) ShowItemCard(cell, _recvList[position], CardType::Item_Normal);
    }
}

void PopupMailGetAll::Message(Button& button) {
    if (button.Name() == "Close" || button.Name() == "OK") Close();
}
