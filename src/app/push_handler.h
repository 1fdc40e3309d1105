#pragma once

#include "platform/engine/component.h"
#include "platform/services/providers.h"

/// The device's notifications: the token for remote ones, and the local ones that are due while the game is away.
class PushHandler : public Component {
public:
    static PushHandler& Instance();

    /// Calls `del` at once.
    static void RegisterPush(const std::function<void()>& del);
    static void AddFCMHandler();
    /// "Unknown" until there is one. Never log it.
    static std::string GetDeviceToken();

    /// Replaces the scheduled local notifications by those that are due from now on.
    static void LocalPush();
    static void AddLocalPush(const std::string& title, const std::string& msg, std::int64_t second);
    static void CancelAllLocalPush();
    /// Removes the delivered notifications.
    static void ClearPush();

private:
    void OnCreate() override;
    void OnPause(bool isPaused) override;
    void RegisterEnd();
    static void Receive(Notifications::Event event, const std::string& body);

    std::string _deviceToken;
};
