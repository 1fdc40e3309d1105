#pragma once

#include "ui/cards/tool_tips/base_card_tool_tip.h"

struct DesignSkillData;

/// One level of a skill, and optionally arrows to step through the others.
class SkillCardToolTip : public BaseCardToolTip {
public:
    /// For a skill that has no card.
    void OpenSkill(Shared<DesignSkillData> skill);
    void EnableLevelChange(bool isShow) { _enableLevelChange = isShow; }

private:
    std::string_view LayoutPath() const override { return "Prefab/Prefab_SkillToolTip"; }
    void TakeCard(BaseCard* card) override;
    bool Fill(View panel) override;
    void Message(Button& button) override;

    Shared<DesignSkillData> _designSkill;
    bool _enableLevelChange = false;
};
