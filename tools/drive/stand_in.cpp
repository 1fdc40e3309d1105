#include "tools/drive/stand_in.h"
#include "platform/network/http.h"
#include "standin/launcher/stand_in_process.h"

namespace {

/// The stand-in of a scenario that asks for one. It keeps the driver's time.
class StandInRunner : public DriveExtension {
public:
    std::string Tell(Driver& driver, const DriveArguments& words) {
        if (!_process) Start(driver, StandInTransport::plain);
        SendTime(driver);
        return _process->Tell(words);
    }
    void Start(Driver& driver, StandInTransport transport) {
        if (_process) throw Error("The stand-in has started already");
        if (driver.IsRunning()) throw Error("The stand-in must start before the client does");
        _process.emplace("", driver.Options().isDevelopment, transport);
        driver.Options().serverConfig = _process->ConfigPath();
    }
    bool IsStarted() const { return _process.has_value(); }

private:
    void OnFrame(Driver& driver) override {
        if (!_process) return;
        // A request made during a frame leaves before the next one begins, and the stand-in answers in the order things
        // arrive: the time has to reach it first.
        if (auto& client = HttpClient::Instance(); !client.HasOnStart()) {
            client.SetOnStart([this, &driver] { SendTime(driver); });
        }
        // The chat server pings on this clock, so it must move while the client waits for nothing but pings. The
        // rules' clock stands still meanwhile, as scenarios expect.
        if (!HttpClient::IsBusy()) {
            if (driver.Now() - _lastChatTime >= kChatClockStep) {
                _lastChatTime = driver.Now();
                _process->Tell({"chat-time", driver.Now().ToIso8601()});
            }
            return;
        }
        SendTime(driver);
        HttpClient::WaitUntilIdle();
        const std::string unhandled = _process->Tell({"unhandled"});
        if (!unhandled.empty()) ReportFault("The stand-in has no handler for " + unhandled);
    }

    void SendTime(const Driver& driver) const { _process->Tell({"time", driver.Now().ToIso8601()}); }

    static inline const TimeSpan kChatClockStep = TimeSpan::FromSeconds(1);
    std::optional<StandInProcess> _process;
    DateTime _lastChatTime;
};

const DriveExtensionType kStandInRunner{std::type_identity<StandInRunner>()};

const DriveCommand kStandIn("standin [COMMAND] [A] [B] [C] [D] [E] [F]", [](Driver& driver,
                                                                            const DriveArguments& arguments) {
    const std::string command = arguments.Get(0, "new");
    static const OrderedMap<std::string, StandInTransport> kSecure{{"https", StandInTransport::trusted},
                                                                   {"https-untrusted", StandInTransport::untrusted},
                                                                   {"https-expired", StandInTransport::expired},
                                                                   {"https-elsewhere", StandInTransport::elsewhere}};
    if (const StandInTransport* transport = kSecure.Find(command)) {
        driver.Extension<StandInRunner>().Start(driver, *transport);
        TellStandIn(driver, {"account", arguments.Get(1, "new")});
    } else if (command == "new" || command == "veteran") {
        TellStandIn(driver, {"account", command});
    } else if (command == "expect-count") {
        driver.WaitUntil([&] {
            const std::string count = TellStandIn(driver, {"count", arguments[1]});
            return count == arguments[2] ? "" : Format("{0} was asked for {1} times", arguments[1], count);
        });
    } else {
        TellStandIn(driver, arguments);
    }
});

}  // namespace

bool HasStandIn(Driver& driver) { return driver.Extension<StandInRunner>().IsStarted(); }

std::string TellStandIn(Driver& driver, const DriveArguments& words) {
    return driver.Extension<StandInRunner>().Tell(driver, words);
}
