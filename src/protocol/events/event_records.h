#pragma once

#include "model/item.h"
#include "state/records/account.h"
#include "state/records/event_list.h"
#include "state/records/www_param.h"

struct GetEventListParamOutput : WWWParamOutput {
    List<Shared<EventLogin>> _listEventLogin;
    List<Shared<EventBanner>> _listEventBanner;
    List<Shared<EventHonor>> _listEventHonor;
    List<Shared<EventLoginUserData>> _listEventLoginUserData;
    List<Shared<EventHonorUserData>> _listEventHonorUserData;
    List<Shared<EventAccess>> _listEventAccess;
    List<Shared<EventAccessUserData>> _listEventAccessUserData;
    RECORD(WWWParamOutput, _listEventLogin, _listEventBanner, _listEventHonor, _listEventLoginUserData,
           _listEventHonorUserData, _listEventAccess, _listEventAccessUserData)
};

/// What every event claim is paid, an item or currency id beside its count. Only the login reward shows them.
struct EventRewardParamOutput : WWWParamOutput {
    List<int> _rewardType;
    List<int> _rewardValue;
    RECORD(WWWParamOutput, _rewardType, _rewardValue)
};

struct EventLoginRewardParamInput : WWWParamInput {
    int _eventIdx = 0;
    int _day = 0;  // 0 claims the reward for enough stamped days.
    RECORD(WWWParamInput, _eventIdx, _day)
};
struct EventLoginRewardParamOutput : EventRewardParamOutput {
    Shared<EventLogin> _eventData = MakeShared<EventLogin>();
    Shared<EventLoginUserData> _eventUserData = MakeShared<EventLoginUserData>();
    RECORD(EventRewardParamOutput, _eventData, _eventUserData)
};

struct EventLoginRefreshParamOutput : EventRewardParamOutput {
    List<Shared<EventLogin>> _list;
    List<Shared<EventLoginUserData>> _listUserData;
    RECORD(EventRewardParamOutput, _list, _listUserData)
};

/// A claim of an access row: `_requestTime` goes beside its milliseconds, as the server reads either.
struct EventAccessRewardParamInput : WWWParamInput {
    int _eventIdx = 0;
    int _id = 0;
    double _requestTimeDouble = 0;
    DateTime _requestTime;
    RECORD(WWWParamInput, _eventIdx, _id, _requestTimeDouble, _requestTime)
};
/// The same claim for the repeat-time event, by a record of its own name for the connect configuration to route.
struct EventAccessKeepRewardParamInput : EventAccessRewardParamInput {};
struct EventAccessRewardParamOutput : EventRewardParamOutput {
    Shared<EventAccess> _eventData = MakeShared<EventAccess>();
    Shared<EventAccessUserData> _eventUserData = MakeShared<EventAccessUserData>();
    RECORD(EventRewardParamOutput, _eventData, _eventUserData)
};

struct EventHonorRewardParamInput : WWWParamInput {
    int _eventIdx = 0;
    int _rewardHonor = 0;
    RECORD(WWWParamInput, _eventIdx, _rewardHonor)
};
struct EventHonorRewardParamOutput : EventRewardParamOutput {
    Shared<EventHonor> _eventData = MakeShared<EventHonor>();
    Shared<EventHonorUserData> _eventUserData = MakeShared<EventHonorUserData>();
    RECORD(EventRewardParamOutput, _eventData, _eventUserData)
};

struct EventRandomboxOpenParamInput : WWWParamInput {
    DateTime _checkTime;
    double _checkTimeDouble = 0;  // 0 for a time before 1970.
    int _boxId = 0;
    bool _isCashOpen = false;
    RECORD(WWWParamInput, _checkTime, _checkTimeDouble, _boxId, _isCashOpen)
};
struct EventRandomboxOpenParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;  // What an opening with items cost and gave.
    List<Shared<Item>> _rewardList;
    Shared<RandomboxEventPramOutPutData> _openData = MakeShared<RandomboxEventPramOutPutData>();
    int _cash = 0;
    int _eventCash = 0;
    RECORD(WWWParamOutput, _itemList, _rewardList, _openData, _cash, _eventCash)
};

struct EventRandomboxOpenListParamOutput : WWWParamOutput {
    List<Shared<RandomboxEventPramOutPutData>> _list;
    RECORD(WWWParamOutput, _list)
};
