#include "battle/flow/requests/battle_links.h"

namespace BattleLinks {

void UnlockPartyPopup() { NotBuilt::Quietly(); }
void RefreshGuildBossTab() { NotBuilt::Quietly(); }
void RefreshEssence(std::int64_t worldIdx, int worldId) { NotBuilt::Quietly(); }
void RefreshEventEssence(std::int64_t essenceIdx) { NotBuilt::Quietly(); }
void ShowGuildHallBuffs(BattleType type, const List<int>& monsterIds) { NotBuilt(); }

void ShowAutoRunInBattle() { NotBuilt::Quietly(); }
void ShowAutoRunSpeed(float boost) { NotBuilt::Quietly(); }
void EndAutoArenaBattle() { NotBuilt::Quietly(); }

}  // namespace BattleLinks
