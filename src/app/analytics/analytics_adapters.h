#pragma once

#include "platform/services/providers.h"

/// Turns the game's reports into one provider's calls. What a provider does not take is left empty.
class AnalyticsAdapter {
public:
    virtual ~AnalyticsAdapter() = default;

    virtual void StopSession() {}
    virtual void LogUserId(std::string_view userId) {}
    virtual void LogGender(char gender) {}
    virtual void LogBirthYear(int birthYear) {}
    virtual void LogScreen(std::string_view title) {}
    virtual void LogFirstTimeExperience(std::string_view name) {}
    virtual void LogRetention(std::string_view name, std::optional<std::string_view> param) {}
    virtual void LogCustomCohort(int type, std::string_view filterName) {}
    /// `details` are the interval, and the name and the label where there are any.
    virtual void LogTiming(std::string_view category, const List<EventParameter>& details) {}
};

class EngineAnalyticsIntegration : public AnalyticsAdapter {
public:
    void StopSession() override;
    void LogUserId(std::string_view userId) override;
    void LogGender(char gender) override;
    void LogBirthYear(int birthYear) override;
    void LogScreen(std::string_view title) override;
    void LogFirstTimeExperience(std::string_view name) override;
    void LogRetention(std::string_view name, std::optional<std::string_view> param) override;
    void LogCustomCohort(int type, std::string_view filterName) override;
};

/// Drops everything until `FirebaseManager` is ready.
class FirebaseAnalyticsIntegration : public AnalyticsAdapter {
public:
    static void LogEvent(std::string_view category, const List<EventParameter>& parameters);

    void LogUserId(std::string_view userId) override;
    void LogFirstTimeExperience(std::string_view name) override;
    void LogCustomCohort(int type, std::string_view filterName) override;
    void LogTiming(std::string_view category, const List<EventParameter>& details) override {
        LogEvent(category, details);
    }
};

/// Drops everything until `FacebookManager` is ready.
class FacebookAnalyticsIntegration : public AnalyticsAdapter {
public:
    void LogFirstTimeExperience(std::string_view name) override;
    void LogRetention(std::string_view name, std::optional<std::string_view> param) override;
    void LogCustomCohort(int type, std::string_view filterName) override { LogRetention(ToString(type), filterName); }
};
