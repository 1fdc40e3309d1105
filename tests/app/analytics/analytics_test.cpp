/*
 * Puts recorders in place of the two reporting services and checks which of them an event reaches,
 * how its text is cleaned and which events are dropped. The recorders turn an event into one line
 * of text, so a test compares plain strings. Analytics and FirebaseManager both have to be started
 * before events reach the cloud service. The start-up itself is checked with another fake that
 * notes the order of its steps, and the push token arrives through the handler which that start-up
 * installs.
 */
#include "app/analytics/analytics_integration.h"
#include "app/analytics/crash_report_integration.h"
#include "app/global.h"
#include "app/push_handler.h"
#include "platform/engine/engine.h"
#include "state/game_data.h"
#include "support/rules/tables.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes each event as "name a=1 b=2".
template <class Sink>
struct Recording : Sink {
    // A parameter's value is a variant, so visit formats whichever type it holds. Type 1 and Name
    // gold_10 under Cohort become "Cohort Type=1 Name=gold_10".
    void LogEvent(std::string_view name, const List<EventParameter>& parameters) override {
        std::string line(name);
        for (const auto& [key, value] : parameters)
            line += std::visit([&](const auto& held) { return Format(" {0}={1}", key, held); }, value);
        events.Add(line);
    }
    List<std::string> events;
};

// Answers inside the call itself, so FirebaseManager is already started when Init returns.
struct ReadyCloud : Recording<CloudService> {
    void Start(std::function<void(const std::string&)> done) override { done(""); }
};

class AnalyticsTest : public testing::Test {
protected:
    // Called by the tests and not from SetUp, so that a test can also log something before the
    // services are ready.
    void Start() {
        Analytics().Initialize();
        FirebaseManager::Init();
    }

    // Both fakes are registered while the fixture is built, and so stand ready before Start looks
    // for them.
    Recording<UsageAnalytics>& usage = ProvideService<UsageAnalytics, Recording<UsageAnalytics>>();
    ReadyCloud& cloud = ProvideService<CloudService, ReadyCloud>();
};

TEST_F(AnalyticsTest, EachProviderGetsItsOwnReportsOnceItIsReady) {
    Analytics().LogScreen("Title");
    Analytics().Initialize();
    // Analytics is initialized here but the cloud service is not, so this timing is lost and not
    // kept for later.
    Analytics().LogTiming("TooEarly", 1);
    Start();
    // A screen is no event for either service: it shows in neither list even after the start.
    Analytics().LogScreen("Loading");
    Analytics().LogRetention("shop_open", "Knight");
    Analytics().LogCustomCohort(1, "gold_10");
    Analytics().LogTiming("SceneLoading", 3001, "World");
    // The cohort goes to both services under different parameter names, the retention only to
    // usage and the timing only to the cloud.
    EXPECT_THAT(usage.events, ElementsAre("Retention Action=shop_open Label=Knight", "Cohort Type=1 Name=gold_10"));
    EXPECT_THAT(cloud.events, ElementsAre("Cohort action=1 label=gold_10", "SceneLoading interval=3001 name=World"));
}

TEST_F(AnalyticsTest, GameEventsAreCleanedAndFiltered) {
    Start();
    Global::Instance().InitEnvironmentConfig("<Root><Row Environment='ANALYTICS_SKIP_LIST' Value='14,,16'/></Root>");
    Analytics().Combine(1);
    // Gold that goes from 400 to 400 has not changed, so nothing is reported.
    Analytics().ChangeGold(400, 400, "Same");
    Analytics().Gacha(1, false, 9, {.needItemIds = {1}, .prices = {100}});
    // The new amount comes first: 1000 down to 400 is reported as a decrease of 600. The backslash
    // is removed from the text and the line break leaves a bare n, giving "abnc".
    Analytics().ChangeGold(400, 1000, "a\\b\nc");
    // The price reported is the one at the position of item 9, so 5 and not 100. The blank name
    // gives way to the English one, without its space.
    Analytics().Gacha(7, true, 9,
                      {.name = " ", .englishName = "Gold Chest", .needItemIds = {1, 9}, .prices = {100, 5}});
    Global::Instance()._accountPermission = AccountPermission::ACCOUNT_TESTER;
    // A tester's account sends no events, so this one must be missing below.
    Analytics().CreateAccount();
    EXPECT_THAT(cloud.events, ElementsAre(testing::MatchesRegex("gold_decrease Count=600 .* Val1=abnc Val2=0 .*"),
                                          HasSubstr("Val1=7 Val2=GoldChest Val3=9 Val4=5 Val5=1")));
}

