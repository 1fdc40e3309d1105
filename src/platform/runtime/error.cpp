/*
 * Throws the errors for empty pointers and bad indexes, and carries log lines and faults to their
 * listeners. A fault is logged first and announced to its own listener after that. A mark for
 * something not built takes the same way into the log, as a warning.
 */
#include "platform/runtime/error.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/runtime/format.h"
#include "platform/runtime/log_echo.h"
#include "platform/runtime/not_built.h"
#include "platform/runtime/text.h"

void ThrowEmpty(const std::type_info& pointerType) { throw Error("Use of an empty " + TypeName(pointerType)); }

void ThrowOutOfRange(std::int64_t index, std::size_t size) {
    throw Error(Format("Index {0} is outside a list of {1}", index, size));
}

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    // A name that cannot be demangled gives null, and the raw name serves instead.
    std::string name = Replace(readable ? readable : type.name(), "(anonymous namespace)::", "");
    std::free(readable);
    return name;
}

void WriteLog(LogLevel level, std::string_view line) {
    LogEcho::Notify(level, line);
    LogKeeper::Notify(level, line);
    // A listener takes the place of standard error only; the two calls before it have been told
    // either way.
    if (LogListener::Notify(level, line)) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void ReportFault(std::string_view what) {
    WriteLog(LogLevel::Error, what);
    FaultListener::Notify(what);
}

void ReportCaught(std::string_view where) {
    try {
        // Throws the exception in flight again to learn its type, so this must be called from
        // inside a handler.
        throw;
    } catch (const std::exception& error) {
        ReportFault(Format("{0}: {1}", where, error.what()));
    }
}

NotBuilt::NotBuilt(std::source_location where) : NotBuilt(where, true) {}

NotBuilt::NotBuilt(std::source_location where, bool tellsPlayer) {
    static std::set<std::string_view> logged;
    const std::string_view function = where.function_name();
    // One warning for each function name, however often it is reached.
    if (logged.insert(function).second) WriteLog(LogLevel::Warning, Format("Not built yet: {0}", function));
    if (tellsPlayer) NotBuiltListener::Notify(function);
}
