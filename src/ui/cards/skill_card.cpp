/*
 * Draws a skill from a design row alone, with no object behind the card. The pictures come from
 * the skill's first level, while the level text comes from the row held in `_designSkill`.
 */
#include "ui/cards/skill_card.h"

#include "design/core/battle/design_skill.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "ui/design_icons.h"

REGISTER_COMPONENT(SkillCard);

void SkillCard::setCard(Shared<DesignSkillData> designData, CardType type, bool isDetail,
                        BaseCardToolTip* toolTipScript) {
    // The row goes in before the base call, so that any drawing done there finds the new skill.
    _designSkill = std::move(designData);
    BaseCard::setCard({}, type, isDetail, toolTipScript);
}

void SkillCard::setCardMainInfo() {
    if (!_designSkill) return;
    // Only the first level's row has the pictures.
    if (const auto first = Tables().GetSkill(_designSkill->_index, 1)) {
        SetIcon(*first, Find<Sprite>("On/Image"));
        SetSprite("On/background", first->_backFolder + first->_backAtlas, first->_backImage);
    }
    ChangeLevel();
}

void SkillCard::ChangeLevel() {
    const int level = _designSkill->_level;
    // The top level shows a word in place of its number: with a maximum of 10, level 9 reads "9"
    // and level 10 the text for kMax. It needs a row, which setCardMainInfo checks before calling.
    SetText("On/Level", level < _designSkill->_maxLevel ? std::to_string(level) : Tables().String(Texts::kMax));
}

void SkillCard::setProhibition(bool isProhibition, std::int64_t) {
    ShowIfAdmitted(Badge::Prohibition, "On/Prohibition", isProhibition);
}
