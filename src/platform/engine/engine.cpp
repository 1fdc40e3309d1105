/*
 * Runs each frame in a fixed order over flat lists of running components, delayed calls and
 * routines, and switches scenes between frames. Components put themselves into these lists;
 * entries leave them only in FreeTheDead, as the last step of a frame, so a hook may add, cancel
 * or remove while a loop is under way. Objects removed on the way stay allocated until then, which
 * keeps the raw pointers in the running list valid.
 */
#include "platform/engine/engine.h"

#include "platform/engine/input.h"

namespace {

/// A hitch must not make everything that is timed jump.
constexpr float kLongestFrameSeconds = 1.0f / 3;

List<void (*)()>& FrameSystems(FrameSystem::Stage stage) {
    static std::array<List<void (*)()>, 2> systems;
    return systems.at(ToInt(stage));
}

void RunFrameSystems(FrameSystem::Stage stage) {
    for (const auto run : FrameSystems(stage)) Contain(stage == FrameSystem::Stage::Input ? "Input" : "Network", run);
}

OrderedMap<std::string, void (*)(Node&)>& SceneTypes() {
    static OrderedMap<std::string, void (*)(Node&)> types;
    return types;
}

/// Drops what has lost its owner. Their captures may call the engine as they die, so the list is made whole first.
template <class T>
void DropOrphans(List<Shared<T>>& entries) {
    const auto hasOwner = [](const Shared<T>& entry) { return static_cast<bool>(entry->owner); };
    if (!entries.All(hasOwner)) std::exchange(entries, entries.Where(hasOwner));
}

}  // namespace

FrameSystem::FrameSystem(Stage stage, void (*run)()) { FrameSystems(stage).Add(run); }

SceneType::SceneType(std::string_view name, void (*addComponent)(Node&)) { SceneTypes().Add(name, addComponent); }

Engine::Engine() : _tree(new Node("")) {}

Engine::~Engine() {
    while (_tree->ChildCount() > 0) _tree->_children.back()->DestroyNow();
    FreeTheDead();
}

void Engine::RunFrame(float seconds) {
    ++_time.frame;
    // A hitch of 2 seconds at scale 0.5 gives an unscaled delta of 1/3 and a delta of 1/6. The
    // scaled clock moves on by that 1/6, the unscaled one by the full 2.
    _time.unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrameSeconds);
    _time.delta = _time.unscaledDelta * _time.scale;
    _time.unscaledSinceStart += seconds;
    _time.sinceStart += _time.delta;

    if (!_nextScene.empty()) SwitchScene();
    RunFrameSystems(FrameSystem::Stage::Network);
    RouteInput();
    StartComponents();
    RunDelayedCalls();
    RunHook(&Component::OnUpdate, "OnUpdate");
    StepRoutines(false);
    // Starts what the delayed calls, updates and routines have made, so that it gets this frame's
    // late update; its first OnUpdate comes in the next frame.
    StartComponents();
    RunHook(&Component::OnLateUpdate, "OnLateUpdate");
    RunHook(&Component::OnEndOfFrame, "OnEndOfFrame");
    StepRoutines(true);
    FreeTheDead();
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    for (Component* component : _tree->ComponentsInSubtree(Inactive::Skip)) {
        if (!component->IsDestroyed()) Contain("OnPause", [&] { component->OnPause(isPaused); });
    }
}

void Engine::NotifyQuit() {
    for (Component* component : _tree->ComponentsInSubtree(Inactive::Skip)) {
        if (!component->IsDestroyed()) component->Run(&Component::OnQuit, "OnQuit");
    }
}

Wait Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) throw Error(Format("There is no scene named \"{0}\"", name));
    // A second request before the next frame replaces the first, and both waits then end with the
    // same switch.
    _nextScene = name;
    return Until([this] { return _nextScene.empty(); });
}

bool Engine::HasScene(std::string_view name) { return SceneTypes().Contains(name); }

List<std::string> Engine::SceneNames() { return SceneTypes().Keys(); }

Node& Engine::SceneRoot() {
    if (!_sceneRoot) _sceneRoot = Node::Create("UI Root").AddChild("Root");
    return *_sceneRoot;
}

