#pragma once

#include "platform/desktop/client.h"
#include "platform/engine/input.h"
#include "platform/graphics/draw_list.h"
#include "platform/runtime/files.h"

class Driver;

/// Something that accompanies a whole scenario and outlives the client's restarts, such as a stand-in server.
class DriveExtension {
public:
    virtual ~DriveExtension() = default;
    /// Before each start of the client, while `Driver::Options()` can still be changed.
    virtual void OnClientStarting(Driver&) {}
    /// Before each frame, when the clock has moved. It may block for what takes real time.
    virtual void OnFrame(Driver&) {}
};

/// Declared at namespace scope: `const DriveExtensionType kStandIn{std::type_identity<StandInRunner>()};`.
struct DriveExtensionType {
    template <class T>
    explicit DriveExtensionType(std::type_identity<T>) {
        Register([]() -> std::unique_ptr<DriveExtension> { return std::make_unique<T>(); });
    }

private:
    static void Register(std::unique_ptr<DriveExtension> (*make)());
};

/// The client without a window, on a virtual clock. It starts with the first frame that is asked of it, so the
/// commands before that can prepare its world.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;

    explicit Driver(ClientOptions options);
    ~Driver();

    ClientOptions& Options() { return _options; }
    template <class T>
    T& Extension() const {
        for (const auto& extension : _extensions) {
            if (T* found = dynamic_cast<T*>(extension.get())) return *found;
        }
        throw Error("The driver has no " + TypeName(typeid(T)));
    }

    /// Does nothing when the client runs.
    void Start();
    /// Starts afresh with no scene, and with every packed asset in reach.
    void StartEmpty();
    /// The data folder stays.
    void Stop();
    /// Stops the client as the close of its window does, once what the game still has to send has gone out.
    void Close();
    bool IsRunning() const { return _isRunning; }
    /// Whether the client runs the game, and not a layout that is being shown.
    bool PlaysGame() const { return _playsGame; }

    DateTime Now() const { return _now; }
    /// Moves the clock without running a frame.
    void SetNow(DateTime utcNow);

    /// Runs one frame, and throws on a fault.
    void Step();
    void Wait(double seconds);
    /// Runs frames until `obstacle` returns "". When patience runs out, it throws with what it returned last.
    void WaitUntil(const std::function<std::string()>& obstacle);
    void SetPatience(double seconds) { _patience = seconds; }
    /// Posts the event and runs the frames that deliver it.
    void Send(InputEvent event);

    /// The length of a frame on the virtual clock. Very short frames leave only what the scenes wait for on purpose.
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }
    /// Whether the clock moves as a window's does: by the real time since the frame before, and no faster than the
    /// frame rate that the game asks for.
    void FollowRealTime(bool follows);
    /// Told, after every frame, the processor seconds that it took before rasterising: the engine's frame and the draw
    /// list, made and compared with the one before. Without a probe no draw list is made.
    void SetFrameProbe(std::function<void(double seconds)> probe) { _frameProbe = std::move(probe); }

    /// From now on a fault with this in its text does not fail the scenario.
    void AllowFault(std::string part) { _allowedFaults.Add(std::move(part)); }
    /// Until then every fault is written out and forgiven, as one that the server was told to provoke may be.
    void ForgiveFaultsUntil(DateTime until) { _forgivenUntil = until; }
    void ThrowOnFault();

private:
    void Boot(bool playsGame);
    void OnFault(std::string_view fault);
    double NextFrameSeconds();
    void RunFrame(double seconds);

    ClientOptions _options;
    TemporaryFolder _scratch;
    std::vector<std::unique_ptr<DriveExtension>> _extensions;
    DateTime _now;
    DateTime _forgivenUntil;
    double _patience;
    double _frameSeconds = kFrameSeconds;
    bool _followsRealTime = false;
    double _lastFrameStart = 0;
    std::function<void(double)> _frameProbe;
    DrawList _drawn, _drawnBefore;
    bool _isPictureUnchanged = false;
    int _starts = 0;
    bool _isRunning = false;
    bool _playsGame = true;
    List<std::string> _faults;
    List<std::string> _allowedFaults;
    FaultListener _faultListener{[this](std::string_view fault) { OnFault(fault); }};
};
