/*
 * Carries the union messages: reading, establishing, investing and reporting progress. Most
 * requests name a union by its id. Progress instead sends a correction together with a union's
 * data, and its answer returns such data.
 */
#pragma once

#include "model/item.h"
#include "state/records/union_correction.h"
#include "state/records/union_data.h"
#include "state/records/www_param.h"

struct GetUnionParamInput : WWWParamInput {
    int _unionId = 0;  // 0: all.
    RECORD(WWWParamInput, _unionId)
};
struct GetUnionParamOutput : WWWParamOutput {
    // Shared objects here, while the establish and progress answers hold their one union by value.
    List<Shared<UnionDataParam>> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct UnionEstablishParamInput : WWWParamInput {
    int _unionId = 0;
    RECORD(WWWParamInput, _unionId)
};
struct UnionEstablishParamOutput : WWWParamOutput {
    UnionDataParam _union;
    RECORD(WWWParamOutput, _union)
};

struct UnionInvestParamInput : WWWParamInput {
    int _unionId = 0;
    RECORD(WWWParamInput, _unionId)
};
struct UnionInvestParamOutput : WWWParamOutput {
    int _unionId = 0;
    // Just the level comes back, not the union's whole data as after establishing.
    std::int16_t _unionLevel = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _unionId, _unionLevel, _itemList)
};

struct UnionProgressParamInput : WWWParamInput {
    UnionCorrectionData _data;
    UnionDataParam _dataParam;
    RECORD(WWWParamInput, _data, _dataParam)
};
struct UnionProgressParamOutput : WWWParamOutput {
    UnionDataParam _dataParam;
    RECORD(WWWParamOutput, _dataParam)
};
