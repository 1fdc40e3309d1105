#pragma once

#include "ui/popup/popup_base.h"

/// The skins on sale.
class PopupSkinShop : public Popup<PopupType::SkinShop> {
public:
    void UpdateShopList() { NotBuilt::Quietly(); }
};
