/*
 * Shows the monsters that a ticket offers, one fight type at a time, for a choice or just as a
 * preview. Both ways of opening end in onSortAndFilter, which turns the fight type and the grade
 * order into a list of ids through Offered and hands it to ShowCandidates. OnOtherButton changes
 * one of those two settings and runs the same path again. ShowCard and ShowInfo draw a monster
 * from its design id alone.
 */
#include "features/monsters/popup_monster_choose_get.h"

#include "design/core/battle/design_attribute.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/lookup/ticket_choices.h"
#include "design/table_manager.h"
#include "model/monster.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupMonsterChooseGet);

namespace {

// Fight types count from 1, and the same numbers name the nodes under Filter.
constexpr int kFightTypes = 5;
constexpr int kSkillSlots = 5;

}  // namespace

List<int> PopupMonsterChooseGet::Offered(const DesignItemData& ticket, int fightType, bool gradeAscending) {
    auto offered =
        TicketChoices::Monsters(ticket).Where([&](const auto& monster) { return monster->_fightType == fightType; });
    // The sort is ascending, so a negated key runs downwards; the level is negated in both orders.
    // With grades descending, grade 3 level 10, grade 5 level 1 and grade 5 level 8 come out as
    // 5/8, 5/1, 3/10.
    offered.SortBy([&](const auto& monster) {
        return std::pair(gradeAscending ? monster->_grade : -monster->_grade, -monster->_level);
    });
    return offered.Map([](const auto& monster) { return monster->_index; });
}

void PopupMonsterChooseGet::InitPopup(const Shared<Storage>& storage, Button* button) {
    Open(storage, button);
    onSortAndFilter();
}

void PopupMonsterChooseGet::InitPreview(int ticketId) {
    OpenPreview(ticketId);
    // onSortAndFilter dereferences _designItem, so a preview without a ticket design has to close
    // before reaching it.
    if (!_designItem) return Close();
    onSortAndFilter();
}

void PopupMonsterChooseGet::onSortAndFilter() {
    for (int type = 1; type <= kFightTypes; ++type) {
        const View filter = Find(Format("Filter/{0}", type));
        filter.Show("On", type == _filterFightType);
        filter.Show("Off", type != _filterFightType);
    }
    // Both orders' flags are set on opening, and only the grade order's turns.
    ShowSortButtons(_gradeAscending, "Level", true);
    ShowCandidates(Offered(*_designItem, _filterFightType, _gradeAscending));
}

void PopupMonsterChooseGet::ShowCard(Node& cell, int designId) {
    ShowMonsterCard(cell, DisplayMonster(designId), CardType::Monster_ChooseGet);
}

void PopupMonsterChooseGet::ShowInfo(int designId) {
    const auto monster = DisplayMonster(designId);
    const auto& design = *monster->getDesignData();
    const View info = Find("MonsterInfo/Info");
    info.SetText("Name", Format("LV.{0} {1}", design._level, Tables().String(design._name)));
    const auto grade = Tables().GetMonsterGrade(design._grade);
    info.SetText("TopLabel/Grade", grade ? Tables().String(grade->_name) : std::string());
    if (const auto attribute = Tables().GetAttribute(design._attribute)) {
        SetIcon(*attribute, info.GetNode().Find<Sprite>("TopLabel/Attr/Icon"));
    }
    Node& anchor = Find("MonsterInfo/RigPosition");
    // Removes the rig of the monster viewed before; without this, rigs would pile up on the anchor
    // with each pick.
    anchor.DestroyChildren();
    ObjectRig::Create(anchor).Init(design._rigFolder, design._rigData, design.GetRigSkinName(),
                                   ObjectRig::Animation::victory, Handle<Widget>(&Find<Widget>("MonsterInfo/Back")));
    auto& toolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    const auto holders = info.GetNode().Find("Skill/Grid").Children();
    // Slots count from 1 while the holders count from 0, so the layout needs at least five
    // children here. A slot without a skill hides its holder, and a later monster with one shows
    // it again.
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        Node& holder = *holders[slot - 1];
        holder.SetName(Format("skillCard{0}", slot));
        const auto skill = Tables().GetLevel1Skill(design._skillList.Get(slot));
        holder.SetActive(skill != nullptr);
        if (skill) ShowSkillCard(holder, skill, CardType::Skill_Normal, &toolTip);
    }
    info.SetText("Stat/StatName1", Tables().String(25004));
    info.SetText("Stat/StatName1/Stat1", Format("{0:N0}", monster->getHp()));
    // Only the caption depends on the attack type; the figure below comes from getAttack either
    // way.
    info.SetText("Stat/StatName2", Tables().String(design._attackType == 1 ? 25005 : 25006));
    info.SetText("Stat/StatName2/Stat2", Format("{0:N0}", monster->getAttack()));
    info.SetText("Stat/StatName3", Tables().String(25007));
    info.SetText("Stat/StatName3/Stat3", Format("{0:N0}", monster->getDefense()));
}

void PopupMonsterChooseGet::OnOtherButton(Button& button) {
    if (button.Name() == "Grade") {
        _gradeAscending = !_gradeAscending;
        return onSortAndFilter();
    }
    // Only direct children of Filter are fight-type buttons. Their names are the type numbers, and
    // a name that is not a number falls back to type 1.
    const Node* parent = button.GetNode().Parent();
    if (!parent || parent->Name() != "Filter") return;
    _filterFightType = TryParseInt(button.Name()).value_or(1);
    onSortAndFilter();
}
