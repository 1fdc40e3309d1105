/*
 * Checks how the game deals with sign-ins, friends, adverts, permissions, notifications and web
 * pages, with small fakes standing in for the outside services. A fake is registered through
 * ProvideService before the manager that uses it is called; the test then starts an action, lets
 * time run and reads what the callbacks noted. Some fakes answer by themselves, while for others
 * the test calls the handler, such as onClosed or onError, at the moment it chooses. The account
 * switch tests also deliver the server's answer by hand and press a button of the question that
 * follows.
 */
#include "support/game/providers.h"

#include "app/account/account_endpoints.h"
#include "app/global.h"
#include "app/providers/account_linker.h"
#include "app/providers/ads_integration.h"
#include "app/providers/android_permission_util.h"
#include "app/providers/facebook_manager.h"
#include "app/providers/game_services_manager.h"
#include "app/providers/web_view.h"
#include "app/push_handler.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "platform/runtime/clock.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "support/frames.h"
#include "support/game/screens.h"
#include "support/rules/tables.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

using testing::ElementsAre;
using enum LoginManager::LOGIN_STATE;

class ProvidersTest : public ScreenTest {
protected:
    // The delegate keeps only the state and drops the type. It appends to the fixture's list, so
    // the answers of several sign-ins pile up there in the order they arrive.
    LoginManager::LoginDelegate NoteLogin() {
        return [this](LoginType, LoginManager::LOGIN_STATE state) { logins.Add(state); };
    }

    List<LoginManager::LOGIN_STATE> logins;
};

TEST_F(ProvidersTest, OnADesktopEverySignInAnswersThatItFailed) {
    FacebookManager::Instance().Login(NoteLogin());
    GameServicesManager::Instance().Login(NoteLogin());
    RunSeconds(1);
    // A computer has no game services: their sign-in is dropped without an answer.
    EXPECT_THAT(logins, ElementsAre(LOGIN_FAIL));
}

TEST_F(ProvidersTest, TheGameServicesAnswerWithThePhonesOwnKind) {
    for (const auto [platform, kind] : {std::pair(HostPlatform::Android, LoginType::GooglePlay),
                                        std::pair(HostPlatform::IPhone, LoginType::GameCenter)}) {
        // The manager is the same in both passes, so it has to look at the platform anew for each
        // sign-in.
        Host::Instance().Facts().platform = platform;
        List<LoginType> kinds;
        // Only the kind matters here. No game services are provided, so whether the sign-in
        // succeeds is left out.
        GameServicesManager::Instance().Login([&](LoginType type, LoginManager::LOGIN_STATE) { kinds.Add(type); });
        RunSeconds(1);
        EXPECT_THAT(kinds, ElementsAre(kind));
    }
}

TEST_F(ProvidersTest, ASignInLoadsFriendsAndABrokenRefreshKeepsThem) {
    Host::Instance().Facts().platform = HostPlatform::Android;
    auto& network = ProvideService<SocialNetwork, FriendlyNetwork>();
    ProvideService<GameServices, FriendlyGameServices>();
    FacebookManager& facebook = FacebookManager::Instance();
    facebook.Login(NoteLogin());
    GameServicesManager::Instance().Login(NoteLogin());
    RunSeconds(1);
    EXPECT_THAT(logins, ElementsAre(LOGIN_SUCCESS, LOGIN_SUCCESS));

    // Not a friend list at all, so reading it must fail and leave the earlier friends alone.
    network.friends = "<html>";
    // Starts as true, so a callback that never comes fails the check as well. No time is run in
    // between: the answer must arrive within the call.
    bool isRefreshed = true;
    facebook.RefreshFriendList([&](bool isSuccess) { isRefreshed = isSuccess; });
    EXPECT_FALSE(isRefreshed);
    EXPECT_EQ(facebook.GetAppFriend("7")->_nickname, "Corin");
    // An index beyond the loaded friends gives an empty result.
    EXPECT_FALSE(facebook.GetAppFriendFromIndex(1));
}

