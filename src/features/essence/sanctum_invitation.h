#pragma once

#include "platform/runtime/runtime.h"

class Button;
struct GetEventEssenceDetailParamOutput;
struct NewEssenceUserDetail;

/// The invitations to sanctums and the screens of the sanctums that players share.
namespace SanctumInvitation {

void InviteFriend(int userId, Button& button);
void InviteAll(Button& button);

// What the answers ask of the invitation screens.
void OpenSanctum(const GetEventEssenceDetailParamOutput& answer);
void OpenOccupy(std::int64_t sanctumIdx);
/// Redraws an open invitation sanctum that shows `sanctumIdx`; with details when the answer has them.
void UpdateSanctum(std::int64_t sanctumIdx, const List<Shared<NewEssenceUserDetail>>* details, bool isLock = false);
void UpdateList();
bool ShowsSanctum(std::int64_t sanctumIdx);
void ShowCollected(std::int64_t sanctumIdx, int itemId, std::int64_t count);

}  // namespace SanctumInvitation
