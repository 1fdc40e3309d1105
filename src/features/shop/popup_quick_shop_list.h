#pragma once

#include "ui/popup/popup_base.h"

class PopupQuickShopList : public Popup<PopupType::QuickShopList> {
public:
    /// Redraws whichever of the three shop lists is open.
    static void RefreshOpenShops() { NotBuilt::Quietly(); }
    void UpdateList() { NotBuilt(); }
    static bool isQuickShop(int itemId) { return NotBuilt::Quietly(); }
    static void QuickShop(int itemId) { NotBuilt(); }
};
