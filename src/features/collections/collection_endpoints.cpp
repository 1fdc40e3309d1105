/*
 * Takes the server's collection replies into GameData and refreshes the popups that show them. The
 * three list replies replace what was held, while the two claim replies add a single entry. Both
 * claims also pass the paid items to Inventory and end by asking for the storage count.
 */
#include "features/collections/collection_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "features/collections/popup_collection.h"
#include "features/collections/popup_collection_rewards.h"
#include "features/mail/mailbox_endpoints.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/quick_notice.h"
#include "ui/popup/popup_manager.h"

namespace {

/// Stores a claimed stage once.
void AddClaimedStage(const CollectionCompleteRewardData& stage) {
    // The group's list is created at its first stage. Indexes are compared within one group only,
    // so stage 2 of two groups is kept twice, but stage 2 of one group once.
    auto& claimed = GameData::Instance()._collectionCompleteRewards.GetOrAdd(stage._groupId);
    if (std::ranges::count(claimed, stage._index, &CollectionCompleteRewardData::_index) == 0) claimed.Add(stage);
}

}  // namespace

void WWWCollectionList::OnSuccess() {
    auto& collections = GameData::Instance()._collections;
    collections.Clear();
    for (const auto& entry : _outputParam._list) {
        auto& ofType = collections.GetOrAdd(entry->_type);
        // A repeated pair of type and value throws; the entries before it are already stored by
        // then.
        if (ofType.Contains(entry->_value)) {
            throw Error(Format("The collection list repeats type {0} value {1}", entry->_type, entry->_value));
        }
        ofType.Add(entry->_value, entry);
    }
}

void WWWCollectionRewardList::OnSuccess() { GameData::Instance()._collectionRewards = _outputParam._list; }

void WWWCollectionCompleteRewardList::OnSuccess() {
    auto& groups = GameData::Instance()._collectionCompleteRewards;
    groups.Clear();
    for (const auto& stage : _outputParam._list) AddClaimedStage(stage);
}

void WWWCollectionReward::OnSuccess() {
    const int collectionId = _inputParam._collectionId;
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // Stored even when the reward paid nothing.
    GameData::Instance()._collectionRewards.Add(collectionId);
    // The id has to be in _collectionRewards by now, because UpdateList reads it to draw the row
    // as claimed. Passing false refreshes the rows without setting up the scroll view again.
    Popups().IfOpen(&PopupCollection::UpdateList, false);
    Popups().Show<PopupCollectionGetReward>().InitPopup(collectionId);
    if (const int titleId = Tables().CheckTitleCondition(TitleType::Collection, collectionId); titleId > 0) {
        QuickNotice::AddTitle(titleId);
    }
    AnalyticsIntegration::Instance().CollectionReward(collectionId);
    SendRequest<WWWGetStorageCount>();
}

void WWWCollectionCompleteReward::OnSuccess() {
    constexpr int kTextStageClaimed = 65589;
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // The reply does not name the stage, so it is taken from the request. It is stored before
    // UpdateList, which redraws the gauge markers from it.
    AddClaimedStage(_inputParam._index);
    Popups().IfOpen(&PopupCollection::UpdateList, true);
    Popups().Close(PopupType::CollectionCompleteReward);
    ToastTop(kTextStageClaimed);
    SendRequest<WWWGetStorageCount>();
}
