#pragma once

#include "foundation/util.h"

/// Measures the time since it was made or last started.
class TickStopTimer {
public:
    void Start() { _tickStart = Util::GetTickCount(); }
    float GetElapsedTime_Second() const { return Util::GetElapsedTickTime(_tickStart, Util::GetTickCount()); }
    std::string GetElapsedTimeString() const {
        return Format("Elapsed Time : {0,0:F2} Seconds", GetElapsedTime_Second());
    }

private:
    int _tickStart = Util::GetTickCount();
};
