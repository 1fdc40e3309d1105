#pragma once

#include "platform/runtime/runtime.h"

/// The device's notifications.
class PushHandler {
public:
    /// Replaces the scheduled local notifications by those that are due from now on.
    static void LocalPush();
    /// Calls `del` at once.
    static void RegisterPush(const std::function<void()>& del);
    static std::string GetDeviceToken() { return NotBuilt(); }
    static void CancelAllLocalPush();
    /// Removes the delivered notifications.
    static void ClearPush();
};
