#pragma once

#include "app/login/login_manager.h"
#include "foundation/option.h"

/// Sign-in with the platform's game services.
class GameServicesManager {
public:
    static GameServicesManager& Instance() { return Service<GameServicesManager>(); }

    /// The user who last signed in on this device; empty when there is none.
    static std::string LoginID() { return Option::GetOption(Option::OptionType::GameServiceID, ""); }
    static void SetLoginID(std::string_view id) { Option::SetOption(Option::OptionType::GameServiceID, id); }

    static std::string UserId() { return NotBuilt(); }
    bool IsAuthenticated() const { return NotBuilt(); }
    void Login(LoginManager::LoginDelegate del) {
        NotBuilt();
        del(LoginType::GooglePlay, LoginManager::LOGIN_STATE::LOGIN_FAIL);
    }
    void Logout() { NotBuilt(); }
};
