#pragma once

#include "platform/runtime/runtime.h"

/// A node or a component. Once destroyed it is hidden from every lookup and every `Handle`, but its memory stays
/// until the frame is over, so code that is running inside it comes to no harm.
class EngineObject {
public:
    virtual ~EngineObject() { MarkDestroyed(); }
    EngineObject& operator=(const EngineObject&) = delete;

    bool IsDestroyed() const { return !*_isAlive; }

protected:
    EngineObject() = default;
    EngineObject(const EngineObject&) {}
    void MarkDestroyed() { *_isAlive.Get() = false; }

private:
    template <class>
    friend class Handle;

    Shared<bool> _isAlive = MakeShared<bool>(true);
};

/// The way to keep a node or a component: it reads empty once its target is destroyed, and using it then throws.
/// `T` may be incomplete wherever the target itself is not used.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<EngineObject> U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* target)
        : _target(target), _isAlive(target ? static_cast<const EngineObject*>(target)->_isAlive : nullptr) {}
    template <std::derived_from<EngineObject> U>
        requires std::is_convertible_v<U*, T*>
    Handle(U& target) : Handle(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// Null when empty.
    T* Get() const { return _target && *_isAlive.Get() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (!*this) ThrowEmpty(typeid(Handle));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    Shared<bool> _isAlive;
};
