#pragma once

#include "platform/runtime/runtime.h"

/// Tells the crash reports whose run this is.
class CrashReportIntegration {
public:
    static CrashReportIntegration& Instance() { return Service<CrashReportIntegration>(); }

    void Initialize() { NotBuilt(); }
    void LogUserId(std::string_view userId) { NotBuilt(); }
    void LogUserPermission(std::string_view permission) { NotBuilt(); }
};

/// Starts the service behind analytics and remote notifications on a mobile device.
class FirebaseManager {
public:
    static void Init() { NotBuilt(); }
};
