#pragma once

#include "features/collections/collection_records.h"
#include "net/web/endpoint.h"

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
