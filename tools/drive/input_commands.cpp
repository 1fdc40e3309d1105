/*
 * Script commands that play the pointer and the keyboard. Most of those that name a node go
 * through AwaitTarget, which waits until the node can be pressed and has come to rest, and then
 * send their events at its centre. The exceptions look just once: tap-if, move-to and the target
 * of drag-to. Commands that take coordinates wait for nothing. A press without a release leaves
 * the pointer down between commands, so a script can build a gesture of its own from press,
 * move-to and release.
 */
#include "platform/widgets/on_screen.h"
#include "platform/widgets/widgets.h"
#include "tools/drive/input.h"
#include "tools/drive/script.h"

namespace {

using EventKind = InputEvent::Kind;

constexpr int kDragFrames = 10;
/// A target that never rests, such as a walking figure, is pressed after this many frames.
constexpr int kMostFramesToSettle = 30;

/// Waits, as a player would, until one of the candidates can be pressed and has come to rest.
Vec2 AwaitTarget(Driver& driver, const std::string& what, List<Node*> (*find)(std::string_view)) {
    // Empty until a target is first seen, so the first sighting counts as motion and a press needs
    // at least two looks.
    std::optional<Vec2> centre;
    int framesInMotion = 0;
    driver.WaitUntil([&]() -> std::string {
        const List<Node*> candidates = find(what);
        if (candidates.empty()) return Format("no \"{0}\" is on the screen", what);
        const List<Node*> touchable = candidates.Where([](Node* node) { return WhyUntouchable(*node).empty(); });
        if (touchable.empty()) return WhyUntouchable(*candidates.back());
        // A node with no button among its parents passes as it is; one under a disabled button
        // keeps the wait going until the button is enabled.
        const Node* target = touchable.Find([](Node* node) {
            const Button* button = node->TryGetInParents<Button>();
            return !button || button->IsEnabled();
        });
        if (!target) return touchable.front()->Path() + " is disabled";
        // The centre is replaced at each look, so an unchanged one ends the wait at once. A target
        // that has moved at every look is taken at the 30th, when the count reaches the limit, and
        // is pressed where it was last seen.
        const bool hasMoved = std::exchange(centre, CentreOf(*target)) != CentreOf(*target);
        return hasMoved && ++framesInMotion < kMostFramesToSettle ? target->Path() + " is still moving" : "";
    });
    // The wait is satisfied only after the exchange above has run, so the centre is set here.
    return *centre;
}

Vec2 AwaitTarget(Driver& driver, const std::string& path) { return AwaitTarget(driver, path, &FindOnScreen); }

void DragFrom(Driver& driver, Vec2 start, Vec2 distance) {
    driver.Send({EventKind::PointerDown, start});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Each position is reckoned from the start and not from the one before: a distance of 50
        // gives offsets of 5, 10 and so on up to 50.
        driver.Send({EventKind::PointerMove, start + distance * frame / kDragFrames});
    }
    // Resting before the release leaves no momentum.
    driver.Wait(0.3);
    driver.Send({EventKind::PointerUp, start + distance});
}

const DriveCommand kTap("tap PATH", [](Driver& driver, const DriveArguments& arguments) {
    PressAt(driver, AwaitTarget(driver, arguments[0]));
});

// A node that is absent, covered or disabled is passed over without an error, and one in motion is
// pressed where it is now.
const DriveCommand kTapIf("tap-if PATH", [](Driver& driver, const DriveArguments& arguments) {
    const Node* target = FindOnScreen(arguments[0]).Find([](const Node* node) {
        const Button* button = node->TryGetInParents<Button>();
        return WhyUntouchable(*node).empty() && (!button || button->IsEnabled());
    });
    if (target) PressAt(driver, CentreOf(*target));
});

const DriveCommand kTapText("tap-text TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    PressAt(driver, AwaitTarget(driver, arguments[0], &FindByText));
});

const DriveCommand kTapAt("tap-at X Y", [](Driver& driver, const DriveArguments& arguments) {
    PressAt(driver, {ParseFloat(arguments[0]), ParseFloat(arguments[1])});
});

const DriveCommand kHold("hold PATH [SECONDS]", [](Driver& driver, const DriveArguments& arguments) {
    PressAt(driver, AwaitTarget(driver, arguments[0]), ParseDouble(arguments.Get(1, "1")));
});

const DriveCommand kPress("press PATH", [](Driver& driver, const DriveArguments& arguments) {
    driver.Send({EventKind::PointerDown, AwaitTarget(driver, arguments[0])});
});

