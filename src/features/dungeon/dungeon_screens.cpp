/*
 * Finds the dungeon popups through the popup manager and redraws, closes or reopens them after a
 * dungeon has changed. No popup pointer is kept between calls; each function looks its popups up
 * again. What is needed to restore a view, such as the tab and the flags telling where a picker
 * was opened from, is read from the popups themselves.
 */
#include "features/dungeon/dungeon_screens.h"

#include "features/dungeon/popup_dungeon.h"
#include "features/dungeon/popup_dungeon_character.h"
#include "features/dungeon/popup_dungeon_destroy.h"
#include "features/dungeon/popup_dungeon_level_up.h"
#include "features/dungeon/popup_dungeon_manage.h"
#include "features/dungeon/popup_dungeon_monster.h"
#include "features/dungeon/popup_dungeon_remodel.h"
#include "features/dungeon/popup_dungeon_visitor_info.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

namespace DungeonScreens {

namespace {

/// The open dungeon and fortress popups.
List<DungeonDetails*> OpenDetails() {
    // Both popups are handled through their common base, so a caller can restart either without
    // knowing which is open.
    List<DungeonDetails*> open;
    if (auto* popup = Popups().GetPopupScript<PopupDungeon>()) open.Add(popup);
    if (auto* popup = Popups().GetPopupScript<PopupDungeonFortress>()) open.Add(popup);
    return open;
}

}  // namespace

void RereadShownDungeon() {
    // The records were all replaced: the dungeon popup binds to the new one under its index, while it is still held.
    if (auto* popup = Popups().GetPopupScript<PopupDungeon>()) {
        const auto shown = Inventory::Instance().getDungeonList().Find(
            [&](const Shared<Dungeon>& dungeon) { return popup->CompareDungeonIdx(dungeon->_idx); });
        // This only swaps the records that the popup holds and draws nothing. If the index is no
        // longer held, the popup keeps its old record.
        if (shown) popup->UpdateDungeonInfo(shown->_idx);
    }
}

void ReopenDetails(std::int64_t dungeonIdx) {
    // The list flag and the tab are handed back in because InitPopup overwrites both.
    for (DungeonDetails* popup : OpenDetails()) popup->InitPopup(dungeonIdx, popup->_isOpenDungeonList, popup->_curTab);
}

namespace {

void ReopenDungeonList() { Popups().Show<PopupDungeonManage>().InitPopup(); }

}  // namespace

void FinishDeploying(std::int64_t dungeonIdx) {
    // Both pickers can ask for the list, so the wish is noted and the list is opened once, after
    // they have closed.
    bool isListDue = false;
    if (auto* picker = Popups().GetPopupScript<PopupDungeonCharacter>(); picker && picker->_isOpenDungeonList) {
        picker->CloseNow();
        isListDue = true;
    }
    auto* monsters = Popups().GetPopupScript<PopupDungeonMonster>();
    // The exchange clears the flag, so finishing again does not lead to the visitor popup a second
    // time. This way back takes precedence over the list and leaves the monster picker open.
    if (monsters && std::exchange(monsters->_isOpenDungeonDetail, false)) {
        Popups().Show<PopupDungeonVisitorInfo>().InitPopup(dungeonIdx);
    } else if (monsters && monsters->_isOpenDungeonList) {
        monsters->CloseNow();
        isListDue = true;
    }
    if (isListDue) ReopenDungeonList();
}

void RebuildDungeonList() {
    Popups().IfOpen(&PopupDungeonManage::InitDungeonList);
    Popups().IfOpen(&PopupDungeonManage::UpdateDungeonCount);
}

void ShowRecharge(std::int64_t dungeonIdx) {
    Popups().IfOpen(&PopupDungeonManage::UpdateReservesResetDungeon, dungeonIdx);
    Popups().IfOpen(&PopupDungeonManage::PlayResetEffect, dungeonIdx);
    if (PopupDungeon* popup = Popups().GetPopupScript<PopupDungeon>()) {
        // The redraw puts the new reserves into the gauge before the effect plays over it.
        popup->InitPopup(dungeonIdx, popup->_isOpenDungeonList, popup->_curTab);
        popup->PlayResetEffect();
    }
    // The fortress popup has no effect to play.
    if (auto* popup = Popups().GetPopupScript<PopupDungeonFortress>())
        popup->InitPopup(dungeonIdx, popup->_isOpenDungeonList, popup->_curTab);
}

void UpdateExtendInformation() { Popups().IfOpen(&PopupDungeonLevelUp::UpdateInformation); }

void UpdateDungeonPrices() {
    Popups().IfOpen(&PopupDungeonRemodel::UpdateRemodelItem);
    Popups().IfOpen(&PopupDungeonLevelUp::UpdateLevelupItem);
}

void ShowNegotiationReward(int dungeonId) {
    // Unlike the updates around it, this opens its popup itself, without an opening animation.
    Popups().Show<PopupDungeonDestroyReward>(PopupAnimation::None).InitPopup(true, dungeonId, false);
}

void RemodelSuccess() { Popups().IfOpen(&PopupDungeonRemodel::RemodelSuccess); }

}  // namespace DungeonScreens
