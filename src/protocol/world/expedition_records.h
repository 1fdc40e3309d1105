/*
 * Carries the messages of expeditions against other players: finding an opponent, looking at a
 * dungeon, repeating, quick settings and the reward. The opponent's id from the matching answer
 * has the same name in the dungeon request, and a dungeon's index links that request to the
 * reward. The base, monster and item types all arrive through the one include, so this header
 * depends on what expedition.h brings in.
 */
#pragma once

#include "state/records/expedition.h"

struct ExpeditionMatchingParamInput : WWWParamInput {
    int _reqCount = 0;
    int _prevExpeditionUserId = 0;
    int _reqGold = 0;
    RECORD(WWWParamInput, _reqCount, _prevExpeditionUserId, _reqGold)
};
struct ExpeditionMatchingParamOutput : WWWParamOutput {
    int _expeditionUserId = 0;
    /* 64 bits wide, while `_reqGold` in the request is an int. */
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    RECORD(WWWParamOutput, _expeditionUserId, _gold, _cash, _eventCash, _actionPoint)
};

struct GetWorldUserParamInput : WWWParamInput {
    int _otherUserId = 0;
    std::uint8_t _step = 0;
    std::uint8_t _type = 0;
    RECORD(WWWParamInput, _otherUserId, _step, _type)
};

struct ExpeditionGetDungeonParamInput : WWWParamInput {
    int _expeditionUserId = 0;
    std::int64_t _dungeonIdx = 0;
    RECORD(WWWParamInput, _expeditionUserId, _dungeonIdx)
};
struct ExpeditionGetDungeonParamOutput : WWWParamOutput {
    /* Test this first: the fields below have defaults, so an unfilled dungeon reads as zeros and
       not as an error. */
    bool _isExists = false;
    int _expeditionUserId = 0;
    std::int64_t _dungeonIdx = 0;
    int _dungeonId = 0;
    std::int16_t _extend = 0;
    /* Three fixed members instead of a list. An unfilled one is still a default record, so
       counting members does not count monsters. */
    GetMonsterPramOutPutData _monster1;
    GetMonsterPramOutPutData _monster2;
    GetMonsterPramOutPutData _monster3;
    int _reservesRemain = 0;
    int _reservesLimit = 0;
    int _reservesChargeCount = 0;
    RECORD(WWWParamOutput, _isExists, _expeditionUserId, _dungeonIdx, _dungeonId, _extend, _monster1, _monster2,
           _monster3, _reservesRemain, _reservesLimit, _reservesChargeCount)
};

struct ExpeditionAgainParamOutput : WWWParamOutput {
    int _actionPoint = 0;
    List<Shared<ExpeditionReward>> _rewardList;
    List<Shared<Item>> _itemList;
    bool _isAds = false;
    RECORD(WWWParamOutput, _actionPoint, _rewardList, _itemList, _isAds)
};

struct ExpeditionQuickParamInput : WWWParamInput {
    int _remainRepeatCount = 0;
    RECORD(WWWParamInput, _remainRepeatCount)
};

struct ExpeditionQuickSettingChangeParamInput : WWWParamInput {
    /* The request, its answer and the answer to a plain read all hold this list, so one piece of
       code can apply either result. */
    List<Shared<ExpeditionQuickSettingData>> _dungeon;
    RECORD(WWWParamInput, _dungeon)
};
struct ExpeditionQuickSettingChangeParamOutput : WWWParamOutput {
    List<Shared<ExpeditionQuickSettingData>> _dungeon;
    RECORD(WWWParamOutput, _dungeon)
};
using ExpeditionQuickSettingGetParamOutput = ExpeditionQuickSettingChangeParamOutput;

struct ExpeditionRewardParamInput : WWWParamInput {
    std::int64_t _dungeonIdx = 0;
    std::int16_t _expeditionCount = 0;
    RECORD(WWWParamInput, _dungeonIdx, _expeditionCount)
};
struct ExpeditionRewardParamOutput : WWWParamOutput {
    std::int64_t _dungeonIdx = 0;
    std::int16_t _expeditionCount = 0;
    /* An int beside the 64-bit `_gold`; widen it before combining the two. */
    int _expeditionGold = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    RECORD(WWWParamOutput, _dungeonIdx, _expeditionCount, _expeditionGold, _gold, _cash, _eventCash, _actionPoint)
};
