#include "battle/flow/requests/battle_links.h"

namespace BattleLinks {

void RefreshEssence(std::int64_t worldIdx, int worldId) { NotBuilt::Quietly(); }
void ShowGuildHallBuffs(BattleType type, const List<int>& monsterIds) { NotBuilt(); }

void ShowAutoRunInBattle() { NotBuilt::Quietly(); }
void ShowAutoRunSpeed(float boost) { NotBuilt::Quietly(); }
void EndAutoArenaBattle() { NotBuilt::Quietly(); }

}  // namespace BattleLinks
