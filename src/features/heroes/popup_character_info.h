#pragma once

#include "ui/popup/popup_base.h"

class PopupCharacterInfo : public Popup<PopupType::CharacterInfo> {
public:
    /// Rebuilds the list and redraws the hero that is shown.
    void OnPostsChanged() { NotBuilt(); }
    void UpdateCharacterInfo(std::int64_t characterIdx) { NotBuilt(); }
    void OnMaterialsUsed() { NotBuilt(); }
};
