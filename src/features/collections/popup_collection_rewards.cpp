/*
 * Fills the popup for one stage reward of a collection group and the popup for what a single
 * collection pays. Both open from a list of text words, look their rows up in the design tables
 * and close at once when nothing matches. The stage popup keeps the group, type and stage it was
 * opened with, because its Accept button later sends them as the claim. Whether that button shows
 * depends on the collected and claimed rewards held in GameData.
 */
#include "features/collections/popup_collection_rewards.h"

#include "design/core/items/design_item_reward_group.h"
#include "design/table_manager.h"
#include "features/collections/collection_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

namespace {

constexpr int kTextNeeds = 68406;

const DesignCollectionGroup& CollectionGroups() { return TableManager::Get<DesignCollectionGroup>(); }

}  // namespace

// The words are read by position: group id, group type as a number, then stage number.
REGISTER_POPUP_WITH(PopupCollectionCompleteReward, [](PopupCollectionCompleteReward& popup, const auto& words) {
    popup.InitPopup(ParseInt(words[0]), static_cast<DesignCollectionGroupData::eType>(ParseInt(words[1])),
                    ParseInt(words[2]));
});
REGISTER_POPUP_WITH(PopupCollectionGetReward,
                    [](PopupCollectionGetReward& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });

// Counts the taken collection ids whose design belongs to the group; an id with no design counts
// for no group.
int PopupCollectionCompleteReward::TakenInGroup(int groupId) {
    return GameData::Instance()._collectionRewards.CountIf([&](int id) {
        const auto collection = CollectionGroups().GetCollection(id);
        return collection && collection->_collectionGruopId == groupId;
    });
}

bool PopupCollectionCompleteReward::IsReceived(int groupId, int index) {
    const auto* claimed = GameData::Instance()._collectionCompleteRewards.Find(groupId);
    return claimed && claimed->Any([&](const CollectionCompleteRewardData& stage) { return stage._index == index; });
}

void PopupCollectionCompleteReward::InitPopup(int groupId, DesignCollectionGroupData::eType type, int index) {
    _groupId = groupId;
    _type = type;
    _index = index;
    const auto group = CollectionGroups().Get(groupId);
    // Stage numbers start at 1: with three stages, index 3 reads element 2, and index 4 closes the
    // popup.
    if (!group || group->_completeRewards.Count() < index) return Close();
    const auto& step = group->_completeRewards[index - 1];
    const auto& package = TableManager::Get<DesignItemRewardGroup>().Get(step._packageGroup);
    if (package.empty()) return Close();

    // The count is of different items, while the grid gets a card for each row: rows of items 7, 7
    // and 9 give a count of 2 and three cards.
    List<int> kinds;
    for (const auto& row : package) {
        if (!kinds.Contains(row->_itemId)) kinds.Add(row->_itemId);
    }
    SetText("Count", Format(Tables().String(Texts::kThingsInside), kinds.Count()));
    SetText("LongDesc", Format(Tables().String(kTextNeeds), step._condition));
    Node& grid = Find("ScrollView/Grid");
    Util::RemoveChild(grid);
    for (const auto& row : package) {
        AddCard<ItemCard>(grid).setCard(DisplayItem(row->_itemId, row->_itemValue), CardType::Item_Normal);
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();

    // With a condition of 5, five taken collections and no earlier claim show Accept and Close;
    // four taken, or a stage already claimed, shows Ok alone.
    const bool canAccept = TakenInGroup(groupId) >= step._condition && !IsReceived(groupId, index);
    Show("Accept", canAccept);
    Show("Close", canAccept);
    Show("Ok", !canAccept);
}

void PopupCollectionCompleteReward::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close" || name == "Yes" || name == "Ok") return Close();
    if (name != "Accept") return;
    SendRequest<WWWCollectionCompleteReward>(
        [&](auto& input) {
            input._index._groupId = _groupId;
            input._index._type = ToInt(_type);
            input._index._index = _index;
        },
        &button);
}

void PopupCollectionGetReward::InitPopup(int collectionId) {
    const auto collection = CollectionGroups().GetCollection(collectionId);
    if (!collection) return Close();
    SetText("NameLabel", Tables().String(collection->_name));
    Node& grid = Find("RewardList/Grid");
    Util::RemoveChild(grid);
    for (const auto& reward : collection->_rewards) {
        // A reward whose type has no item design gets no card.
        if (!Tables().GetDesignItem(reward._type)) continue;
        AddCard<ItemCard>(grid).setCard(DisplayItem(reward._type, reward._value), CardType::Item_Normal);
    }
    grid.Get<Grid>().Reposition();
}

void PopupCollectionGetReward::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}