// Declining the switch to the game account that the social network already belongs to signs out of the network and
// says so. The settings redraw their sign-in buttons a moment later; the friends tab is left as it is.
TEST_F(ProvidersTest, DecliningTheSwitchRedrawsTheSettingsButNotTheFriendsTab) {
    constexpr int kTextLinkFailed = 54813;
    ProvideService<SocialNetwork, FriendlyNetwork>();
    // Each origin is paired with the number of redraws it should cause.
    for (const auto& [origin, redraws] :
         {std::pair{AccountLinker::Origin::Settings, 1}, std::pair{AccountLinker::Origin::Friends, 0}}) {
        SCOPED_TRACE(static_cast<int>(origin));
        int redrawn = 0;
        Node& screen = Node::Create("Screen");
        screen.Add<AccountLinker>(origin, [&] { ++redrawn; }).LinkFacebook();
        RunSeconds(1);
        // Without this, the later check that the network is signed out could pass although nobody
        // had signed in.
        ASSERT_TRUE(FacebookManager::IsLogin());
        IntergrationParamOutput answer;
        answer._result = WWWState::STATE_ALREADY_PLATFORM_INTERGRATION;
        answer._baseKey = "the other account";
        // Plays the server's answer to the link request. The result says that the network already
        // belongs to another game account, and the base key names that account.
        AccountLinker::Deliver(answer);
        Settle();
        Node* question = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two");
        ASSERT_NE(question, nullptr);
        // Picks the button by what it is not, so the test does not depend on the name of the
        // declining one.
        Button* no = question->GetAllInChildren<Button>().Find([](Button* each) { return each->Name() != "Yes"; });
        ASSERT_NE(no, nullptr);
        TapSettled(no->GetNode());
        // Long enough for the delayed redraw of the settings, so that a count of 0 for the friends
        // tab means none came and not that it was read too early.
        RunSeconds(1);
        EXPECT_FALSE(FacebookManager::IsLogin());
        // The search goes through the whole scene by name. That is why all boxes are closed at the
        // end of a pass: one left open could be taken for the next pass's message.
        const Node* told = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_One");
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->TryFindDeep("Msg")->Get<Label>().Text(), Tables().String(kTextLinkFailed));
        EXPECT_EQ(redrawn, redraws);
        while (MsgBox::Instance().CloseTopMsg()) RunFrames();
        screen.DestroyNow();
        Settle();
    }
}

// Accepting the switch to the social network's game account signs out of the game services: the friends tab at once,
// the settings a moment later, and not at all when the settings are gone before that. Neither screen is redrawn during
// the fade to the title: the friends tab asks for no redraw, and the title takes the settings before theirs is due.
TEST_F(ProvidersTest, AcceptingTheSwitchSignsOutOfTheGameServicesAtOnceOrAMomentLater) {
    ProvideService<SocialNetwork, FriendlyNetwork>();
    ProvideService<GameServices, FriendlyGameServices>();
    using Origin = AccountLinker::Origin;
    // The two expectations are for the game services still being signed in, first a few frames
    // after the tap and then half a second later. Where screenStays is false, the test removes the
    // screen between these two moments.
    struct Case {
        Origin origin;
        bool screenStays;
        bool signedInAtOnce;
        bool signedInLater;
    };
    for (const Case& each : {Case{Origin::Friends, true, false, false}, Case{Origin::Settings, true, true, false},
                             Case{Origin::Settings, false, true, true}}) {
        SCOPED_TRACE(Format("{0} {1}", static_cast<int>(each.origin), each.screenStays));
        // Signs in anew for each case, because accepting the switch in the one before may have
        // signed out.
        GameServicesManager::Instance().Login(NoteLogin());
        // The friends tab's switch may take the screen with it.
        const Handle<Node> screen = Node::Create("Screen");
        int redrawn = 0;
        screen->Add<AccountLinker>(each.origin, [&] { ++redrawn; }).LinkFacebook();
        RunSeconds(1);
        ASSERT_TRUE(FacebookManager::IsLogin() && GameServicesManager::Instance().IsAuthenticated());
        IntergrationParamOutput answer;
        answer._result = WWWState::STATE_ALREADY_PLATFORM_INTERGRATION;
        answer._baseKey = "the other account";
        AccountLinker::Deliver(answer);
        Settle();
        Node* question = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two");
        ASSERT_NE(question, nullptr);
        Button* yes = question->GetAllInChildren<Button>().Find([](Button* button) { return button->Name() == "Yes"; });
        ASSERT_NE(yes, nullptr);
        TapSettled(yes->GetNode());
        RunFrames();
        EXPECT_EQ(GameServicesManager::Instance().IsAuthenticated(), each.signedInAtOnce);
        // Removing the screen takes the linker with it before its delayed sign-out is due. In the
        // third case the services therefore stay signed in.
        if (!each.screenStays && screen) screen->DestroyNow();
        // Covers the delay of the settings: in the second case the state goes from signed in to
        // signed out during this half second.
        RunSeconds(0.5f);
        EXPECT_EQ(GameServicesManager::Instance().IsAuthenticated(), each.signedInLater);
        EXPECT_EQ(redrawn, 0);
        if (each.screenStays && screen) screen->DestroyNow();
        while (MsgBox::Instance().CloseTopMsg()) RunFrames();
        Settle();
    }
}

