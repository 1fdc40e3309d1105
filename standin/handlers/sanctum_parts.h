#pragma once

#include "standin/account.h"

struct NewEssenceData;

/// The sanctums of the whole site, which the players who share one all see.
namespace SanctumStore {

/// The design id of an unoccupied sanctum that the account may take by battle now; refuses any other.
int OccupiableDesign(Account& account, std::int64_t sanctumIdx);
/// After a won battle: the sanctum produces from now on.
Shared<NewEssenceData> Occupy(Account& account, std::int64_t sanctumIdx);

}  // namespace SanctumStore
