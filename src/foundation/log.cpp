/*
 * Filters diagnostic lines by one shared set of switches and passes the rest to WriteLog. Normal,
 * Warning and Error follow the main switch, which starts on, while UserDebugTest follows its own,
 * which starts off.
 */
#include "foundation/log.h"

#include "foundation/util.h"

namespace {

struct LogSwitches {
    bool _isEnable = true;
    bool _isMillisecond = false;
    bool _isUserDebugTest = false;
};

}  // namespace

void Log::LogEnable(bool isEnable) { Service<LogSwitches>()._isEnable = isEnable; }

bool Log::GetEnable() { return Service<LogSwitches>()._isEnable; }

void Log::MillisecondEnable(bool isEnable) { Service<LogSwitches>()._isMillisecond = isEnable; }

void Log::UserDebugTestEnable(bool isEnable) { Service<LogSwitches>()._isUserDebugTest = isEnable; }

void Log::Normal(std::string_view msg) {
    if (GetEnable()) WriteLog(LogLevel::Normal, Convert(msg));
}

void Log::Warning(std::string_view msg) {
    if (GetEnable()) WriteLog(LogLevel::Warning, Convert(msg));
}

void Log::Error(std::string_view msg) {
    if (GetEnable()) WriteLog(LogLevel::Error, Convert(msg));
}

void Log::UserDebugTest(std::string_view msg) {
    // LogEnable has no effect on this channel.
    if (Service<LogSwitches>()._isUserDebugTest) WriteLog(LogLevel::Error, Convert(msg));
}

std::string Log::Convert(std::string_view msg) {
    if (!Service<LogSwitches>()._isMillisecond) return std::string(msg);
    // With the prefix on, a line "ready" written 42 milliseconds into a second becomes "42 ready".
    return ::Format("{0} {1}", Util::GetCurrentTime().Millisecond(), msg);
}
