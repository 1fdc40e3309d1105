#pragma once

#include "platform/runtime/runtime.h"

/// The server's state of one union.
struct UnionDataParam : Record {
    int _unionId = 0;
    std::int64_t _curValue = 0;
    std::int64_t _lastValue = 0;  // The best count ever reached.
    bool _isEstablished = false;
    std::int16_t _level = 0;
    std::int16_t _functionType = 0;
    RECORD(Record, _unionId, _curValue, _lastValue, _isEstablished, _level, _functionType)
};
