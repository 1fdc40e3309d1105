/*
 * Carries the reading, opening and reward claim of one library book, named by `_libraryId`.
 * Reading answers with the cleared pages, while opening and claiming answer with a
 * `LibraryStatusData`, the record that the status list also uses.
 */
#pragma once

#include "protocol/modes/mode_records.h"

/// A cleared page of the book being read.
struct GetLibraryPramOutPutData : Record {
    std::int16_t _stage = 0;
    RECORD(Record, _stage)
};

struct GetLibraryParamInput : WWWParamInput {
    int _libraryId = 0;
    RECORD(WWWParamInput, _libraryId)
};

struct GetLibraryParamOutput : WWWParamOutput {
    int _libraryId = 0;
    DimensionAPInfo _APInfo;
    List<GetLibraryPramOutPutData> _stageList;
    RECORD(WWWParamOutput, _libraryId, _APInfo, _stageList)
};

struct OpenLibraryParamInput : WWWParamInput {
    int _libraryId = 0;
    RECORD(WWWParamInput, _libraryId)
};

struct OpenLibraryParamOutput : WWWParamOutput {
    // The answer has no `_libraryId` beside this; the book is named by the one inside the status.
    LibraryStatusData _libraryData;
    RECORD(WWWParamOutput, _libraryData)
};

struct GetLibraryRewardParamInput : WWWParamInput {
    int _libraryId = 0;
    RECORD(WWWParamInput, _libraryId)
};

struct GetLibraryRewardParamOutput : WWWParamOutput {
    int _libraryId = 0;
    LibraryStatusData _libraryStatusData;
    // Both lists have the same type, so mixing them up would still compile.
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;
    RECORD(WWWParamOutput, _libraryId, _libraryStatusData, _itemList, _rewardList)
};
