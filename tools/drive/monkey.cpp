#include <random>

#include "platform/widgets/widgets.h"
#include "tools/drive/input.h"
#include "tools/drive/screen.h"
#include "tools/drive/stand_in.h"

namespace {

/// What the server may be told to do to the next request: errors, blocks, delays and broken connections.
const List<DriveArguments> kMonkeyFaults = {
    {"status", "500"}, {"status", "503"}, {"result", "0"}, {"block", "1"}, {"block", "8"},
    {"delay", "0.4"},  {"drop"},          {"corrupt"},     {"json", "[]"}, {"raw", "AAEC"},
};
/// How long after a provoked fault its consequences are forgiven.
constexpr double kForgivenSeconds = 60;
/// Words that a player might type into a field.
const List<std::string> kMonkeyWords = {"Aldric",  "Rowan", "Brenna", "", "x", "12345", "a name far too long to fit",
                                        "[b]&amp;"};

/// Presses random buttons and the back key, lets time pass, types into fields and, if asked, has the stand-in make
/// the next request go wrong now and then. It is repeatable for one seed.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed, bool makesFaults)
        : _driver(driver), _random(seed), _makesFaults(makesFaults) {
        if (makesFaults && !HasStandIn(driver)) throw Error("faults need a stand-in");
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
        if (_makesFaults) TellStandIn(_driver, {"up"});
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
    bool _isPending = false;
};

const DriveCommand kMonkey("monkey SEED STEPS [faults]", [](Driver& driver, const DriveArguments& arguments) {
    if (!arguments.Get(2).empty() && arguments[2] != "faults") throw Error("the third word can only be \"faults\"");
    Monkey monkey(driver, static_cast<unsigned>(ParseLong(arguments[0])), !arguments.Get(2).empty());
    for (int steps = ParseInt(arguments[1]); steps > 0; --steps) monkey.Step();
    monkey.Finish();
});

}  // namespace
