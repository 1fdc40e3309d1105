/*
 * Reads the skills sold for camps and works out their price from the camp's remaining life.
 */
#include "design/feature/world/design_world_camp_buff.h"

#include "design/core/battle/design_skill.h"

REGISTER_TABLE(DesignWorldCampBuff);

void DesignWorldCampBuff::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._order = node.Int("order");
    row._skillId = node.Ref("skillId", "DesignSkill");
    row._needItemType = node.Ref("needItemType", "DesignItem");
    row._needItemValue = node.Int("needItemValue");
}

void DesignWorldCampBuff::IndexRow(const Row& row) { _dic.Add(row->_id, row); }

Shared<DesignSkillData> DesignWorldCampBuffData::getDesignSkill() const {
    if (_skillId < 1) return {};
    return TableOf<DesignSkill>().Get(_skillId, 1);
}

int DesignWorldCampBuffData::GetPrice(int lifeTime, TimeSpan left) const {
    constexpr int kSteps = 10;
    if (_needItemType < 1 || _needItemValue < 1) return 0;
    const int seconds = ToInt32(left.TotalSeconds());
    // Counts tenths of the life, capped at 10. With a life of 1000 and 250 seconds left, the loop
    // passes 100 and 200 and stops at 3; a full price of 500 then gives 3 * 50 = 150.
    int steps = 1;
    while (steps < kSteps && seconds >= steps * (lifeTime / kSteps)) ++steps;
    // A full price below 10 divides to 0, so the result is raised to 1.
    return std::max(1, steps * (_needItemValue / kSteps));
}
