#pragma once

#include "battle/engine/battle.h"

/// Loads the tables in tests/battle/engine/recorded/tables, which have every kind of fight function, with a random
/// table of their own. Heroes are 1 to 5; monsters 101 to 105 fight, 106 summons, 111 to 115 are too tough to fall, and
/// 190 is what is summoned.
void LoadSkirmishTables();

/// A battle between units given by design id, set up and configured. Any unit gets `skills` as well as its own.
struct Skirmish {
    struct Side {
        List<int> units;
        List<int> skills;
    };

    Shared<Battle> Begin() const;

    Side side1;
    Side side2;
    BattleType type = BattleType::Battle_PVP_TEST;
    int seed = 0;
    int version = 2;
};
