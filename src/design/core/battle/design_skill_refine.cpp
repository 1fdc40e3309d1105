/*
 * Loads the refine rows with the sum of their level weights, and files them by id and by job type.
 */
#include "design/core/battle/design_skill_refine.h"

REGISTER_TABLE(DesignSkillRefine);

void DesignSkillRefine::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._type = node.Int("type");
    row._skillId = node.Ref("skillId", "DesignSkill");
    row._seed = node.Int("seed");
    row._levelSeed = node.Ints("levelSeed");
    for (const int seed : row._levelSeed) row._sumSeed += seed;
    // An empty weight list sums to 0 and is refused here, just as "0,0" is.
    if (row._sumSeed < 1) throw Error(Format("DesignSkillRefnie::sumLevelSeed < 1 (id:{0})", row._id));
}

void DesignSkillRefine::IndexRow(const Row& row) {
    _dic.TryAdd(row->_id, row);
    _dicByJobType.GetOrAdd(row->_type).push_back(row);
}
