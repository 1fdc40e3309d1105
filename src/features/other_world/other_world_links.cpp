#include "features/other_world/other_world_links.h"

#include "features/essence/new_essence_endpoints.h"
#include "features/other_world/popup_watch_house.h"
#include "state/records/other_world.h"
#include "ui/popup/popup_manager.h"

// The fortress, battle, watch-house and sanctum screens of the other world come with their own features.
void OtherWorldLinks::OpenFortress(std::int64_t) { NotBuilt(); }
void OtherWorldLinks::OpenRegionBattle(int) { NotBuilt(); }
void OtherWorldLinks::OpenWatchHouse(const Shared<OtherWorldTile>& tile) {
    Popups().Show<PopupWatchHouse>().InitPopup(tile);
}
void OtherWorldLinks::OpenSanctum(const Shared<OtherWorldTile>& tile) { RequestNewEssenceDetail(*tile); }
void OtherWorldLinks::CollectSanctum(const Shared<OtherWorldTile>& tile) { RequestNewEssenceProduction(*tile); }
void OtherWorldLinks::CloseSanctum(const Shared<OtherWorldTile>& tile) { CloseNewEssence(*tile, nullptr); }
void OtherWorldLinks::CalcSanctum(const OtherWorldTile& tile) { RequestNewEssenceCalculation(tile); }
