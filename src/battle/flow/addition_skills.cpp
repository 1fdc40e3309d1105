/*
 * Looks up a side's extra skills in the design tables and lays them out as cards in a grid.
 */
#include "battle/flow/addition_skills.h"

#include "design/table_manager.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"

List<Shared<DesignSkillData>> AdditionSkillRows(const List<int>& ids, const List<int>& levels) {
    List<Shared<DesignSkillData>> rows;
    // Ids and levels pair by position, so three ids with two levels give at most two rows.
    for (int i = 0; i < std::min(ids.Count(), levels.Count()); ++i) {
        if (const auto row = Tables().GetSkill(ids[i], levels[i])) rows.Add(row);
    }
    return rows;
}

void ShowAdditionSkillCards(Node& block, const List<Shared<DesignSkillData>>& skills, SkillCardToolTip& toolTip) {
    Grid& grid = block.Find<Grid>("SkillCardPosition/Grid");
    for (const auto& skill : skills)
        ShowSkillCard(grid.GetNode().AddChild("Skill"), skill, CardType::Skill_Normal, &toolTip);
    // Runs once all the cards are in, so that it places the full set.
    grid.Reposition();
    block.SetActive(grid.GetNode().ChildCount() > 0);
}
