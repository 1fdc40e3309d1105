/*
 * Fills one info view with a monster's name, stats, features, skills and figure. Names and
 * features come from the design row, stats and skills from the monster itself. Parts that may hold
 * an earlier monster are hidden or emptied on the way, so the same view can be filled again.
 */
#include "features/monsters/monster_details.h"

#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_nature.h"
#include "design/core/monsters/design_monster_size.h"
#include "design/core/monsters/design_monster_type.h"
#include "design/feature/world/design_camp.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "model/monster.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/rigs/object_rig.h"

namespace {

constexpr int kDetailSkillSlots = 5;

template <class Row>
std::string NameOfRow(const Shared<Row>& row) {
    // A missing row gives an empty label instead of a null access.
    return row ? Tables().String(row->_name) : std::string();
}

}  // namespace

void ShowMonsterDetails(View info, const Monster& monster, SkillCardToolTip* toolTip, Widget& drawnWith) {
    const DesignMonsterData& design = *monster.getDesignData();
    info.SetText("TopLabel/Name", Format("LV.{0} {1}", design._level, Tables().String(design._name)));

    info.Show("Stat");
    const auto stat = [&](int line, int textId, std::int64_t base, std::int64_t full) {
        info.SetText(Format("Stat/StatName{0}", line), Tables().String(textId));
        info.SetText(Format("Stat/Stat{0}", line), Format("{0:N0}", base));
        // The bonus is what the full value adds to the base: 1,200 and 1,350 show "+ 150". A
        // difference below 1 hides the label, though its text is still set.
        info.Show(Format("Stat/PlusStat{0}", line), full - base >= 1)
            .Get<Label>()
            .SetText(Format("+ {0:N0}", full - base));
    };
    stat(1, Texts::kStatHp, monster.getHpBase(), monster.getHp(true, true));
    // Attack type 1 is labelled as attack and every other type as magic; the numbers are read the
    // same way for both.
    stat(2, design._attackType == 1 ? Texts::kStatAttack : Texts::kStatMagic, monster.getAttackBase(),
         monster.getAttack(true, true));
    stat(3, Texts::kStatDefence, monster.getDefenseBase(), monster.getDefense(true, true));
    info.Show("Feature/Stat1");
    info.Show("Feature/Stat2");
    info.SetText("Feature/Stat1/LeftLabel", NameOfRow(Tables().GetMonsterNature(design._nature)));
    info.SetText("Feature/Stat1/RightLabel", NameOfRow(Tables().GetMonsterSize(design._size)));
    info.SetText("Feature/Stat2/LeftLabel", NameOfRow(Tables().GetMonsterType(design._type)));
    info.SetText("Feature/Stat2/RightLabel", NameOfRow(Tables().GetCamp(design._camp)));

    info.Show("Skill");
    const auto holders = info.GetNode().Find("Skill/Grid").Children();
    // Slots count from 1 and holders from 0. A grid with three holders stops the loop after slot
    // 3.
    for (int slot = 1; slot <= kDetailSkillSlots && slot <= holders.Count(); ++slot) {
        const auto skill = monster.getDesignSkill(slot, true);
        // An empty slot is switched off, not just passed over, since its holder may still show
        // another monster's skill.
        holders[slot - 1]->SetActive(skill != nullptr);
        if (skill) ShowSkillCard(*holders[slot - 1], skill, CardType::Skill_Normal, toolTip);
    }
    info.GetNode().Find<Grid>("Skill/Grid").Reposition();
    Node& anchor = info.GetNode().Find("PositionMonsterCard");
    anchor.SetActive(true);
    // Without this, each call would add one more figure on top of the last.
    anchor.DestroyChildren();
    ObjectRig::Create(anchor).Init(design._rigFolder, design._rigData, design.GetRigSkinName(),
                                   ObjectRig::Animation::victory, Handle<Widget>(&drawnWith));
}
