#pragma once

#include "platform/runtime/runtime.h"

/// The action points of a dimension mode as of `_apTime`.
struct DimensionAPInfo : Record {
    int _apDesignId = 0;
    std::int16_t _apCount = 0;
    double _apTimeDouble = 0;
    DateTime _apTime;
    RECORD(Record, _apDesignId, _apCount, _apTimeDouble)
};

/// The player's status in the dimension tower.
struct GetDimensionPramOutPutData : Record {
    using DimensionAPInfo = ::DimensionAPInfo;

    int _dimensionEventId = 0;
    std::int16_t _floor = 0;
    std::int16_t _fail = 0;
    std::uint8_t _level = 0;
    double _updateTimeDouble = 0;
    DimensionAPInfo _APInfo;
    DateTime _updateTime;
    RECORD(Record, _dimensionEventId, _floor, _fail, _level, _updateTimeDouble, _APInfo)
};

/// How often the player has failed a tower floor.
struct GetDimensionFloorListPramOutPutData : Record {
    std::int16_t _floor = 0;
    std::int16_t _fail = 0;
    RECORD(Record, _floor, _fail)
};

/// One stage of a fragment event.
struct GetDimensionFragmentPramOutPutData : Record {
    std::int16_t _stage = 0;
    std::int16_t _stageType = 0;
    std::int64_t _artifactIdx = 0;
    RECORD(Record, _stage, _stageType, _artifactIdx)
};

/// A cleared cube. Being listed is what counts; `_isClear` is not consulted.
struct CubeClearInfo : Record {
    int _designId = 0;
    std::string _strLastChangeTime;
    bool _isClear = false;
    RECORD(Record, _designId, _strLastChangeTime, _isClear)
};

/// A cleared corridor.
struct CorridorClearInfo : CubeClearInfo {};

/// A hero placed on an artifact.
struct ArtifactCharacterParamOutputData : Record {
    std::int64_t _charIdx = 0;
    int _charId = 0;
    std::int16_t _slotNum = 0;
    RECORD(Record, _charIdx, _charId, _slotNum)
};

/// A producer on a fragment stage.
struct ArtifactParamOutPutData : Record {
    /// Also fills the dates from their millisecond twins.
    void Copy(const ArtifactParamOutPutData& from);

    std::int64_t _idx = 0;
    int _artifactId = 0;
    int _artifactType = 0;
    std::int64_t _getResource = 0;
    bool _useAP = false;
    DateTime _lastProduceTime;
    DateTime _startTime;
    DateTime _limitTime;
    double _lastProduceTimeDouble = 0;
    double _startTimeDouble = 0;
    double _limitTimeDouble = 0;
    List<ArtifactCharacterParamOutputData> _characterDataList;
    RECORD(Record, _idx, _artifactId, _artifactType, _getResource, _useAP, _lastProduceTimeDouble, _startTimeDouble,
           _limitTimeDouble, _characterDataList)
};
