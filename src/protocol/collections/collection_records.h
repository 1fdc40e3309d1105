/*
 * Carries the lists of collections and of their rewards, the two kinds of claim, and what a claim
 * paid.
 */
#pragma once

#include "design/core/collections/design_collection.h"
#include "model/item.h"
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

struct CollectionRewardParamInput : WWWParamInput {
    int _collectionId = 0;
    RECORD(WWWParamInput, _collectionId)
};

// Sends a whole CollectionCompleteRewardData, the type that
// CollectionCompleteRewardListParamOutput lists, where the claim for a single collection needs
// just its int id.
struct CollectionCompleteRewardParamInput : WWWParamInput {
    CollectionCompleteRewardData _index;  // the group stage to claim
    RECORD(WWWParamInput, _index)
};

/// What a claimed reward paid.
struct CollectionRewardParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _itemList)
};
