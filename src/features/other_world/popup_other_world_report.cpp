/*
 * Shows what guard posts earned, from a response handed to `InitPopup`: a row for each post that
 * has a design, then one card with the sum, or a notice when the response lists no post. It also
 * warns when the item storage is full, and a button leads from there to the item popup.
 */
#include "features/other_world/popup_other_world_report.h"

#include "design/feature/other_world/design_guard_post.h"
#include "design/table_manager.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupOtherWorldReport);

void PopupOtherWorldReport::InitPopup(const ReportOtherWorldParamOutput& response) {
    _response = response;
    const View all(Find("AllRoot"));
    if (_response._list.empty()) {
        all.Show("WatchHouseProfit/NoGain");
    } else {
        all.Hide("WatchHouseProfit/NoGain");
        Grid& grid = all.GetNode().Find<Grid>("WatchHouseProfit/ItemList/Grid");
        grid.GetNode().DestroyChildren();
        // Every post's profit counts; the reward item is the first post's that has a design row.
        int rewardItem = -1;
        // Summed in 64 bits and before the design check. Profits of 10, 20 and 30, the first from
        // a post without a design, give two rows but a total of 60.
        std::int64_t total = 0;
        for (const GuardpostPramOutPutData& post : _response._list) {
            total += post._exploreProfit;
            const auto design = Tables().getGuardPost(post._guardpostId);
            if (!design) continue;
            if (rewardItem == -1) rewardItem = design->_rewardItemType;
            Node& row = Instantiate("OtherWorld/Prefab/Prefab_OtherWorldReportItem", &grid.GetNode());
            View(row).SetText("Name", Tables().String(design->_name));
            ShowItemCard(row.Find("ItemCardPosition"), DisplayItem(rewardItem, post._exploreProfit));
        }
        grid.Reposition();
        all.GetNode().Find<ScrollView>("WatchHouseProfit/ItemList").ResetPosition();
        Node& totalCard = all.GetNode().Find("IncomeProfit/ItemCard");
        // Cleared first, so that a second report does not put its card on top of the former one.
        totalCard.DestroyChildren();
        // Also when no post names a reward item: the card then shows empty.
        ShowItemCard(totalCard, DisplayItem(rewardItem, total));
    }
    const int used = Inventory::Instance().GetItemCount();
    const int size = GameData::Instance().getItemInventoryMax();
    // Reaching the limit is already full: 50 of 50 warns, 49 of 50 does not. This runs for an
    // empty report too.
    Show("Warning", used >= size);
    if (used >= size) FillText("Warning/Label", used, size);
}

void PopupOtherWorldReport::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "OK") return Close();
    if (name == "GoInvenBtn") Popups().Show(PopupType::ItemInfo);
}
