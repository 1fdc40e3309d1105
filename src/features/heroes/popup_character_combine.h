#pragma once

#include "ui/popup/popup_base.h"

/// Turns several heroes of one job grade into a new one.
class PopupCharacterCombine : public Popup<PopupType::CharacterCombine> {
public:
    void InitPopup() { NotBuilt(); }
    void ClearMaterialList() { NotBuilt::Quietly(); }
    /// A combination has succeeded: the list loses its materials and starts again.
    void OnCombined() { NotBuilt::Quietly(); }
};
