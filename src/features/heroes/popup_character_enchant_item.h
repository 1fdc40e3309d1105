#pragma once

#include "state/records/storage.h"
#include "ui/popup/popup_base.h"

/// Chooses the hero whom an enchant item from the mailbox raises.
class PopupCharacterEnchantItem : public Popup<PopupType::CharacterEnchantItem> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button) { NotBuilt(); }
};
