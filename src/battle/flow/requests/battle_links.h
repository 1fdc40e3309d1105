#pragma once

#include "platform/runtime/runtime.h"

enum class BattleType;

/// What battles and their answers ask of other features.
namespace BattleLinks {

void RefreshEssence(std::int64_t worldIdx, int worldId);
void ShowGuildHallBuffs(BattleType type, const List<int>& monsterIds);

// The popups of the arena's and the tower's automatic runs.
void ShowAutoRunInBattle();
void ShowAutoRunSpeed(float boost);
void EndAutoArenaBattle();

}  // namespace BattleLinks
