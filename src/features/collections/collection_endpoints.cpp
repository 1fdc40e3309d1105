#include "features/collections/collection_endpoints.h"

#include "state/game_data.h"

void WWWCollectionList::OnSuccess() {
    auto& collections = GameData::Instance()._collections;
    collections.Clear();
    for (const auto& entry : _outputParam._list) collections.GetOrAdd(entry->_type).Add(entry->_value, entry);
}

void WWWCollectionRewardList::OnSuccess() { GameData::Instance()._collectionRewards = _outputParam._list; }

void WWWCollectionCompleteRewardList::OnSuccess() {
    auto& groups = GameData::Instance()._collectionCompleteRewards;
    groups.Clear();
    for (const auto& stage : _outputParam._list) {
        auto& claimed = groups.GetOrAdd(stage._groupId);
        if (std::ranges::count(claimed, stage._index, &CollectionCompleteRewardData::_index) == 0) claimed.Add(stage);
    }
}
