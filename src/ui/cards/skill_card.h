#pragma once

#include "ui/cards/base_card.h"

struct DesignSkillData;

/// A skill at one level, 72 x 72.
class SkillCard : public BaseCard {
public:
    static constexpr std::string_view kLayout = "Prefab/Object/Prefab_SkillCard";

    void setCard(Shared<DesignSkillData> designData, CardType type, bool isDetail = false,
                 BaseCardToolTip* toolTipScript = nullptr);

    bool getState() const override { return static_cast<bool>(_designSkill); }
    void setProhibition(bool isProhibition, std::int64_t count = -1) override;
    void Select(bool isSelect) override { ShowIfAdmitted(Badge::Select, "On/Select", isSelect); }
    void setUse(bool isUse) { Show("On/Use", isUse); }
    void setSpecialSkillLock(bool isLock) { Show("Off/Lock", isLock); }
    /// The locked special slot shows that it is chosen on its lock.
    void SelectSpecialSkillLock(bool isSelect) { Show("Off/Lock/Select", isSelect); }
    void setLock(bool isLock) { Show("On/Lock", isLock); }
    /// Shows the level of `_designSkill` again.
    void ChangeLevel();

    Shared<DesignSkillData> _designSkill;

private:
    CardKind Kind() const override { return CardKind::Skill; }
    void setCardMainInfo() override;
};
