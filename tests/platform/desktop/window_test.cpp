#include "platform/desktop/window.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>

#include "platform/desktop/system_fonts.h"
#include "platform/engine/engine.h"
#include "platform/widgets/widgets.h"
#include "support/support.h"

namespace {

/// A program that runs until it ends by itself or this object does.
class ChildProgram {
public:
    explicit ChildProgram(std::string_view commandLine) {
        List<std::string> words = Split(commandLine, ' ');
        List<char*> arguments;
        for (std::string& word : words) arguments.Add(word.data());
        arguments.Add(nullptr);
        if (posix_spawnp(&_id, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
            throw Error("Cannot start " + words[0]);
        }
    }
    ~ChildProgram() {
        kill(_id, SIGTERM);
        waitpid(_id, nullptr, 0);
    }

private:
    pid_t _id = 0;
};

/// An X server without a screen, which is this process's display for as long as it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(std::string_view size = "1280x720") {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw Error("Cannot make a pipe");
        _server.emplace(Format("Xvfb -displayfd {0} -screen 0 {1}x24 -noreset", ends[1], size));
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), true);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    ~VirtualDisplay() {
        SDL_Quit();
        unsetenv("DISPLAY");
    }

private:
    std::optional<ChildProgram> _server;
};

TEST(Window, TakesRealClicksAndKeysAndRestsWhenNothingChanges) {
    const VirtualDisplay display;
    Window window("WindowTest");
    ProvideService<FontMetrics, SystemFonts>();
    Node& form = Layout(XmlDocument(R"(<Stack name="Form"><Input name="Name" anchor="topLeft" size="200,60"/>
        <Button name="Ok" text="Ok" anchor="bottomRight" size="200,60"/></Stack>)",
                                    "form"))
                     .Instantiate(&Engine::Instance().SceneRoot());
    Input& name = form.Find<Input>("Name");
    bool isConfirmed = false;
    form.Find<Button>("Ok").onClick.Add(&name, [&](Button&) { isConfirmed = true; });
    const auto perform = [&](const std::string& actions, const std::function<bool()>& hasEffect) {
        const ChildProgram xdotool("xdotool search --sync --name WindowTest " + actions);
        for (int frame = 0; frame < 400 && !hasEffect(); ++frame) window.RunFrame();
        return hasEffect();
    };

    // At half the size, the picture's corners are those of a 640 x 360 window.
    ASSERT_TRUE(perform("windowsize --sync %1 640 360 windowfocus --sync %1 mousemove --window %1 50 15 click 1",
                        [&] { return name.HasFocus(); }));
    EXPECT_TRUE(perform("key --window 0 M i r x BackSpace a", [&] { return name.Text() == "Mira"; })) << name.Text();
    EXPECT_TRUE(perform("mousemove --window %1 590 345 click 1", [&] { return isConfirmed; }));

    for (int frame = 0; frame < 20; ++frame) window.RunFrame();
    const std::int64_t drawn = window.FramesDrawn();
    for (int frame = 0; frame < 10; ++frame) window.RunFrame();
    EXPECT_EQ(window.FramesDrawn(), drawn);
}

