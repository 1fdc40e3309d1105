#include "battle/flow/requests/battle_links.h"

#include "features/essence/sanctum_endpoints.h"

namespace BattleLinks {

void UnlockPartyPopup() { NotBuilt::Quietly(); }
void RefreshEssence(std::int64_t worldIdx, int worldId) { NotBuilt::Quietly(); }
void RefreshEventEssence(std::int64_t essenceIdx) {
    SendRequest<WWWGetEventEssence>([&](auto& input) { input._eventEssenceIdxList = {essenceIdx}; });
}
void ShowGuildHallBuffs(BattleType type, const List<int>& monsterIds) { NotBuilt(); }

void ShowAutoRunInBattle() { NotBuilt::Quietly(); }
void ShowAutoRunSpeed(float boost) { NotBuilt::Quietly(); }
void EndAutoArenaBattle() { NotBuilt::Quietly(); }

}  // namespace BattleLinks
