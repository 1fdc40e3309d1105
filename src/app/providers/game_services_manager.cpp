/*
 * Signs in and out of the platform's game services and reports the result as a login. Login stores
 * its delegate, and its outcomes meet in Report, which picks the login type by platform and calls
 * the delegate after a delay.
 */
#include "app/providers/game_services_manager.h"

#include "app/providers/google_info.h"
#include "foundation/log.h"
#include "platform/engine/engine.h"
#include "platform/services/host.h"

namespace {

constexpr float kGameServicesStepSeconds = 0.1f;

}  // namespace

GameServicesManager& GameServicesManager::Instance() { return PersistentComponent<GameServicesManager>(); }

void GameServicesManager::Login(LoginManager::LoginDelegate del) {
    _delegate = std::move(del);
    // Without the services this reports a failure, with a user already signed in a success. Report
    // adds its own delay, so the answer comes after about 0.2 seconds.
    if (!IsAvailable() || IsAuthenticated()) return Delay(kGameServicesStepSeconds, [this] { Report(IsAvailable()); });
    Service<GameServices>().SignIn(WhileAlive([this](bool isSuccess, const std::string& error) {
        if (!error.empty()) Log::Normal(error);
        if (isSuccess && Host::Instance().Facts().platform == HostPlatform::Android) GoogleInfo::RefreshAll();
        Report(isSuccess);
    }));
}

void GameServicesManager::Report(bool isSuccess) {
    using enum LoginManager::LOGIN_STATE;
    const HostPlatform platform = Host::Instance().Facts().platform;
    Delay(kGameServicesStepSeconds, [=, this] {
        // Taken at the end of the delay, so a Login made meanwhile has put its own delegate here.
        const auto del = std::exchange(_delegate, nullptr);
        if (!del) return;
        if (platform == HostPlatform::Android) del(LoginType::GooglePlay, isSuccess ? LOGIN_SUCCESS : LOGIN_FAIL);
        if (platform == HostPlatform::IPhone) del(LoginType::GameCenter, isSuccess ? LOGIN_SUCCESS : LOGIN_FAIL);
    });
}

void GameServicesManager::Logout() {
    Service<GameServices>().SignOut([](bool isSuccess, const std::string& error) {
        // A failed sign-out leaves the stored id alone. On success it is cleared only when the
        // answer arrives, so AccountLinker, which needs it gone at once, clears it before calling.
        if (!isSuccess) return Log::Normal(error);
        GoogleInfo::RefreshAll();
        SetLoginID("");
    });
}

void GameServicesManager::ReportAchievement(int achievement, int amount) const { static_cast<void>(IsAuthenticated()); }
