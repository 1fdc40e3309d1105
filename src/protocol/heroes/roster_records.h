/*
 * Declares the messages that list, lock, sell and recommend heroes and that extend their storage.
 * Each struct adds fields to a `WWWParamInput` or `WWWParamOutput` base and names them again in
 * `RECORD`, so a new message field belongs in both places. The lock and storage answers hold
 * nothing particular to heroes.
 */
#pragma once

#include "state/records/account.h"
#include "state/records/character_record.h"
#include "state/records/www_param.h"

struct GetCharacterParamOutput : WWWParamOutput {
    List<GetCharacterPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

// Heroes and monsters are locked alike, and their storages grow alike.
struct LockParamInput : WWWParamInput {
    // `none` comes first, so `_type{}` starts there: a request that only sets `_Idx` asks for
    // neither locking nor unlocking.
    enum class eType { none, eLock, eUnLock };

    eType _type{};
    std::int64_t _Idx = 0;
    RECORD(WWWParamInput, _type, _Idx)
};
struct LockParamOutput : WWWParamOutput {
    std::int64_t _Idx = 0;
    // Has two states where the request has three. False is also the default, so it cannot be told
    // from a value that was left unset.
    bool _isLock = false;
    RECORD(WWWParamOutput, _Idx, _isLock)
};
struct ExtendStorageParamOutput : WWWParamOutput {
    std::int16_t _extendStorageCount = 0;
    int _cash = 0;
    int _eventCash = 0;
    RECORD(WWWParamOutput, _extendStorageCount, _cash, _eventCash)
};

// Adds no field, yet is a type of its own, distinct from `LockMonsterParamInput`.
struct LockCharacterParamInput : LockParamInput {};

struct ExtendCharacterStorageParamInput : WWWParamInput {
    std::int16_t _extendStorageCount = 0;  // Before this one.
    RECORD(WWWParamInput, _extendStorageCount)
};

struct SellCharacterParamInput : WWWParamInput {
    List<std::int64_t> _idxList;
    RECORD(WWWParamInput, _idxList)
};
struct SellCharacterParamOutput : WWWParamOutput {
    List<std::int64_t> _idxList;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _idxList, _itemList)
};

struct GetCharRecommendParamInput : WWWParamInput {
    int _type = 0;
    int _monsterId = 0;  // The sub-type within the content.
    int _weekofyear = 0;
    bool _isUseTop100 = false;
    int _lastNDays = 0;
    int _maxRanking = 0;
    RECORD(WWWParamInput, _type, _monsterId, _weekofyear, _isUseTop100, _lastNDays, _maxRanking)
};
struct GetCharRecommendParamOutput : WWWParamOutput {
    List<CharRecommendData> _ranking;
    RECORD(WWWParamOutput, _ranking)
};
