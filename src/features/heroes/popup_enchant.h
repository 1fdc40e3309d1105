#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;

/// Enchants or transcends a hero with another of its kind, or a monster with one or more of its kind.
class PopupEnchant : public Popup<PopupType::Enchant> {
public:
    void InitPopup(const Shared<BaseObject>& baseObj) { NotBuilt(); }
    void PopMaterialCard() { NotBuilt(); }
};
