#pragma once

#include "design/core/battle/battle_type.h"
#include "platform/runtime/runtime.h"

class AliveObject;

// Against a giant the party is drawn, and fights, smaller, and the enemy larger.

bool IsFoughtAgainstGiant(BattleType type);
Decimal UserSizeRatio();
Decimal EnemySizeRatio();

/// The size of one of the `sideCount` starting fighters of a side in a battle that the player watches.
Decimal ShownSizeRatio(BattleType type, bool isPlayer1, const AliveObject& unit, int sideCount);
