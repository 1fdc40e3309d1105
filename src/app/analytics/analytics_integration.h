#pragma once

#include "platform/runtime/runtime.h"

/// Hands the game's reports to the analytics services.
class AnalyticsIntegration {
public:
    static AnalyticsIntegration& Instance() { return Service<AnalyticsIntegration>(); }

    void Initialize() { NotBuilt(); }
    void AdjustInitialize() { NotBuilt(); }
    void StartSession() { NotBuilt(); }
    void LogUserId(std::string_view userId) { NotBuilt(); }
    void LogUserLevel(int userLevel) { NotBuilt(); }
    void LogScreen(std::string_view title) { NotBuilt(); }
    void LogFirstTimeExperience(std::string_view name) { NotBuilt(); }
    void LogRetention(std::string_view name) { NotBuilt(); }
    void LogRetention(std::string_view name, std::string_view param) { NotBuilt(); }
    void LogCustomCohort(int type, std::string_view filterName) { NotBuilt(); }
    void LogTiming(std::string_view category, std::int64_t interval, std::string_view name,
                   std::string_view label = {}) {
        NotBuilt();
    }
    void LogEvent(std::string_view category, std::string_view action, std::string_view label, std::int64_t value) {
        NotBuilt();
    }

    void Schedule() { NotBuilt(); }
    void CreateAccount() { NotBuilt(); }
    void Login(bool isGuest, std::string_view osType, std::string_view modelName) { NotBuilt(); }

    // What the answer of an endpoint did to a currency.
    void ChangeGold(std::int64_t current, std::int64_t before, std::string_view endpoint) { NotBuilt(); }
    void ChangeCash(std::int64_t current, std::int64_t before, std::string_view endpoint) { NotBuilt(); }
    void ChangeEventCash(std::int64_t current, std::int64_t before, std::string_view endpoint) { NotBuilt(); }
};
