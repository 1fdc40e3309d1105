#pragma once

#include "platform/runtime/runtime.h"

enum class BattleType;

/// What battles and their answers ask of other features.
namespace BattleLinks {

/// Lets the open party popup start a battle again.
void UnlockPartyPopup();
void RefreshEssence(std::int64_t worldIdx, int worldId);
void RefreshEventEssence(std::int64_t essenceIdx);
void ShowGuildHallBuffs(BattleType type, const List<int>& monsterIds);

// The popups of the arena's and the tower's automatic runs.
void ShowAutoRunInBattle();
void ShowAutoRunSpeed(float boost);
void EndAutoArenaBattle();

}  // namespace BattleLinks
