#pragma once

#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_world.h"
#include "state/records/world.h"

/// What the exploration screens ask about the player's areas, and the refusals that they share.
namespace Exploration {

constexpr int kTextConditionsUnmet = 53504;
constexpr int kTextBeingExplored = 53506;
constexpr int kTextNoRoomToStart = 53535;
constexpr int kTextTooManyExplorations = 53541;
constexpr int kTextTooSlow = 53542;
constexpr int kTextHasCamp = 53634;
constexpr int kTextHasSuppressor = 53711;
constexpr int kTextNeedsTopIntimacy = 53780;

std::string AreaName(int worldId);

/// 0 for an area that the player has not touched.
int IntimacyPoints(int worldId);
int IntimacyLevel(int worldId);
bool HasTopIntimacy(int worldId);

int TurnsLeft(const World& area);
bool HasFreeExplorer();
bool OffersDetailSearch(const DesignWorldData& area);
int NeededMobility(const DesignWorldData& area, std::uint8_t exploreType);
/// The items that the screens list as an area's yield.
List<Shared<DesignExploreBaseData>> ListedItems(const DesignWorldData& area, bool isDetailed);

/// True, with a word to the player, when the storage has no room for what an exploration found.
bool RefuseIfStorageFull();

/// Opens the hero choice for the area and answers true, or tells why the area cannot be explored: its unmet opening
/// conditions, a camp or a suppressor on it.
bool ChooseHero(int worldId, int unmetConditions);

/// What must hold before an area is explored for the first time.
struct OpeningConditions {
    explicit OpeningConditions(const DesignWorldData& area);
    void Count(bool isMet);

    int total = 0;
    int unmet = 0;
    /// The name of each condition and what it asks, in red while that is lacking.
    List<std::pair<std::string, std::string>> lines;
};

}  // namespace Exploration
