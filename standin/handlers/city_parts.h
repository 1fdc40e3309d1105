#pragma once

#include "standin/account.h"

struct TilePramOutPutData;

/// The revealed tiles of the account's cities, for what stands on them.
namespace CityTiles {

/// The tile of that id in a city of that world, or null.
TilePramOutPutData* Find(Account& account, int worldId, int tileId);
/// The tiles of the account's cities in that world, or in every world for 0.
List<TilePramOutPutData*> All(Account& account, int worldId);
/// The world of the city that holds a tile, or 0.
int WorldOf(Account& account, const TilePramOutPutData& tile);

}  // namespace CityTiles
