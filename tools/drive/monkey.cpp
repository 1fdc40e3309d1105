#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "platform/engine/engine.h"
#include "platform/widgets/on_screen.h"
#include "platform/widgets/widgets.h"
#include "tools/drive/input.h"
#include "tools/drive/memory.h"
#include "tools/drive/stand_in.h"

namespace {

/// What the server may be told to do to the next request: errors, blocks, delays, broken connections and stale data.
const List<DriveArguments> kMonkeyFaults = {
    {"status", "500"}, {"status", "503"}, {"result", "0"}, {"block", "1"},  {"block", "8"},  {"delay", "0.4"},
    {"drop"},          {"corrupt"},       {"json", "[]"},  {"raw", "AAEC"}, {"mangle", "1"}, {"mangle", "2"},
};
/// What the chat server may do at once: end every transport; send every client away; or turn new connections away
/// for a while, after ending the ones it has.
const List<std::string> kMonkeyChatFaults = {"chat-drop", "chat-disconnect", "chat-refuse"};
/// How long after a provoked fault its consequences are forgiven.
constexpr double kForgivenSeconds = 60;
/// How long the chat server may refuse: at most past the time after which the client builds its connection anew.
constexpr int kMostRefusedSeconds = 400;
/// How often a long run says how far it has come and how much of the heap it holds.
constexpr int kPressesPerReport = 1000;
/// How long the monkey presses beside what covers every button before it tries the back key, and how long at most
/// nothing may be pressed.
constexpr int kSecondsBeforeBack = 10;
constexpr int kMostSecondsStuck = 120;
/// What holds the screen while a request or a change of scene is under way.
constexpr std::array<std::string_view, 2> kLocks = {"Popup_Lock_Parent/Lock", "Prefab_Indicator"};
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
        const Node& button = AwaitPressable();
        if (_makesFaults) ProvokeFaults();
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
            std::printf("monkey: %s\n", button.Path().c_str());
            PressAt(_driver, CentreOf(button));
        }
        // Now and then long enough for a timer to run out.
        _driver.Wait(roll == 47 ? 10.0 + Pick(50) : Pick(8) * 0.1);
    }

    /// Mends what the stand-in was told to break, and waits for the screen to be let go: a lock or a busy sign that
    /// stays for ever leaves the player as stuck as a screen without buttons.
    void Finish() {
        if (_makesFaults || _isStale) TellStandIn(_driver, {"up"});
        if (_chatRefusedUntil.IsSet()) TellStandIn(_driver, {"chat-refuse", "off"});
        _driver.WaitUntil([] {
            for (const std::string_view path : kLocks) {
                if (!FindOnScreen(path).empty()) return Format("{0} stays after the faults are mended", path);
            }
            return std::string();
        });
        _driver.ForgiveFaultsUntil({});
    }

