#pragma once

/// The device's notifications.
class PushHandler {
public:
    /// Replaces the scheduled local notifications by those that are due from now on.
    static void LocalPush();
};
