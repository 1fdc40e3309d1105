/*
 * Shows one level of a skill and lets the arrows step through the others. The skill arrives by
 * TakeCard or by OpenSkill, and both just store it in _designSkill. Fill draws from that field,
 * and Message replaces it before it asks for a redraw.
 */
#include "ui/cards/tool_tips/skill_card_tool_tip.h"

#include "design/core/battle/design_skill.h"
#include "design/feature/modes/design_dimension_buff_schedule.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/table_manager.h"
#include "ui/cards/skill_card.h"

namespace {

// The text of a season buff has a place for the end of the current schedule, which reads "-" when
// no schedule is found.
std::string Describe(const DesignSkillData& skill) {
    if (!TableManager::Get<DesignDimensionSeason>().CheckDimensionSeasonBuffId(skill._index)) {
        return skill.FunctionDescription();
    }
    const auto schedule = TableManager::Get<DesignDimensionBuffSchedule>().FindBuffSchedule();
    const std::string end = schedule ? schedule->_endDate.ToString("yyyy-MM-dd HH:mm") : "-";
    return Format(Tables().String(skill._fightFunctionDescription), end);
}

}  // namespace

void SkillCardToolTip::OpenSkill(Shared<DesignSkillData> skill) {
    _designSkill = std::move(skill);
    // The object is empty because Fill reads _designSkill alone, which therefore has to be set
    // before this call.
    Open(Shared<BaseObject>());
}

void SkillCardToolTip::TakeCard(BaseCard* card) {
    // A card of another kind leaves the former skill in place.
    if (const auto* skillCard = dynamic_cast<SkillCard*>(card)) _designSkill = skillCard->_designSkill;
}

bool SkillCardToolTip::Fill(View panel) {
    if (!_designSkill) return false;
    panel.SetText("Info/Name", Format("LV.{0} {1}", _designSkill->_level, Tables().String(_designSkill->_name)));
    panel.SetText("Info/DescLabel", Describe(*_designSkill));
    panel.Show("LeftArrow", _enableLevelChange);
    panel.Show("RightArrow", _enableLevelChange);
    return true;
}

void SkillCardToolTip::Message(Button& button) {
    if (!_designSkill) return;
    const int top = _designSkill->_maxLevel;
    int level = _designSkill->_level;
    // The levels wrap round: with a top level of 5, left from 1 gives 5 and right from 5 gives 1.
    if (button.Name() == "LeftArrow") level = level <= 1 ? top : level - 1;
    if (button.Name() == "RightArrow") level = level >= top ? 1 : level + 1;
    _designSkill = Tables().GetSkill(_designSkill->_index, level);
    updateInfo();
}
