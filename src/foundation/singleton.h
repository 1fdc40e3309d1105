#pragma once

#include "foundation/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/handle.h"

/// Finds the first active component of type `T` in the scene when it is first asked for, and keeps it while it lives.
template <class T>
class Singleton {
public:
    /// Null, with the line "Nothing", while the scene has none.
    static T* GetInstance() {
        Handle<T>& instance = Service<Kept>().instance;
        if (!instance) instance = Engine::Instance().SceneRoot().TryGetInChildren<T>(Inactive::Skip);
        if (!instance) Log::Normal("Nothing");
        return instance.Get();
    }

private:
    struct Kept {
        Handle<T> instance;
    };
};
