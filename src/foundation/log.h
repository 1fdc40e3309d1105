#pragma once

#include "platform/runtime/runtime.h"

/// The client's diagnostic lines, written to the platform log.
class Log {
public:
    static void LogEnable(bool isEnable);
    static bool GetEnable();
    /// Starts each line with the millisecond of the current time.
    static void MillisecondEnable(bool isEnable);
    static void UserDebugTestEnable(bool isEnable);

    static void Normal(std::string_view msg);
    static void Warning(std::string_view msg);
    static void Error(std::string_view msg);

    /// An information line with `{0}`, `{1}`... filled in; it never carries the time prefix.
    template <class... Args>
    static void Format(std::string_view format, const Args&... args) {
        if (GetEnable()) WriteLog(LogLevel::Normal, ::Format(format, args...));
    }

    /// The channel for testing platform logins. It has its own switch and writes at the error level.
    static void UserDebugTest(std::string_view msg);

private:
    static std::string Convert(std::string_view msg);
};
