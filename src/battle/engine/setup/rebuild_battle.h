#pragma once

#include "battle/engine/battle.h"

struct BattleSimulationParamOutput;

/// The battle that the server's answer describes, with its configuration loaded and ready for its first tick. Its
/// fighters share the record's heroes and monsters. `loadedType` is the battle that the answer was taken for: it picks
/// the class of a record of a cube, corridor or raid-boss battle, and whether the raid's boss keeps the record's
/// maximum hit points. Empty when the record's type is no type of battle, or a record of those three comes for
/// another battle.
Shared<Battle> RebuildBattle(const BattleSimulationParamOutput& record, BattleType loadedType);
/// The battle of a record taken for the battle it names.
Shared<Battle> RebuildBattle(const BattleSimulationParamOutput& record);

/// The server's half: plays a battle that has been set up, and fills in the answer from which `RebuildBattle` makes
/// the same battle again. The answer's `_userId` says whose result it reports.
void FightAndAnswer(Battle& battle, BattleSimulationParamOutput& answer);
