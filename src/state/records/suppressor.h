/*
 * Holds one suppressor's ids, hero, stability figures and state as plain data.
 */
#pragma once

#include "platform/runtime/runtime.h"

/// A building that a hero runs to raise an area's stability.
struct SuppressorData : Record {
    // The values count from 0 in this order, so RUNNING is 2; reordering the names changes their
    // numbers.
    enum class SuppressorState : std::int16_t { STOP, LEVEL_UP, RUNNING };

    std::int64_t _idx = 0;
    int _suppressorId = 0;
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _characterIdx = 0;
    int _stabilityPoint = 0;
    int _stabilityPointLimit = 0;
    int _stabilityLevel = 0;
    int _setMaterial = 0;
    SuppressorState _state = SuppressorState::STOP;
    // Left out of the RECORD list, unlike `_lastUpdateTimeDouble`.
    DateTime lastUpdateTime;
    double _lastUpdateTimeDouble = 0;
    bool _isBoost = false;
    RECORD(Record, _idx, _suppressorId, _worldIdx, _worldId, _characterIdx, _stabilityPoint, _stabilityPointLimit,
           _stabilityLevel, _setMaterial, _state, _lastUpdateTimeDouble, _isBoost)
};
