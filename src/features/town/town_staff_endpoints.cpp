/*
 * Applies the server's answers to the two requests that staff the town. Each answer carries a town
 * state, which is written to the inventory before the screens that show it are told to update,
 * since those calls are handed none of the new data themselves. A screen that is not current or
 * not open is passed over.
 */
#include "features/town/town_staff_endpoints.h"

#include "features/heroes/popup_character_info.h"
#include "features/missions/mission_endpoints.h"
#include "features/town/popup_npc_setting.h"
#include "features/town/popup_report.h"
#include "features/town/town_economy.h"
#include "features/town/town_scene.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

void WWWSetNpc::OnSuccess() {
    constexpr int kTextAdviserSet = 52454;
    Inventory::Instance().GetTownState(false)->SetTownState(_outputParam._data);
    TownEconomy::Calculation();
    if (auto* popup = Popups().GetPopupScript<PopupNpcSetting>()) {
        popup->Close();
        ToastTop(kTextAdviserSet);
    }
    TownScene::IfCurrent(&TownScene::UpdateNPC);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
    if (GlobalMenu* menu = WorldScene::Menu()) {
        menu->CalcDungeonState();
        menu->UpdateDungeonState();
    }
    Popups().IfOpen(&PopupReport::UpdateNpc);
}

void WWWDeployTown::OnSuccess() {
    const TownStatePramOutPutData& now = _outputParam._data;
    const auto held = Inventory::Instance().GetTownState(false);
    TownState incoming;
    incoming.SetTownState(now);
    // The slots are compared before the held state is overwritten, because afterwards old and new
    // would be equal. Sending the same heroes in the same slots therefore reports no mission
    // progress.
    if (held->GetCharSlots() != incoming.GetCharSlots())
        WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Town_Change_Character, 1);
    held->SetTownState(now);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
    Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
}
