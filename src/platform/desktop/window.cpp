#include "platform/desktop/window.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/desktop/sdl_images.h"
#include "platform/desktop/x11/window_size.h"
#include "platform/engine/engine.h"
#include "platform/network/http.h"
#include "platform/services/host.h"
#include "platform/widgets/draw_order.h"
#include "platform/widgets/touch.h"

namespace {

/// After a stall the game goes on from where it was, and does not leap.
constexpr double kLongestFrame = 0.25;
/// A picture that has stood still for so long gets fewer frames, until it changes or input arrives.
constexpr double kSecondsUntilIdle = 1;
constexpr int kIdleFrameRate = 20;
/// On a scene whose animation is only ambient, a player who has left the window alone for so long gets a quarter of
/// the frames, unless an exchange with the server is under way.
constexpr double kSecondsUntilAmbient = 3;
constexpr int kAmbientShare = 4;
constexpr int kWindowIconSide = 128;
/// How long a window manager has to carry out a request to fill the display, or to leave it, before the window is
/// sized by hand.
constexpr double kSecondsForWindowManager = 0.5;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    static const OrderedMap<SDL_Keycode, Key> kPlain{{SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},
                                                     {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
                                                     {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
                                                     {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
                                                     {SDLK_RIGHT, Key::Right},   {SDLK_HOME, Key::Home},
                                                     {SDLK_END, Key::End},       {SDLK_BACKQUOTE, Key::Console},
                                                     {SDLK_w, Key::W},           {SDLK_e, Key::E}};
    static const OrderedMap<SDL_Keycode, Key> kWithControl{
        {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_v, Key::Paste}};
    const Key* found = (key.mod & KMOD_CTRL ? kWithControl : kPlain).Find(key.sym);
    return found ? std::optional(*found) : std::nullopt;
}

void PostInput(InputEvent event) { InputState::Instance().Post(std::move(event)); }

/// The pointer moving with no button held: it changes the picture only where it comes onto another button.
bool IsHover(const SDL_Event& event) { return event.type == SDL_MOUSEMOTION && event.motion.state == 0; }

/// What the GL that SDL would draw with calls itself, or nothing when there is none. It is asked in a child process,
/// for once loaded a GL's code stays mapped: a software one keeps some 60 MB of it resident for nothing.
std::string NameOfGl() {
    constexpr int kPatienceMs = 5000;
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return "";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string name;
        SDL_Window* window = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
                                 ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)
                                 : nullptr;
        if (window && SDL_GL_CreateContext(window)) {
            constexpr unsigned kRendererName = 0x1F01;
            using GetString = const unsigned char* (*)(unsigned);
            const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            const unsigned char* text = getString ? getString(kRendererName) : nullptr;
            if (text) name = reinterpret_cast<const char*>(text);
        }
        [[maybe_unused]] const ssize_t written = write(ends[1], name.data(), name.size());
        _exit(0);
    }
    close(ends[1]);
    std::string name;
    if (child > 0) {
        pollfd answer{ends[0], POLLIN, 0};
        std::array<char, 256> chunk{};
        for (ssize_t count = 0;
             poll(&answer, 1, kPatienceMs) == 1 && (count = read(ends[0], chunk.data(), chunk.size())) > 0;) {
            name.append(chunk.data(), count);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(ends[0]);
    return name;
}

/// Mesa's rasterisers in software, which draw no faster than SDL's own and cost far more memory.
bool IsGlInSoftware(std::string_view name) {
    const auto says = [name](std::string_view word) { return name.find(word) != std::string_view::npos; };
    return name.empty() || says("llvmpipe") || says("softpipe") || says("Software Rasterizer");
}

void ShowProblemBox(const std::string& title, const std::string& text) {
    // SDL would turn a request to stop into an event that its box never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a video driver of its own, SDL would look for a box among helper programs, which a desktop may lack.
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
        WriteLog(LogLevel::Warning, Format("Cannot show the problem in a window: {0}", SDL_GetError()));
    }
    if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// The process group that shows the problem box, which a request to stop this process ends too.
volatile pid_t problemBoxGroup = 0;
constexpr std::array kStopSignals{SIGTERM, SIGINT, SIGHUP};

void EndProblemBoxAndStop(int signal) {
    kill(-problemBoxGroup, SIGTERM);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

}  // namespace

void ShowProblemWindow(const std::string& title, const std::string& text) {
    // SDL shows its box from a process of its own, which would outlive this one. Shown from a process group of its
    // own, the box goes with this process when it is asked to stop, as by the end of a session or `timeout`.
    std::fflush(nullptr);
    const pid_t shower = fork();
    if (shower < 0) return ShowProblemBox(title, text);
    if (shower == 0) {
        setpgid(0, 0);
        ShowProblemBox(title, text);
        _exit(0);
    }
    // Whichever of the two comes first.
    setpgid(shower, shower);
    problemBoxGroup = shower;
    std::array<struct sigaction, kStopSignals.size()> before{};
    for (std::size_t index = 0; index < kStopSignals.size(); ++index) {
        sigaction(kStopSignals[index], nullptr, &before[index]);
        // One ignored at launch, as a shell ignores an interrupt for a program in the background, stays so.
        if (before[index].sa_handler == SIG_IGN) continue;
        struct sigaction stop{};
        stop.sa_handler = EndProblemBoxAndStop;
        sigaction(kStopSignals[index], &stop, nullptr);
    }
    while (waitpid(shower, nullptr, 0) < 0 && errno == EINTR) {
    }
    for (std::size_t index = 0; index < kStopSignals.size(); ++index)
        sigaction(kStopSignals[index], &before[index], nullptr);
}

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Where the GL draws in software, SDL's own software renderer draws as fast for far less memory.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!driver && IsGlInSoftware(NameOfGl())) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver = "software");
    // SDL's software renderer draws into the window's own surface; left to itself, SDL would back that surface with
    // a texture of a GL, which on a machine without a graphics device is a software one of some 90 MB.
    if (driver && std::string_view(driver) == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(Format("Cannot open a window: {0}", SDL_GetError()));
}

Window::Window(const std::string& title)
    : _window(Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                   kScreenHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  "open a window")),
      _renderer(Own(SDL_CreateRenderer(_window.get(), -1, 0), "draw in the window")),
      _rasteriser(std::in_place, *_renderer),
      _lastFrameTime(SteadySeconds()) {
    SDL_SetWindowMinimumSize(_window.get(), ToInt32(kSmallestWindow.x), ToInt32(kSmallestWindow.y));
    SDL_StopTextInput();
    if (const Shared<SpriteArt> emblem = FindSprite(kThemeAtlas, "emblem")) {
        SDL_SetWindowIcon(_window.get(), SurfaceOf(*emblem, kWindowIconSide, kWindowIconSide).get());
    }
}

void Window::RunFrame() {
    WaitForFrame();
    const double now = SteadySeconds();
    const double elapsed = now - std::exchange(_lastFrameTime, now);
    if (const std::optional<SDL_Event> motion = std::exchange(_heldMotion, std::nullopt)) Receive(*motion);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Receive(event);
        if (!IsHover(event)) _lastActivityTime = _lastEventTime = now;
    }
    // A size found wrong is followed until it is right, however late the frames that would see it come.
    if (now < _followSizeUntil || _sizeWrongSince) FollowMeasuredSize(now);
    if (_isMinimised) return;

    Engine::Instance().RunFrame(static_cast<float>(std::min(elapsed, kLongestFrame)));
    FollowTextInput();
    Contain("drawing", [this] { Present(); });
}

void Window::WaitForFrame() {
    const auto secondsUntil = [this](int frameRate) { return _lastFrameTime + 1.0 / frameRate - SteadySeconds(); };
    const int frameRate = std::max(1, Time().targetFrameRate);
    std::this_thread::sleep_for(std::chrono::duration<double>(secondsUntil(frameRate)));
    // Input ends either wait at once.
    const bool isStill = _lastFrameTime - _lastActivityTime > kSecondsUntilIdle;
    const bool isAmbient =
        Time().isAmbient && _lastFrameTime - _lastEventTime > kSecondsUntilAmbient && !HttpClient::IsBusy();
    if (isStill || isAmbient) {
        int rate = isStill ? kIdleFrameRate : frameRate;
        if (isAmbient) rate = std::min(rate, std::max(1, frameRate / kAmbientShare));
        while (SDL_WaitEventTimeout(nullptr, std::max(0, ToInt32(secondsUntil(rate) * 1000))) && HoldIdleHover()) {
        }
    }
}

bool Window::HoldIdleHover() {
    SDL_Event event;
    const auto peek = [&] { return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1; };
    while (peek() && IsHover(event)) {
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        _heldMotion = event;
    }
    if (peek() || !_heldMotion) return false;
    const Vec2 point = ToPicture(Vec2(_heldMotion->motion.x, _heldMotion->motion.y));
    return Pointer::HitTest(point) == Pointer::Instance().Hovered();
}

void Window::Present() {
    if (const std::optional<Vec2> resolution = Resolution(); resolution != _rasteriser->Resolution()) {
        _rasteriser->SetResolution(resolution);
        _needsRedraw = true;
    }
    _next.Clear();
    DrawScene(_next);
    if (Engine::Instance().TakeUnloadRequest()) {
        _rasteriser->Textures().DropUnused();
        _needsRedraw = true;
    }
    if (!_needsRedraw && _next == _shown) return;
    const std::optional<List<Rect>> damage = _needsRedraw ? std::nullopt : std::optional(DamageBetween(_shown, _next));
    std::swap(_shown, _next);
    _needsRedraw = false;
    _lastActivityTime = _lastFrameTime;
    if (damage && damage->empty()) return;
    _rasteriser->Redraw(_shown, damage);
    // Drawn straight into the window's surface, only what was drawn anew goes to the screen.
    if (_rasteriser->DrawsInPlace()) {
        const List<SDL_Rect>& areas = _rasteriser->RedrawnAreas();
        SDL_UpdateWindowSurfaceRects(_window.get(), areas.data(), areas.Count());
    } else {
        SDL_RenderPresent(_renderer.get());
    }
    ++_framesDrawn;
}

void Window::Receive(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
    case SDL_QUIT: return Host::Instance().Quit();
    case SDL_WINDOWEVENT: return ReceiveWindowEvent(event.window);
    case SDL_RENDER_TARGETS_RESET: _needsRedraw = true; return;
    case SDL_RENDER_DEVICE_RESET:
        _rasteriser.emplace(*_renderer);
        _needsRedraw = true;
        return;
    case SDL_MOUSEMOTION: return PostInput({Kind::PointerMove, ToPicture(Vec2(event.motion.x, event.motion.y))});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return PostInput({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                          ToPicture(Vec2(event.button.x, event.button.y))});
    case SDL_MOUSEWHEEL:
        return PostInput({.kind = Kind::Wheel,
                          .position = ToPicture(Vec2(event.wheel.mouseX, event.wheel.mouseY)),
                          .wheel = event.wheel.preciseY});
    case SDL_FINGERDOWN: return ReceiveFinger(Kind::PointerDown, event.tfinger);
    case SDL_FINGERMOTION: return ReceiveFinger(Kind::PointerMove, event.tfinger);
    case SDL_FINGERUP: return ReceiveFinger(Kind::PointerUp, event.tfinger);
    case SDL_KEYDOWN: return ReceiveKey(event.key);
    case SDL_TEXTINPUT: return PostInput({.kind = Kind::Text, .text = event.text.text});
    case SDL_TEXTEDITING: return PostInput({.kind = Kind::Composition, .text = event.edit.text});
    }
}

