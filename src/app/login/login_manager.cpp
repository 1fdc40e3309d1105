/*
 * Decides which stored or provider identity to use and ends in `LoginToServer`, which records it
 * and starts the server login. `Login` waits one step, then takes the guest path or lets the
 * stored identities choose between Facebook, the last identity and the game services. Providers
 * report back through `callBackLoginState`, whose failure branches try the next candidate and
 * finally offer the player a choice. `_loginType` in `Global` is shared by all these paths and
 * must fit the id before `LoginToServer` is called.
 */
#include "app/login/login_manager.h"

#include "app/account/player_files.h"
#include "app/analytics/analytics_integration.h"
#include "app/global.h"
#include "app/login/popup_platform_login.h"
#include "app/providers/facebook_manager.h"
#include "app/providers/game_services_manager.h"
#include "app/scene_director.h"
#include "design/table_manager.h"
#include "net/web/web_connector.h"
#include "platform/runtime/crypto.h"
#include "platform/services/host.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/scene_component.h"

namespace {

constexpr int kTextNoIdentity = 53752;
constexpr int kTextGoingOnAsGuest = 100009;

// The id is stored after a successful sign-in and emptied after a failed one, so this tells
// whether the latest attempt to finish worked.
bool UsedGameServices() { return !GameServicesManager::LoginID().empty(); }

bool HasLastIdentity() { return !Global::LastLoginID().empty(); }

// A free function that uses no `LoginManager`, so it does not depend on the manager's scene still
// being there.
void StartOverWithoutIdentity() {
    if (GameServicesManager::Instance().IsAuthenticated()) GameServicesManager::Instance().Logout();
    WebConnector::init();
    SceneDirector::ReturnToTitle();
}

}  // namespace

LoginManager& LoginManager::Instance() { return SceneComponent<LoginManager>("LoginManager"); }

void LoginManager::MakeGuestID() {
    // An existing id is kept, because a new one would make the device a different guest.
    if (Global::GuestID().empty()) Global::SetGuestID(NewUuid());
}

void LoginManager::Login(LoginType loginType) {
    Global::Instance()._loginType = loginType;
    Delay(kStartUpStep,
          loginType == LoginType::Guest ? &LoginManager::StartGuestLogin : &LoginManager::StartGameServicesLogin);
}

LoginManager::LoginDelegate LoginManager::Callback() {
    // The wrapper drops a report that arrives after the manager is gone, where `this` would
    // dangle.
    return WhileAlive([this](LoginType loginType, LOGIN_STATE state) { callBackLoginState(loginType, state); });
}

void LoginManager::LoginWithFacebook() { FacebookManager::Instance().Login(Callback()); }

void LoginManager::LoginWithGameServices() { GameServicesManager::Instance().Login(Callback()); }

void LoginManager::StartGuestLogin() {
    Global::Instance()._loginType = LoginType::Guest;
    LoginToServer(Global::GuestID());
}

void LoginManager::StartGameServicesLogin() {
    // The last login counts as Facebook's when the stored id equals the Facebook user's and the
    // game services were not in use. A token alone also leads to Facebook, whatever the last id
    // was.
    const bool wasFacebookUser =
        FacebookManager::IsLogin() && !UsedGameServices() && Global::LastLoginID() == FacebookManager::UserId();
    if (wasFacebookUser || FacebookManager::Instance().HasToken()) return LoginWithFacebook();
    // A device that last played as a guest, for example, resumes here without being asked to sign
    // in; one with no identity at all goes on to the game services.
    if (HasLastIdentity() && !UsedGameServices()) return ResumeLastIdentity();
    LoginWithGameServices();
}

void LoginManager::ResumeLastIdentity() {
    // Restored first, because `LoginToServer` writes `_loginType` back as the last type; otherwise
    // the old id would be stored with the type that was just requested.
    Global::Instance()._loginType = Global::LastLoginType();
    ReLoginToServer();
}

void LoginManager::LoginAsFacebookUser() {
    Global::Instance()._loginType = LoginType::Facebook;
    LoginToServer(FacebookManager::UserId());
}

