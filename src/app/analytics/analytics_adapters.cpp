/*
 * Translates the game's reports into calls to the usage service, Firebase and Facebook. Each
 * adapter chooses its own event and parameter names, so one report can look different in each
 * service. Firebase calls first pass a check that its manager is ready, while the usage service is
 * called directly.
 */
#include "app/analytics/analytics_adapters.h"

#include "app/analytics/crash_report_integration.h"
#include "app/providers/facebook_manager.h"

namespace {

EventSink& Usage() { return Service<UsageAnalytics>(); }

EventParameter TextParameter(const char* name, std::string_view text) { return {name, std::string(text)}; }

/// The second parameter only when it has a value.
List<EventParameter> OneOrTwo(EventParameter first, const char* secondName, std::optional<std::string_view> second) {
    List<EventParameter> parameters{std::move(first)};
    // Only a missing optional drops the parameter; an empty text still counts as given.
    if (second) parameters.Add(TextParameter(secondName, *second));
    return parameters;
}

}  // namespace

void EngineAnalyticsIntegration::StopSession() { Usage().LogEvent("stopSession", {TextParameter("stopSession", "")}); }
void EngineAnalyticsIntegration::LogUserId(std::string_view userId) { Usage().SetUserId(userId); }

// Only 0 and 1 pass unchanged. Any other value is sent as 2, so 5 becomes "2".
void EngineAnalyticsIntegration::LogGender(char gender) {
    constexpr int kNoGenderGiven = 2;
    Usage().SetUserProperty("gender", ToString(gender == 0 || gender == 1 ? int{gender} : kNoGenderGiven));
}

void EngineAnalyticsIntegration::LogBirthYear(int birthYear) {
    Usage().SetUserProperty("birthYear", ToString(birthYear));
}

void EngineAnalyticsIntegration::LogScreen(std::string_view title) {
    Usage().LogEvent("sceneChange", {TextParameter("sceneName", title)});
}

void EngineAnalyticsIntegration::LogFirstTimeExperience(std::string_view name) {
    Usage().LogEvent("FirstTimeExperience", {TextParameter("Action", name)});
}

void EngineAnalyticsIntegration::LogRetention(std::string_view name, std::optional<std::string_view> param) {
    Usage().LogEvent("Retention", OneOrTwo(TextParameter("Action", name), "Label", param));
}

void EngineAnalyticsIntegration::LogCustomCohort(int type, std::string_view filterName) {
    Usage().LogEvent("Cohort", {{"Type", ToString(type)}, TextParameter("Name", filterName)});
}

// Static, so `AnalyticsIntegration::Send` can use it without an adapter object. An event that
// comes too early is not kept for later.
void FirebaseAnalyticsIntegration::LogEvent(std::string_view category, const List<EventParameter>& parameters) {
    if (FirebaseManager::IsInit()) Service<CloudService>().LogEvent(category, parameters);
}

void FirebaseAnalyticsIntegration::LogUserId(std::string_view userId) {
    if (FirebaseManager::IsInit()) Service<CloudService>().SetUserId(userId);
}

void FirebaseAnalyticsIntegration::LogFirstTimeExperience(std::string_view name) {
    LogEvent("FirstTimeExperience", {TextParameter("action", name)});
}

// Type 3 with the filter "new" gives `action` "3" and `label` "new", where the usage service has
// `Type` and `Name` for the same two.
void FirebaseAnalyticsIntegration::LogCustomCohort(int type, std::string_view filterName) {
    LogEvent("Cohort", {{"action", ToString(type)}, TextParameter("label", filterName)});
}

void FacebookAnalyticsIntegration::LogFirstTimeExperience(std::string_view name) {
    FacebookManager::Instance().LogAppEvent("fb_mobile_tutorial_completion", {TextParameter("ContentType", name)});
}

// Serves cohorts as well: `LogCustomCohort` forwards here, so type 3 with the filter "new" becomes
// a content view with `ContentType` "3" and `Description` "new".
void FacebookAnalyticsIntegration::LogRetention(std::string_view name, std::optional<std::string_view> param) {
    FacebookManager::Instance().LogAppEvent("fb_mobile_content_view",
                                            OneOrTwo(TextParameter("ContentType", name), "Description", param));
}
