#pragma once

#include "standin/account.h"
#include "state/records/expedition.h"

/// The sample player whom every expedition visits.
namespace Neighbour {

constexpr int kUserId = 900;
constexpr int kHonorPoint = 6000;
inline const std::string kName = "Maerwen";

/// Every step of a visit at once.
GetWorldUserParamOutput Describe();
/// Takes the action point of a won expedition and grants what the dungeon yields.
List<Shared<ExpeditionReward>> Plunder(Account& account, int dungeonId);

}  // namespace Neighbour