void LoginManager::LoginToServer(const std::string& id) {
    if (id.empty()) {
        MsgBox::Tell(kTextNoIdentity, &StartOverWithoutIdentity);
        return;
    }
    // Saved before the server has answered, so the id is there to resume with even if this login
    // does not complete.
    Global::SetLastLoginID(id);
    Global::SetLastLoginType(Global::Instance()._loginType);
    // An account made on a full disk would be forgotten at the next start.
    if (!PlayerFiles::KeepsIdentity(&SceneDirector::ReturnToTitle)) return;
    WebConnector::Login();
}

void LoginManager::ReLoginToServer() { LoginToServer(Global::LastLoginID()); }

void LoginManager::callBackLoginState(LoginType loginType, LOGIN_STATE state) {
    const bool isGameServices = loginType == LoginType::GooglePlay || loginType == LoginType::GameCenter;
    const bool isFacebook = loginType == LoginType::Facebook;
    if (state == LOGIN_STATE::LOGIN_SUCCESS) {
        AnalyticsIntegration::Instance().LogFirstTimeExperience("join_complete");
        if (isGameServices) OnGameServicesSignedIn();
        // A device that has used the game services goes on using them.
        if (isFacebook) UsedGameServices() ? LoginWithGameServices() : LoginAsFacebookUser();
    } else if (state == LOGIN_STATE::LOGIN_FAIL) {
        Popups().Close(PopupType::PlatformLogin, PopupAnimation::None);
        if (isGameServices) OnGameServicesFailed();
        if (isFacebook) OnFacebookFailed();
    }
}

void LoginManager::OnGameServicesSignedIn() {
    const std::string userId = GameServicesManager::UserId();
    // Compared before `SetLoginID` overwrites the old id. If "A" was stored and "B" signs in, the
    // player has changed and the Facebook session is ended; with nothing stored yet, it is kept.
    if (UsedGameServices() && GameServicesManager::LoginID() != userId) FacebookManager::Instance().Logout(true);
    GameServicesManager::SetLoginID(userId);

    const HostPlatform platform = Host::Instance().Facts().platform;
    // The device decides the type, not the provider's report; on other platforms `_loginType`
    // stays as it was.
    if (platform == HostPlatform::Android) Global::Instance()._loginType = LoginType::GooglePlay;
    if (platform == HostPlatform::IPhone) Global::Instance()._loginType = LoginType::GameCenter;
    LoginToServer(userId);
}

void LoginManager::OnGameServicesFailed() {
    // Emptied first, so that the next start resumes the last identity instead of trying the game
    // services again. It also keeps the fallbacks from going round in circles, as
    // `OnFacebookFailed` turns to the game services while this id is set.
    GameServicesManager::SetLoginID("");
    if (HasLastIdentity()) return ResumeLastIdentity();
    if (FacebookManager::IsLogin()) return LoginAsFacebookUser();
    StartGuestLoginForMainLoginFailed();
}

void LoginManager::OnFacebookFailed() {
    // Signing out comes before the fallback, so that a failure of the game services does not lead
    // back to the Facebook user.
    FacebookManager::Instance().Logout(true);
    if (UsedGameServices()) return LoginWithGameServices();
    if (HasLastIdentity()) return ResumeLastIdentity();
    StartGuestLoginForMainLoginFailed();
}

void LoginManager::StartGuestLoginForMainLoginFailed() {
    // The first failure opens the choice. If a provider picked there fails too, the popup is still
    // open, so the second failure closes it and goes on as a guest after a message.
    if (!Popups().IsOpenPopup(PopupType::PlatformLogin_Start))
        return Popups().Show<PopupPlatformLogin_Start>().InitPopup();
    Popups().Close(PopupType::PlatformLogin_Start, PopupAnimation::None);
    MsgBox::Tell(Tables().CommonString(kTextGoingOnAsGuest), WhileAlive([this] { Login(LoginType::Guest); }));
}
