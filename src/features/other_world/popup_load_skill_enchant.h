#pragma once

#include "ui/popup/popup_base.h"

class CheckConsumeEnchantSkill;
struct DesignCharacterData;
struct DesignSkillData;

/// The lord's skills with their levels; the chosen one's effect now and next, its cost, and the step.
class PopupLoadSkillEnchant : public Popup<PopupType::LordSkillEnchant> {
public:
    void InitPopup(int cityId);
    /// Chooses the skill at a position, 1 to 10, and redraws.
    void selectSkill(int slot);
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    void selectSkillBtn(Button& button);
    void UpdateDescription();

    int _cityId = 0;
    int _currentSlot = 0;
    Shared<DesignSkillData> _currentSkill;
    Shared<DesignSkillData> _nextSkill;
    Shared<DesignCharacterData> _designCharacter;
    Handle<CheckConsumeEnchantSkill> _checkConsume;
};
