#pragma once

#include <cstdint>

#include "platform/runtime/date_time.h"
#include "platform/runtime/service.h"

/// The one source of the time of day. It is the system's clock unless another is provided.
class Clock {
public:
    static Clock& Instance() { return Service<Clock>(); }
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const;
    /// How far the device's zone is ahead of UTC.
    virtual TimeSpan LocalOffset() const;
    /// Milliseconds since some moment in the past. It never goes back, but it wraps.
    virtual std::int32_t TickCount() const;

    DateTime LocalNow() const { return UtcNow() + LocalOffset(); }
};

/// A clock in the UTC zone that moves only when told: `ProvideService<Clock, ManualClock>(start)`.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime utcNow) : _now(utcNow) {}

    DateTime UtcNow() const override { return _now; }
    TimeSpan LocalOffset() const override { return {}; }
    std::int32_t TickCount() const override {
        return static_cast<std::int32_t>(_elapsed.Ticks() / TimeSpan::kTicksPerMillisecond);
    }

    /// Sets the time of day, as a user might; the tick count stays.
    void Set(DateTime utcNow) { _now = utcNow; }
    void Advance(TimeSpan span) {
        _now += span;
        _elapsed += span;
    }

private:
    DateTime _now;
    TimeSpan _elapsed;
};
