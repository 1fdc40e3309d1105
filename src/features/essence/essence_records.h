/*
 * Carries the request and answer bodies for three essence calls: fetching essences by index,
 * recounting one, and placing a producer with its defenders. Each record names its base and then
 * its own fields in RECORD, in order of declaration, so a new field has to be added in both
 * places.
 */
#pragma once

#include "state/records/essence.h"
#include "state/records/www_param.h"

struct GetEssenceParamInput : WWWParamInput {
    List<std::int64_t> _idxList;
    bool _openPopup = false;
    RECORD(WWWParamInput, _idxList, _openPopup)
};

struct GetEssenceParamOutput : WWWParamOutput {
    List<std::int64_t> _idxList;
    List<Shared<Essence>> _essenceList;
    RECORD(WWWParamOutput, _idxList, _essenceList)
};

struct CalcEssenceParamInput : WWWParamInput {
    std::int64_t _essenceIdx = 0;
    RECORD(WWWParamInput, _essenceIdx)
};

struct CalcEssenceParamOutput : WWWParamOutput {
    Shared<Essence> _essence;
    RECORD(WWWParamOutput, _essence)
};

struct DeployEssenceParamInput : WWWParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    bool _isManager = false;  // Whether the producer changes.
    // Both lists start with one entry per defender slot, so a sender can fill them by slot number
    // without growing them first.
    List<bool> _isMon = List<bool>(EssenceOwner::kDefencerCount);
    List<std::int64_t> _defSlot = List<std::int64_t>(EssenceOwner::kDefencerCount);
    std::int64_t _mngSlot1 = 0;  // 0 for none.
    RECORD(WWWParamInput, _worldIdx, _worldId, _isManager, _isMon, _defSlot, _mngSlot1)
};
struct DeployEssenceParamOutput : WWWParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    bool _isManager = false;
    List<bool> _isMon;
    List<std::int64_t> _defSlot;
    std::int64_t _mngSlot1 = 0;
    RECORD(WWWParamOutput, _worldIdx, _worldId, _isManager, _isMon, _defSlot, _mngSlot1)
};
