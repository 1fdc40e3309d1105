/*
 * Loads the achievement levels and indexes each one by the text that its type and level make
 * together.
 */
#include "design/core/missions/design_achievement.h"

REGISTER_TABLE(DesignAchievement);

void DesignAchievement::ReadRow(const RowReader& node, Data& row) {
    row._type = node.Enum<Data::eAchievementType>("type");
    row._level = node.Short("level");
    row._identifier = node.Text("identifier");
    row._goal = node.Int("goal");
}

void DesignAchievement::IndexRow(const Row& row) { _dicAchievement.Add(row->_globalID(), row); }
