#pragma once

#include "features/town/town_economy.h"
#include "platform/runtime/runtime.h"
#include "state/union_manager.h"

/// What the answers about dungeons ask of the dungeon and town popups. Each does nothing unless its popup is open.
namespace DungeonScreens {

/// Has the detail popup read its dungeon again, if that is still held.
void RereadShownDungeon();
/// Starts the open dungeon and fortress popups again on the dungeon, whichever they showed, keeping their tab.
void ReopenDetails(std::int64_t dungeonIdx);
/// Leads from the hero or monster picker back to where it was opened.
void FinishDeploying(std::int64_t dungeonIdx);
/// The remodel popup, and the detail popups of the dungeon, follow a remodelling.
void RemodelSuccess();
/// The extend popup, after an extension or a recharge.
void UpdateExtendInformation();
/// The prices of the items that stand in for an extension or a remodelling, after a change of holdings.
void UpdateDungeonPrices();
/// The rows and the count line of the list.
void RebuildDungeonList();
/// After a recharge, one popup after another: the list's row and its effect, the dungeon popup read again and its
/// effect, then the fortress popup read again.
void ShowRecharge(std::int64_t dungeonIdx);
/// What clearing a found dungeon by negotiation brought.
void ShowNegotiationReward(int dungeonId);
/// The town's figures, and the special facilities that the unions count.
inline void RecalculateTown() {
    TownEconomy::Calculation();
    UnionManager::Instance().CheckFacilitySpecial();
}

}  // namespace DungeonScreens