// Switching to the game account that an Apple sign-in already belongs to marks the account as linked to Apple as the
// game starts again in it, and signs out of the game services without redrawing the settings.
TEST_F(ProvidersTest, SwitchingToTheAppleAccountMarksItLinkedToApple) {
    // Signs in at once and under a fixed id, which must turn up below as the last login id.
    struct FriendlyApple : AppleSignIn {
        std::string UserId() const override { return "apple-1"; }
        void SignIn(Answer done) override { done(true, ""); }
    };
    ProvideService<AppleSignIn, FriendlyApple>();
    ProvideService<GameServices, FriendlyGameServices>();
    GameServicesManager::Instance().Login(NoteLogin());
    GameData& account = GameData::Instance();
    // Both flags start as the opposite of what is expected, so a switch that leaves them alone is
    // noticed.
    account._isGuest = true;
    account._isAppleSign = false;
    // The switch changes to the title, which takes the screen with it.
    const Handle<Node> screen = Node::Create("Screen");
    int redrawn = 0;
    screen->Add<AccountLinker>(AccountLinker::Origin::Settings, [&] { ++redrawn; }).LinkApple();
    RunSeconds(1);
    IntergrationParamOutput answer;
    answer._result = WWWState::STATE_ALREADY_PLATFORM_INTERGRATION;
    answer._baseKey = "the other account";
    AccountLinker::Deliver(answer);
    Settle();
    Node* question = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two");
    ASSERT_NE(question, nullptr);
    Button* yes = question->GetAllInChildren<Button>().Find([](Button* button) { return button->Name() == "Yes"; });
    ASSERT_NE(yes, nullptr);
    // Clicked directly and without running any frames, so all the checks up to the sign-out see
    // what the click itself has done.
    yes->Click();
    EXPECT_FALSE(account._isGuest);
    EXPECT_TRUE(account._isAppleSign);
    // The two ids are kept apart: the base key from the answer becomes the guest id, while the
    // Apple user id becomes the last login id.
    EXPECT_EQ(Global::GuestID(), "the other account");
    EXPECT_EQ(Global::LastLoginID(), "apple-1");
    EXPECT_EQ(Global::LastLoginType(), LoginType::AppleSign);
    // Already signed out here, although the request came from the settings. Accepting a switch to
    // a social network's account from there does this only a moment later.
    EXPECT_FALSE(GameServicesManager::Instance().IsAuthenticated());
    RunSeconds(0.5f);
    EXPECT_EQ(redrawn, 0);
    if (screen) screen->DestroyNow();
    Settle();
}

