#pragma once

#include "model/item.h"
#include "state/records/multi_world.h"
#include "state/records/www_param.h"

struct GetMultiWorldParamInput : WWWParamInput {
    int _groupId = 0;
    RECORD(WWWParamInput, _groupId)
};

struct GetMultiWorldParamOutput : WWWParamOutput {
    std::string strGetServerTime;
    List<MultiWorld> _list;
    RECORD(WWWParamOutput, strGetServerTime, _list)

    DateTime _getServerTime() const { return _serverDate.Of(strGetServerTime); }

private:
    TextDate _serverDate;
};

/// What every request that changes a group sends: the group, the counter it raises as the client knows it, and the
/// server time of the client's last full state, by which the server sees that the client missed a reset.
struct MultiWorldCountParamInput : WWWParamInput {
    std::string _strCheckTheDayTime;
    int _groupId = 0;
    int _curCount = 0;
    RECORD(WWWParamInput, _strCheckTheDayTime, _groupId, _curCount)
};

struct BuyBuffMultiWorldParamInput : MultiWorldCountParamInput {};
struct GetTryRewardMultiWorldParamInput : MultiWorldCountParamInput {};
struct ResurrectionMultiWorldParamInput : MultiWorldCountParamInput {};

struct BuyBuffMultiWorldParamOutput : WWWParamOutput {
    MultiWorldCommon _data;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _data, _itemList)
};

struct GetTryRewardMultiWorldParamOutput : WWWParamOutput {
    MultiWorldCommon _data;
    /// Shown only: the holdings do not change with them.
    List<Shared<Item>> _list;
    RECORD(WWWParamOutput, _data, _list)
};

struct ResurrectionMultiWorldParamOutput : WWWParamOutput {
    MultiWorld _data;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _data, _itemList)
};
