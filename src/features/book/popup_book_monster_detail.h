#pragma once

#include "ui/popup/popup_base.h"

/// A monster's page of the encyclopedia.
class PopupBookMonsterDetail : public Popup<PopupType::BookMonsterDetail> {
public:
    void InitPopup(int monsterId) { NotBuilt(); }
};