void Engine::SwitchScene() {
    // Emptied before anything is destroyed or built, so that a load asked for meanwhile stands as
    // a new request for the next frame.
    const std::string name = std::exchange(_nextScene, "");
    for (Node* root : Roots()) {
        if (!root->_keepsAcrossScenes) root->DestroyNow();
    }
    _sceneName = name;
    _time.isAmbient = false;
    SceneRoot();
    Contain("Loading the scene " + name, [&] { SceneTypes().At(name)(Node::Create(name)); });
}

void Engine::RouteInput() {
    InputState::Instance().BeginFrame();
    // RefreshRunning reads this flag: a component that begins to run in frame 10 while it is set
    // has its first OnUpdate in frame 11.
    _isHandlingInput = true;
    RunFrameSystems(FrameSystem::Stage::Input);
    _isHandlingInput = false;
}

// The loops below go by position, because what they call may add to the list.

void Engine::StartComponents() {
    // The size is read anew each time, so what an OnStart adds is started in the same pass. One
    // that is not running now keeps its start for later.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Component* component = _running.data()[i];
        if (component->_hasStarted || !component->_isRunning) continue;
        component->_hasStarted = true;
        component->Run(&Component::OnStart, "OnStart");
    }
}

void Engine::RunHook(void (Component::*hook)(), const char* hookName) {
    // The count is taken once: what a hook adds waits for a later pass.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        Component* component = _running.data()[i];
        if (!component->_isRunning || !component->_hasStarted) continue;
        if (hook == &Component::OnUpdate && component->_firstUpdateFrame > _time.frame) continue;
        component->Run(hook, hookName);
    }
}

void Engine::RunDelayedCalls() {
    if (_time.scale == 0) return;
    // The result is a list of its own, so the calls may schedule others. The owner is checked
    // again below, because an earlier call may have cancelled a later one.
    auto due = _delayedCalls.Where(
        [&](const auto& call) { return call->due <= _time.sinceStart && call->frame < _time.frame; });
    due.SortBy([](const auto& call) { return call->due; });
    for (const Shared<DelayedCall>& call : due) {
        const Component* owner = call->owner.Get();
        if (!owner) continue;
        // A repeat due at 2.0 with interval 0.5, run at 2.1, is next due at 2.5. With interval
        // 0.1, run at 2.3, it is next due at 2.3 rather than 2.1: missed repeats are dropped, not
        // caught up.
        call->due = std::max(call->due + call->interval, _time.sinceStart);
        // Let go before the call, so that within it IsDelayed no longer counts this entry and the
        // method can schedule itself again.
        if (call->interval <= 0) call->owner = nullptr;
        try {
            call->call();
        } catch (const std::exception&) {
            owner->ReportCaughtIn("A delayed call");
        }
    }
}

void Engine::StepRoutines(bool atEndOfFrame) {
    for (int i = 0, count = _routines.Count(); i < count; ++i) Step(*_routines[i], atEndOfFrame);
}

void Engine::Step(RunningRoutine& running, bool atEndOfFrame) {
    const Component* owner = running.owner.Get();
    if (!owner) return;
    try {
        running.routine.Step(atEndOfFrame);
        if (!running.routine.IsDone()) return;
    } catch (const std::exception&) {
        owner->ReportCaughtIn("A routine");
    }
    // Reached when the routine is done or has thrown; either way it is not stepped again.
    running.owner = nullptr;
}

void Engine::FreeTheDead() {
    // Destroying nodes, captures and components can doom or remove more, so this goes round until
    // nothing is left.
    do {
        for (const Handle<Node>& node : std::exchange(_doomed, {})) {
            if (node) node->DestroyNow();
        }
        DropOrphans(_delayedCalls);
        DropOrphans(_routines);
        // Must come before the dead are deleted, since the list holds bare pointers. Clearing the
        // listed flag lets a component that is only disabled be added again later.
        _running.RemoveIf([](Component* component) { return !(component->_isListed = component->_isRunning); });
        std::exchange(_dead, {});
    } while (!_doomed.empty() || !_dead.empty());
}
