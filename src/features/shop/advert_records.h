#pragma once

#include "state/records/rewards.h"
#include "state/records/www_param.h"

struct PlayAdsParamInput : WWWParamInput {
    int _type = 0;
    int _shopId = 0;
    std::int64_t _dungeonIdx = 0;
    RECORD(WWWParamInput, _type, _shopId, _dungeonIdx)
};
struct PlayAdsParamOutput : WWWParamOutput {
    int _type = 0;
    List<Shared<Item>> _itemList;
    List<Shared<ExpeditionReward>> _rewardList;
    RECORD(WWWParamOutput, _type, _itemList, _rewardList)
};
