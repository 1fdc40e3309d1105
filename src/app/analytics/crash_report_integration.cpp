/*
 * Starts the cloud service unless an earlier start has succeeded. The flag is set last, inside the
 * callback, so after a non-empty status a later `Init` passes the guard and starts the service
 * again.
 */
#include "app/analytics/crash_report_integration.h"

#include "app/push_handler.h"
#include "foundation/log.h"

void FirebaseManager::Init() {
    if (IsInit()) return;
    Service<CloudService>().Start([](const std::string& status) {
        if (!status.empty()) return Log::Error(Format("Could not resolve all Firebase dependencies: {0}", status));
        Log::Normal("Firebase Init");
        Service<CloudService>().EnableCollection();
        Service<CloudService>().SetLogLevel(CloudService::LogLevel::Debug);
        PushHandler::AddFCMHandler();
        Service<FirebaseManager>().isInit = true;
    });
}
