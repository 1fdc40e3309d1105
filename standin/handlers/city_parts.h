#pragma once

// The player's cities in the other worlds, as the stand-in keeps them: the city handlers found and run them, the
// fortress, lord and registration handlers act on them.

#include "protocol/events/event_buff.h"
#include "standin/account.h"
#include "state/records/other_world.h"

/// One city, as the stand-in keeps it.
struct City : Record {
    std::int64_t _totalTurn = 0;  // The city's own clock; the game's is the calendar's.
    List<TilePramOutPutData> _tiles;
    List<GuardpostPramOutPutData> _posts;
    List<FortressData> _forts;
    LordData _lord;
    CharacterRegistrationData _registration;
    TradeCenterData _tradeCenter;
    /// The heroes that rest after a lost battle.
    List<WaitBattleTimeData> _waits;
    RECORD(Record, _totalTurn, _tiles, _posts, _forts, _lord, _registration, _tradeCenter, _waits)
};

struct Cities : Record {
    OrderedMap<int, Shared<CityInfoData>> _byId;
    OrderedMap<int, City> _founded;  // By city id, once a lord rules it.
    RECORD(Record, _byId, _founded)
};

double MillisecondsAt(DateTime time);
/// The city info of a city the account has, named by its world and its city.
CityInfoData& InfoOf(Account& account, int worldId, int cityId);
/// A founded city; anything else is refused.
City& Founded(Account& account, int worldId, int cityId);
/// The city that the request names by its index, as the client sends it.
City& FoundedAt(Account& account, int worldId, int cityId, std::int64_t cityIdx);
TilePramOutPutData* TileOf(City& city, int tileId);
bool IsHeld(const FortressData& fort);
/// Drops the fortresses whose time is up, from the tiles as well.
void Expire(City& city);
FortressData& PlaceFortress(Account& account, City& city, TilePramOutPutData& tile, int fortId, double seconds);
/// The strongest running buff of that type.
int BuffOf(Account& account, EventBuff::type type);
/// The price with the buff the client says it saw; a different view of the buffs is refused as 71.
std::int64_t BuffedPrice(Account& account, EventBuff::type type, std::int64_t price, bool isEventBuff);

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
