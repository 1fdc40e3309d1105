/*
 * Lists the equipment that a ticket offers and shows the details of the chosen piece, either for
 * an exchange or as a mere preview. Both openings end in `onSortAndFilter`, which turns the filter
 * and order fields into a list of design indices and passes it to the inherited candidate list.
 * The filter and grade buttons change those fields and run the same step again. Choosing a piece
 * also prepares the item that the tooltip shows later.
 */
#include "features/items/popup_item_choose_get.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/lookup/ticket_choices.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_gear_filter.h"
#include "ui/controls/label_widgets.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupItemChooseGet);

namespace {

constexpr int kRing = 51;
constexpr int kNecklace = 52;
constexpr int kEarring = 53;
constexpr int kLastAccessory = 73;

// A filter of 0 or less passes everything, even a piece without a type, which any other filter
// turns down. From 51 to 73 the piece must be an accessory; 51 to 53 narrow that to one kind,
// while 60, say, accepts them all. A filter outside that range, such as 12, must equal the
// sub-type.
bool PassesKind(const DesignItemData& item, int filterType) {
    if (filterType <= 0) return true;
    const auto type = item.GetItemType();
    if (!type) return false;
    if (filterType >= kRing && filterType <= kLastAccessory) {
        if (!type->IsAccessoryType()) return false;
        if (filterType == kRing) return type->IsAccessoryRingType();
        if (filterType == kNecklace) return type->IsAccessoryNecklaceType();
        if (filterType == kEarring) return type->IsAccessoryEarringType();
        return true;
    }
    return type->_subType == filterType;
}

}  // namespace

List<int> PopupItemChooseGet::Offered(const DesignItemData& ticket, int filterType, bool gradeAscending) {
    auto offered =
        TicketChoices::Equipment(ticket).Where([&](const auto& item) { return PassesKind(*item, filterType); });
    // Negating the grade turns the order round: grades 3, 5 and 4 sort as -5, -4, -3, so the
    // highest comes first.
    offered.SortBy([&](const auto& item) { return gradeAscending ? item->_grade : -item->_grade; });
    return offered.Map([](const auto& item) { return item->_index; });
}

void PopupItemChooseGet::InitPopup(const Shared<Storage>& storage, Button* button) {
    _itemToolTip = &BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    Open(storage, button);
    SetText("Sort/Label", Tables().String(Texts::kAll));
    onSortAndFilter();
}

void PopupItemChooseGet::InitPreview(int ticketId) {
    _itemToolTip = &BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    OpenPreview(ticketId);
    // `onSortAndFilter` dereferences the ticket's design, so an unknown ticket has to end here.
    if (!_designItem) return Close();
    Hide("Info/ItemGet");
    Show("Info/CloseBtn");
    SetText("Sort/Label", Tables().String(Texts::kAll));
    onSortAndFilter();
}

void PopupItemChooseGet::onSortAndFilter() {
    // Only the grade order's flag is set on opening; the name order's is never set.
    ShowSortButtons(_gradeAscending, "Name", false);
    ShowCandidates(Offered(*_designItem, _filterType, _gradeAscending));
}

void PopupItemChooseGet::ShowCard(Node& cell, int designId) {
    ShowItemCard(cell, DisplayItem(designId), CardType::Item_Normal);
}

void PopupItemChooseGet::ShowInfo(int designId) {
    const auto item = Tables().GetDesignItem(designId);
    // Without a design the card gets null and the labels are emptied.
    const auto shown = item ? DisplayItem(designId) : nullptr;
    ShowItemCard(Find("Info/PositionCard"), shown, CardType::Item_Inventory_Selected);
    const View info = Find("Info");
    if (!item) {
        for (const char* label : {"TopLabel/Name", "TopLabel/Grade/Label", "ItemDescInfo/MainType/Label",
                                  "ItemDescInfo/SubType/Label", "ItemDescInfo/Equip/Label"})
            info.SetText(label, "");
        return;
    }
    // Comes before the grade and type checks, so the tooltip follows the choice even when the
    // labels cannot be filled.
    SetToolTipData(*item);
    const auto grade = item->GetDesignItemGrade();
    const auto type = item->GetItemType();
    if (!grade || !type) return;
    info.SetText("TopLabel/Name", Tables().String(item->_name));
    info.SetText("TopLabel/Grade/Label", Tables().String(grade->_name));
    info.SetText("ItemDescInfo/MainType/Label", Tables().String(type->_mainLanguageId));
    info.SetText("ItemDescInfo/SubType/Label", Tables().String(type->_subLanguageId));
    Label& abilities = info.SetText("ItemDescInfo/Equip/Label", Tables().GetEquipAbilityLanguage(shown, false));
    TextLink::Add(abilities, &ItemCard::MoveSetItem);
    // The note is for pieces with a sale price of 0 and is hidden for others.
    info.Show("ItemDescInfo/SellInfo", item->_salePrice == 0);
    // The values 1, 2 and 3 have a note each; any other, such as 0, hides the auction line.
    const OrderedMap<int, int> auctionTexts{{1, 52555}, {2, 52607}, {3, 52608}};
    info.Show("ItemDescInfo/AuctionInfo", auctionTexts.Contains(item->_banAuction));
    if (auctionTexts.Contains(item->_banAuction)) {
        info.SetText("ItemDescInfo/AuctionInfo/Label", Tables().String(auctionTexts.Get(item->_banAuction)));
    }
}

// Makes a display copy of its own, because its count is overwritten with the number held and the
// card in the pane must not change with it.
void PopupItemChooseGet::SetToolTipData(const DesignItemData& designItem) {
    _toolTipItem = DisplayItem(designItem._index);
    _toolTipItem->_count = Inventory::Instance().GetItemCount(designItem._index);
}

void PopupItemChooseGet::ShowToolTip() {
    if (_itemToolTip && _toolTipItem) _itemToolTip->Open(_toolTipItem);
}

void PopupItemChooseGet::OnOtherButton(Button& button) {
    if (button.Name() == "DropInfo") return ShowToolTip();
    if (button.Name() == "Grade") {
        _gradeAscending = !_gradeAscending;
        return onSortAndFilter();
    }
    if (button.Name() != "Sort") return;
    // The callback keeps a bare `this` and runs only when the filter popup answers, hence the
    // `WhileAlive` wrapper.
    Popups().Show<PopupGearFilter>().InitPopup(WhileAlive([this](int result) { ResultEquipFilter(result); }),
                                               _filterType, 0);
}

// A result below 1 means all kinds. A result without a design type also gets the label for all,
// though it stays in force as the filter. The order returns to highest grade first before the list
// is rebuilt.
void PopupItemChooseGet::ResultEquipFilter(int result) {
    _filterType = result;
    const auto type = result >= 1 ? Tables().GetDesignItemType(1, result) : nullptr;
    SetText("Sort/Label", type ? Tables().String(type->_subLanguageId) : Tables().String(Texts::kAll));
    _gradeAscending = false;
    onSortAndFilter();
}
