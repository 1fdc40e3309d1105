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
    /// The area whose intimacy the advert won back, and the intimacy that it has now.
    int _intimacyWorld = 0;
    int _intimacy = 0;
    RECORD(WWWParamOutput, _type, _itemList, _rewardList, _intimacyWorld, _intimacy)
};
