#pragma once

#include "platform/engine/engine.h"

/// Lets per-frame code through at once, and from then on every so many whole seconds of the running time.
class SecondsGate {
public:
    explicit SecondsGate(int interval) : _interval(interval) {}

    bool Pass() {
        const int now = ToInt32(Time().sinceStart);
        if (_last && now - *_last < _interval) return false;
        _last = now;
        return true;
    }

private:
    int _interval;
    std::optional<int> _last;
};
