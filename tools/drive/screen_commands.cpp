/*
 * Registers the scenario commands that look at the screen. Most of them poll through
 * `driver.WaitUntil` with a lambda that gives no text once its condition holds, and otherwise says
 * what it found instead. Commands about nodes at a path share the `ExpectReading` functions, which
 * turn each node into a text and test that. The rest start the client themselves and then print,
 * render or judge the state directly. Each command is a constant whose constructor enters it in
 * the command table, so nothing here is called by name.
 */
#include <cstdio>

#include "platform/animation/rig.h"
#include "platform/animation/skeleton.h"
#include "platform/desktop/rasteriser.h"
#include "platform/engine/engine.h"
#include "platform/widgets/draw_order.h"
#include "platform/widgets/on_screen.h"
#include "platform/widgets/widgets.h"
#include "tools/drive/script.h"

namespace {

/// Waits until `read` gives a text that `passes` for some node at the path.
void ExpectReading(Driver& driver, const std::string& path, const std::function<std::string(const Node&)>& read,
                   const std::function<bool(const std::string&)>& passes) {
    driver.WaitUntil([&]() -> std::string {
        // The path is looked up anew at each try, so nodes that appear or are replaced during the
        // wait are taken into account.
        const List<std::string> readings = FindOnScreen(path).Map([&](const Node* node) { return read(*node); });
        // A missing node gets its own message, so that a wrong path can be told from a wrong
        // reading.
        if (readings.empty()) return Format("no \"{0}\" is on the screen", path);
        // One passing node is enough. If two nodes read 3 and 5, expecting 5 passes, while
        // expecting 7 reports: found "3", "5".
        return readings.Any(passes) ? "" : Format("found \"{0}\"", Join(readings, "\", \""));
    });
}

// The common case of an exact match, with the path as the first argument and the expected text as
// the second. `read` is a plain function pointer, so lambdas passed here must not capture
// anything.
void ExpectReading(Driver& driver, const DriveArguments& pathAndText, std::string (*read)(const Node&)) {
    ExpectReading(driver, pathAndText[0], read, [&](const std::string& reading) { return reading == pathAndText[1]; });
}

const DriveCommand kWaitFor("wait-for PATH", [](Driver& driver, const DriveArguments& arguments) {
    // Every reading passes, so only the presence of a node counts.
    ExpectReading(driver, arguments[0], &TextOf, [](const std::string&) { return true; });
});

const DriveCommand kWaitScene("wait-scene NAME", [](Driver& driver, const DriveArguments& arguments) {
    driver.WaitUntil([&] {
        const std::string& scene = Engine::Instance().SceneName();
        return scene == arguments[0] ? "" : Format("the scene is \"{0}\"", scene);
    });
});

const DriveCommand kExpectText("expect-text PATH TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    ExpectReading(driver, arguments, &TextOf);
});

const DriveCommand kExpectContains("expect-contains PATH TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    ExpectReading(driver, arguments[0], &TextOf, [&](const std::string& text) { return Contains(text, arguments[1]); });
});

const DriveCommand kExpectSprite("expect-sprite PATH NAME", [](Driver& driver, const DriveArguments& arguments) {
    ExpectReading(driver, arguments, [](const Node& node) { return node.Get<Sprite>().SpriteName(); });
});

// The figure that a node or the first skeleton below it shows, by the rig's name, and whether the skeleton mirrors it.
const DriveCommand kExpectFigure("expect-figure PATH NAME [mirrored]", [](Driver& driver,
                                                                          const DriveArguments& arguments) {
    // The optional word becomes part of the expected text: `Hero mirrored` matches only a mirrored
    // figure, and `Hero` alone only one that is not.
    const std::string expected = arguments.Count() > 2 ? arguments[1] + " " + arguments[2] : arguments[1];
    const auto read = [](const Node& node) -> std::string {
        const Skeleton* skeleton = node.TryGet<Skeleton>();
        if (!skeleton) skeleton = node.TryGetInChildren<Skeleton>(Inactive::Skip);
        // A missing skeleton or rig is a reading like others, so the wait goes on and the message
        // can show it.
        if (!skeleton || !skeleton->GetRig()) return "no figure";
        return skeleton->GetRig()->Name() + (skeleton->_flipX ? " mirrored" : "");
    };
    ExpectReading(driver, arguments[0], read, [&](const std::string& reading) { return reading == expected; });
});

const DriveCommand kExpectButton("expect-button PATH enabled|disabled",
                                 [](Driver& driver, const DriveArguments& arguments) {
                                     ExpectReading(driver, arguments, [](const Node& node) -> std::string {
                                         return node.Get<Button>().IsEnabled() ? "enabled" : "disabled";
                                     });
                                 });

const DriveCommand kExpectToggle("expect-toggle PATH on|off", [](Driver& driver, const DriveArguments& arguments) {
    ExpectReading(driver, arguments,
                  [](const Node& node) -> std::string { return node.Get<Toggle>().IsOn() ? "on" : "off"; });
});

const DriveCommand kExpectCount("expect-count PATH NUMBER", [](Driver& driver, const DriveArguments& arguments) {
    driver.WaitUntil([&] {
        // Finding nothing is no failure here, so a count of 0 can be expected too.
        const int count = FindOnScreen(arguments[0]).Count();
        return count == ParseInt(arguments[1]) ? "" : Format("there are {0}", count);
    });
});

