#include "design/core/battle/skill_slots.h"

void SkillSlots::ReadSkillSlots(const RowReader& node) {
    _baseSkill = node.Ref("baseSkill", "DesignSkill");
    _skill1 = node.Ref("skill1", "DesignSkill");
    _skill2 = node.Ref("skill2", "DesignSkill");
    _skill3 = node.Ref("skill3", "DesignSkill");
    _skill4 = node.Ref("skill4", "DesignSkill");
    _skill5 = node.Ref("skill5", "DesignSkill");
    _skill6 = node.Ref("skill6", "DesignSkill");
    _skill7 = node.Ref("skill7", "DesignSkill");
    _skill8 = node.Ref("skill8", "DesignSkill");
    _skill9 = node.Ref("skill9", "DesignSkill");
    _skill10 = node.Ref("skill10", "DesignSkill");
    // Always eleven, empty slots included, as both tables load it, not only the slots in use: a monster's skill
    // functions are looked for in every slot up to the tenth, and a lord has ten slots.
    _skillList = {_baseSkill, _skill1, _skill2, _skill3, _skill4, _skill5,
                  _skill6,    _skill7, _skill8, _skill9, _skill10};
}