TEST_F(AnalyticsTest, ABattleIsNamedByItsType) {
    Start();
    Analytics().Battle(BattleType::Battle_Occupy_Dungeon, 1, 7, 0);
    Analytics().Battle(BattleType::Battle_Raid_Boss, 2, 0, 0);
    // Val1 carries the spelling of the enumerator, not its number.
    EXPECT_THAT(cloud.events,
                ElementsAre(HasSubstr("Val1=Battle_Occupy_Dungeon Val2=7"), HasSubstr("Val1=Battle_Raid_Boss Val2=0")));
}

/// Notes each step of the start-up and what stood ready at it.
struct StartingCloud : CloudService {
    void Start(std::function<void(const std::string&)> done) override {
        // Noted before done is called, because done runs the later steps and they add their own
        // entries.
        steps.Add("Start");
        done(status);
    }
    void EnableCollection() override { steps.Add("EnableCollection" + Readiness()); }
    void SetLogLevel(LogLevel level) override { steps.Add(Format("SetLogLevel {0}", level) + Readiness()); }
    // Stays empty while neither the token handler nor the manager is ready. A step that came too
    // late would read "EnableCollection token" and so fail the comparison.
    std::string Readiness() const {
        return Format("{0}{1}", onToken ? " token" : "", FirebaseManager::IsInit() ? " ready" : "");
    }

    std::string status;
    List<std::string> steps;
};

// Once the service is up, collection is switched on and its log set to Debug, both before the push handler takes the
// token and the manager counts as started, after which it is not started again; a failed start does neither, and
// leaves it to be tried again.
TEST(FirebaseStartUp, CollectionAndTheDebugLogComeBeforeThePushHandler) {
    const struct {
        const char* status;
        List<std::string> steps;
        bool isInit;
        const char* line;
    } cases[] = {
        {"", {"Start", "EnableCollection", "SetLogLevel Debug"}, true, "Firebase Init"},
        {"Missing", {"Start", "Start"}, false, "Could not resolve all Firebase dependencies: Missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const CapturedLog log;
        StartingCloud& cloud = ProvideService<CloudService, StartingCloud>();
        cloud.status = c.status;
        FirebaseManager::Init();
        // The second call tells the cases apart: after a good start it does nothing, after a
        // failed one it starts the service again.
        FirebaseManager::Init();
        EXPECT_EQ(cloud.steps, c.steps);
        EXPECT_EQ(FirebaseManager::IsInit(), c.isInit);
        EXPECT_EQ(static_cast<bool>(cloud.onToken), c.isInit);
        EXPECT_THAT(log.lines, testing::Contains(c.line));
        // Without this the next case would find the manager of this one, already started.
        DropService<FirebaseManager>();
    }
}

TEST_F(AnalyticsTest, ThePushTokenIsKeptAndLogged) {
    const CapturedLog log;
    EXPECT_EQ(PushHandler::GetDeviceToken(), "Unknown");
    Start();
    // Start installed this handler; calling it plays the service handing over a token.
    cloud.onToken("push-token");
    EXPECT_EQ(PushHandler::GetDeviceToken(), "push-token");
    EXPECT_THAT(log.lines, testing::Contains("OnTokenReceived DeviceToken = push-token"));
}

}  // namespace