const DriveCommand kExpectGone("expect-gone PATH", [](Driver& driver, const DriveArguments& arguments) {
    driver.WaitUntil([&] {
        // `Get(0)` gives null when nothing matches, which is the passing case. A path that never
        // was on the screen therefore passes as well. Of several matches, the message names the
        // first.
        const Node* node = FindOnScreen(arguments[0]).Get(0);
        return node ? node->Path() + " is still there" : "";
    });
});

const DriveCommand kExpectGoneText("expect-gone-text TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    driver.WaitUntil([&] {
        const Node* node = FindByText(arguments[0]).Get(0);
        return node ? node->Path() + " still reads so" : "";
    });
});

// A map that is moved without being held inside its panel must still fill the window: beyond its picture lies black.
const DriveCommand kExpectCovers("expect-covers PATH", [](Driver& driver, const DriveArguments& arguments) {
    driver.WaitUntil([&]() -> std::string {
        const Node* node = FindOnScreen(arguments[0]).Get(0);
        if (!node) return Format("no \"{0}\" is on the screen", arguments[0]);
        const Rect bounds = node->Get<Widget>().WorldBounds();
        // The overlap equals the screen only if the widget reaches all four edges. On a screen
        // from 0,0 to 100,100, bounds from -10,0 to 90,100 overlap it only up to x = 90 and fail.
        if (bounds.Intersection(Rect::Screen()) == Rect::Screen()) return "";
        return Format("{0} spans {1},{2} to {3},{4}", node->Path(), bounds.min.x, bounds.min.y, bounds.max.x,
                      bounds.max.y);
    });
});

const DriveCommand kTree("tree [PATH]", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    // Without a path the whole scene is printed from the engine's roots; with one, each matching
    // node is printed as a tree of its own.
    for (const Node* root : arguments.empty() ? Engine::Instance().Roots() : FindOnScreen(arguments[0])) {
        std::fputs(DescribeTree(*root).c_str(), stdout);
    }
    // Piped output is buffered, so without this the tree could appear long after the step that
    // asked for it.
    std::fflush(stdout);
});

const DriveCommand kShot("shot FILE [SCALE]", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    // The scale is held between 0.1 and 4, so 0 becomes 0.1 and 9 becomes 4. It applies to both
    // sides: 2 gives four times the pixels.
    const float scale = std::clamp(ParseFloat(arguments.Get(1, "1")), 0.1f, 4.0f);
    DrawList list;
    DrawScene(list);
    WriteFile(arguments[0], RenderToImage(list, Rect::Screen().Size() * scale)->ToPng());
});

// The window draws anew only where the picture changed: a marker that moves over a still screen must not cost a
// whole picture. Frames run until something moves, for up to a few seconds.
const DriveCommand kExpectRedrawBelow("expect-redraw-below PERCENT", [](Driver& driver,
                                                                        const DriveArguments& arguments) {
    driver.Start();
    const float most = ParseFloat(arguments[0]);
    DrawList before;
    DrawScene(before);
    constexpr int kFramesToWait = 300;
    for (int frame = 0; frame < kFramesToWait; ++frame) {
        driver.Step();
        DrawList after;
        DrawScene(after);
        // Each frame skipped here equalled `before`, so `before` still stands for the frame just
        // preceding, and the damage measured below is that of a single step.
        if (after == before) continue;
        float share = 0;
        // Adds up the areas as percentages of the screen: one that is half as wide and half as
        // high adds 0.5 * 0.5 * 100 = 25.
        for (const Rect& area : DamageBetween(before, after))
            share += area.Width() * area.Height() / (kScreenWidth * kScreenHeight) * 100;
        if (share > most)
            throw Error(Format("{0} % of the screen is drawn anew for one frame, above {1} %", share, most));
        // The first frame that differs decides, and later ones are not looked at. A share equal to
        // the limit passes.
        return;
    }
    // A still screen fails, since it would otherwise pass without having measured anything.
    throw Error("Nothing moved on the screen");
});

// A window gives a scene whose animation is only ambient fewer frames once the player has left it alone, which would
// slow down any work that it does a frame at a time.
const DriveCommand kExpectAmbient("expect-ambient yes|no", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    // Any word other than `yes` counts as `no`.
    const bool expected = arguments[0] == "yes";
    // This is judged at once, without waiting for the state to change.
    if (Time().isAmbient != expected)
        throw Error(Format("The scene {0} is {1}ambient", Engine::Instance().SceneName(), expected ? "not " : ""));
});

const DriveCommand kShow("show LAYOUT", [](Driver& driver, const DriveArguments& arguments) {
    driver.StartEmpty();
    Node& root = Engine::Instance().SceneRoot();
    Layout(XmlDocument("<Sprite name='Backdrop' style='backdrop'/>", "backdrop")).Instantiate(&root);
    const std::string& name = arguments[0];
    // A name such as `panel.xml` is parsed straight from that file; any other is instantiated by
    // its name.
    if (name.ends_with(".xml")) {
        Layout(XmlDocument(ReadFile(name), name)).Instantiate(&root);
    } else {
        Instantiate(name, &root);
    }
    driver.Wait(1);
});

}  // namespace