TEST_F(ProvidersTest, AFriendsLastLogoutIsCountedFromTheEpochWhateverItsValue) {
    ProvideService<SocialNetwork, FriendlyNetwork>();
    FacebookManager& facebook = FacebookManager::Instance();
    facebook.Login(NoteLogin());
    RunSeconds(1);
    // Zero has to count as a real time, 1 January 1970, and not as a missing one. 86,400,000
    // milliseconds are one day, which gives 2 January.
    for (const double milliseconds : {0.0, 86'400'000.0}) {
        GetFriendsInfoData row;
        // The id of the friend that the network fake supplies, which is how the server's row finds
        // its entry.
        row._id = "7";
        row._userId = 12;
        row._lastLogoutTime = milliseconds;
        facebook.SetServerData(row);
        EXPECT_EQ(facebook.GetAppFriend("7")->_lastLogoutTime, DateTime(1970, 1, 1).AddMilliseconds(milliseconds));
    }
}

TEST_F(ProvidersTest, AnAdvertReportsExactlyOnceAndItsRewardDoesNotCarryToTheNext) {
    struct LoadedAdvert : RewardedAdvert {
        // Always loaded, and Show does nothing by itself: the test decides when a reward is earned
        // and when the advert closes.
        bool IsLoaded() const override { return true; }
        void Show() override {}
    };
    struct SecondUnitLoads : Adverts {
        // One unit gets the loaded advert and any other falls back to the base class. The same
        // object is handed out each time, so a reward remembered from one showing would be seen in
        // the next.
        Shared<RewardedAdvert> Request(std::string_view unitId) override {
            return unitId == "second-unit" ? advert : Adverts::Request(unitId);
        }
        Shared<RewardedAdvert> advert = MakeShared<LoadedAdvert>();
    };
    using enum AdsIntegration::Outcome;
    RewardedAdvert& advert = *ProvideService<Adverts, SecondUnitLoads>().advert;
    List<AdsIntegration::Outcome> outcomes;
    const auto show = [&] { return AdsIntegration::Instance().Show({}, [&](auto outcome) { outcomes.Add(outcome); }); };

    // Before Initialize the call is turned down, but the callback still hears NoAdvert. That is
    // the first of the five outcomes.
    EXPECT_FALSE(show());
    AdsIntegration::Instance().Initialize();
    RunSeconds(0.1f);
    for (const bool earns : {false, false, true}) {
        EXPECT_TRUE(show());
        // The reward comes before the closing, and the outcome has to reflect both.
        if (earns) advert.onRewardEarned();
        advert.onClosed();
        RunSeconds(0.1f);
    }
    // Follows the showing that earned a reward. It must end as NotEarned, or the reward has been
    // carried over.
    EXPECT_TRUE(show());
    advert.onClosed();
    RunSeconds(0.1f);
    EXPECT_THAT(outcomes, ElementsAre(NoAdvert, NotEarned, NotEarned, Earned, NotEarned));
}

TEST_F(ProvidersTest, WithNoAdvertLoadedEveryUnitIsAskedAgainBeforeAndWhileShowing) {
    struct CountedAdverts : Adverts {
        // Counts the request and then leaves it to the base class, whose adverts are not loaded.
        Shared<RewardedAdvert> Request(std::string_view unitId) override {
            ++requests;
            return Adverts::Request(unitId);
        }
        int requests = 0;
    };
    CountedAdverts& adverts = ProvideService<Adverts, CountedAdverts>();
    AdsIntegration::Instance().Initialize();
    RunSeconds(0.1f);
    // Measured after the start and not written as a number, so the test holds for any number of
    // units.
    const int units = adverts.requests;
    ASSERT_GT(units, 0);
    List<AdsIntegration::Outcome> outcomes;
    EXPECT_TRUE(AdsIntegration::Instance().Show({}, [&](auto outcome) { outcomes.Add(outcome); }));
    // Each unit is asked for once by Initialize, once before showing and once while showing. With
    // 2 units the count would go from 2 to 6.
    EXPECT_EQ(adverts.requests, 3 * units);
    // No time has run since Show, so this outcome was reported within the call. Show still
    // returned true, unlike a call made before Initialize.
    EXPECT_THAT(outcomes, ElementsAre(AdsIntegration::Outcome::NoAdvert));
}