private:
    int Pick(int count) { return static_cast<int>(_random() % static_cast<unsigned>(count)); }

    /// One of the buttons that a press would reach, each as likely as another.
    const Node& AwaitPressable() {
        // A tool tip or an effect can cover every button, and leaves on a press beside it. What still covers them
        // after a while is left as a player would leave it, by the back key, which then has to change something,
        // unless a request or a change of scene holds the screen meanwhile.
        for (int seconds = 0;; ++seconds) {
            if (const Node* button = PickPressable()) return *button;
            if (seconds == kMostSecondsStuck) throw Error("nothing can be pressed");
            if (seconds < kSecondsBeforeBack || IsLocked()) {
                PressAt(_driver, Rect::Screen().Size() * 0.49f);
                _driver.Wait(1);
                continue;
            }
            const List<std::string> before = ActiveNodes();
            std::puts("monkey: back, as nothing can be pressed");
            SendKey(_driver, Key::Back);
            _driver.Wait(1);
            if (!PickPressable() && !IsLocked() && ActiveNodes() == before)
                throw Error("nothing can be pressed, and the back key changes nothing");
        }
    }

    static bool IsLocked() {
        return std::ranges::any_of(kLocks, [](std::string_view path) { return !FindOnScreen(path).empty(); });
    }

    /// What shows, by the paths of the active nodes, whatever their texts and pictures do meanwhile.
    static List<std::string> ActiveNodes() {
        List<std::string> paths;
        const std::function<void(const Node&)> add = [&](const Node& node) {
            if (!node.IsActiveInHierarchy()) return;
            paths.Add(node.Path());
            for (const Node* child : node.Children()) add(*child);
        };
        for (const Node* root : Engine::Instance().Roots()) add(*root);
        return paths;
    }

    /// A hit test is what a step costs most, and a popup can cover hundreds of buttons, so the enabled ones are tried
    /// in a random order until one is reached.
    const Node* PickPressable() {
        List<Node*> buttons = FindEnabledButtons();
        while (!buttons.empty()) {
            const int index = Pick(buttons.Count());
            if (WhyUntouchable(*buttons[index]).empty()) return buttons[index];
            buttons[index] = buttons.back();
            buttons.pop_back();
        }
        return nullptr;
    }

    void ProvokeFaults() {
        if (_isPending && TellStandIn(_driver, {"pending"}) == "0") {
            _isPending = false;
            _driver.ForgiveFaultsUntil(_driver.Now() + TimeSpan::FromSeconds(kForgivenSeconds));
        }
        if (_chatRefusedUntil.IsSet() && _driver.Now() >= _chatRefusedUntil) {
            std::puts("monkey: the chat server takes connections again");
            TellStandIn(_driver, {"chat-refuse", "off"});
            _chatRefusedUntil = {};
        }
        if (_isPending || _random() % 40 != 0) return;
        const int pick = Pick(kMonkeyFaults.Count() + kMonkeyChatFaults.Count());
        if (pick >= kMonkeyFaults.Count()) return BreakChat(kMonkeyChatFaults[pick - kMonkeyFaults.Count()]);
        const DriveArguments& fault = kMonkeyFaults[pick];
        std::printf("monkey: the next request meets %s\n", Join(fault, " ").c_str());
        TellStandIn(_driver, {"fail-once", "", fault[0], fault.Get(1)});
        _isPending = true;
        _driver.ForgiveFaultsUntil(DateTime::MaxValue());
    }

    /// A chat server that goes away is forgiven nothing: the game is to carry on without a word of error.
    void BreakChat(const std::string& fault) {
        if (fault != "chat-refuse") {
            std::printf("monkey: %s\n", fault.c_str());
            TellStandIn(_driver, {fault});
            return;
        }
        if (_chatRefusedUntil.IsSet()) return;
        const int seconds = 1 + Pick(kMostRefusedSeconds);
        std::printf("monkey: the chat server refuses for %d s\n", seconds);
        TellStandIn(_driver, {"chat-refuse", "on"});
        TellStandIn(_driver, {"chat-drop"});
        _chatRefusedUntil = _driver.Now() + TimeSpan::FromSeconds(seconds);
    }

    Driver& _driver;
    std::mt19937 _random;
    bool _makesFaults;
    bool _isStale;
    bool _isPending = false;
    DateTime _chatRefusedUntil;
};

void ReportProgress(int steps) {
    constexpr std::int64_t kBytesPerKib = 1024;
    std::printf("monkey: %d steps, %lld KiB of the heap in use\n", steps,
                static_cast<long long>(HeapBytesInUse() / kBytesPerKib));
    std::fflush(stdout);
}

const DriveCommand kMonkey("monkey SEED STEPS [faults|stale]", [](Driver& driver, const DriveArguments& arguments) {
    const std::string mode = arguments.Get(2);
    if (!mode.empty() && mode != "faults" && mode != "stale") throw Error("the third word is \"faults\" or \"stale\"");
    const Server server = mode.empty() ? Server::sound : mode == "faults" ? Server::faults : Server::stale;
    Monkey monkey(driver, static_cast<unsigned>(ParseLong(arguments[0])), server);
    const int steps = ParseInt(arguments[1]);
    for (int step = 1; step <= steps; ++step) {
        monkey.Step();
        if (step % kPressesPerReport == 0) ReportProgress(step);
    }
    monkey.Finish();
});

}  // namespace
