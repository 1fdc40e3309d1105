#pragma once

#include "design/core/battle/battle_type.h"
#include "model/monster.h"

/// The monsters and the skills with which the design data defends a stage.
struct StageDefence {
    /// `stageId` is a row of the type's own table: a monster, a dungeon, an area, a floor. Nothing when that row is
    /// missing, and an empty defence for a type whose defenders come from elsewhere.
    static std::optional<StageDefence> Find(BattleType type, int stageId, std::string_view sideName);

    List<Shared<Monster>> monsters;
    /// Every defender gets these, at level 1.
    List<int> skillIds;
};

/// The honour level that a stage counts as; 0 when it has none.
int StageHonorLevel(BattleType type, int stageId);
/// Of the monsters with these ids.
int HighestHonorLevel(const List<int>& monsterIds);
