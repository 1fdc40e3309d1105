#pragma once

#include "platform/runtime/runtime.h"

class WWWData;

/// The throttle against double taps: two requests of one class must be 400 ms apart.
struct CheckRequestSpanTime {
    static void Init();
    /// Whether the request may be sent.
    static bool Check(const WWWData& www);
    static bool isCheck(std::string_view className);
};
