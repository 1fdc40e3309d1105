/*
 * Passes the player's choice of provider to `LoginManager` and shows a wait meanwhile. The choice
 * is not closed when a provider is picked, because `LoginManager` recognises a second failure by
 * finding it open.
 */
#include "app/login/popup_platform_login.h"

#include "app/login/login_manager.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupPlatformLogin);
REGISTER_POPUP(PopupPlatformLogin_Start);

void PopupPlatformLogin::InitPopup(float autoCloseTime) {
    // Zero or a negative time sets no timer.
    if (autoCloseTime > 0) Delay(autoCloseTime, &PopupPlatformLogin::ClosePopup);
}

void PopupPlatformLogin_Start::Message(Button& button) {
    LoginManager& login = LoginManager::Instance();
    if (button.Name() == "Close") {
        Close();
    } else if (button.Name() == "GuestLogin") {
        login.Login(LoginType::Guest);
    } else if (button.Name() == "FacebookLogin") {
        // Shown before the login starts, so that a failure reported at once finds the wait open
        // and can close it.
        Popups().Show<PopupPlatformLogin>(PopupAnimation::None);
        login.LoginWithFacebook();
    } else if (button.Name() == "GoogleLogin") {
        Popups().Show<PopupPlatformLogin>(PopupAnimation::None);
        login.LoginWithGameServices();
    }
}
