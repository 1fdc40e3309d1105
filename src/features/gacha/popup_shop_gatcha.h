#pragma once

#include "ui/popup/popup_base.h"

/// The gacha shop.
class PopupShopGatcha : public Popup<PopupType::ShopGatcha> {
public:
    void UpdateMoneyInfo() override { NotBuilt::Quietly(); }
    void UpdateBannerList(bool isLoading) { NotBuilt::Quietly(); }
};

/// Asks before a pull.
class PopupShopGatchaConfirm : public Popup<PopupType::ShopGatchaConfirm> {
public:
    /// Set once the pull has been answered.
    bool _isBuy = false;
};
