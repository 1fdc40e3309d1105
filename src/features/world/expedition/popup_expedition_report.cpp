/*
 * Pages through the results of a quick expedition run, which stay in GameData's
 * `_expeditionQuickList` while the popup is open. InitPopup draws the first page, and the arrow
 * buttons redraw the same nodes for the page before or after, going round at both ends. The
 * closing buttons empty the list, so the results last until the player leaves the popup.
 */
#include "features/world/expedition/popup_expedition_report.h"

#include "design/table_manager.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/expedition/expedition_views.h"
#include "features/world/explore/site_cards.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupExpeditionReport);

void PopupExpeditionReport::InitPopup(int addTurn) {
    Show("Warning", GameData::Instance().isItemFull());
    SetText("Info/TurnLabel", Format(Tables().String(Texts::kTurnsPassed), addTurn));
    UpdateExpeditionInfo(0);
    GameData::Instance()._rewardList.clear();
}

void PopupExpeditionReport::UpdateExpeditionInfo(int step) {
    const auto& pages = GameData::Instance()._expeditionQuickList;
    if (pages.empty()) return;
    // Adding the page count keeps the index from going negative: with 3 pages, Left on index 0
    // gives (0 - 1 + 3) % 3 = 2, the last page.
    _expeditionIndex = (_expeditionIndex + step + pages.Count()) % pages.Count();
    const ExpeditionQuickParamOutput& page = *pages[_expeditionIndex];

    // Cards are added to whatever the grid holds, so those of the previous page must go first.
    Find("Info/RewardInfo/Reward").DestroyChildren();
    AddRewardCards(Find<Grid>("Info/RewardInfo/Reward"), page._rewardList);
    SetText("Info/Number", Format("{0}/{1}", _expeditionIndex + 1, pages.Count()));
    Node& holder = Find("Info/VisitDungeon/CardPosition");
    holder.DestroyChildren();
    if (const auto dungeon = Tables().GetDungeon(page._dungeonId)) AddDungeonCardWithoutFortressGrade(holder, *dungeon);
    SetText("Info/VisitDungeon/Name/Label", Format(Tables().String(Texts::kRealmOf), page._userName));
    SetText("Info/VisitDungeon/Level/Label", HonorGradeName(page._honorPoint));
}

void PopupExpeditionReport::Message(Button& button) {
    // The closing buttons are held back here too, not just the arrows.
    if (!WorldScene::Menu() || WorldScene::Menu()->GetFxExpedition()) return;
    if (button.Name() == "Left") UpdateExpeditionInfo(-1);
    if (button.Name() == "Right") UpdateExpeditionInfo(1);
    if (button.Name() == "No" || button.Name() == "Close" || button.Name() == "OK") {
        GameData::Instance()._expeditionQuickList.clear();
        WWWExpeditionQuick::_isAlready() = false;
        Close();
    }
}
