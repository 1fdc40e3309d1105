/*
 * Shapes the replies of the three collection list requests: each adds one list to the common
 * reply, and the endpoints' OnSuccess methods refill GameData from it.
 */
#pragma once

#include "design/core/collections/design_collection.h"
#include "state/records/account.h"
#include "state/records/www_param.h"

struct CollectionListParamOutput : WWWParamOutput {
    List<Shared<DesignCollectionData::DataCollection>> _list;
    RECORD(WWWParamOutput, _list)
};

struct CollectionRewardListParamOutput : WWWParamOutput {
    List<int> _list;
    RECORD(WWWParamOutput, _list)
};

struct CollectionCompleteRewardListParamOutput : WWWParamOutput {
    List<CollectionCompleteRewardData> _list;
    RECORD(WWWParamOutput, _list)
};
