/*
 * Forwards calls from battles to the popups and requests of other features, so that battle code
 * need not include their headers.
 */
#include "battle/flow/requests/battle_links.h"

#include "features/arena/popup_pvp_auto.h"
#include "features/essence/essence_endpoints.h"
#include "features/guild/popup_guild_agit_emblem_change.h"
#include "features/modes/dimension/popup_dimension_tower_auto.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

namespace BattleLinks {

void RefreshEssence(std::int64_t worldIdx, int worldId) { RequestUpdateEssence(worldIdx, worldId); }
void ShowGuildHallBuffs(BattleType type, const List<int>& monsterIds) {
    Popups().Show<PopupGuildAgitBuffList>().InitPopup(type, monsterIds);
}

void ShowAutoRunInBattle() {
    // Only the arena's flag is tested; every other call opens the tower's popup, so call this
    // during an automatic run only.
    if (GameData::Instance()._isAutoPVP) {
        Popups().Show<PopupPvpAuto>(PopupAnimation::None, false).InitPopup(PopupPvpAuto::Type::Battle);
    } else {
        Popups()
            .Show<PopupDimensionTowerAuto>(PopupAnimation::None, false)
            .InitPopup(PopupDimensionTowerAuto::Type::Battle);
    }
}

void ShowAutoRunSpeed(float boost) {
    // Both popups are addressed, and whichever is open takes the new speed.
    Popups().IfOpen(&PopupPvpAuto::ChangeBoostLabel, boost);
    Popups().IfOpen(&PopupDimensionTowerAuto::ChangeBoostLabel, boost);
}

void EndAutoArenaBattle() { Popups().IfOpen(&PopupPvpAuto::InitPopup, PopupPvpAuto::Type::Normal); }

}  // namespace BattleLinks
