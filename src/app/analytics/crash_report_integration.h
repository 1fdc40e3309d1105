#pragma once

#include "platform/services/providers.h"

/// Tells the crash reports whose run this is.
class CrashReportIntegration {
public:
    static CrashReportIntegration& Instance() { return Service<CrashReportIntegration>(); }

    void Initialize() { Service<CrashReports>(); }
    void LogUserId(std::string_view userId) { Service<CrashReports>().SetUserProperty("user_id", userId); }
    void LogUserPermission(std::string_view permission) {
        Service<CrashReports>().SetUserProperty("user_permission", permission);
    }
};

/// Starts the service behind analytics and remote notifications on a mobile device.
class FirebaseManager {
public:
    static void Init();
    static bool IsInit() { return Service<FirebaseManager>().isInit; }

private:
    bool isInit = false;
};
