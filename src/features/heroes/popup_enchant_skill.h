#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;

/// Trains a skill.
class PopupEnchantSkill : public Popup<PopupType::EnchantSkill> {
public:
    void resultMonster(std::int64_t idx, int skillSlot, int skillLevel) { NotBuilt(); }
    void InitPopup(const Shared<BaseObject>& baseObj, int selectSlot) { NotBuilt(); }
};
