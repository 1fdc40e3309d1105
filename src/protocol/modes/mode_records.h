#pragma once

#include "model/item.h"
#include "state/records/dimension.h"
#include "state/records/www_param.h"

/// Names the tower that a request is about. Each request keeps a record of its own name, by which the connect
/// configuration may route it; the climb to the next level goes by `NextDimensionSeasonReq`, which is not named
/// after its action.
struct DimensionEventParamInput : WWWParamInput {
    int _dimensionEventID = 0;
    RECORD(WWWParamInput, _dimensionEventID)
};
struct GetDimensionParamInput : DimensionEventParamInput {};
struct GetDimensionFloorListParamInput : DimensionEventParamInput {};
struct GetDimensionGuildListParamInput : DimensionEventParamInput {};
struct NextDimensionSeasonReq : DimensionEventParamInput {};

struct GetDimensionParamOutput : WWWParamOutput {
    int _dimensionEventID = 0;
    GetDimensionPramOutPutData _data;
    RECORD(WWWParamOutput, _dimensionEventID, _data)
};

struct GetDimensionFloorListParamOutput : WWWParamOutput {
    int _dimensionEventID = 0;
    List<GetDimensionFloorListPramOutPutData> _list;
    RECORD(WWWParamOutput, _dimensionEventID, _list)
};

/// A name that the server keeps for a floor.
struct GetDimensionGuildListPramOutPutData : Record {
    std::int16_t _floor = 0;
    std::string _name;
    std::int16_t _fail = 0;
    RECORD(Record, _floor, _name, _fail)
};

struct GetDimensionGuildListParamOutput : WWWParamOutput {
    int _dimensionEventID = 0;
    List<GetDimensionGuildListPramOutPutData> _list;
    RECORD(WWWParamOutput, _dimensionEventID, _list)
};

struct ReviveDimensionCubeParamInput : WWWParamInput {
    int _dayOfWeek = 0;
    RECORD(WWWParamInput, _dayOfWeek)
};

struct ReviveDimensionCubeParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;
    List<int> _completeList;
    List<int> _reviveListKey;
    List<int> _reviveListValue;
    RECORD(WWWParamOutput, _itemList, _completeList, _reviveListKey, _reviveListValue)
};

struct GetDimensionCubeParamOutput : WWWParamOutput {
    int _cubeAP = 0;
    double _lastUpdateTimeDouble = 0;
    List<int> _completeList;
    List<int> _reviveListKey;
    List<int> _reviveListValue;
    List<Shared<CubeClearInfo>> _cubeClearInfoList;
    RECORD(WWWParamOutput, _cubeAP, _lastUpdateTimeDouble, _completeList, _reviveListKey, _reviveListValue,
           _cubeClearInfoList)
};

struct GetDimensionEventCubeParamOutput : WWWParamOutput {
    DimensionAPInfo _APInfo;
    double _lastUpdateTimeDouble = 0;
    std::int16_t _lastLevel = 0;
    RECORD(WWWParamOutput, _APInfo, _lastUpdateTimeDouble, _lastLevel)
};

struct GetCorridorParamOutput : WWWParamOutput {
    double _lastUpdateTimeDouble = 0;
    List<Shared<CorridorClearInfo>> _clearInfoList;
    RECORD(WWWParamOutput, _lastUpdateTimeDouble, _clearInfoList)
};

/// How far the player has read one book of the library.
struct LibraryStatusData : Record {
    int _libraryId = 0;
    int _clearStageCount = 0;
    int _maxStageCount = 0;
    bool _isOpened = false;
    bool _isReward = false;
    RECORD(Record, _libraryId, _clearStageCount, _maxStageCount, _isOpened, _isReward)
};

struct GetLibraryStatusParamInput : WWWParamInput {
    List<int> _libraryIdList;
    RECORD(WWWParamInput, _libraryIdList)
};

struct GetLibraryStatusParamOutput : WWWParamOutput {
    List<LibraryStatusData> _libraryStatusList;
    RECORD(WWWParamOutput, _libraryStatusList)
};
