#pragma once

#include <bit>

#include "platform/engine/node.h"
#include "platform/engine/routine.h"
#include "platform/engine/stored_field.h"

/// Behaviour on a node. Its delayed calls and routines end when it is destroyed, and whatever a hook throws is logged
/// and goes no further.
class Component : public EngineObject {
public:
    Node& GetNode() const { return *_node; }
    const std::string& Name() const { return _node->Name(); }
    std::string ClassName() const { return TypeName(typeid(*this)); }

    template <class T = Node>
    T& Find(std::string_view path) const {
        return _node->Find<T>(path);
    }
    template <class T = Node>
    T* TryFind(std::string_view path) const {
        return _node->TryFind<T>(path);
    }
    /// Shows or hides the whole node.
    void SetActive(bool isActive) { _node->SetActive(isActive); }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsRunning() const { return _isRunning; }
    /// Removes this component, not its node, at once.
    void Remove();

    /// Calls `method` after `seconds` on the scaled clock; 0 means the next frame. Several may be pending.
    template <class T>
    void Delay(float seconds, void (T::*method)()) {
        Schedule(seconds, 0, KindOf(method), [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    void Delay(float seconds, std::function<void()> call) { Schedule(seconds, 0, {}, std::move(call)); }
    template <class T>
    void Repeat(float firstSeconds, float interval, void (T::*method)()) {
        Schedule(firstSeconds, interval, KindOf(method), [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    template <class T>
    bool IsDelayed(void (T::*method)()) const {
        return HasDelayed(KindOf(method));
    }
    template <class T>
    void CancelDelayed(void (T::*method)()) {
        Cancel(KindOf(method));
    }
    void CancelAllDelayed() { Cancel(std::nullopt); }

    /// Runs the routine up to its first wait, and on from there each frame. Returns its id, never 0.
    int StartRoutine(Routine routine);
    bool IsRoutineRunning(int id) const;
    void StopRoutine(int id);
    void StopAllRoutines();

    /// Wraps a callback so that it does nothing once this component is destroyed.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Handle<Component>(this), callback = std::move(callback)](auto&&... arguments) mutable {
            if (self) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// See `STORED`.
    virtual void ListStoredFields(StoredFields&) {}
    /// False when there is no such field.
    bool SetStoredField(std::string_view name, std::string_view text);

    // The pointer's events, sent to the node that it hit. Distances are in the picture's units.
    virtual void OnPress(bool isDown) {}
    virtual void OnClick() {}
    virtual void OnHover(bool isOver) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 delta) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float notches) {}
    // Sent to a node with a `TriggerBox`.
    virtual void OnTriggerEnter(Node& other) {}
    virtual void OnTriggerLeave(Node& other) {}

protected:
    Component() = default;
    Component(const Component& other) : EngineObject(other), _isEnabled(other._isEnabled) {}

    /// Inside the call that adds the component, whether or not its node is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool isPaused) {}
    virtual void OnQuit() {}

private:
    friend class Engine;
    friend class Node;

    /// The bits of a method pointer.
    using DelayKind = std::array<std::uintptr_t, 2>;
    template <class T>
    static DelayKind KindOf(void (T::*method)()) {
        return std::bit_cast<DelayKind>(method);
    }

    void Schedule(float seconds, float interval, DelayKind kind, std::function<void()> call);
    bool HasDelayed(DelayKind kind) const;
    void Cancel(std::optional<DelayKind> kind);
    void Run(void (Component::*hook)(), const char* hookName);
    void ReportCaughtIn(std::string_view what) const;
    void Create();
    void RefreshRunning();

    Node* _node = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isListed = false;
    bool _hasStarted = false;
    bool _isDying = false;
    /// A component that begins to run while input is routed has its first update in the next frame, as one that an
    /// update makes does: the touch that made it is not one that it reads.
    std::int64_t _firstUpdateFrame = 0;
};

/// A component class that layouts can name and that `Node::Clone` can copy.
class ComponentClass {
public:
    template <class T>
    explicit ComponentClass(std::type_identity<T>) : _make([]() -> Component* { return new T; }) {
        if constexpr (std::is_copy_constructible_v<T>) {
            _copy = [](const Component& source) -> Component* { return new T(static_cast<const T&>(source)); };
        }
        Register(typeid(T));
    }

    /// Null for an unknown name.
    static const ComponentClass* Find(std::string_view className);
    std::unique_ptr<Component> Make() const { return std::unique_ptr<Component>(_make()); }
    std::unique_ptr<Component> Copy(const Component& source) const {
        return std::unique_ptr<Component>(_copy ? _copy(source) : _make());
    }

private:
    void Register(const std::type_info& type) const;

    Component* (*_make)();
    Component* (*_copy)(const Component&) = nullptr;
};

/// At namespace scope in the class's source file.
#define REGISTER_COMPONENT(Class) \
    static const ComponentClass kComponentClass##Class { std::type_identity<Class>() }
