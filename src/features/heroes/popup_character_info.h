#pragma once

#include "ui/popup/popup_base.h"

class PopupCharacterInfo : public Popup<PopupType::CharacterInfo> {
public:
    void OnMaterialsUsed() { NotBuilt(); }
};
