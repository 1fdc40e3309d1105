#pragma once

#include "design/core/collections/design_collection_group.h"
#include "ui/popup/popup_base.h"

/// What one stage of a collection group pays, and its claim once enough of the group's collections are taken.
class PopupCollectionCompleteReward : public Popup<PopupType::CollectionCompleteReward> {
public:
    void InitPopup(int groupId, DesignCollectionGroupData::eType type, int index);
    void Message(Button& button) override;

    /// The collections taken from this group alone.
    static int TakenInGroup(int groupId);
    /// Whether the stage has been claimed already.
    static bool IsReceived(int groupId, int index);

private:
    int _groupId = 0;
    DesignCollectionGroupData::eType _type{};
    int _index = 0;
};

/// What a claimed collection has paid.
class PopupCollectionGetReward : public Popup<PopupType::CollectionGetReward> {
public:
    void InitPopup(int collectionId);
    void Message(Button& button) override;
};
