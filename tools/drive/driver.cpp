/*
 * Runs the client frame by frame without a window. A command asks for frames through Step, Wait,
 * WaitUntil or Send, and each of these starts the client if it is stopped. A step moves the
 * virtual clock, lets the extensions act, waits for the network and then runs the engine's frame.
 * Faults heard on the way are gathered and thrown at the end of the step. The clock's time, the
 * extensions and the data folder outlast a stop, while the services are provided anew at each
 * start.
 */
#include "tools/drive/driver.h"

#include <time.h>

#include <chrono>
#include <thread>

#include "net/content/res_manager.h"
#include "platform/engine/engine.h"
#include "platform/network/http.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "platform/services/ending.h"
#include "platform/widgets/draw_order.h"

namespace {

constexpr double kDefaultPatienceSeconds = 30;
/// As the window: after a stall the game goes on from where it was, and does not leap.
constexpr double kLongestFrame = 0.25;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// What this thread has run, which on a busy machine says more of a frame's work than the time that passed.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Types register themselves while globals are being built, in no fixed order across files; a
// static inside a function is there for whichever comes first.
std::vector<std::unique_ptr<DriveExtension> (*)()>& ExtensionMakers() {
    static std::vector<std::unique_ptr<DriveExtension> (*)()> makers;
    return makers;
}

// Holds between Boot and Stop; with another kind of clock in place the cast throws.
ManualClock& VirtualClock() { return dynamic_cast<ManualClock&>(Clock::Instance()); }

}  // namespace

void DriveExtensionType::Register(std::unique_ptr<DriveExtension> (*make)()) { ExtensionMakers().push_back(make); }

Driver::Driver(ClientOptions options)
    : _options(std::move(options)), _now(2026, 6, 10, 12), _patience(kDefaultPatienceSeconds) {
    if (_options.dataFolder.empty()) _options.dataFolder = _scratch.Path();
    for (const auto make : ExtensionMakers()) _extensions.push_back(make());
}

Driver::~Driver() { Stop(); }

void Driver::Start() {
    if (_isRunning) return;
    // Boot marks the client as running, so the Start inside Step below returns at once and does
    // not come round again.
    Boot(true);
    LoadFirstScene();
    Step();
}

void Driver::StartEmpty() {
    Stop();
    Boot(false);
    ResManager::UsePackedContent();
}

void Driver::Boot(bool playsGame) {
    _playsGame = playsGame;
    // Extensions go first because they may still change the options, which the client's services
    // are made from.
    for (const auto& extension : _extensions) extension->OnClientStarting(*this);
    _isRunning = true;
    ProvideService<Clock, ManualClock>(_now);
    // Another number for each start, yet the same ones whenever a scenario is repeated: 1, then 2
    // after a restart.
    ProvideService<Random>(++_starts);
    ProvideClientServices(_options);
}

void Driver::Stop() {
    ShutDownClient();
    _isRunning = false;
}

void Driver::Close() {
    const Ending* ending = FindService<Ending>();
    for (double waited = 0; _isRunning && ending && ending->IsUnfinished() && waited < Ending::kMostSeconds;
         waited += _frameSeconds) {
        Step();
    }
    Stop();
}

void Driver::SetNow(DateTime utcNow) {
    // Time that goes forward is advanced through, and a step back is simply set.
    if (_isRunning && utcNow > _now) VirtualClock().Advance(utcNow - _now);
    if (_isRunning) VirtualClock().Set(utcNow);
    _now = utcNow;
}

void Driver::Step() {
    Start();
    const double seconds = NextFrameSeconds();
    SetNow(_now + TimeSpan::FromTicks(ToInt64(seconds * TimeSpan::kTicksPerSecond)));
    for (const auto& extension : _extensions) extension->OnFrame(*this);
    // Answers come in real time while the clock is virtual; waiting here keeps a frame's outcome
    // from depending on the machine's speed.
    HttpClient::WaitUntilIdle();
    RunFrame(seconds);
    ThrowOnFault();
}

void Driver::FollowRealTime(bool follows) {
    _followsRealTime = follows;
    _lastFrameStart = SteadySeconds();
}

double Driver::NextFrameSeconds() {
    if (!_followsRealTime) return _frameSeconds;
    const double frameRate = std::max(1, Time().targetFrameRate);
    // When the frame is late already the time is negative, and the sleep returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(_lastFrameStart + 1 / frameRate - SteadySeconds()));
    const double now = SteadySeconds();
    // The exchange yields the start before and stores this one. A frame begun 0.02 s after the
    // last counts 0.02; after a stall of 2 s it counts 0.25.
    return std::min(now - std::exchange(_lastFrameStart, now), kLongestFrame);
}

void Driver::RunFrame(double seconds) {
    if (!_frameProbe) return Engine::Instance().RunFrame(static_cast<float>(seconds));
    const double start = ThreadSeconds();
    Engine::Instance().RunFrame(static_cast<float>(seconds));
    _drawn.Clear();
    DrawScene(_drawn);
    _isPictureUnchanged = _drawn == _drawnBefore;
    std::swap(_drawn, _drawnBefore);
    _frameProbe(ThreadSeconds() - start);
}

void Driver::Wait(double seconds) {
    if (_followsRealTime) {
        const DateTime until = _now + TimeSpan::FromTicks(ToInt64(seconds * TimeSpan::kTicksPerSecond));
        while (_now < until) Step();
        return;
    }
    // Rounded up, so that at least the time asked for passes: 0.05 s at 30 frames a second is 1.5,
    // which makes 2 frames.
    for (int frames = CeilToInt(seconds / _frameSeconds); frames > 0; --frames) Step();
}

void Driver::WaitUntil(const std::function<std::string()>& obstacle) {
    Start();
    for (const DateTime start = _now;;) {
        const std::string reason = obstacle();
        if (reason.empty()) return;
        // Patience is counted on the driver's clock: 30 s are about 900 frames of the default
        // length, however soon they are run.
        if ((_now - start).TotalSeconds() >= _patience) throw Error(reason);
        Step();
    }
}

void Driver::Send(InputEvent event) {
    Start();
    InputState::Instance().Post(std::move(event));
    while (InputState::Instance().HasQueuedEvents()) Step();
}

void Driver::OnFault(std::string_view fault) {
    if (_now < _forgivenUntil) {
        std::printf("forgiven: %.*s\n", static_cast<int>(fault.size()), fault.data());
        return;
    }
    if (!_allowedFaults.Any([&](const std::string& part) { return Contains(fault, part); }))
        _faults.emplace_back(fault);
}

void Driver::ThrowOnFault() {
    // The list is emptied as it is thrown, so that a fault is reported once.
    if (!_faults.empty()) throw Error(Join(std::exchange(_faults, {}), "\n"));
}