const DriveCommand kPressAt("press-at X Y", [](Driver& driver, const DriveArguments& arguments) {
    driver.Send({EventKind::PointerDown, {ParseFloat(arguments[0]), ParseFloat(arguments[1])}});
});

// Lifts the pointer where it last was, so after a press and a move-to the release falls on the
// node moved to.
const DriveCommand kRelease("release", [](Driver& driver, const DriveArguments&) {
    driver.Send({EventKind::PointerUp, InputState::Instance().PointerPosition()});
});

const DriveCommand kDrag("drag PATH DX DY", [](Driver& driver, const DriveArguments& arguments) {
    DragFrom(driver, AwaitTarget(driver, arguments[0]), {ParseFloat(arguments[1]), ParseFloat(arguments[2])});
});

const DriveCommand kDragTo("drag-to PATH TARGET", [](Driver& driver, const DriveArguments& arguments) {
    const Vec2 start = AwaitTarget(driver, arguments[0]);
    // Looked up after the wait for the start, so its place is current. It need only be on the
    // screen; whether it can be pressed is not asked.
    const Node* target = FindOnScreen(arguments[1]).Get(0);
    if (!target) throw Error(Format("no \"{0}\" is on the screen", arguments[1]));
    DragFrom(driver, start, CentreOf(*target) - start);
});

const DriveCommand kMoveTo("move-to TARGET", [](Driver& driver, const DriveArguments& arguments) {
    const Node* target = FindOnScreen(arguments[0]).Get(0);
    if (!target) throw Error(Format("no \"{0}\" is on the screen", arguments[0]));
    driver.Send({EventKind::PointerMove, CentreOf(*target)});
});

const DriveCommand kWheel("wheel PATH NOTCHES", [](Driver& driver, const DriveArguments& arguments) {
    const Vec2 point = AwaitTarget(driver, arguments[0]);
    driver.Send({.kind = EventKind::Wheel, .position = point, .wheel = ParseFloat(arguments[1])});
});

// Two fingers on either side of the node's centre, moved apart by a step in each frame, or together for a negative
// count, and lifted together.
const DriveCommand kPinch("pinch PATH STEPS", [](Driver& driver, const DriveArguments& arguments) {
    constexpr float kStartingGap = 100, kStep = 10;
    const Vec2 centre = AwaitTarget(driver, arguments[0]);
    const int steps = ParseInt(arguments[1]);
    Vec2 half{kStartingGap, 0};
    const auto both = [&](EventKind kind) {
        // The first finger's event is posted and the second's sent, so one Send serves for both.
        InputState::Instance().Post({kind, centre - half, 0});
        driver.Send({kind, centre + half, 1});
    };
    both(EventKind::PointerDown);
    for (int step = 0; step < std::abs(steps); ++step) {
        // This is each finger's distance from the centre, so a step changes the gap by twice as
        // much. Three steps take it from 200 to 260; at minus ten the fingers meet, and beyond
        // that they cross.
        half.x += steps > 0 ? kStep : -kStep;
        both(EventKind::PointerMove);
    }
    both(EventKind::PointerUp);
});

const DriveCommand kType("type PATH TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    PressAt(driver, AwaitTarget(driver, arguments[0]));
    // Without the focus, the keys and the text below would not reach this field.
    if (!Input::Focused()) throw Error(arguments[0] + " did not take the keyboard");
    // Clearing the field first makes the text replace what it held instead of adding to it.
    SendKey(driver, Key::SelectAll);
    SendKey(driver, Key::Backspace);
    driver.Send({.kind = EventKind::Text, .text = arguments[1]});
});

const DriveCommand kEnter("enter", [](Driver& driver, const DriveArguments&) { SendKey(driver, Key::Enter); });
const DriveCommand kBack("back", [](Driver& driver, const DriveArguments&) { SendKey(driver, Key::Back); });
const DriveCommand kConsoleKey("console-key",
                               [](Driver& driver, const DriveArguments&) { SendKey(driver, Key::Console); });

}  // namespace

void PressAt(Driver& driver, Vec2 point, double seconds) {
    driver.Send({InputEvent::Kind::PointerDown, point});
    driver.Wait(seconds);
    driver.Send({InputEvent::Kind::PointerUp, point});
}

void SendKey(Driver& driver, Key key) { driver.Send({.kind = InputEvent::Kind::KeyDown, .key = key}); }
