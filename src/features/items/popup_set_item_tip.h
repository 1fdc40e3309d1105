#pragma once

#include "ui/popup/popup_base.h"

class Character;

/// The pieces and bonuses of an item set.
class PopupSetItemTip : public Popup<PopupType::SetItemTip> {
public:
    void InitPopup(int /*setItemId*/, const Shared<Character>& /*character*/) { NotBuilt(); }
};
