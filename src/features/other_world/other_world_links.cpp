/*
 * Hands on what the map's tiles ask for: the fortress, battle and watch house calls each show a
 * popup and fill it in the same step, while the sanctum calls pass the tile to the essence
 * requests and open nothing here themselves.
 */
#include "features/other_world/other_world_links.h"

#include "features/essence/new_essence_endpoints.h"
#include "features/other_world/popup_fortress.h"
#include "features/other_world/popup_other_world_battle.h"
#include "features/other_world/popup_watch_house.h"
#include "state/records/other_world.h"
#include "ui/popup/popup_manager.h"

void OtherWorldLinks::OpenFortress(std::int64_t fortIdx) { Popups().Show<PopupFortress>().InitPopup(fortIdx); }
void OtherWorldLinks::OpenRegionBattle(int tileId) {
    Popups().Show<PopupOtherWorldBattle>().InitPopup(BattleType::Battle_Other_Open_Region, tileId);
}
void OtherWorldLinks::OpenWatchHouse(const Shared<OtherWorldTile>& tile) {
    Popups().Show<PopupWatchHouse>().InitPopup(tile);
}
void OtherWorldLinks::OpenSanctum(const OtherWorldTile& tile, Button& button) {
    RequestNewEssenceDetail(tile, &button);
}
void OtherWorldLinks::CollectSanctum(const OtherWorldTile& tile, Button& button) {
    RequestNewEssenceProduction(tile, &button);
}
void OtherWorldLinks::CloseSanctum(const OtherWorldTile& tile, Button& button) { CloseNewEssence(tile, &button); }
// No button goes along, because a timer in the tile starts this request and not a press.
void OtherWorldLinks::CalcSanctum(const OtherWorldTile& tile) { RequestNewEssenceCalculation(tile); }
