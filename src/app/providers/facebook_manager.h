#pragma once

#include "app/login/login_manager.h"

/// Sign-in with Facebook.
class FacebookManager {
public:
    static FacebookManager& Instance() { return Service<FacebookManager>(); }

    static bool IsLogin() { return NotBuilt(); }
    static std::string UserId() { return NotBuilt(); }
    bool HasToken() const { return NotBuilt(); }
    void Login(LoginManager::LoginDelegate del) {
        NotBuilt();
        del(LoginType::Facebook, LoginManager::LOGIN_STATE::LOGIN_FAIL);
    }
    void Logout(bool immediate) { NotBuilt(); }
};
