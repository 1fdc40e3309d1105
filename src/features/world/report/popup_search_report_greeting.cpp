/*
 * Fills two grids, one with the books handed to InitPopup and one with waiting monsters, and
 * passes the buttons on. Which areas supply the monsters depends on which report popup is open at
 * that moment, so the monster grid can be rebuilt later while the books are drawn once by
 * InitPopup. The book list can be parked in SearchReportDataManager, and leaving through "Close"
 * or "OK" drops it there.
 */
#include "features/world/report/popup_search_report_greeting.h"

#include "features/world/report/report_actions.h"
#include "features/world/report/report_cards.h"
#include "features/world/report/report_endpoints.h"
#include "features/world/report/report_filters.h"
#include "features/world/report/search_report_data_manager.h"
#include "foundation/option.h"
#include "model/item.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_POPUP(PopupSearchReportGreeting);

void PopupSearchReportGreeting::InitPopup(const List<Shared<Item>>& books) {
    _rewardItemList = books;
    Grid& grid = Find<Grid>("Item/ScrollView/Grid");
    for (const auto& book : books) AddBookCard(grid.GetNode(), *book);
    grid.Reposition();
    UpdateMonsterList();
}

void PopupSearchReportGreeting::UpdateMonsterList() {
    const auto areas = Popups().IsOpenPopup(PopupType::MonsterReport)
                           ? WithWaitingMonster(Inventory::Instance().GetWorldList())
                           : SearchReportDataManager::Instance().GetMonsterList();
    Grid& grid = Find<Grid>("Monster/ScrollView/Grid");
    // AddFoundMonsterCard only appends, so without this a second run would show the remaining
    // monsters twice.
    Util::RemoveChild(grid.GetNode());
    for (const auto& area : areas)
        AddFoundMonsterCard(grid.GetNode(), *area, std::nullopt, FoundLevels::EnchantmentAndSkills);
    grid.Reposition();
}

void PopupSearchReportGreeting::SaveGreetingRewardItem() {
    // An empty list is not stored, so it cannot replace books that were saved earlier.
    if (!_rewardItemList.empty()) SearchReportDataManager::Instance()._rewardItemList = _rewardItemList;
}

void PopupSearchReportGreeting::Message(Button& button) {
    if (button.Name() == "SkipBattle") QuickCatchMonster(button);
    if (button.Name() == "Close" || button.Name() == "OK") {
        // Otherwise the saved books would outlive a popup the player has dismissed.
        SearchReportDataManager::Instance()._rewardItemList.reset();
        Close();
    }
}

void PopupSearchReportGreeting::QuickCatchMonster(Button& button) {
    QuickCatchMonsters(Popups().IsOpenPopup(PopupType::SearchReport)
                           ? SearchReportDataManager::Instance().GetMonsterList()
                           : Inventory::Instance().GetWorldList(),
                       button);
}
