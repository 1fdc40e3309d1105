#pragma once

#include <cstdint>

#include "platform/runtime/runtime.h"

class Button;
struct OtherWorldTile;

/// What the map's tiles open of the fortress, battle, watch-house and sanctum screens.
namespace OtherWorldLinks {

/// The fortress popup, for a fortress that has just been found or is touched.
void OpenFortress(std::int64_t fortIdx);
/// The battle set-up against a tile's defenders.
void OpenRegionBattle(int tileId);
/// The watch house of a tile.
void OpenWatchHouse(const Shared<OtherWorldTile>& tile);
/// The sanctum of a tile: its details, its production and its closing, each holding the pressed button until the
/// answer.
void OpenSanctum(const OtherWorldTile& tile, Button& button);
void CollectSanctum(const OtherWorldTile& tile, Button& button);
void CloseSanctum(const OtherWorldTile& tile, Button& button);
/// Asks the server how a tile's sanctum has produced, once a minute while it is in view.
void CalcSanctum(const OtherWorldTile& tile);

}  // namespace OtherWorldLinks
