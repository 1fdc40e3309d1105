#pragma once

#include "platform/runtime/runtime.h"

class Button;

/// Inviting friends to the sanctum that the open invitation popup shares.
namespace SanctumInvitation {

inline void InviteFriend(int userId, Button& button) { NotBuilt(); }
inline void InviteAll(Button& button) { NotBuilt(); }

}  // namespace SanctumInvitation
