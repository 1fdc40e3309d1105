#pragma once

#include "app/login/login_manager.h"
#include "platform/widgets/widgets.h"

struct IntergrationParamOutput;

/// Links the account to a sign-in provider, or switches the device to the account that the provider already has.
/// The screen that offers this adds one to its node.
class AccountLinker : public Component {
public:
    /// The request tells the server which screen asked.
    enum class Origin { Settings = 0, Friends = 1, WorldMenu = 2 };

    /// `onChange` redraws the screen's sign-in buttons.
    AccountLinker(Origin origin, std::function<void()> onChange) : _origin(origin), _onChange(std::move(onChange)) {}

    /// Hands the server's answer to the linker that asked, if its screen is still there.
    static void Deliver(const IntergrationParamOutput& response);
    /// Signs out of every provider, so that the next start logs in as a guest.
    static void ForgetProviders();

    void LinkFacebook();
    void LinkGameServices();
    void LinkApple();
    void GameServicesLogout();

private:
    LoginManager::LoginDelegate BeginSignIn();
    void callBackIntegration(LoginType loginType, LoginManager::LOGIN_STATE state);
    void SendIntergration();
    void IntergrationAck(const IntergrationParamOutput& response);
    void Linked();
    void SwitchAccount();
    void GiveUp();
    static void SignOutOfGameServices();
    void RedrawSoon();

    Origin _origin;
    std::function<void()> _onChange;
};
