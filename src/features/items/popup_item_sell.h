#pragma once

#include "ui/popup/popup_base.h"

/// Sells items.
class PopupItemSell : public Popup<PopupType::ItemSell> {
public:
    void onSell() { NotBuilt(); }
};
