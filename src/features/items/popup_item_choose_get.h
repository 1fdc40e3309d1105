#pragma once

#include "features/mail/ticket_choice.h"

class Item;
class ItemCard;
class ItemCardDropToolTip;

/// Exchanges a ticket for a piece of equipment, or shows the equipment that it offers.
class PopupItemChooseGet : public Popup<PopupType::ItemChooseGet, TicketChoice> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button);
    void InitPreview(int ticketId);

    /// The equipment of one kind (0 for all; 51 to 53 the rings, necklaces and earrings), by grade.
    static List<int> Offered(const DesignItemData& ticket, int filterType, bool gradeAscending);

    /// Where the chosen piece is found, at the touch, once a choice has set it.
    void ShowToolTip();

private:
    void SetToolTipData(const DesignItemData& designItem);
    void onSortAndFilter();
    void ResultEquipFilter(int result);
    std::string_view RowLayout() const override { return "Prefab/Object/Prefab_ItemChoiceRow"; }
    int CardsPerRow() const override { return 7; }
    std::string_view ClaimName() const override { return "ItemGet"; }
    int NothingChosenText() const override { return 53666; }
    void ShowCard(Node& cell, int designId) override;
    void ShowInfo(int designId) override;
    void OnOtherButton(Button& button) override;

    int _filterType = 0;
    bool _gradeAscending = false;
    Handle<ItemCardDropToolTip> _itemToolTip;
    Shared<Item> _toolTipItem;
};
