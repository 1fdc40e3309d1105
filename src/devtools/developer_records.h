#pragma once

#include "model/item.h"
#include "state/records/www_param.h"

// The developers' requests. They change the account in one step, and only a server in developer mode answers them.

struct TestAddItemParamInput : WWWParamInput {
    int _designItemId = 0;
    std::int64_t _count = 0;
    int _enchant = 0;
    int _magic = 0;
    RECORD(WWWParamInput, _designItemId, _count, _enchant, _magic)
};
struct TestAddItemParamOutput : WWWParamOutput {
    List<Shared<Item>> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct TestGoldCashParamOutput : WWWParamOutput {
    std::int64_t _gold = 0;
    int _eventCash = 0;
    List<std::int64_t> _currency;
    RECORD(WWWParamOutput, _gold, _eventCash, _currency)
};

struct ScenarioResetParamInput : WWWParamInput {
    int _group = 0;
    RECORD(WWWParamInput, _group)
};
struct ScenarioResetParamOutput : WWWParamOutput {
    int _group = 0;
    RECORD(WWWParamOutput, _group)
};
