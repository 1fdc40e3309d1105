#pragma once

#include "app/global.h"
#include "platform/engine/engine.h"
#include "protocol/account/account_records.h"

/// Chooses the identity with which the device logs in, falling back from provider to provider, and hands it to the
/// server login. It belongs to its scene, so a scene change abandons a login under way.
class LoginManager : public Component {
public:
    enum class LOGIN_STATE { NONE, LOGIN_FAIL, LOGIN_SUCCESS };
    /// How a provider reports the end of one sign-in.
    using LoginDelegate = std::function<void(LoginType loginType, LOGIN_STATE state)>;

    static LoginManager& Instance();

    void InitLoginManager() { MakeGuestID(); }
    /// Makes the device's guest id unless it has one.
    static void MakeGuestID();

    /// Any type but `Guest` lets the stored identities decide.
    void Login(LoginType loginType);
    void LoginWithFacebook();
    void LoginWithGameServices();
    void LoginToServer(const std::string& id);
    void ReLoginToServer();

    void callBackLoginState(LoginType loginType, LOGIN_STATE state);

private:
    LoginDelegate Callback();
    void StartGuestLogin();
    void StartGameServicesLogin();
    void ResumeLastIdentity();
    void LoginAsFacebookUser();
    void OnGameServicesSignedIn();
    void OnGameServicesFailed();
    void OnFacebookFailed();
    void StartGuestLoginForMainLoginFailed();
};
