#pragma once

#include <cstdint>

#include "platform/runtime/runtime.h"

struct OtherWorldTile;

/// What the map's tiles open of the fortress, battle, watch-house and sanctum screens.
namespace OtherWorldLinks {

/// The fortress popup, for a fortress that has just been found or is touched.
void OpenFortress(std::int64_t fortIdx);
/// The battle set-up against a tile's defenders.
void OpenRegionBattle(int tileId);
/// The watch house of a tile.
void OpenWatchHouse(const Shared<OtherWorldTile>& tile);
/// The sanctum of a tile: its details, its production and its closing.
void OpenSanctum(const Shared<OtherWorldTile>& tile);
void CollectSanctum(const Shared<OtherWorldTile>& tile);
void CloseSanctum(const Shared<OtherWorldTile>& tile);
/// Asks the server how a tile's sanctum has produced, once a minute while it is in view.
void CalcSanctum(const OtherWorldTile& tile);

}  // namespace OtherWorldLinks
