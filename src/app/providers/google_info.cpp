/*
 * Shows either the sign-in or the sign-out button, as the game services report the player, and
 * passes a press on to the account linker, which is given RefreshAll as its callback.
 */
#include "app/providers/google_info.h"

#include "app/providers/account_linker.h"
#include "app/providers/game_services_manager.h"

REGISTER_COMPONENT(GoogleInfo);

void GoogleInfo::RefreshAll() {
    if (const Handle<GoogleInfo> panel = Service<Handle<GoogleInfo>>()) panel->refreshUI();
}

void GoogleInfo::OnCreate() {
    // Set before the linker is made, so RefreshAll finds this panel from then on.
    Service<Handle<GoogleInfo>>() = this;
    _linker = GetNode().Add<AccountLinker>(AccountLinker::Origin::WorldMenu, &GoogleInfo::RefreshAll);
    refreshUI();
}

void GoogleInfo::refreshUI() {
    const bool isSignedIn = GameServicesManager::Instance().IsAuthenticated();
    Show("Menu/Sign", !isSignedIn);
    Show("Menu/SignOut", isSignedIn);
}

void GoogleInfo::Message(Button& button) {
    if (button.Name() == "Sign") _linker->LinkGameServices();
    if (button.Name() == "SignOut") _linker->Delay(0.1f, &AccountLinker::GameServicesLogout);
}
