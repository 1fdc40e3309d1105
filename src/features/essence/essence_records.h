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
