/*
 * Registers the reward table, which reads no rows of its own.
 */
#include "design/core/monsters/design_boss_reward.h"

REGISTER_TABLE(DesignBossReward);
