#pragma once

#include "ui/popup/popup_base.h"

/// A monster that has just been caught.
class PopupMonsterGet : public Popup<PopupType::MonsterGet> {
public:
    void InitPopup() { NotBuilt(); }
    void OnSell() { NotBuilt(); }
};
