#pragma once

#include "ui/popup/popup_base.h"

/// The tavern.
class PopupPub : public Popup<PopupType::Pub> {
public:
    void InitPopup(int slot) { NotBuilt(); }
    void PubUpdate(bool isNewOffer) { NotBuilt(); }
    void OnUseCash() { NotBuilt(); }
};
