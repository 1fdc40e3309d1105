#pragma once

#include "ui/popup/popup_base.h"

class PopupEnchant : public Popup<PopupType::Enchant> {
public:
    void PopMaterialCard() { NotBuilt(); }
};