void Window::ReceiveWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) _needsRedraw = true;
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) _followSizeUntil = SteadySeconds() + kSecondsForWindowManager;
    const bool isMinimised = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
    if (std::exchange(_isMinimised, isMinimised) != isMinimised) Engine::Instance().SetPaused(isMinimised);
}

void Window::ReceiveKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_F11 && !event.repeat) ToggleFullScreen();
    const std::optional<Key> key = KeyOf(event.keysym);
    // A held Escape must not close one popup after another.
    const bool isUnwantedRepeat = event.repeat && (key == Key::Back || key == Key::Enter);
    if (key && !isUnwantedRepeat) PostInput({.kind = InputEvent::Kind::KeyDown, .key = *key});
}

void Window::Hide() { SDL_HideWindow(_window.get()); }

std::pair<int, int> Window::DisplaySize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(_window.get())), &mode) != 0 || mode.w <= 0 ||
        mode.h <= 0) {
        return {ToInt32(kScreenWidth), ToInt32(kScreenHeight)};
    }
    return {mode.w, mode.h};
}

void Window::SetResolution(int width, int height, bool isFullScreen) {
    const ScreenRequest request{width, height, isFullScreen};
    if (std::exchange(_asked, request) == request) return;
    _needsRedraw = true;
    if (IsFull() != isFullScreen) ToggleFullScreen();
}

