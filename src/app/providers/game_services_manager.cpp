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
    if (!IsAvailable() || IsAuthenticated()) return Delay(kGameServicesStepSeconds, [this] { Report(IsAvailable()); });
    Service<GameServices>().SignIn(WhileAlive([this](bool isSuccess, const std::string& error) {
        if (!error.empty()) Log::Normal(error);
        if (isSuccess && Host::Instance().Facts().platform == HostPlatform::Android) GoogleInfo::RefreshAll();
        Report(isSuccess);
    }));
}

void GameServicesManager::Report(bool isSuccess) {
    using enum LoginManager::LOGIN_STATE;
    // Also on a computer, which has no game services of its own: a sign-in started there must end, or its wait
    // would stay on the screen for good.
    const LoginType type =
        Host::Instance().Facts().platform == HostPlatform::IPhone ? LoginType::GameCenter : LoginType::GooglePlay;
    Delay(kGameServicesStepSeconds, [=, this] {
        if (const auto del = std::exchange(_delegate, nullptr)) del(type, isSuccess ? LOGIN_SUCCESS : LOGIN_FAIL);
    });
}

void GameServicesManager::Logout() {
    Service<GameServices>().SignOut([](bool isSuccess, const std::string& error) {
        if (!isSuccess) return Log::Normal(error);
        GoogleInfo::RefreshAll();
        SetLoginID("");
    });
}

void GameServicesManager::ReportAchievement(int achievement, int amount) const {
    if (IsAuthenticated()) Service<GameServices>().ReportAchievement(std::to_string(achievement), amount);
}