TEST_F(ProvidersTest, APermissionRefusedForGoodLeadsToTheSystemSettings) {
    // Refuses every check until the settings are opened, and grants every one after that.
    struct Stubborn : Permissions {
        Result Check(std::string_view) override { return result; }
        void OpenSettings() override { result = Result::Granted; }
        Result result = Result::Denied;
    };
    ProvideService<Permissions, Stubborn>();
    bool isGranted = false;
    Node::Create("Permissions").Add<AndroidPermissionUtil>().InitPermission([&] { isGranted = true; });
    // There are two boxes to agree to, one after the other, before the settings are opened.
    for (int box = 0; box < 2; ++box) {
        RunSeconds(1);
        Engine::Instance().SceneRoot().TryFindDeep("Yes")->Get<Button>().Click();
    }
    RunSeconds(1);
    // The fake grants the permission as soon as the settings open, but the result is only picked
    // up once the player comes back.
    EXPECT_FALSE(isGranted);
    // Pausing and resuming stands for leaving the game for the settings and returning to it.
    Engine::Instance().SetPaused(true);
    Engine::Instance().SetPaused(false);
    RunSeconds(0.2f);
    EXPECT_TRUE(isGranted);
}

TEST_F(ProvidersTest, LeavingSchedulesOnlyTheNotificationsThatAreWantedAndAhead) {
    struct Pending : Notifications {
        // Returns the time as text for the notification's id and keeps the time itself for the
        // check.
        std::string Schedule(const LocalNotification& notification) override {
            return ToString(times.emplace_back(notification.fireTime));
        }
        void CancelScheduled() override { times.clear(); }
        List<DateTime> times;
    };
    const auto& pending = ProvideService<Notifications, Pending>();
    // The clock is set by hand, so the fire time can be compared exactly.
    const DateTime now = ProvideService<Clock, ManualClock>(DateTime(2026, 1, 1)).UtcNow();
    GameData& account = GameData::Instance();
    account._userName = "Maren";
    // The one notification expected fires at 150 seconds, a minute after the 90 of entry 1. The
    // entries at 500 seconds and at one hour add none of their own.
    account._dimensionAPFullTimeDic = {{2, Util::GetCurrentTime().AddSeconds(500)},
                                       {1, Util::GetCurrentTime().AddSeconds(90)},
                                       {3, Util::GetCurrentTime().AddHours(1)}};
    // Already a second in the past, so it yields nothing although its option is on.
    account._fragmentAPFullTimeDic = {{1, Util::GetCurrentTime().AddSeconds(-1)}};
    Option::SetOption(Option::OptionType::PushFullReport, 0);
    Option::SetOption(Option::OptionType::PushDimensionAPUpdate, 1);
    Option::SetOption(Option::OptionType::PushFragmentAPUpdate, 1);
    PushHandler::LocalPush();
    // Leaving a second time must cancel the first schedule before adding to it, or the time would
    // be listed twice.
    PushHandler::LocalPush();
    EXPECT_THAT(pending.times, ElementsAre(now.AddSeconds(150)));
}