bool Window::IsFull() const { return _isFilledByHand || (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN); }

std::optional<Vec2> Window::Resolution() const {
    if (!_asked || !_asked->isFullScreen || !IsFull()) return {};
    return Vec2(_asked->width, _asked->height);
}

void Window::ToggleFullScreen() {
    SDL_Window* window = _window.get();
    if (std::exchange(_isFilledByHand, false)) {
        SDL_SetWindowSize(window, _placeBeforeFilling.w, _placeBeforeFilling.h);
        SDL_SetWindowPosition(window, _placeBeforeFilling.x, _placeBeforeFilling.y);
    } else if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        SDL_SetWindowFullscreen(window, 0);
    } else {
        _placeBeforeFilling = Place();
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    _sizeWrongSince.reset();
    _followSizeUntil = SteadySeconds() + 2 * kSecondsForWindowManager;
}

SDL_Rect Window::Place() const {
    SDL_Rect place{};
    SDL_GetWindowPosition(_window.get(), &place.x, &place.y);
    const Vec2 size = MeasuredWindowSize(*_window).value_or(Size());
    place.w = ToInt32(size.x);
    place.h = ToInt32(size.y);
    return place;
}

void Window::FollowMeasuredSize(double now) {
    const std::optional<Vec2> measured = MeasuredWindowSize(*_window);
    if (!measured || *measured == Size()) return _sizeWrongSince.reset();
    if (!_sizeWrongSince) _sizeWrongSince = now;
    if (now - *_sizeWrongSince < kSecondsForWindowManager) return;
    _sizeWrongSince.reset();
    SDL_Window* window = _window.get();
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        // No window manager made the window fill the display: it is moved and sized to do so by hand, and F11 puts
        // it back where it was.
        SDL_SetWindowFullscreen(window, 0);
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) == 0) {
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
            _isFilledByHand = true;
            _followSizeUntil = now + 2 * kSecondsForWindowManager;
            _needsRedraw = true;
            return;
        }
    }
    // Outside full screen SDL takes a size at once: the window's own, so that the picture fills it.
    SDL_SetWindowSize(window, ToInt32(measured->x), ToInt32(measured->y));
    _needsRedraw = true;
}

void Window::ReceiveFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (kind == InputEvent::Kind::PointerDown) {
        int unused = 0;
        while (_fingers.Values().Contains(unused)) ++unused;
        _fingers.Set(event.fingerId, unused);
    }
    const int* pointer = _fingers.Find(event.fingerId);
    if (!pointer) return;
    PostInput({kind, ToPicture({event.x * Size().x, event.y * Size().y}), *pointer});
    if (kind == InputEvent::Kind::PointerUp) _fingers.Remove(event.fingerId);
}

void Window::FollowTextInput() {
    const std::optional<Rect> area = InputState::Instance().textInputArea;
    const std::optional<Rect> before = std::exchange(_textInputArea, area);
    if (area == before) return;
    if (!area) return SDL_StopTextInput();
    const Rect inWindow = FitPicture(Size(), Resolution()).Bounds(*area);
    const SDL_Rect place{ToInt32(inWindow.min.x), ToInt32(inWindow.min.y), ToInt32(inWindow.Width()),
                         ToInt32(inWindow.Height())};
    SDL_SetTextInputRect(&place);
    if (!before) SDL_StartTextInput();
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return Vec2(width, height);
}
