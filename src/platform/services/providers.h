#pragma once

#include <variant>

#include "platform/runtime/runtime.h"

// The outside services, each a `Service<T>()`. These classes are also what a desktop has of them: they always answer,
// and truthfully, and send nothing anywhere. Answers come on the main thread.

inline const std::string kProviderUnavailable = "Not available on this device";

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

/// Takes named events with parameters in order.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void LogEvent(std::string_view name, const List<EventParameter>& parameters) {}
    virtual void SetUserId(std::string_view userId) {}
    virtual void SetUserProperty(std::string_view name, std::string_view value) {}
};

class UsageAnalytics : public EventSink {};
class CrashReports : public EventSink {};

/// Analytics, and the token for remote notifications.
class CloudService : public EventSink {
public:
    NESTED_ENUM(LogLevel, int, Verbose, Debug, Info, Warning, Error);

    /// An empty status is success.
    virtual void Start(std::function<void(const std::string& status)> done) { done(kProviderUnavailable); }
    virtual void EnableCollection() {}
    /// How much the service writes to the device's log. A desktop has no such log: it only keeps the level.
    virtual void SetLogLevel(LogLevel level) { logLevel = level; }

    std::function<void(const std::string& token)> onToken;
    /// The level last set; none before.
    std::optional<LogLevel> logLevel;
};

class SocialNetwork : public EventSink {
public:
    /// An empty error is success.
    using Answer = std::function<void(const std::string& error, const std::string& json)>;

    virtual bool IsInitialized() const { return false; }
    virtual void Initialize(std::function<void()> done, std::function<void(bool isGameShown)> onVisibility) { done(); }
    virtual void ActivateApp() {}
    virtual void FetchDeferredAppLink() {}

    /// Both are empty while nobody is logged in.
    virtual std::string Token() const { return ""; }
    virtual std::string UserId() const { return ""; }
    virtual void LogIn(const List<std::string>& permissions, Answer done) { done(kProviderUnavailable, ""); }
    virtual void LogOut() {}

    /// Ends in "/".
    virtual std::string GraphAddress() const { return ""; }
    virtual void Get(std::string_view path, Answer done) { done(kProviderUnavailable, ""); }
    virtual void Invite(std::string_view message, std::string_view filter, Answer done) {
        done(kProviderUnavailable, "");
    }
};

/// An account of the device's owner with some service.
class SignInService {
public:
    using Answer = std::function<void(bool isSuccess, const std::string& error)>;

    virtual ~SignInService() = default;
    virtual bool IsAvailable() const { return false; }
    /// Empty while nobody is signed in.
    virtual std::string UserId() const { return ""; }
    virtual std::string UserName() const { return ""; }
    virtual void SignIn(Answer done) { done(false, kProviderUnavailable); }
    virtual void SignOut(Answer done) { done(true, ""); }
};

class GameServices : public SignInService {
public:
    /// Does nothing while nobody is signed in.
    virtual void ReportAchievement(std::string_view id, int amount) {}
};
class AppleSignIn : public SignInService {};

class RewardedAdvert {
public:
    virtual ~RewardedAdvert() = default;
    virtual bool IsLoaded() const { return false; }
    virtual void Show() { onFailedToShow(); }

    std::function<void()> onFailedToShow;
    std::function<void()> onRewardEarned;
    std::function<void()> onClosed;
};

class Adverts {
public:
    virtual ~Adverts() = default;
    virtual void Initialize() {}
    virtual Shared<RewardedAdvert> Request(std::string_view unitId) { return MakeShared<RewardedAdvert>(); }
};

struct LocalNotification {
    std::string title;
    std::string body;
    /// On the device's own clock.
    DateTime fireTime;
    std::string sound;
    std::string tag;
    std::string largeIcon;
    std::string alertAction;
    OrderedMap<std::string, std::string> userData;
};

class Notifications {
public:
    enum class Event { LaunchedByLocal, LaunchedByRemote, ReceivedLocal, ReceivedRemote };

    virtual ~Notifications() = default;
    /// Its id; empty when it was not scheduled.
    virtual std::string Schedule(const LocalNotification& notification) { return ""; }
    virtual void CancelScheduled() {}
    virtual void ClearDelivered() {}

    std::function<void(Event event, const std::string& body)> onEvent;
};

class Permissions {
public:
    NESTED_ENUM(Result, int, Denied, Granted, ShouldAsk);

    virtual ~Permissions() = default;
    /// A desktop asks for none.
    virtual Result Check(std::string_view name) { return Result::Granted; }
    virtual Result Request(std::string_view name) { return Check(name); }
    virtual void OpenSettings() {}
};

/// A web page laid over the game. This one hands its address to the system's browser instead.
class WebPage {
public:
    /// In pixels from the top left.
    struct Frame {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Frame&) const = default;
    };

    virtual ~WebPage() = default;
    virtual void Load(const std::string& url);
    /// Where the page lies over the game. The system's browser shows it in a window of its own, which the game neither
    /// owns nor places, so here the frame goes unused.
    virtual void SetFrame(Frame frame) {}
    virtual void Show() {}

    std::function<void()> onFinished;
    std::function<void(const std::string& message)> onError;
    /// Answers whether the page may close.
    std::function<bool()> onShouldClose;
};

class WebPages {
public:
    virtual ~WebPages() = default;
    virtual Shared<WebPage> Create() { return MakeShared<WebPage>(); }
};
