#pragma once

#include "ui/popup/popup_base.h"

struct DesignShopData;

/// The shop rows that sell one item or currency, for the screen that lacks it.
class PopupQuickShopList : public Popup<PopupType::QuickShopList> {
public:
    using Rows = OrderedMap<int, Shared<DesignShopData>>;

    /// Whether any row sells the item now; cash and event cash count as one.
    static bool isQuickShop(int itemId, Rows* rows = nullptr);
    /// Opens the confirmation of the only row that sells the item, or the list of all of them.
    static void QuickShop(int itemId);
    /// The confirmation that a row calls for.
    static void OpenConfirmation(const Shared<DesignShopData>& shop, Node& cell);

    void InitPopup(int itemId);
    void UpdateList();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    int _itemId = 0;
};
