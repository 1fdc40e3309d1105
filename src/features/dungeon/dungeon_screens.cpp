#include "features/dungeon/dungeon_screens.h"

#include "features/dungeon/popup_dungeon.h"
#include "features/dungeon/popup_dungeon_manage.h"
#include "ui/popup/popup_manager.h"

namespace DungeonScreens {

void RereadShownDungeon() {
    PopupDungeon* popup = Popups().GetPopupScript<PopupDungeon>();
    if (!popup || !popup->_dungeon) return;
    // The records were all replaced: the popup binds to the new one under its index.
    const std::int64_t idx = popup->_dungeon->_idx;
    if (popup->CompareDungeonIdx(idx)) popup->UpdateDungeonInfo(idx);
    // The fortress popup.
    NotBuilt::Quietly();
}

void ReopenDetails(std::int64_t dungeonIdx) {
    // Only the popup that shows the dungeon that changed starts again; another keeps what it shows.
    PopupDungeon* popup = Popups().GetPopupScript<PopupDungeon>();
    if (popup && popup->CompareDungeonIdx(dungeonIdx))
        popup->InitPopup(dungeonIdx, popup->_isOpenDungeonList, popup->_curTab);
    // The fortress popup.
    NotBuilt::Quietly();
}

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
    if (PopupDungeon* popup = Popups().GetPopupScript<PopupDungeon>(); popup && popup->CompareDungeonIdx(dungeonIdx))
        popup->PlayResetEffect();
}

}  // namespace DungeonScreens
