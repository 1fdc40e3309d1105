#pragma once

#include "platform/widgets/widgets.h"
#include "state/records/dungeon.h"
#include "state/records/rewards.h"

class ItemCardToolTip;

// What several expedition screens show alike. Dungeons and monsters are those of the visited player.

/// The name and the sub-name of the honour grade for so many points.
std::string HonorGradeName(int honorPoint);
/// Adds a card for each reward that is a known item, and answers the cards.
List<Node*> AddRewardCards(Grid& grid, const List<Shared<ExpeditionReward>>& rewards, bool isStackCounted = true);
/// Fills `grid` with what a dungeon can yield, its cards opening the popup's tool tip; what its demand does not reach
/// is crossed out.
void ShowVisitRewards(Grid& grid, Dungeon& dungeon, ItemCardToolTip& toolTip);
/// Shows the monsters on the children "1" to "3" of `holder`, and answers their summed power.
std::int64_t ShowDefenders(Node& holder, const List<std::int64_t>& monsterIdxs);
/// "Demand: Busy".
std::string DescribeDemand(Dungeon& dungeon);
/// Whether the action points cover one more expedition.
bool HasExpeditionTicket();
