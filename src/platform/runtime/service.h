#pragma once

#include <memory>
#include <type_traits>

#include "platform/runtime/error.h"

// Services are the one-of-a-kind objects of a run. They are made on first use and destroyed, newest first, when the
// engine shuts down, so that a test or a restart begins from nothing.

namespace detail {

template <class T>
inline void* serviceSlot = nullptr;

void AdoptService(void** slot, void* service, void (*destroy)(void*));
void DropService(void** slot);

}  // namespace detail

/// Installs the service `T`, usually an implementation of an interface, in place of the present one.
template <class T, class Implementation = T, class... Arguments>
Implementation& ProvideService(Arguments&&... arguments) {
    auto* service = new Implementation(std::forward<Arguments>(arguments)...);
    detail::AdoptService(&detail::serviceSlot<T>, static_cast<T*>(service),
                         [](void* held) { delete static_cast<Implementation*>(static_cast<T*>(held)); });
    return *service;
}

/// Null when the service has not been made.
template <class T>
T* FindService() {
    return static_cast<T*>(detail::serviceSlot<T>);
}

/// The service `T`. One that cannot be default-constructed must have been provided.
template <class T>
T& Service() {
    if (void* service = detail::serviceSlot<T>) return *static_cast<T*>(service);
    if constexpr (std::is_default_constructible_v<T>) {
        return ProvideService<T>();
    } else {
        throw Error("Nothing provides the service " + TypeName(typeid(T)));
    }
}

/// Destroys the service now; its next use makes a new one.
template <class T>
void DropService() {
    detail::DropService(&detail::serviceSlot<T>);
}

void ShutDownServices();
