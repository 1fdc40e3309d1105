/*
 * Carries the stages of a fragment event and the work on artifacts: listing, calculating,
 * deploying and collecting production. An event goes by `_fragmentEventID` and a single artifact
 * by its 64-bit `_artifactIdx`. Every answer returns artifacts as `ArtifactParamOutPutData`, alone
 * or in a list, so the same update code can take them all.
 */
#pragma once

#include "model/item.h"
#include "state/records/dimension.h"
#include "state/records/www_param.h"

struct GetDimensionFragmentParamInput : WWWParamInput {
    int _fragmentEventID = 0;
    RECORD(WWWParamInput, _fragmentEventID)
};

struct GetDimensionFragmentParamOutput : WWWParamOutput {
    int _fragmentEventID = 0;
    DimensionAPInfo _APInfo;
    List<GetDimensionFragmentPramOutPutData> _stageList;
    List<ArtifactParamOutPutData> _artifactList;
    RECORD(WWWParamOutput, _fragmentEventID, _APInfo, _stageList, _artifactList)
};

struct GetArtifactParamInput : WWWParamInput {
    List<int> _fragmentEventIDList;
    RECORD(WWWParamInput, _fragmentEventIDList)
};

struct GetArtifactParamOutput : WWWParamOutput {
    /* The events and the artifacts are separate lists, and nothing in the record ties their
       lengths or positions together. */
    List<int> _fragmentEventIDList;
    List<ArtifactParamOutPutData> _artifactList;
    RECORD(WWWParamOutput, _fragmentEventIDList, _artifactList)
};

struct CalcArtifactParamInput : WWWParamInput {
    List<std::int64_t> _artifactIdxList;
    RECORD(WWWParamInput, _artifactIdxList)
};

struct CalcArtifactParamOutput : WWWParamOutput {
    List<ArtifactParamOutPutData> _artifactList;
    RECORD(WWWParamOutput, _artifactList)
};

struct DeployArtifactParamInput : WWWParamInput {
    std::int64_t _artifactIdx = 0;
    List<ArtifactCharacterParamOutputData> _characterDataList;
    /* False by default, so a sender has to set it on purpose. The answer has a flag of the same
       name. */
    bool _isDestroy = false;
    RECORD(WWWParamInput, _artifactIdx, _characterDataList, _isDestroy)
};

struct DeployArtifactParamOutput : WWWParamOutput {
    std::int64_t _artifactIdx = 0;
    DimensionAPInfo _APInfo;
    ArtifactParamOutPutData _artifactData;
    bool _isDestroy = false;
    RECORD(WWWParamOutput, _artifactIdx, _APInfo, _artifactData, _isDestroy)
};

struct GetArtifactProductionParamInput : WWWParamInput {
    std::int64_t _artifactIdx = 0;
    RECORD(WWWParamInput, _artifactIdx)
};

struct GetArtifactProductionParamOutput : WWWParamOutput {
    ArtifactParamOutPutData _artifact;
    List<Shared<Item>> _itemList;
    /* An amount kept apart from the items: code that reads `_itemList` alone misses it. */
    std::int64_t _getResource = 0;
    bool _isDestroy = false;
    RECORD(WWWParamOutput, _artifact, _itemList, _getResource, _isDestroy)
};
