#include "features/monsters/popup_monster_report.h"

#include "features/world/explore/popup_find_monster.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/popup_search_report_option.h"
#include "features/world/report/report_actions.h"
#include "features/world/report/report_cards.h"
#include "features/world/report/report_filters.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/monster_card.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextOnExpedition = 60484;

List<Shared<World>> Reportable() { return WithWaitingMonster(Inventory::Instance().GetWorldList()); }

}  // namespace

REGISTER_POPUP(PopupMonsterReport);

void PopupMonsterReport::InitPopup() { UpdateMonsterList(); }

void PopupMonsterReport::UpdateMonsterList() {
    Grid& grid = Find<Grid>("ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    const auto areas = Reportable();
    for (const auto& area : areas) {
        MonsterCard& card = AddFoundMonsterCard(grid.GetNode(), *area);
        card.GetNode().SetName(std::to_string(area->_worldId));
        card._btn->onClick.Set(this, [this, worldId = area->_worldId](Button&) { SelectMonsterCard(worldId); });
    }
    grid.Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();
    Show("Nothing", areas.empty());
}

void PopupMonsterReport::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        Close();
        return WorldScene::IfMenu(&GlobalMenu::UpdateMonsterReport);
    }
    if (name == "Skip") return QuickCatchMonsters(Reportable(), button);
    if (name == "GreetingAll") return GreetAllMonsters(Reportable(), button);
    if (name == "Option") Popups().Show<PopupSearchReportOption>().InitPopup();
}

void PopupMonsterReport::SelectMonsterCard(int worldId) {
    if (GameData::Instance().IsExpedition()) return ToastTop(kTextOnExpedition);
    const auto area = Inventory::Instance().GetWorld(worldId);
    if (area && area->_findMonsterId != 0) Popups().Show<PopupFindMonster>().InitPopup(area);
}
