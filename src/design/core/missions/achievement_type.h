/*
 * Numbers the kinds of achievement, from none at 0 to size.
 */
#pragma once

#include "platform/runtime/runtime.h"

NAMED_ENUM(AchievementType, int, none, openWorld, completeExplore, greeting, catching, battleWin, battlePvp, expedition,
           findDungeon, pub, battleEssence, size);
