#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

/// Broken data or a broken invariant. The engine catches it, logs it and goes on.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Text that is not of the form that its reader expects.
class ParseError : public Error {
public:
    using Error::Error;
};

[[noreturn]] void ThrowEmpty(const std::type_info& pointerType);
[[noreturn]] void ThrowOutOfRange(std::int64_t index, std::size_t size);

/// The name of a class as the source spells it.
std::string TypeName(const std::type_info& type);

enum class LogLevel { Normal, Warning, Error };

/// Writes one line to the platform log: standard error, unless a `LogListener` lives.
void WriteLog(LogLevel level, std::string_view line);

/// Logs something that must not happen, such as a caught error or a missing child, asset or text.
/// The game goes on; a test or a scenario fails.
void ReportFault(std::string_view what);

/// Reports the exception in flight as a fault.
void ReportCaught(std::string_view where);

/// Runs `action`, turning whatever it throws into a fault. False when it threw.
template <class Action>
bool Contain(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception&) {
        ReportCaught(where);
        return false;
    }
}

/// Receives one kind of event for as long as it lives, in place of any listener that was there before.
template <class Event, class... Arguments>
class ScopedListener {
public:
    explicit ScopedListener(std::function<void(Arguments...)> handler) : _handler(std::move(handler)) {
        _current = this;
    }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;
    ~ScopedListener() {
        ScopedListener** link = &_current;
        while (*link != this) link = &(*link)->_outer;
        *link = _outer;
    }

    /// False when nobody listens.
    static bool Notify(Arguments... arguments) {
        if (_current) _current->_handler(arguments...);
        return _current != nullptr;
    }

private:
    static inline ScopedListener* _current = nullptr;
    ScopedListener* _outer = _current;
    std::function<void(Arguments...)> _handler;
};

using LogListener = ScopedListener<struct LogEvent, LogLevel, std::string_view>;
using FaultListener = ScopedListener<struct FaultEvent, std::string_view>;
