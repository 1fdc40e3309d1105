#include "tools/drive/driver.h"

#include "net/content/res_manager.h"
#include "platform/engine/engine.h"
#include "platform/network/http.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace {

constexpr double kDefaultPatienceSeconds = 30;

std::vector<std::unique_ptr<DriveExtension> (*)()>& ExtensionMakers() {
    static std::vector<std::unique_ptr<DriveExtension> (*)()> makers;
    return makers;
}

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
    for (const auto& extension : _extensions) extension->OnClientStarting(*this);
    _isRunning = true;
    ProvideService<Clock, ManualClock>(_now);
    ProvideService<Random>(++_starts);
    ProvideClientServices(_options);
}

void Driver::Stop() {
    ShutDownClient();
    _isRunning = false;
}

void Driver::SetNow(DateTime utcNow) {
    if (_isRunning && utcNow > _now) VirtualClock().Advance(utcNow - _now);
    if (_isRunning) VirtualClock().Set(utcNow);
    _now = utcNow;
}

void Driver::Step() {
    Start();
    SetNow(_now + TimeSpan::FromTicks(ToInt64(kFrameSeconds * TimeSpan::kTicksPerSecond)));
    for (const auto& extension : _extensions) extension->OnFrame(*this);
    HttpClient::WaitUntilIdle();
    Engine::Instance().RunFrame(kFrameSeconds);
    ThrowOnFault();
}

void Driver::Wait(double seconds) {
    for (int frames = CeilToInt(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void Driver::WaitUntil(const std::function<std::string()>& obstacle) {
    Start();
    for (double waited = 0;; waited += kFrameSeconds) {
        const std::string reason = obstacle();
        if (reason.empty()) return;
        if (waited >= _patience) throw Error(reason);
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
    if (!_faults.empty()) throw Error(Join(std::exchange(_faults, {}), "\n"));
}
