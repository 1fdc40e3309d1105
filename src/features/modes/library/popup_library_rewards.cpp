#include "features/modes/library/popup_library_rewards.h"

#include "app/scene_director.h"
#include "design/feature/modes/design_library.h"
#include "design/table_manager.h"
#include "features/modes/dimension/dimension_tower_scene.h"
#include "features/modes/fragment/dimension_fragment_scene.h"
#include "features/modes/library/library_scene.h"
#include "features/modes/library_manager.h"
#include "platform/widgets/scroll_view.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

// A script names the book whose treasure is shown: `open LibraryDropInfo 1`.
REGISTER_POPUP_WITH(PopupLibraryDropInfo, [](PopupLibraryDropInfo& popup, const auto& words) {
    if (const auto book = Tables().GetLibrary(ParseInt(words.Get(0, "1")))) popup.InitPopup(*book);
});
REGISTER_POPUP(PopupLibraryRewardGet);

void PopupLibraryDropInfo::InitPopup(const DesignLibraryData& book) {
    _itemToolTip = BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    InitPopup(book.GetClearReward());
}

void PopupLibraryDropInfo::InitPopup(const OrderedMap<int, int>& rewards) {
    Node& grid = Find("ScrollView/Grid");
    for (const auto& [itemId, count] : rewards) {
        auto item = DisplayItem(itemId, count);
        item->_isCondition = true;
        AddCard<ItemCard>(grid).setCard(item, CardType::Item_Normal, false, _itemToolTip.Get());
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupLibraryDropInfo::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

void PopupLibraryRewardGet::InitPopup(bool isFirst) {
    _isFirst = isFirst;
    Node& grid = Find("RewardList/Grid");
    for (const auto& item : LibraryManager::Instance()._libraryClearRewardList) {
        // An entry without an index (a currency always comes so) would show as an empty slot where a reward was
        // received, for a card draws only an item that is held or marked as a preview: its card shows a copy with
        // the same fields, marked as a preview.
        const bool isEmptySlot = item->_idx == 0 && !item->_isCondition;
        AddCard<ItemCard>(grid).setCard(isEmptySlot ? ReceivedItem(*item) : item, CardType::Item_Normal);
    }
    grid.Get<Grid>().Reposition();
}

void PopupLibraryRewardGet::Message(Button& button) {
    if (button.Name() != "No" && button.Name() != "Close") return;
    // Only the tower, the fragment world and the library go on with their queues; the world map, where the
    // entrance takes a treasure, keeps its own.
    if (auto* tower = SceneDirector::GetCurScene<DimensionTowerScene>()) tower->NextShowEffect();
    if (auto* fragment = SceneDirector::GetCurScene<DimensionFragmentScene>()) fragment->NextShowEffect();
    if (auto* library = SceneDirector::GetCurScene<LibraryScene>()) library->NextShowEffect();
    Close();
}
