#include "app/providers/account_linker.h"

#include "app/account/account_endpoints.h"
#include "app/global.h"
#include "app/providers/facebook_manager.h"
#include "app/providers/game_services_manager.h"
#include "app/scene_director.h"
#include "state/game_data.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr float kLinkStepSeconds = 0.1f;
constexpr int kTextProviderHasAnotherAccount = 54811;
constexpr int kTextLinked = 54812;
constexpr int kTextLinkFailed = 54813;
constexpr int kTextAccountHasAnotherProvider = 53602;

bool IsGameServices(LoginType type) { return type == LoginType::GooglePlay || type == LoginType::GameCenter; }

std::string ProviderUserId(LoginType type) {
    if (type == LoginType::Facebook) return FacebookManager::UserId();
    return IsGameServices(type) ? GameServicesManager::UserId() : Service<AppleSignIn>().UserId();
}

}  // namespace

void AccountLinker::Deliver(const IntergrationParamOutput& response) {
    if (const Handle<AccountLinker> linker = Service<Handle<AccountLinker>>()) linker->IntergrationAck(response);
}

void AccountLinker::ForgetProviders() {
    if (FacebookManager::IsLogin()) FacebookManager::Instance().Logout(true);
    GameServicesManager::SetLoginID("");
    if (GameServicesManager::Instance().IsAuthenticated()) GameServicesManager::Instance().Logout();
}

void AccountLinker::LinkFacebook() { FacebookManager::Instance().Login(BeginSignIn()); }
void AccountLinker::LinkGameServices() { GameServicesManager::Instance().Login(BeginSignIn()); }

void AccountLinker::LinkApple() {
    Service<AppleSignIn>().SignIn([done = BeginSignIn()](bool isSuccess, const std::string&) {
        using enum LoginManager::LOGIN_STATE;
        done(LoginType::AppleSign, isSuccess && !Service<AppleSignIn>().UserId().empty() ? LOGIN_SUCCESS : LOGIN_FAIL);
    });
}

LoginManager::LoginDelegate AccountLinker::BeginSignIn() {
    // The friends screen signs in without the waiting popup.
    const bool waits = _origin != Origin::Friends;
    if (waits) Popups().Show<PopupBase>(PopupType::PlatformLogin, PopupAnimation::None);
    return [self = Handle<AccountLinker>(this), waits](LoginType type, LoginManager::LOGIN_STATE state) {
        if (waits) Popups().Close(PopupType::PlatformLogin, PopupAnimation::None);
        if (self) self->callBackIntegration(type, state);
    };
}

void AccountLinker::callBackIntegration(LoginType loginType, LoginManager::LOGIN_STATE state) {
    if (state == LoginManager::LOGIN_STATE::LOGIN_SUCCESS) {
        Global::Instance()._intergrationID = ProviderUserId(loginType);
        Global::Instance()._intergrationType = loginType;
        // The settings ask a moment after the sign-in; the friends screen and the world menu's panel at once.
        if (_origin != Origin::Settings) return SendIntergration();
        Delay(kLinkStepSeconds, &AccountLinker::SendIntergration);
    } else if (state == LoginManager::LOGIN_STATE::LOGIN_FAIL) {
        if (loginType == LoginType::Facebook) FacebookManager::Instance().Logout(true);
        MsgBox::Tell(kTextLinkFailed);
    }
}

void AccountLinker::SendIntergration() {
    Service<Handle<AccountLinker>>() = this;
    SendRequest<WWWIntergration>([this](auto& input) { input._requestType = ToInt(_origin); });
}

void AccountLinker::IntergrationAck(const IntergrationParamOutput& response) {
    const bool isTaken = response._result == WWWState::STATE_ALREADY_PLATFORM_INTERGRATION;
    if (!isTaken && response._result != WWWState::STATE_ALREADY_PLATFORM_INTERGRATION_SELF) return Linked();
    Global::Instance()._intergrationChangeGuestID = response._baseKey;
    if (!isTaken && Global::Instance()._intergrationType != LoginType::GooglePlay) return;
    MsgBox::Ask(isTaken ? kTextProviderHasAnotherAccount : kTextAccountHasAnotherProvider,
                WhileAlive([this] { SwitchAccount(); }), WhileAlive([this] { GiveUp(); }));
}

void AccountLinker::Linked() {
    const Global& global = Global::Instance();
    if (IsGameServices(global._intergrationType)) GameServicesManager::SetLoginID(global._intergrationID);
    GameData::Instance()._isGuest = false;
    GameData::Instance()._isAppleSign |= global._intergrationType == LoginType::AppleSign;
    MsgBox::Tell(kTextLinked);
    // The friends tab and the world menu's panel are redrawn at once, the settings popup a moment later.
    if (_origin != Origin::Settings) return _onChange();
    RedrawSoon();
}

void AccountLinker::SwitchAccount() {
    const Global& global = Global::Instance();
    const LoginType type = global._intergrationType;
    Global::SetGuestID(global._intergrationChangeGuestID);
    if (type == LoginType::AppleSign) {
        GameData::Instance()._isGuest = false;
        GameData::Instance()._isAppleSign = true;
    }
    Global::SetLastLoginID(global._intergrationID);
    Global::SetLastLoginType(type);
    // The settings sign out of the game services a moment later and redraw their buttons, and do neither once they
    // have gone with the scene. The friends tab's switch and the switch to an Apple account sign out at once, with no
    // redraw to follow: the screen is on its way to the title.
    if (IsGameServices(type)) {
        GameServicesManager::SetLoginID(global._intergrationID);
    } else if (type == LoginType::Facebook && _origin == Origin::Settings) {
        Delay(kLinkStepSeconds, &AccountLinker::GameServicesLogout);
    } else {
        SignOutOfGameServices();
    }
    if (type != LoginType::Facebook) FacebookManager::Instance().Logout(true);
    SceneDirector::ChangeScene("Title", SceneDirector::LoadingType::FadeEffect);
}

void AccountLinker::GiveUp() {
    const LoginType type = Global::Instance()._intergrationType;
    if (type == LoginType::Facebook) FacebookManager::Instance().Logout(true);
    if (type == LoginType::GooglePlay) Delay(kLinkStepSeconds, &AccountLinker::GameServicesLogout);
    if (type == LoginType::GameCenter) GameServicesManager::SetLoginID("");
    MsgBox::Tell(kTextLinkFailed);
    // The settings redraw their sign-in buttons; the friends tab still shows the sign-in it showed before the link,
    // and the world menu's panel is redrawn by its sign-out.
    if (_origin == Origin::Settings) RedrawSoon();
}

void AccountLinker::GameServicesLogout() {
    SignOutOfGameServices();
    RedrawSoon();
}

void AccountLinker::SignOutOfGameServices() {
    GameServicesManager::SetLoginID("");
    GameServicesManager::Instance().Logout();
}

void AccountLinker::RedrawSoon() { Delay(kLinkStepSeconds, _onChange); }
