/*
 * Carries the title messages: reading the titles, reporting a counted event, taking a reward and
 * changing the title. Progress is keyed by title type and condition. A report sends such a key
 * with an amount to add, and its answer brings back one progress entry and a flag.
 */
#pragma once

#include "design/core/heroes/lord/design_title.h"
#include "state/records/www_param.h"

/// How often the event of one title type and condition has happened.
struct TitleProgressData : Record {
    TitleType _type{};
    int _condition = 0;
    int _curValue = 0;
    RECORD(Record, _type, _condition, _curValue)
};

/// A counted event as a feature reported it.
struct TitleCorrectionData : Record {
    TitleType _eType{};
    int _condition = 0;
    int _addValue = 0;
    RECORD(Record, _eType, _condition, _addValue)
};

struct GetTitleParamOutput : WWWParamOutput {
    int _titleId = 0;
    List<int> _titleRewardList;
    List<Shared<TitleProgressData>> _titleProgressList;
    RECORD(WWWParamOutput, _titleId, _titleRewardList, _titleProgressList)
};

struct TitleProgressParamInput : WWWParamInput {
    // Held by value, so the request contains a correction even when nobody sets one; its fields
    // are then zero.
    TitleCorrectionData _data;
    int _titleId = 0;
    int _curValue = 0;
    int _addValue = 0;
    RECORD(WWWParamInput, _data, _titleId, _curValue, _addValue)
};
struct TitleProgressParamOutput : WWWParamOutput {
    TitleProgressData _titleProgressData;
    bool _isUpdated = false;
    RECORD(WWWParamOutput, _titleProgressData, _isUpdated)
};

struct GetTitleRewardParamInput : WWWParamInput {
    int _titleId = 0;
    RECORD(WWWParamInput, _titleId)
};
struct GetTitleRewardParamOutput : WWWParamOutput {
    int _titleId = 0;
    // Kept apart from `_isData`, so that a reward taken now and one taken earlier can be told
    // apart.
    bool _isReceived = false;
    bool _isData = false;  // The reward had been taken before.
    RECORD(WWWParamOutput, _titleId, _isReceived, _isData)
};

struct TitleChangeParamInput : WWWParamInput {
    int _titleId = 0;
    RECORD(WWWParamInput, _titleId)
};
struct TitleChangeParamOutput : WWWParamOutput {
    int _titleId = 0;
    RECORD(WWWParamOutput, _titleId)
};
