#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;

/// Trains a skill.
class PopupEnchantSkill : public Popup<PopupType::EnchantSkill> {
public:
    void resultMonster(std::int64_t idx, int skillSlot, int skillLevel) { NotBuilt(); }
    void InitPopup(const Shared<BaseObject>& baseObj, int selectSlot) { NotBuilt(); }
    // The answers have stored the new levels on the hero already: these only redraw.
    void resultCharacter(std::int64_t idx, int skillSlot, int skillLevel) { NotBuilt::Quietly(); }
    void resultAttachSepcialSkill(std::int64_t idx, int skillId, int skillLevel) { NotBuilt::Quietly(); }
    void resultEnchantSepcialSkill(std::int64_t idx, int skillLevel) { NotBuilt::Quietly(); }
};
