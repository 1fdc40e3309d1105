#pragma once

#include "net/web/endpoint.h"
#include "protocol/collections/collection_records.h"

/// The best that the account has ever had of each hero and monster.
class WWWCollectionList : public Endpoint<WWWParamInput, CollectionListParamOutput> {
public:
    WWWCollectionList() : Endpoint("content/Collection/CollectionList/") {}

private:
    void OnSuccess() override;
};

/// The collections whose reward has been claimed.
class WWWCollectionRewardList : public Endpoint<WWWParamInput, CollectionRewardListParamOutput> {
public:
    WWWCollectionRewardList() : Endpoint("content/Collection/CollectionRewardList/") {}

private:
    void OnSuccess() override;
};

/// The stages of whole groups whose reward has been claimed.
class WWWCollectionCompleteRewardList : public Endpoint<WWWParamInput, CollectionCompleteRewardListParamOutput> {
public:
    WWWCollectionCompleteRewardList() : Endpoint("content/Collection/CollectionCompleteRewardList/") {}

private:
    void OnSuccess() override;
};

/// Claims the reward of one completed collection.
class WWWCollectionReward : public Endpoint<CollectionRewardParamInput, CollectionRewardParamOutput> {
public:
    WWWCollectionReward() : Endpoint("content/Collection/CollectionReward/") {}

private:
    void OnSuccess() override;
};

/// Claims the reward of one stage of a group.
class WWWCollectionCompleteReward : public Endpoint<CollectionCompleteRewardParamInput, CollectionRewardParamOutput> {
public:
    WWWCollectionCompleteReward() : Endpoint("content/Collection/CollectionCompleteReward/") {}

private:
    void OnSuccess() override;
};
