/*
 * Carries the messages that cancel fortresses, set a siege state and clear fortresses by a sweep.
 * Cancelling and sweeping come in a single and a multi form, the latter with lists of indexes.
 * Both sweep answers extend `SweepResultParamOutput`, so costs, winnings and totals can be read by
 * the same code, and only the fortress and tile fields differ.
 */
#pragma once

#include "model/item.h"
#include "state/records/other_world.h"
#include "state/records/rewards.h"
#include "state/records/www_param.h"

struct CancelFortressParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    // `Idx` fields have 64 bits and `Id` fields are `int`; they are different numbers. Index
    // 4294967297 cut to 32 bits would become 1.
    std::int64_t _tileIdx = 0;
    int _tileId = 0;
    std::int64_t _fortressIdx = 0;
    int _fortressId = 0;
    RECORD(WWWParamInput, _worldId, _cityId, _tileIdx, _tileId, _fortressIdx, _fortressId)
};

struct CancelFortressParamOutput : WWWParamOutput {
    std::int64_t _fortressIdx = 0;
    int _fortressId = 0;
    int _worldId = 0;
    TilePramOutPutData _tileData;
    RECORD(WWWParamOutput, _fortressIdx, _fortressId, _worldId, _tileData)
};

struct CancelFortressMultiParamInput : WWWParamInput {
    int _worldId = 0;
    // Nothing here ties the two lists' lengths or order together. The city and the ids that the
    // single form sends are left out.
    List<std::int64_t> _tileIdxList;
    List<std::int64_t> _fortressIdxList;
    RECORD(WWWParamInput, _worldId, _tileIdxList, _fortressIdxList)
};

struct CancelFortressMultiParamOutput : WWWParamOutput {
    int _worldId = 0;
    List<std::int64_t> _fortressIdxList;
    List<TilePramOutPutData> _tileDataList;
    RECORD(WWWParamOutput, _worldId, _fortressIdxList, _tileDataList)
};

struct SetFortressSiegeStateParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _fortressIdx = 0;
    int _fortressId = 0;
    bool _isEventBuff = false;
    RECORD(WWWParamInput, _worldId, _cityId, _fortressIdx, _fortressId, _isEventBuff)
};

struct SetFortressSiegeStateParamOutput : WWWParamOutput {
    // Starts as an empty object and not as null, so it can be filled in place. A non-null pointer
    // is therefore no sign that a fortress was received.
    Shared<FortressData> _fortressData = MakeShared<FortressData>();
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _fortressData, _itemList)
};

struct SweepFortressParamInput : WWWParamInput {
    std::int64_t _fortressIdx = 0;
    int _worldId = 0;
    std::int64_t _lordIdx = 0;
    bool _useTicket = false;
    RECORD(WWWParamInput, _fortressIdx, _worldId, _lordIdx, _useTicket)
};

/// What a clear has cost and won, and the account's totals after it; one fortress or many.
struct SweepResultParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;
    List<Shared<FortressReward>> _rewardList;
    List<Shared<BattleOpenRegionMonsterPramOutPutData>> _listMonData;
    int _getHonorPoint = 0;
    // The order differs between the two groups: honor has its maximum before the current value,
    // industry the current value before its maximum. Filling them by position with one pattern
    // would swap two numbers of the same type.
    int _maxHonorPoint = 0;
    int _curHonorPoint = 0;
    int _getEventBonusHonorPoint = 0;
    int _getIndustryPoint = 0;
    int _curIndustryPoint = 0;
    int _maxIndustryPoint = 0;
    // Gold has 64 bits, cash only an `int`: 3,000,000,000 fits here but is above the 2,147,483,647
    // that a 32-bit `int` holds.
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    RECORD(WWWParamOutput, _itemList, _rewardList, _listMonData, _getHonorPoint, _maxHonorPoint, _curHonorPoint,
           _getEventBonusHonorPoint, _getIndustryPoint, _curIndustryPoint, _maxIndustryPoint, _gold, _cash, _eventCash,
           _actionPoint)
};

// `RECORD` names the direct base, `SweepResultParamOutput`, so that the shared result fields stay
// part of the message.
struct SweepFortressParamOutput : SweepResultParamOutput {
    Shared<FortressData> _fortressData = MakeShared<FortressData>();
    TilePramOutPutData _tileData;
    RECORD(SweepResultParamOutput, _fortressData, _tileData)
};

struct SweepFortressMultiParamInput : WWWParamInput {
    List<std::int64_t> _fortressIdxList;
    int _worldId = 0;
    // One lord and one ticket choice hold for the whole list; fortresses that need different ones
    // take separate requests.
    std::int64_t _lordIdx = 0;
    bool _useTicket = false;
    RECORD(WWWParamInput, _fortressIdxList, _worldId, _lordIdx, _useTicket)
};

struct SweepFortressMultiParamOutput : SweepResultParamOutput {
    // The same name as in the single form, but a list, which starts empty where the single form
    // starts with one object.
    List<Shared<FortressData>> _fortressData;
    List<TilePramOutPutData> _tileDataList;
    RECORD(SweepResultParamOutput, _fortressData, _tileDataList)
};