// On a display of 4:3, with no window manager. The letterbox's resolution is the display's own, in which the picture
// keeps its shape between two bands; the picture's own resolution is stretched over the display. A request that the
// game repeats, as whenever its settings close, leaves the window that F11 made.
TEST(Window, RepeatedScreenRequestsLeaveF11sWindowAndThePicturesResolutionIsStretched) {
    const VirtualDisplay display("1024x768");
    Window window("WindowTest");
    ASSERT_EQ(window.DisplaySize(), std::pair(1024, 768));
    ProvideService<FontMetrics, SystemFonts>();
    Node& corner = Layout(XmlDocument(R"(<Stack name="Corner">
        <Button name="Ok" text="Ok" anchor="bottomRight" size="100,60"/></Stack>)",
                                      "corner"))
                       .Instantiate(&Engine::Instance().SceneRoot());
    int presses = 0;
    corner.Find<Button>("Ok").onClick.Add(&corner.Find<Button>("Ok"), [&](Button&) { ++presses; });
    // Whether a click at that point of the window reaches the button in the picture's bottom right corner: at the
    // corner of a window of half the picture's size, or where either mode puts it on the display.
    const auto reaches = [&](int x, int y) {
        presses = 0;
        const ChildProgram xdotool(
            Format("xdotool search --sync --name WindowTest mousemove --window %1 {0} {1} click 1", x, y));
        for (int frame = 0; frame < 60 && presses == 0; ++frame) window.RunFrame();
        return presses > 0;
    };
    const auto settle = [&] {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
             std::chrono::steady_clock::now() < end;)
            window.RunFrame();
    };
    const auto inWindow = [&] { return reaches(615, 345); };
    const auto letterboxed = [&] { return reaches(1000, 650) && !reaches(1000, 740); };
    const auto stretched = [&] { return reaches(1000, 740) && !reaches(1000, 650); };

    const ChildProgram halved("xdotool search --sync --name WindowTest windowsize --sync %1 640 360");
    settle();
    ASSERT_TRUE(inWindow());
    window.SetResolution(1024, 768, true);
    settle();
    EXPECT_TRUE(letterboxed());
    const ChildProgram f11("xdotool search --sync --name WindowTest key --window %1 F11");
    settle();
    EXPECT_TRUE(inWindow());
    window.SetResolution(1024, 768, true);
    settle();
    EXPECT_TRUE(inWindow());
    window.SetResolution(1280, 720, true);
    settle();
    EXPECT_TRUE(stretched());
}

/// Something that moves at every frame but that the player need not watch, as a title's fireflies.
class Drift : public Component {
    void OnUpdate() override { GetNode().SetX(std::fmod(GetNode().Position().x + 3, 400)); }
};
REGISTER_COMPONENT(Drift);

/// Runs frames for so many seconds of the real clock, and says how many were drawn.
std::int64_t DrawnOver(Window& window, double seconds) {
    const std::int64_t before = window.FramesDrawn();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) window.RunFrame();
    return window.FramesDrawn() - before;
}

TEST(Window, APointerWanderingOverNothingLeavesAnAmbientSceneSlowAndOneOnAButtonIsSeen) {
    const VirtualDisplay display;
    Window window("WindowTest");
    ProvideService<FontMetrics, SystemFonts>();
    Node& scene = Layout(XmlDocument(R"(<Stack name="Scene"><Label name="Firefly" text="*" size="20,20"/>
        <Button name="Ok" text="Ok" anchor="bottomRight" size="200,60"/></Stack>)",
                                     "scene"))
                      .Instantiate(&Engine::Instance().SceneRoot());
    scene.Find("Firefly").Add<Drift>();
    Time().isAmbient = true;
    // Left alone, the window gives the scene a quarter of its frames.
    DrawnOver(window, 3.5);
    const double kSeconds = 1.5;
    const std::int64_t alone = DrawnOver(window, kSeconds);
    EXPECT_LT(alone, kSeconds * Time().targetFrameRate / 2);

    // A hundred moves a second over the empty top left of the window, far from the button.
    std::string wandering = "windowsize --sync %1 1280 720";
    for (int move = 0; move < 200; ++move) {
        wandering += Format(" mousemove --window %1 {0} {1} sleep 0.01", 100 + move % 50 * 6, 100 + move % 20 * 5);
    }
    {
        const ChildProgram wanderer("xdotool search --sync --name WindowTest " + wandering);
        DrawnOver(window, 0.3);
        const std::int64_t wandered = DrawnOver(window, kSeconds);
        EXPECT_LT(wandered, kSeconds * Time().targetFrameRate / 2) << "left alone: " << alone;
    }

    const ChildProgram pointer("xdotool search --sync --name WindowTest mousemove --window %1 1180 690");
    const Node& ok = scene.Find("Ok");
    for (int frame = 0; frame < 100 && Pointer::Instance().Hovered() != &ok; ++frame) window.RunFrame();
    EXPECT_EQ(Pointer::Instance().Hovered(), &ok);
}

}  // namespace
