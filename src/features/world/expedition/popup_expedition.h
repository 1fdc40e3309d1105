#pragma once

#include "ui/popup/popup_base.h"

class PopupExpedition : public Popup<PopupType::Expedition> {
public:
    void UpdateCost() { NotBuilt(); }
};
