#include <random>

#include "platform/widgets/on_screen.h"
#include "platform/widgets/widgets.h"
#include "tools/drive/input.h"
#include "tools/drive/stand_in.h"

namespace {

/// What the server may be told to do to the next request: errors, blocks, delays, broken connections and stale data.
const List<DriveArguments> kMonkeyFaults = {
    {"status", "500"}, {"status", "503"}, {"result", "0"}, {"block", "1"},  {"block", "8"},  {"delay", "0.4"},
    {"drop"},          {"corrupt"},       {"json", "[]"},  {"raw", "AAEC"}, {"mangle", "1"}, {"mangle", "2"},
};
/// How long after a provoked fault its consequences are forgiven.
constexpr double kForgivenSeconds = 60;
/// Words that a player might type into a field.
const List<std::string> kMonkeyWords = {"Aldric",  "Rowan", "Brenna", "", "x", "12345", "a name far too long to fit",
                                        "[b]&amp;"};

/// What the server does meanwhile: answers soundly; now and then breaks a request; or answers everything with stale
/// data, whose caught errors are all forgiven, so that only a crash, a dead end or a hang fails.
enum class Server { sound, faults, stale };

/// Presses random buttons and the back key, lets time pass, types into fields and, if asked, has the stand-in make
/// requests go wrong. It is repeatable for one seed.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed, Server server)
        : _driver(driver), _random(seed), _makesFaults(server == Server::faults), _isStale(server == Server::stale) {
        if (server != Server::sound && !HasStandIn(driver)) throw Error("faults need a stand-in");
        if (!_isStale) return;
        TellStandIn(_driver, {"fail", "", "mangle", std::to_string(seed)});
        _driver.ForgiveFaultsUntil(DateTime::MaxValue());
    }

    void Step() {
        if (Host::Instance().IsQuitting()) {
            std::puts("monkey: the game quit; it starts again");
            _driver.Stop();
        }
        AwaitPressable();
        if (_makesFaults) ProvokeFaults();
        const List<Node*> buttons = FindPressable();
        const List<Node*> fields = FindFields();
        const unsigned roll = _random() % 48;
        if (roll < 4) {
            std::puts("monkey: back");
            SendKey(_driver, Key::Back);
        } else if (roll < 16 && !fields.empty()) {
            const Node& field = *fields[Pick(fields.Count())];
            const std::string& word = kMonkeyWords[Pick(kMonkeyWords.Count())];
            std::printf("monkey: %s takes \"%s\"\n", field.Path().c_str(), word.c_str());
            PressAt(_driver, CentreOf(field));
            SendKey(_driver, Key::SelectAll);
            _driver.Send({.kind = InputEvent::Kind::Text, .text = word});
        } else {
            const Node& button = *buttons[Pick(buttons.Count())];
            std::printf("monkey: %s\n", button.Path().c_str());
            PressAt(_driver, CentreOf(button));
        }
        // Now and then long enough for a timer to run out.
        _driver.Wait(roll == 47 ? 10.0 + Pick(50) : Pick(8) * 0.1);
    }

    /// Mends what the stand-in was told to break.
    void Finish() {
        if (_makesFaults || _isStale) TellStandIn(_driver, {"up"});
        _driver.ForgiveFaultsUntil({});
    }

private:
    int Pick(int count) { return static_cast<int>(_random() % static_cast<unsigned>(count)); }

    void AwaitPressable() {
        // A tool tip or an effect can cover every button, and leaves on a press beside it.
        for (int seconds = 0; FindPressable().empty(); ++seconds) {
            if (seconds == 120) throw Error("nothing can be pressed");
            PressAt(_driver, Rect::Screen().Size() * 0.49f);
            _driver.Wait(1);
        }
    }

    void ProvokeFaults() {
        if (_isPending && TellStandIn(_driver, {"pending"}) == "0") {
            _isPending = false;
            _driver.ForgiveFaultsUntil(_driver.Now() + TimeSpan::FromSeconds(kForgivenSeconds));
        }
        if (_isPending || _random() % 40 != 0) return;
        const DriveArguments& fault = kMonkeyFaults[Pick(kMonkeyFaults.Count())];
        std::printf("monkey: the next request meets %s\n", Join(fault, " ").c_str());
        TellStandIn(_driver, {"fail-once", "", fault[0], fault.Get(1)});
        _isPending = true;
        _driver.ForgiveFaultsUntil(DateTime::MaxValue());
    }

    Driver& _driver;
    std::mt19937 _random;
    bool _makesFaults;
    bool _isStale;
    bool _isPending = false;
};

const DriveCommand kMonkey("monkey SEED STEPS [faults|stale]", [](Driver& driver, const DriveArguments& arguments) {
    const std::string mode = arguments.Get(2);
    if (!mode.empty() && mode != "faults" && mode != "stale") throw Error("the third word is \"faults\" or \"stale\"");
    const Server server = mode.empty() ? Server::sound : mode == "faults" ? Server::faults : Server::stale;
    Monkey monkey(driver, static_cast<unsigned>(ParseLong(arguments[0])), server);
    for (int steps = ParseInt(arguments[1]); steps > 0; --steps) monkey.Step();
    monkey.Finish();
});

}  // namespace
