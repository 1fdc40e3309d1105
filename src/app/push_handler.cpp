/*
 * Schedules local notifications as the game pauses, and reacts to those that arrive or launch it.
 * Each pause rebuilds the whole schedule: LocalPush cancels what was there, then passes each
 * wanted entry that is still ahead to AddLocalPush. Cancelling concerns notifications yet to fire,
 * clearing those already delivered. Nothing here acts on resuming;
 * SceneDirector::ApplicationResume does both then.
 */
#include "app/push_handler.h"

#include "app/notifications/local_push.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "platform/engine/engine.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/crypto.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"

namespace {

constexpr float kRegisterEndSeconds = 0.2f;
/// So that the thing has surely happened when the player comes.
constexpr int kNotificationGraceSeconds = 60;

// In a development run LocalPush schedules nothing, and cancelling and clearing do nothing either.
bool UsesNotifications() { return !Host::Instance().Facts().isDevelopment; }

}  // namespace

PushHandler& PushHandler::Instance() { return PersistentComponent<PushHandler>(); }

void PushHandler::OnCreate() { Service<Notifications>().onEvent = WhileAlive(&PushHandler::Receive); }

void PushHandler::OnPause(bool isPaused) {
    if (isPaused) LocalPush();
}

void PushHandler::RegisterPush(const std::function<void()>& del) {
    PushHandler& handler = Instance();
    // The clean-up is only queued here, so `del` runs before it; off mobile devices there is no
    // clean-up, but `del` still runs.
    if (Host::Instance().Facts().IsMobile()) handler.Delay(kRegisterEndSeconds, &PushHandler::RegisterEnd);
    if (del) del();
}

void PushHandler::RegisterEnd() {
    CancelAllLocalPush();
    ClearPush();
}

void PushHandler::AddFCMHandler() {
    Service<CloudService>().onToken = [](const std::string& token) {
        Instance()._deviceToken = token;
        Log::Normal("OnTokenReceived DeviceToken = " + token);
    };
}

std::string PushHandler::GetDeviceToken() {
    return Instance()._deviceToken.empty() ? "Unknown" : Instance()._deviceToken;
}

void PushHandler::LocalPush() {
    if (!UsesNotifications()) return;
    // Cancelled before the checks below, so a pause without loaded tables or a user name leaves
    // nothing scheduled.
    CancelAllLocalPush();
    if (!Tables()._isLoaded || GameData::Instance()._userName.empty()) return;
    for (const LocalPushObject& push : WantedLocalPushes()) {
        Log::Format("addLocalPush {3} - title:{0}, msg:{1}, _second:{2}", push._title, push._msg, push._second,
                    push.name);
        // Tested before the grace is added: an entry at 0 seconds is dropped rather than fired a
        // minute late, and one at 1 second fires after 61.
        if (push._second < 1) continue;
        AddLocalPush(Tables().String(push._title), Tables().String(push._msg),
                     push._second + kNotificationGraceSeconds);
    }
}

void PushHandler::AddLocalPush(const std::string& title, const std::string& msg, std::int64_t second) {
    // The time counts from now, and neither it nor UsesNotifications is checked here, as LocalPush
    // has done both. A new tag each time keeps notifications with the same text apart.
    const std::string id =
        Service<Notifications>().Schedule({.title = title,
                                           .body = msg,
                                           .fireTime = Clock::Instance().LocalNow().AddSeconds(second),
                                           .sound = "PushAlert.wav",
                                           .tag = NewUuid(),
                                           .largeIcon = "pushicon.jpg",
                                           .alertAction = "alert action",
                                           .userData = {{"data", "custom data"}}});
    Log::Normal("ADD LocalPush ID : " + id + "title: " + title);
}

void PushHandler::CancelAllLocalPush() {
    // A failure to cancel is logged and goes no further, so LocalPush can still schedule and
    // RegisterEnd can still clear.
    try {
        if (UsesNotifications()) Service<Notifications>().CancelScheduled();
    } catch (const std::exception& error) {
        Log::Normal(error.what());
    }
}

void PushHandler::ClearPush() {
    if (UsesNotifications()) Service<Notifications>().ClearDelivered();
}

void PushHandler::Receive(Notifications::Event event, const std::string& body) {
    switch (event) {
    case Notifications::Event::LaunchedByLocal:
        Log::Normal("Application did launch with local notification.");
        return CancelAllLocalPush();
    case Notifications::Event::LaunchedByRemote:
        Log::Normal("Application did launch with remote notification.");
        return ClearPush();
    case Notifications::Event::ReceivedLocal: return Log::Normal("Application received local notification.");
    case Notifications::Event::ReceivedRemote:
        Log::Normal("Application received remote notification.");
        // Of the four events, only this one shows the player the body, since the game is already
        // running.
        return ToastCenter(body);
    }
}
