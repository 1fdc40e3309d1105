#pragma once

class Account;

/// The stand-in's own state of the multi world, for the developers' requests.
namespace MultiWorldStore {

/// Resets a road of the group: its stages are fought afresh. Road 0 resets the whole group, heroes included, as its
/// reset on the clock does.
void Reset(Account& account, int groupId, int roadId);
/// Clears the road's stages up to that level, as if they had been won.
void ClearUpTo(Account& account, int groupId, int roadId, int stageLevel);

}  // namespace MultiWorldStore
