/*
 * Fills the popup either from a camp the player holds or from the spoils won at another player's
 * camp base. Both ways add the items up by design id, then give the count to ShowHaul and the
 * totals to UpdateItemList. Only InitPopup stores the camp, and that record later decides whether
 * OK also asks for a demolition.
 */
#include "features/world/camp/popup_camp_report.h"

#include "design/core/items/design_item.h"
#include "design/feature/world/design_world_camp.h"
#include "design/feature/world/design_world_camp_level.h"
#include "design/table_manager.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/camp/camp_views.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupCampReport, [](PopupCampReport& popup, const auto& words) {
    popup.InitPopupOtherCampBase(ParseInt(words[0]), 1, {DisplayItem(ParseInt(words[1]))});
});

void PopupCampReport::InitPopup(const Shared<WorldCamp>& worldCamp, int resultCount,
                                const List<ItemReportTownPramOutPutData>& resultItemList) {
    _worldCamp = worldCamp;
    ShowHaul(worldCamp->_campId, worldCamp->_level, resultCount);
    // Added up in 32 bits: a camp's haul, capped by its level's storage, never nears the limit.
    OrderedMap<int, int> totals;
    // Lines with the same design id end up on one card: 30 and 20 of an item show as a single 50.
    for (const auto& line : resultItemList) totals.GetOrAdd(line._designId) += static_cast<int>(line._count);
    UpdateItemList(totals);
}

void PopupCampReport::InitPopupOtherCampBase(int campId, int resultCount, const List<Shared<Item>>& rewards) {
    constexpr int kTextSpoils = 4592;
    SetText("Title", Tables().String(kTextSpoils));
    // The caller passes no level, so level 1 decides both the icon and the storage that the count
    // is measured against.
    ShowHaul(campId, 1, resultCount);
    OrderedMap<int, int> totals;
    for (const auto& item : rewards) totals.GetOrAdd(item->_designId) += static_cast<int>(item->_count);
    UpdateItemList(totals);
}

void PopupCampReport::ShowHaul(int campId, int level, int resultCount) {
    ShowCampIcon(Find("CampPosition"), *Tables().GetDesignWorldCamp(campId), level);
    // A count equal to the storage is already full: with room for 100, 99 stays plain and 100
    // turns red.
    const bool isFull = resultCount >= Tables().GetDesignWorldCampLevel(campId, level)->_inventory;
    SetText("Count", Format(isFull ? "[FF0000]{0:N0}[-]" : "{0:N0}", resultCount));
}

void PopupCampReport::UpdateItemList(const OrderedMap<int, int>& itemList) {
    List<Shared<Item>> items;
    for (const auto& [designId, count] : itemList) items.Add(DisplayItem(designId, count));
    const auto rank = [](const Shared<Item>& item) {
        return std::pair(Tables().GetDesignItem(item->_designId)->_grade, item->_designId);
    };
    // The greater rank comes first: the higher grade, then the higher design id within a grade.
    items.Sort([&](const auto& a, const auto& b) { return rank(a) > rank(b); });
    ShowItemCards(Find<Grid>("Reward/ItemList/Grid"), items, CardType::Item_Explore,
                  &BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode(), 5));
}

void PopupCampReport::Message(Button& button) {
    // Without a stored camp, OK does no more than Close does.
    if (button.Name() == "OK" && _worldCamp) WWWDemolishWorldCamp::SendIfEnded(*_worldCamp);
    if (button.Name() == "OK" || button.Name() == "Close") Close();
}
