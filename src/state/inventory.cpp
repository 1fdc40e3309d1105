/*
 * Gives access to the account's single `Inventory`, empties it for a login, and chooses whether
 * shown lookups read the player's own realm or the visited one. Tutorials, guides and scenarios
 * are lists of ids without duplicates.
 */
#include "state/inventory.h"

#include "design/core/messages/design_guide.h"
#include "design/table_manager.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/records/other_world.h"
#include "state/records/shop.h"
#include "state/records/world_camp.h"

namespace {

void AddOnce(List<int>& ids, int id) {
    if (!ids.Contains(id)) ids.Add(id);
}

}  // namespace

Inventory& Inventory::Instance() { return *GameData::Instance()._inventory; }

Inventory::Inventory()
    : _generalStore(MakeShared<GeneralStore>()),
      _findCampBase(MakeShared<WorldCamp>()),
      _otherTownParam(MakeShared<GetOtherTownParamOutput>()) {}

void Inventory::Clear() {
    ClearRealm();
    clearIndustry();
    // Assigns only the `InventoryLoginState` base, so the members declared in `Inventory` itself
    // keep their values.
    static_cast<InventoryLoginState&>(*this) = {};
    _findCampBase->_campIdx = 0;
    _otherTownParam = MakeShared<GetOtherTownParamOutput>();
}

const Realm& Inventory::Shown() const {
    const ExpeditionInfo& visited = *GameData::Instance()._expeditionInfo;
    if (visited._isExpedition) return visited;
    return *this;
}

void Inventory::AddTutorial(int tutorialGroup) { AddOnce(_tutorialList, tutorialGroup); }

void Inventory::AddGuide(int guideID) { AddOnce(_guideList, guideID); }

void Inventory::AddScenario(int scenarioID) { AddOnce(_scenarioList, scenarioID); }

// An unknown guide also counts as rewarded.
bool Inventory::IsRewardGuide(int guideID) const {
    const auto guide = Tables().getGuide(guideID);
    return !guide || guide->_rewardType < 1 || _guideList.Contains(guideID);
}
