#include "features/dungeon/dungeon_screens.h"

#include "features/dungeon/popup_dungeon_manage.h"
#include "ui/popup/popup_manager.h"

namespace DungeonScreens {

void FinishDeploying(std::int64_t dungeonIdx) {
    Popups().IfOpen(&PopupDungeonManage::UpdateDungeonInfo, dungeonIdx);
    // The pickers that lead back to the list or to the visitor statistics.
    NotBuilt::Quietly();
}

void RebuildDungeonList() {
    Popups().IfOpen(&PopupDungeonManage::InitDungeonList);
    Popups().IfOpen(&PopupDungeonManage::UpdateDungeonCount);
}

void PlayResetEffect(std::int64_t dungeonIdx) {
    Popups().IfOpen(&PopupDungeonManage::UpdateReservesResetDungeon, dungeonIdx);
    Popups().IfOpen(&PopupDungeonManage::PlayResetEffect, dungeonIdx);
    // The detail popup's own effect.
    NotBuilt::Quietly();
}

}  // namespace DungeonScreens
