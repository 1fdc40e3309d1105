#pragma once

#include "design/feature/guild/design_union.h"
#include "platform/runtime/runtime.h"

/// A progress event as a feature reported it.
struct UnionCorrectionData : Record {
    DesignUnionData::Condition _unionCondition{};
    int _conditionTarget = 0;
    std::int64_t _curValue = 0;
    bool _isFixValue = false;  // `_curValue` is the whole count rather than an increment.
    RECORD(Record, _unionCondition, _conditionTarget, _curValue, _isFixValue)
};
