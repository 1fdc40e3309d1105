#pragma once

#include "platform/engine/component.h"

/// The frame's clock. At scale 0 routines still step and buttons work, but delayed calls wait.
struct FrameTime {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double sinceStart = 0;
    double unscaledSinceStart = 0;
    std::int64_t frame = 0;
    int targetFrameRate = 60;
    /// What moves on the scene is only ambient, so the host may give it fewer frames while the player leaves it
    /// alone. Each scene starts without it.
    bool isAmbient = false;
};

/// Owns the scene tree and runs its frames. The host calls `RunFrame` and draws what it leaves.
class Engine {
public:
    static Engine& Instance() { return Service<Engine>(); }
    Engine();
    ~Engine();

    /// A scene load, input, starts, delayed calls, updates, routines, late updates, and the frame's end.
    void RunFrame(float seconds);
    /// Tells every component that the application has gone to the background, or come back.
    void SetPaused(bool isPaused);
    void NotifyQuit();

    FrameTime& Time() { return _time; }
    /// True while an input event is being handled: the player asked for what happens now.
    bool IsHandlingInput() const { return _isHandlingInput; }

    /// Replaces the scene at the start of the next frame. The wait is over once the new scene has woken.
    Wait LoadScene(std::string_view name);
    static bool HasScene(std::string_view name);
    /// Every registered scene, by name.
    static List<std::string> SceneNames();
    const std::string& SceneName() const { return _sceneName; }
    /// Asks the host to let go, once it has drawn the next frame, of whatever it made for pictures that no longer
    /// show, as between two scenes. The host takes the request with `TakeUnloadRequest`.
    void UnloadUnusedAssets() { _isUnloadAsked = true; }
    bool TakeUnloadRequest() { return std::exchange(_isUnloadAsked, false); }
    /// "UI Root/Root" of the current scene.
    Node& SceneRoot();
    List<Node*> Roots() const { return _tree->Children(); }
    /// By its path from a root, or null.
    Node* TryFind(std::string_view path) const { return _tree->TryFind(path); }

private:
    friend class Component;
    friend class Node;

    struct DelayedCall {
        Handle<Component> owner;
        Component::DelayKind kind;
        double due;
        float interval;
        std::int64_t frame;
        std::function<void()> call;
    };
    struct RunningRoutine {
        Handle<Component> owner;
        int id;
        Routine routine;
    };

    void SwitchScene();
    void RouteInput();
    void StartComponents();
    void RunHook(void (Component::*hook)(), const char* hookName);
    void RunDelayedCalls();
    void StepRoutines(bool atEndOfFrame);
    static void Step(RunningRoutine& running, bool atEndOfFrame);
    void FreeTheDead();

    FrameTime _time;
    std::unique_ptr<Node> _tree;
    Handle<Node> _sceneRoot;
    std::string _sceneName;
    std::string _nextScene;
    bool _isPaused = false;
    bool _isHandlingInput = false;
    bool _isUnloadAsked = false;
    /// Every component that has been running since the last frame's end.
    List<Component*> _running;
    List<Shared<DelayedCall>> _delayedCalls;
    List<Shared<RunningRoutine>> _routines;
    int _lastRoutineId = 0;
    List<Handle<Node>> _doomed;
    std::vector<std::unique_ptr<EngineObject>> _dead;
};

inline FrameTime& Time() { return Engine::Instance().Time(); }

/// Declared at namespace scope: something that the engine calls each frame, before any component.
struct FrameSystem {
    enum class Stage { Network, Input };
    FrameSystem(Stage stage, void (*run)());
};

/// A scene is a root node with one component, which builds the rest under `Engine::SceneRoot()`.
struct SceneType {
    SceneType(std::string_view name, void (*addComponent)(Node&));
};

/// At namespace scope in the scene's source file: `REGISTER_SCENE("Title", TitleScene);`.
#define REGISTER_SCENE(name, Class) \
    static const SceneType kSceneType##Class(name, [](Node& node) { node.Add<Class>(); })

/// The one component `T` that lives across scenes, on a root named after its class. It is made on first use.
template <class T>
T& PersistentComponent() {
    Handle<T>& instance = Service<Handle<T>>();
    if (!instance) {
        Node& node = Node::Create(TypeName(typeid(T)));
        node.KeepAcrossScenes();
        instance = node.Attach(std::make_unique<T>());
        node.WakeAll();
    }
    return *instance;
}
