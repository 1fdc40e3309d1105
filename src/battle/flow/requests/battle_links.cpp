#include "battle/flow/requests/battle_links.h"

#include "features/arena/popup_pvp_auto.h"
#include "features/essence/essence_endpoints.h"
#include "features/guild/popup_guild_agit_emblem_change.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

namespace BattleLinks {

void RefreshEssence(std::int64_t worldIdx, int worldId) { RequestUpdateEssence(worldIdx, worldId); }
void ShowGuildHallBuffs(BattleType type, const List<int>& monsterIds) {
    Popups().Show<PopupGuildAgitBuffList>().InitPopup(type, monsterIds);
}

void ShowAutoRunInBattle() {
    if (!GameData::Instance()._isAutoPVP) {
        NotBuilt::Quietly();
        return;
    }
    Popups().Show<PopupPvpAuto>(PopupAnimation::None, false).InitPopup(PopupPvpAuto::Type::Battle);
}

void ShowAutoRunSpeed(float boost) { Popups().IfOpen(&PopupPvpAuto::ChangeBoostLabel, boost); }

void EndAutoArenaBattle() { Popups().IfOpen(&PopupPvpAuto::InitPopup, PopupPvpAuto::Type::Normal); }

}  // namespace BattleLinks
