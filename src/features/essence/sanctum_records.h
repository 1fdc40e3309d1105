/*
 * Holds the bodies of the sanctum and suppressor requests and their answers. Each record extends
 * the common input or output and names its base and its own fields in RECORD, so a new field has
 * to be added in both places. Sanctums, invitations, items and user details are held through
 * Shared.
 */
#pragma once

#include "model/item.h"
#include "state/records/new_essence.h"
#include "state/records/suppressor.h"
#include "state/records/www_param.h"

// Answers both the get and the calc call for suppressors, so a change to its fields reaches both.
struct GetSuppressorParamOutput : WWWParamOutput {
    List<SuppressorData> _suppressorDataList;
    RECORD(WWWParamOutput, _suppressorDataList)
};

// Serves the list of invitations and the acceptance of one alike.
struct GetEventEssenceRequestParamOutput : WWWParamOutput {
    List<Shared<EventEssenceRequestData>> _requestList;
    List<Shared<NewEssenceData>> _essenceList;
    RECORD(WWWParamOutput, _requestList, _essenceList)
};

struct GetEventEssenceParamInput : WWWParamInput {
    List<std::int64_t> _eventEssenceIdxList;
    RECORD(WWWParamInput, _eventEssenceIdxList)
};

struct GetEventEssenceParamOutput : WWWParamOutput {
    List<Shared<NewEssenceData>> _eventEssenceDataList;
    RECORD(WWWParamOutput, _eventEssenceDataList)
};

// Names a single sanctum, where GetEventEssenceParamInput takes a list.
struct CalcEventEssenceParamInput : WWWParamInput {
    std::int64_t _eventEssenceIdx = 0;
    bool _isDetailData = false;
    List<int> _skipUserIdList;
    RECORD(WWWParamInput, _eventEssenceIdx, _isDetailData, _skipUserIdList)
};

struct CalcEventEssenceParamOutput : WWWParamOutput {
    Shared<NewEssenceData> _essenceData;
    List<Shared<NewEssenceUserDetail>> _userList;
    RECORD(WWWParamOutput, _essenceData, _userList)
};

struct CloseNewEssenceMultiParamInput : WWWParamInput {
    int _worldId = 0;
    List<std::int64_t> _tileIdxList;
    List<std::int64_t> _newEssenceIdxList;
    RECORD(WWWParamInput, _worldId, _tileIdxList, _newEssenceIdxList)
};

struct CloseNewEssenceMultiParamOutput : WWWParamOutput {
    int _worldId = 0;
    List<std::int64_t> _tileIdxList;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;  // What to report, line by line.
    List<Shared<NewEssenceData>> _newEssenceDataList;
    RECORD(WWWParamOutput, _worldId, _tileIdxList, _itemList, _rewardList, _newEssenceDataList)
};
