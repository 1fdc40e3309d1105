#pragma once

#include "model/base_object.h"
#include "ui/popup/popup_base.h"

/// Welcomes heroes and monsters that have just joined, one after another.
class PopupCharacterGet : public Popup<PopupType::CharacterGet> {
public:
    void InitPopup(const List<Shared<BaseObject>>& resultList, bool isEffectShow) { NotBuilt(); }
};
