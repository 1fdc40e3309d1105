#pragma once

#include "ui/popup/popup_base.h"

class PopupShop : public Popup<PopupType::Shop> {
public:
    void UpdateList() { NotBuilt(); }
};

class PopupShopSpecial : public Popup<PopupType::ShopSpecial> {
public:
    void UpdateList() { NotBuilt(); }
};

class PopupShopMonthlyConfirm : public Popup<PopupType::ShopMonthlyConfirm> {
public:
    void UpdateMonthlyInfo() { NotBuilt(); }
};