TEST_F(ProvidersTest, TheStartPagesShowTheirIndicatorFromTheStartUntilAPageHasLoaded) {
    struct Silent : WebPage {
        void Load(const std::string&) override {}
    };
    struct Pages : WebPages {
        // Keeps each page it makes, so the test can reach the newest one and finish its loading.
        Shared<WebPage> Create() override {
            pages.Add(MakeShared<Silent>());
            return pages.back();
        }
        List<Shared<WebPage>> pages;
    };
    Pages& pages = ProvideService<WebPages, Pages>();
    SetGameConfig("LINK_EVENT", "");
    SetGameConfig("LINK_NOTICE", "https://example.org/news");
    SetGameConfig("LINK_HELP", "https://example.org/help");
    auto& popup = Popups().Show<PopupEmbeddedWebViewStart>();
    popup.InitPopup(PopupEmbeddedWebViewStart::Tab::Event);
    // The reference is kept across the tab changes, so all checks look at the same indicator.
    const Node& indicator = popup.GetNode().Find("Indicator");
    EXPECT_TRUE(indicator.IsActive()) << "a start tab without an address still waits";
    EXPECT_TRUE(pages.pages.empty());

    popup.ChangeTab(PopupEmbeddedWebViewStart::Tab::News);
    // The fake page never finishes by itself; this call stands for the end of its loading.
    pages.pages.back()->onFinished();
    EXPECT_FALSE(indicator.IsActive());
    // This page is not told that it has finished, so the indicator is off because it was never
    // switched on again.
    popup.ChangeTab(PopupEmbeddedWebViewStart::Tab::Guide);
    EXPECT_FALSE(indicator.IsActive()) << "another tab replaces the page without the indicator";
}

TEST_F(ProvidersTest, ADesktopDevelopmentRunOpensNoPage) {
    struct Silent : WebPage {
        void Load(const std::string&) override {}
    };
    struct Pages : WebPages {
        // Counts the pages asked for, as the popup opens either way and would not show the
        // difference.
        Shared<WebPage> Create() override {
            ++made;
            return MakeShared<Silent>();
        }
        int made = 0;
    };
    Pages& pages = ProvideService<WebPages, Pages>();
    Host::Instance().Facts().isDevelopment = true;
    Popups().Show<PopupEmbeddedWebView>().InitPopup("https://example.org");
    // Set back because Host is shared and the checks below need no development run.
    Host::Instance().Facts().isDevelopment = false;
    EXPECT_EQ(pages.made, 0);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::WebView));
}

// The popup hands its page whatever address it was given; what the page cannot show comes back as its error.
TEST_F(ProvidersTest, TheWebViewHandsItsPageAnyAddress) {
    struct Recording : WebPage {
        void Load(const std::string& url) override { loaded.Add(url); }
        List<std::string> loaded;
    };
    struct Pages : WebPages {
        Shared<WebPage> Create() override { return page; }
        Shared<Recording> page = MakeShared<Recording>();
    };
    // A single page serves all three popups, so the addresses gather in one list in the order of
    // opening.
    const Recording& page = *ProvideService<WebPages, Pages>().page;
    for (const char* address : {"https://example.org", "file:///etc/passwd", "thornmarch-board:open"})
        Popups().Show<PopupEmbeddedWebView>().InitPopup(address);
    EXPECT_THAT(page.loaded, ElementsAre("https://example.org", "file:///etc/passwd", "thornmarch-board:open"));
}

TEST_F(ProvidersTest, AWebPageThatFailsClosesItsPopupAndSaysWhy) {
    struct Silent : WebPage {
        void Load(const std::string&) override {}
    };
    struct Pages : WebPages {
        Shared<WebPage> Create() override { return page; }
        Shared<WebPage> page = MakeShared<Silent>();
    };
    // Every popup gets this same page, which lets the test raise errors on it from outside.
    WebPage& page = *ProvideService<WebPages, Pages>().page;
    int ends = 0;
    Popups().Show<PopupEmbeddedWebView>().InitPopup("https://example.org", [&] { ++ends; });
    // This error is passed over: the popup is still open half a second later.
    page.onError("code -999");
    RunSeconds(0.5f);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::WebView));
    page.onError("no route");
    RunSeconds(0.5f);
    // Two errors were raised but the end was reported once, for the one that closed the popup.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(MsgBox::Instance().IsMsgBoxOpen() && !Popups().IsOpenPopup(PopupType::WebView));
}

}  // namespace
