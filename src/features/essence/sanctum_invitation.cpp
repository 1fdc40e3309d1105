/*
 * Routes the invite and open calls to NotBuilt(), and the redraws, the collected notice and the
 * query to NotBuilt::Quietly(). ShowsSanctum hands its caller the value that Quietly returns.
 */
#include "features/essence/sanctum_invitation.h"

void SanctumInvitation::InviteFriend(int, Button&) { NotBuilt(); }
void SanctumInvitation::InviteAll(Button&) { NotBuilt(); }
void SanctumInvitation::OpenSanctum(const GetEventEssenceDetailParamOutput&) { NotBuilt(); }
void SanctumInvitation::OpenOccupy(std::int64_t) { NotBuilt(); }
void SanctumInvitation::UpdateSanctum(std::int64_t, const List<Shared<NewEssenceUserDetail>>*, bool) {
    NotBuilt::Quietly();
}
void SanctumInvitation::UpdateList() { NotBuilt::Quietly(); }
void SanctumInvitation::ShowCollected(std::int64_t, int, std::int64_t) { NotBuilt::Quietly(); }
bool SanctumInvitation::ShowsSanctum(std::int64_t) { return NotBuilt::Quietly(); }
