#pragma once

#include "app/login/login_manager.h"
#include "foundation/option.h"
#include "platform/services/providers.h"

/// Sign-in with the platform's game services.
class GameServicesManager : public Component {
public:
    static GameServicesManager& Instance();

    /// The user who last signed in on this device; empty when there is none.
    static std::string LoginID() { return Option::GetOption(Option::OptionType::GameServiceID, ""); }
    static void SetLoginID(std::string_view id) { Option::SetOption(Option::OptionType::GameServiceID, id); }

    static std::string UserId() { return Service<GameServices>().UserId(); }
    std::string nickname() const { return Service<GameServices>().UserName(); }
    bool IsAvailable() const { return Service<GameServices>().IsAvailable(); }
    bool IsAuthenticated() const { return !UserId().empty(); }
    /// Always calls back, unless a second call takes its place.
    void Login(LoginManager::LoginDelegate del);
    void Logout();
    /// Called at the game's milestones with an achievement's number. The game keeps no achievements on the platform:
    /// this only asks whether the player is signed in, and sends nothing.
    void ReportAchievement(int achievement, int amount) const;

private:
    void Report(bool isSuccess);

    LoginManager::LoginDelegate _delegate;
};
