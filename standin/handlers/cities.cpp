// The player's cities in the other worlds: each keeps its own turn clock, its tiles, watch houses, fortresses and town.
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/domain/design_city.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/other_world/design_fort.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/feature/other_world/design_guard_post_level.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/other_world/design_other_world_tile.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_level.h"
#include "design/feature/town/design_production.h"
#include "design/feature/town/design_production_category.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "protocol/other_world/other_world_records.h"
#include "standin/calendar.h"
#include "standin/handler.h"
#include "standin/handlers/city_parts.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/progress_parts.h"

// The parts that the fortress, lord and registration handlers share.
double MillisecondsAt(DateTime time) { return Util::gettimeof64bit(time); }

// Cities are keyed by city id alone, so the world id is only compared: a city asked for under the
// wrong world is refused just like an unknown one. The reference is to the account's own record,
// and changes made through it last.
CityInfoData& InfoOf(Account& account, int worldId, int cityId) {
    const auto info = account.Part<Cities>()._byId.Get(cityId);
    Require(info && info->_worldId == worldId, "No such city");
    return *info;
}

// A city has two records: its CityInfoData exists from the creation of the world, its City only
// once Found has run. InfoOf is called here just for its check of the world.
City& Founded(Account& account, int worldId, int cityId) {
    InfoOf(account, worldId, cityId);
    City* city = account.Part<Cities>()._founded.Find(cityId);
    Require(city != nullptr, "The city has not been founded");
    return *city;
}

// The city index that requests carry is the record's _worldIdx; city records have no separate
// index of their own.
City& FoundedAt(Account& account, int worldId, int cityId, std::int64_t cityIdx) {
    Require(InfoOf(account, worldId, cityId)._worldIdx == cityIdx, "Not that city's index");
    return Founded(account, worldId, cityId);
}

// A tile has an entry only after Reveal has added it, so null means that the tile is still hidden.
// The pointer leads to the city's own entry, not to a copy.
TilePramOutPutData* TileOf(City& city, int tileId) {
    for (TilePramOutPutData& tile : city._tiles) {
        if (tile._tileId == tileId) return &tile;
    }
    return nullptr;
}

bool IsHeld(const FortressData& fort) { return fort._state == FortressState::TRY; }

// Drops the fortresses whose time is up. Nothing does this in the background, so handlers call it
// before they show or use a city's fortresses and tiles.
void Expire(City& city) {
    const double now = MillisecondsAt(Util::GetCurrentTime());
    for (FortressData& fort : city._forts) {
        // A limit equal to the present moment counts as over, since only a later one is spared.
        if (!IsHeld(fort) || fort._timeLimitDouble > now) continue;
        fort._state = FortressState::CANCEL;
        // The tile is freed only if it still points to this very fortress. If a newer one stands
        // there, its index differs and its fields must survive.
        if (TilePramOutPutData* tile = TileOf(city, fort._tileId); tile && tile->_fortIdx == fort._fortIdx) {
            tile->_fortIdx = 0;
            tile->_fortId = 0;
            tile->_fortLimitDouble = 0;
        }
    }
    // Removal waits until the loop is done, because erasing inside it would upset the iteration.
    // It also clears out fortresses that had left the TRY state before this call.
    city._forts.RemoveIf([](const FortressData& fort) { return !IsHeld(fort); });
}

// Puts a fortress on a revealed tile and links the two. A positive time in seconds overrides the
// design's own limit; 0 or less falls back to the design. The choice of tile is left to the
// caller: PlayTurn looks for a free one first.
FortressData& PlaceFortress(Account& account, City& city, TilePramOutPutData& tile, int fortId, double seconds) {
    const auto design = Tables().getFort(fortId);
    // Checked before anything is added, so an unknown fortress id leaves neither a half-filled
    // entry nor a marked tile.
    Require(design != nullptr, "No such fortress");
    FortressData& fort = city._forts.emplace_back();
    // The shared index is the link between the two records; Expire compares it before it clears
    // the tile.
    fort._fortIdx = tile._fortIdx = account.NewIndex();
    fort._fortId = tile._fortId = fortId;
    fort._worldId = tile._worldId;
    fort._cityId = tile._cityId;
    fort._tileIdx = tile._idx;
    fort._tileId = tile._tileId;
    fort._stageLevel = 1;
    fort._state = FortressState::TRY;
    fort._isNew = true;
    // Fortress and tile carry the same deadline, an absolute time in milliseconds. Expire reads
    // the fortress's copy and resets the tile's.
    fort._timeLimitDouble = tile._fortLimitDouble =
        MillisecondsAt(Util::GetCurrentTime().AddSeconds(seconds > 0 ? seconds : design->_timeLimit));
    // A monster that the design lists twice becomes two defenders, each with its own hit points,
    // starting at the full battle value.
    for (const int monsterId : design->_monster) {
        FortressMonsterData& defender = fort._fortressMonsterList.emplace_back();
        defender._monsterId = monsterId;
        defender._monsterHp = Monster::Create(monsterId)->getBattleHp();
    }
    return fort;
}

namespace {

constexpr std::uint8_t kStateRevealed = 1;
constexpr std::uint8_t kStateDefended = 2;

// Brings a tile to light once. A tile that is already known comes back unchanged, whatever
// isDefended says, so calling this again neither duplicates a tile nor restores its defenders.
TilePramOutPutData& Reveal(Account& account, City& city, const CityInfoData& info, int tileId, bool isDefended) {
    if (TilePramOutPutData* known = TileOf(city, tileId)) return *known;
    TilePramOutPutData& tile = city._tiles.emplace_back();
    tile._idx = account.NewIndex();
    tile._userId = account.UserId();
    tile._worldId = info._worldId;
    tile._cityId = info._cityId;
    tile._tileId = tileId;
    const auto design = Tables().getOtherWorldTile(tileId);
    // The request for defenders counts only if the tile's design lists some; otherwise the tile
    // would be marked as defended with nobody to fight.
    tile._state = isDefended && design && !design->_defenseMonsterList.empty() ? kStateDefended : kStateRevealed;
    return tile;
}

/// A city's first sight: the town's tile, its watch houses and the tiles they watch, the nearest still defended.
void Found(Account& account, CityInfoData& info) {
    // Callers must first see that info._lordIdx is 0. GetOrAdd would accept a second run, but that
    // would add the watch houses again and give the lord, registration and trade centre new
    // indexes.
    City& city = account.Part<Cities>()._founded.GetOrAdd(info._cityId);
    const auto design = Tables().getCity(info._cityId);
    // The indexes of lord, registration and trade centre are written to both records, so the
    // city's info can name them without the City being looked up.
    info._lordIdx = city._lord._lordIdx = account.NewIndex();
    city._lord._lordId = design ? design->_lordId : 0;
    city._lord._level = 1;
    // The first skill of each pair starts active.
    if (const auto lord = Tables().GetDesignCharacter(city._lord._lordId)) {
        int* const active[] = {&city._lord._activeSkillId1, &city._lord._activeSkillId2, &city._lord._activeSkillId3,
                               &city._lord._activeSkillId4, &city._lord._activeSkillId5};
        // Slots count from 1 in the skill list and from 0 in the array, hence the minus one: slot
        // 1 fills _activeSkillId1 and slot 5 fills _activeSkillId5.
        for (int slot = 1; slot <= 5; ++slot) *active[slot - 1] = lord->_skillList.Get(slot, 0);
    }
    info._registrationIdx = city._registration._registrationIdx = account.NewIndex();
    city._registration._registrationId = design ? design->_registrationId : 0;
    city._registration._level = 1;
    info._tradeCenterIdx = city._tradeCenter._idx = account.NewIndex();
    city._tradeCenter._id = design ? design->_tradeId : 0;
    city._tradeCenter._level = 1;
    const auto trade = Tables().GetFacilityLevel(city._tradeCenter._id, 1);
    city._tradeCenter._remainTradeCount =
        static_cast<std::int16_t>(trade && !trade->_supply.empty() ? trade->_supply[0] : 0);
    // The stamp is later than the last day boundary, so RefreshDay leaves the first day's count
    // alone until a new boundary has passed it.
    city._tradeCenter._remainTradeUpdateTimeDouble = MillisecondsAt(Util::GetCurrentTime());
    // The clock starts at the game's present turn. Starting from 0 would make the first
    // CalcSchedule play the turns from before the city was founded.
    city._totalTurn = Calendar::Of(account)._totalTurn;
    for (const auto& tile : Tables().getOtherWorldTileList(info._worldId)) {
        if (tile->_tileType == DesignOtherWorldTileData::TileType::City) Reveal(account, city, info, tile->_id, false);
        if (tile->_tileType != DesignOtherWorldTileData::TileType::GuardPost) continue;
        // The tile must exist before the watch house, because the index and design id of the house
        // are written to both. They are set before the watched tiles are added to the same list.
        TilePramOutPutData& postTile = Reveal(account, city, info, tile->_id, false);
        GuardpostPramOutPutData& post = city._posts.emplace_back();
        post._idx = postTile._guardpostIdx = account.NewIndex();
        post._userId = account.UserId();
        post._worldId = info._worldId;
        post._cityId = info._cityId;
        post._tileId = tile->_id;
        post._guardpostId = postTile._guardpostId = tile->_tileValue;
        post._guardpostLevel = 1;
        // Stamped with the present calendar, like the city's own clock, so a new watch house has
        // no turns to catch up.
        Calendar::Of(account).Stamp(post);
        if (const auto row = Tables().getGuardPost(post._guardpostId)) {
            // Only the first tile in the group asks for defenders. With a group of 12, 13 and 14,
            // tile 12 starts defended if its design has defenders, while 13 and 14 are open. A
            // tile revealed earlier, by another watch house for instance, keeps its state.
            bool isFirst = true;
            for (const int watched : row->_groupTileList) {
                Reveal(account, city, info, watched, isFirst);
                isFirst = false;
            }
        }
    }
}

/// One turn of a watch house that a hero staffs: its points grow, and each time they fill, it earns and may find.
void PlayTurn(Account& account, City& city, const CityInfoData& info, GuardpostPramOutPutData& post,
              CalcScheduleParamOutput& out) {
    const auto row = Tables().getGuardPost(post._guardpostId);
    const auto level = Tables().getGuardPost(post._guardpostId, post._guardpostLevel);
    // An unstaffed house gains nothing. The last test also protects the loop below: with a need of
    // 0, subtracting it would never bring the points down and the loop would not end.
    if (!row || !level || post._charIdx < 1 || row->_needExplorePoint < 1) return;
    post._explorePoint += level->_explorePoint;
    // Fields that start with _get hold the gains of one CalcSchedule request, which zeroes them
    // first; their counterparts carry on from request to request.
    post._getExplorePoint += level->_explorePoint;
    // One turn can fill the bar more than once. With 90 points, a gain of 30 and a need of 50, 120
    // falls to 70 and then to 20: two fills, and 20 points stay for the next turn.
    while (post._explorePoint >= row->_needExplorePoint) {
        post._explorePoint -= row->_needExplorePoint;
        // At the maximum the points are still used up, but bring no profit and no find. The count
        // starts again from 0 once kReport has collected.
        if (post._exploreCount >= row->_exploreCountMax) continue;
        ++post._exploreCount;
        ++post._getExploreCount;
        post._exploreProfit += row->_rewardItemValue;
        post._getExploreProfit += row->_rewardItemValue;
        // The first watched tile that is still hidden comes to light; else a fortress on a free watched tile.
        const int hidden = row->_openTile.FindIndex([&](int tileId) { return TileOf(city, tileId) == nullptr; });
        // A fill finds one thing at most. While a watched tile is hidden it is revealed, with
        // defenders if it has them, and no fortress appears for that fill.
        if (hidden >= 0) {
            out._tileList.Add(Reveal(account, city, info, row->_openTile[hidden], true));
            continue;
        }
        for (const int tileId : row->_exploreTileList) {
            TilePramOutPutData* tile = TileOf(city, tileId);
            // A tile qualifies if it is revealed, has no fortress and is not held by defenders. If
            // none does, or the design names no fortress, the fill brings profit alone.
            if (!tile || tile->_fortIdx > 0 || tile->_state == kStateDefended || row->_exploreFort.empty()) continue;
            // The 0 asks for the design's own time limit.
            FortressData& fort = PlaceFortress(account, city, *tile, row->_exploreFort.front(), 0);
            out._fortList.Add(MakeShared<FortressData>(fort));
            // Added after PlaceFortress, so that the tile in the answer already shows its fortress
            // and deadline.
            out._tileList.Add(*tile);
            break;
        }
    }
}

const Handler kGetCityInfo("content/otherworld/getCityInfo/",
                           [](Account& account, const WWWParamInput&, GetCityInfoParamOutput& out) {
                               // Cities that still have no lord are listed too, since these
                               // records exist before the founding.
                               out._cityInfoList = account.Part<Cities>()._byId.Values();
                           });

const Handler kCreateWorld("content/otherworld/createWorld/", [](Account& account, const CreateWorldParamInput& in,
                                                                 CreateWorldParamOutput& out) {
    // The loop runs over the designed worlds rather than the requested ids, so an id without a
    // design is passed over in silence instead of being refused.
    for (const auto& world : Tables().getOtherWorldList()) {
        const int worldId = static_cast<int>(world->_id);
        // An existing city is skipped, which makes a repeated request harmless: it resets nothing,
        // and the answer lists only the cities made just now.
        if (!in._worldList.Contains(worldId) || account.Part<Cities>()._byId.Contains(world->_cityID)) continue;
        const auto city = MakeShared<CityInfoData>();
        city->_worldIdx = account.NewIndex();
        city->_worldId = worldId;
        city->_cityId = world->_cityID;
        Calendar::Of(account).Stamp(*city);
        account.Part<Cities>()._byId.Set(city->_cityId, city);
        out._cityDataList.Add(city);
    }
});

const Handler kCreateCity("content/otherworld/createCity/", [](Account& account, const CreateCityParamInput& in,
                                                               CreateCityParamOutput& out) {
    CityInfoData& info = InfoOf(account, in._worldId, in._cityId);
    // A lord index other than 0 marks the city as founded. This is the guard that Found relies on.
    Require(info._lordIdx == 0, "The city has a lord already");
    const auto world = Tables().getOtherWorld(in._worldId);
    const auto honour = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
    const auto needed = world ? Tables().GetDesignHonor(world->_needHonor) : nullptr;
    // Ranks are compared by the index of their design rows, not by points. A world whose needed
    // rank has no row is open to any rank, but a player whose points match no rank is refused.
    Require(world && honour && (!needed || honour->_index >= needed->_index), "The honour is too low");
    Found(account, info);
    const City& city = account.Part<Cities>()._founded.At(in._cityId);
    out._worldId = in._worldId;
    out._cityId = in._cityId;
    *out._lordData = city._lord;
    *out._registrationData = city._registration;
    *out._tradeCenterData = city._tradeCenter;
});

const Handler kGetTile("content/otherworld/GetTile/",
                       [](Account& account, const GetTileParamInput& in, GetTileParamOutput& out) {
                           City& city = FoundedAt(account, in._worldId, in._cityId, in._cityIdx);
                           // Must come before the tiles are put in the answer, or the client would
                           // be shown fortresses whose time has run out.
                           Expire(city);
                           // The answer takes the record before the flag is lowered, so this reply
                           // still says that there is news and the next one does not, unless
                           // something is found in between.
                           CityInfoData& info = InfoOf(account, in._worldId, in._cityId);
                           out._list = city._tiles;
                           // Only the first watch house fits in this answer; GetGuardpost returns
                           // the whole list.
                           if (!city._posts.empty()) out._guardpost = city._posts.front();
                           *out._cityInfo = info;
                           // Seen now.
                           info._isNew = false;
                       });

const Handler kGetGuardpost("content/otherworld/GetGuardpost/",
                            [](Account& account, const GetGuardpostParamInput& in, GetGuardpostParamOutput& out) {
                                // Outside the other world, at login, every city's.
                                if (in._worldId == 0 && in._cityId == 0) {
                                    // The loop covers founded cities alone, so a player who has
                                    // none gets an empty list and no refusal.
                                    for (const auto& [cityId, city] : account.Part<Cities>()._founded)
                                        out._list.Append(city._posts);
                                    return;
                                }
                                out._list = Founded(account, in._worldId, in._cityId)._posts;
                            });

const Handler kGetFortress("content/otherworld/getFortress/",
                           [](Account& account, const GetFortressParamInput& in, GetFortressParamOutput& out) {
                               City& city = Founded(account, in._worldId, in._cityId);
                               // What is left after this is standing, so the list below needs no
                               // test of the state.
                               Expire(city);
                               for (const FortressData& fort : city._forts)
                                   out._fortressDataList.Add(MakeShared<FortressData>(fort));
                           });

const Handler kGetOtherTown("content/otherworld/getOtherTown/", [](Account& account, const GetOtherTownParamInput& in,
                                                                   GetOtherTownParamOutput& out) {
    // Both indexes in the request must equal the record's _worldIdx; comparing them with each
    // other covers the second.
    Require(InfoOf(account, in._worldId, in._cityId)._worldIdx == in._worldIdx && in._worldIdx == in._cityIdx,
            "Not that city's index");
    const City& city = Founded(account, in._worldId, in._cityId);
    out._worldId = in._worldId;
    out._cityId = in._cityId;
    *out._lordData = city._lord;
    *out._registrationData = city._registration;
    *out._tradeCenterData = city._tradeCenter;
});

const Handler kGetRegistration("content/otherworld/getRegistration/",
                               [](Account& account, const GetRegistrationParamInput& in,
                                  GetRegistrationParamOutput& out) {
                                   for (const auto& [cityId, city] : account.Part<Cities>()._founded) {
                                       const auto info = account.Part<Cities>()._byId.Get(cityId);
                                       // Worlds without a founded city are left out of the answer.
                                       // The request covers several worlds, so one that is not
                                       // ready does not refuse the rest.
                                       if (!info || !in._worldIdList.Contains(info->_worldId)) continue;
                                       const auto entry = MakeShared<RegistrationParam>();
                                       entry->_worldId = info->_worldId;
                                       entry->_cityId = cityId;
                                       *entry->_registrationData = city._registration;
                                       out._registrationParam.Add(entry);
                                   }
                               });

const Handler kCalcSchedule("content/otherworld/CalcSchedule/",
                            [](Account& account, const CalcScheduleParamInput& in, CalcScheduleParamOutput& out) {
                                // InfoOf is used rather than Founded, because a city without a
                                // lord is a valid case here.
                                CityInfoData& info = InfoOf(account, in._worldId, in._cityId);
                                Require(info._worldIdx == in._cityIdx, "Not that city's index");
                                const Calendar& calendar = Calendar::Of(account);
                                City* city = account.Part<Cities>()._founded.Find(in._cityId);
                                // Must be worked out before the turns are played: afterwards the
                                // two clocks agree and the difference is lost.
                                const bool isCityBehind = city && city->_totalTurn < calendar._totalTurn;
                                // A city without a lord has only its clock to catch up; the answer still says it
                                // moved, or the client keeps the old clock and asks again at every turn.
                                out._isCalc = isCityBehind || info._totalTurn < calendar._totalTurn;
                                if (city) {
                                    // Goes before the turns, so that a tile whose fortress has run
                                    // out can receive a new one in the same request.
                                    Expire(*city);
                                    // The per-request gains start from 0, or the answer would
                                    // repeat what an earlier one has already reported.
                                    for (GuardpostPramOutPutData& post : city->_posts) {
                                        post._getExplorePoint = post._getExploreCount = 0;
                                        post._getExploreProfit = 0;
                                    }
                                    // Turns are the outer loop, so the watch houses advance side
                                    // by side and a tile that one reveals is known to the others
                                    // in later turns. With the city at 7 and the game at 10, turns
                                    // 7, 8 and 9 are played. A city that is level plays none.
                                    for (; city->_totalTurn < calendar._totalTurn; ++city->_totalTurn) {
                                        for (GuardpostPramOutPutData& post : city->_posts)
                                            PlayTurn(account, *city, info, post, out);
                                    }
                                    for (GuardpostPramOutPutData& post : city->_posts) {
                                        post._isCalc = isCityBehind;
                                        calendar.Stamp(post);
                                        // The flag is only raised here and stays up until kReport
                                        // lowers it, so profit from earlier turns remains
                                        // collectable after a request that earned nothing.
                                        info._isReport = info._isReport || post._exploreProfit > 0;
                                    }
                                    // Raised by a find and lowered by GetTile, in the same way; a
                                    // quiet request must not erase news that has not been seen
                                    // yet.
                                    info._isNew = info._isNew || !out._tileList.empty() || !out._fortList.empty();
                                    out._guardpostList = city->_posts;
                                }
                                // Comes after the comparison that set _isCalc, which needs the
                                // record's old turn, and before the answer is built, which must
                                // carry the new one.
                                calendar.Stamp(info);
                                out._cityInfo = MakeShared<CityInfoData>(info);
                            });

const Handler kReport("content/otherworld/ReportOtherWorld/", [](Account& account, const ReportOtherWorldParamInput& in,
                                                                 ReportOtherWorldParamOutput& out) {
    Require(in._worldIdx == in._cityIdx, "Not that city's index");
    City& city = FoundedAt(account, in._worldId, in._cityId, in._cityIdx);
    CityInfoData& info = InfoOf(account, in._worldId, in._cityId);
    // Raised by CalcSchedule when there is profit. A second collection finds it lowered and is
    // refused.
    Require(info._isReport, "Nothing to collect");
    for (GuardpostPramOutPutData& post : city._posts) {
        const auto row = Tables().getGuardPost(post._guardpostId);
        if (row && post._exploreProfit > 0) {
            // The cap applies to each watch house separately. With a maximum of 1000, a profit of
            // 1200 pays 1000, and the other 200 are lost because the profit is zeroed below.
            account.Give(row->_rewardItemType, std::min<std::int64_t>(post._exploreProfit, row->_rewardMax));
        }
        // Added before the counters are cleared, so the answer shows what was earned. The explore
        // points are left as they are: a half-filled bar survives the collection.
        out._list.Add(post);
        post._exploreCount = 0;
        post._exploreProfit = 0;
    }
    info._isReport = false;
    *out._cityInfo = info;
    // Read after the last Give, so that the item list covers the rewards of all the watch houses.
    out._itemList = account.Changes();
});

// ---- Watch houses.

GuardpostPramOutPutData& PostOf(Account& account, int worldId, int cityId, int tileId, std::int64_t idx, int id) {
    // Finds a watch house by its index within the city; tile and design id then have to agree with
    // it. A mismatch is refused at once, as the index has already settled which house is meant.
    City& city = Founded(account, worldId, cityId);
    for (GuardpostPramOutPutData& post : city._posts) {
        if (post._idx == idx) {
            Require(post._tileId == tileId && post._guardpostId == id, "Not that watch house");
            return post;
        }
    }
    throw Refusal(WWWState::STATE_ERROR, "No such watch house");
}

// Tells whether a hero is at work in a watch house of any founded city. Monsters do not staff
// watch houses, so for them the answer is no without a search.
const Workplace kWatchHouseWork([](Account& account, std::int64_t idx, bool isMonster) {
    if (isMonster) return false;
    for (const auto& [cityId, city] : account.Part<Cities>()._founded) {
        if (city._posts.Any([&](const auto& post) { return post._charIdx == idx; })) return true;
    }
    return false;
});

const Handler kDeployGuardpost("content/otherworld/DeployGuardpost/", [](Account& account,
                                                                         const DeployGuardpostParamInput& in,
                                                                         DeployGuardpostParamOutput& out) {
    GuardpostPramOutPutData& post =
        PostOf(account, in._worldId, in._cityId, in._tileId, in._guardpostIdx, in._guardpostId);
    // A hero index of 0 empties the watch house. Its points and profit stay, but PlayTurn adds
    // nothing more until someone moves in.
    if (in._charIdx == 0) {
        post._charIdx = 0;
        post._charId = 0;
    } else {
        // A hero who is already in this watch house counts as working through kWatchHouseWork, so
        // he is fetched directly. Anyone else has to come through IdleHero.
        const Account::Hero& hero =
            post._charIdx == in._charIdx ? account.GetHero(in._charIdx) : IdleHero(account, in._charIdx);
        Require(hero._characterId == in._charId, "Not that hero's design");
        const auto design = Tables().getGuardPost(post._guardpostId);
        const auto figure = hero.ToCharacter();
        // The three stats count as one sum: 40, 25 and 35 meet a need of 100, even if one of them
        // is low.
        const int stats =
            figure->getMobility(false, false) + figure->getLucky(false, false) + figure->getSearch(false, false);
        Require(!design || stats >= design->_needExploreStat, "The hero's stats fall short");
        // Written only after the checks have passed, so a refusal leaves the earlier hero in
        // place.
        post._charIdx = in._charIdx;
        post._charId = in._charId;
    }
    out._data = post;
});

const Handler kUpgradeGuardpost("content/otherworld/UpgradeGuardpost/", [](Account& account,
                                                                           const UpgradeGuardpostParamInput& in,
                                                                           UpgradeGuardpostParamOutput& out) {
    GuardpostPramOutPutData& post =
        PostOf(account, in._worldId, in._cityId, in._tileId, in._guardpostIdx, in._guardpostId);
    // The client names the level it is upgrading from. If the same request arrives twice, the
    // second no longer matches and is refused, instead of paying for a further level.
    Require(post._guardpostLevel == in._guardpostLevel, "Not the watch house's level");
    // Levels are design rows, so a missing row for the next number is what marks the top level.
    const auto next = Tables().getGuardPost(post._guardpostId, static_cast<std::int16_t>(post._guardpostLevel + 1));
    Require(next != nullptr, "The watch house is at its top level");
    for (const auto& [itemId, amount] : next->_needItemList) account.Take(itemId, amount);
    post._guardpostLevel = next->_level;
    out._data = post;
    out._itemList = account.Changes();
});

// ---- The trade centre.

/// The founded city of a world, whose trade centre the request names by its index.
City& TradingCity(Account& account, int worldId, std::int64_t tradeCenterIdx) {
    // The index alone is not enough: the city must also lie in the named world. A founded city
    // without an info record is passed over.
    for (auto& [cityId, city] : account.Part<Cities>()._founded) {
        const auto info = account.Part<Cities>()._byId.Get(cityId);
        if (info && info->_worldId == worldId && city._tradeCenter._idx == tradeCenterIdx) return city;
    }
    throw Refusal(WWWState::STATE_ERROR, "No such trade centre");
}

// The units a trade centre may sell in a day at that level. A missing row, an empty list or a
// negative number gives 0, which RefreshDay takes as nothing to refill.
int Supply(const TradeCenterData& trade, std::int16_t level) {
    const auto row = Tables().GetFacilityLevel(trade._id, level);
    return row && !row->_supply.empty() ? std::max(0, row->_supply.front()) : 0;
}

/// The day's count comes back at 22:00 of the day before the server's day, as the client works it out.
void RefreshDay(TradeCenterData& trade) {
    // Midnight of the present day less two hours. At 15:00 on day 10 this is 22:00 on day 9: a
    // stamp from 21:00 on day 9 leads to a refill, one from 23:00 does not.
    const DateTime boundary = Util::GetCurrentTime().Date().AddHours(-2);
    // After a refill the stamp equals the boundary, so the difference is 0 and the same day is not
    // refilled twice. The margin of one second absorbs small differences from converting the time.
    if ((boundary - Util::gettimeof64bit(trade._remainTradeUpdateTimeDouble)).TotalSeconds() < 1) return;
    // With no supply the count, the stamp and today's purchases are left untouched.
    if (const int supply = Supply(trade, trade._level); supply >= 1) {
        trade._remainTradeCount = static_cast<std::int16_t>(supply);
        trade._remainTradeUpdateTimeDouble = MillisecondsAt(boundary);
        // The limits per good belong to the same day as the count, so both lists are emptied along
        // with it.
        trade._strItemTypeList.clear();
        trade._strItemCountList.clear();
    }
}

}  // namespace

// The strongest running buff of a type, or 0 if there is none. Buffs do not add up: 500 and 300 at
// the same time give 500. Start and end moments both count as running.
int BuffOf(Account& account, EventBuff::type type) {
    const DateTime now = Util::GetCurrentTime();
    int value = 0;
    for (const auto& group : account.Part<RunningEvents>()._buffs) {
        if (group->_startTime() > now || group->_endTime() < now) continue;
        for (const auto& buff : group->_clientBuffList) {
            if (buff->_type == type && !buff->_valueList.empty()) value = std::max(value, buff->_valueList.front());
        }
    }
    return value;
}

/// The price with the buff the client says it saw; a different view of the buffs is refused as 71.
std::int64_t BuffedPrice(Account& account, EventBuff::type type, std::int64_t price, bool isEventBuff) {
    const int buff = BuffOf(account, type);
    // Compares only whether there is a buff, not how large it is. An event that began or ended
    // after the client drew its price is caught here, before anything is paid.
    Require((buff > 0) == isEventBuff, "The buffs have changed", WWWState::STATE_EVENT_NOT_SYNC);
    if (buff < 1) return price;
    // The buff is in ten-thousandths of the price: 2500 on a price of 1000 gives 1000 - 250 = 750.
    const float lowered =
        static_cast<float>(price) + static_cast<float>(price) * (static_cast<float>(buff) / -10000.0f);
    // Rounding to five decimals comes first, so that 29.999998 becomes 30 and is not cut to 29. A
    // true fraction is still dropped: 13.5 gives 13. A buff above 10000 would make the price
    // negative, and the maximum holds it at 0.
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::round(lowered * 100'000.0) / 100'000.0));
}

namespace {

const Handler kGetTradeCenter("content/otherworld/getTradeCenter/",
                              [](Account& account, const GetTradeCenterParamInput& in, GetTradeCenterParamOutput& out) {
                                  City& city = TradingCity(account, in._worldId, in._tradeCenterIdx);
                                  // Reading also refreshes: without this the client would see
                                  // yesterday's remainder on a new day.
                                  RefreshDay(city._tradeCenter);
                                  out._worldId = in._worldId;
                                  out._cityId = in._cityId;
                                  out._tradeCenterIdx = in._tradeCenterIdx;
                                  out._tradeCenterId = city._tradeCenter._id;
                                  *out._tradeCenterData = city._tradeCenter;
                              });

const Handler kBuyTradeCenter("content/otherworld/buyTradeCenter/", [](Account& account,
                                                                       const BuyTradeCenterParamInput& in,
                                                                       BuyTradeCenterParamOutput& out) {
    TradeCenterData& trade = TradingCity(account, in._worldId, in._tradeCenterIdx)._tradeCenter;
    Require(trade._id == in._tradeCenterId, "Not that trade centre");
    // Comes before the limits are checked, since both the day's count and the units left per good
    // may be from yesterday.
    RefreshDay(trade);
    const auto facility = Tables().GetFacility(trade._id);
    const auto good = Tables().GetProduction(in._productionId);
    // The good must be of the kind this facility deals in; its level alone would let in goods of
    // other facilities.
    Require(facility && good && good->_productionType == facility->_productionType, "Not a good of this trade centre");
    Require(trade._level >= good->_level, "The trade centre is too small");
    const auto category = TableManager::Get<DesignProductionCategory>().GetData(good->_category, good->_productionType);
    Require(category && category->IsMakeTime(), "Not on sale");
    // Today's purchases, good by good, with the units of each still allowed.
    List<std::string> types = Split(trade._strItemTypeList, ',').Where([](const auto& part) { return !part.empty(); });
    // Runs parallel to the types: the same position in both lists belongs to the same good. Blank
    // parts are dropped from both, so that cleared strings give empty lists.
    List<std::string> counts =
        Split(trade._strItemCountList, ',').Where([](const auto& part) { return !part.empty(); });
    const int at = types.IndexOf(ToString(in._productionId));
    // With types 11,14 and counts 3,5, good 14 is at position 1 and has 5 units left. A good not
    // bought today is in neither list and starts from its full limit.
    const int left = at >= 0 && at < counts.Count() ? ParseInt(counts[at]) : good->_limitCount;
    // Two limits apply, the day's count for the whole centre and the units left of this good. The
    // lower bound matters as much: a negative count would turn the cost negative and raise both
    // limits.
    Require(in._craftCount >= 1 && in._craftCount <= trade._remainTradeCount && in._craftCount <= left,
            "Too many units");
    for (const auto& [itemId, amount] : good->_needItemList) {
        if (itemId < 1 || amount < 1) continue;
        // The buff lowers the price of one unit, and the fraction is dropped before multiplying.
        // At 15 with a tenth off, a unit costs 13 and three cost 39, not the 40 that rounding the
        // total would give.
        const std::int64_t unit =
            BuffedPrice(account, EventBuff::type::down_otherworld_trade_center_product_price, amount, in._isEventBuff);
        account.Take(itemId, unit * in._craftCount);
    }
    account.Give(good->_productionItem, in._craftCount);
    trade._remainTradeCount = static_cast<std::int16_t>(trade._remainTradeCount - in._craftCount);
    if (at >= 0 && at < counts.Count()) {
        counts[at] = ToString(left - in._craftCount);
    } else {
        // Both lists grow together, or later goods would be read with the wrong count.
        types.Add(ToString(in._productionId));
        counts.Add(ToString(left - in._craftCount));
    }
    trade._strItemTypeList = Join(types, ",");
    trade._strItemCountList = Join(counts, ",");
    out._worldId = in._worldId;
    out._tradeCenterIdx = in._tradeCenterIdx;
    out._tradeCenterId = trade._id;
    out._productionId = in._productionId;
    // The balances are read after Take and Give, so the client receives what is left after the
    // purchase.
    out._gold = account._profile._gold;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._remainTradeCount = trade._remainTradeCount;
    out._remainTradeUpdateTimeDouble = trade._remainTradeUpdateTimeDouble;
    out._strItemTypeList = trade._strItemTypeList;
    out._strItemCountList = trade._strItemCountList;
    out._itemList = account.Changes();
    // What was bought, drawn as the player's.
    out._tradeItem->_designId = good->_productionItem;
    out._tradeItem->_count = in._craftCount;
    out._tradeItem->_isCondition = true;
});

const Handler kInitTradeCenter("content/otherworld/InitTradeCenter/", [](Account& account,
                                                                         const InitTradeCenterParamInput& in,
                                                                         InitTradeCenterParamOutput& out) {
    City* found = nullptr;
    int cityId = 0;
    // Searches as TradingCity does, but keeps the city's id as well, which the answer needs and
    // TradingCity does not return.
    for (auto& [id, city] : account.Part<Cities>()._founded) {
        const auto info = account.Part<Cities>()._byId.Get(id);
        if (info && info->_worldId == in._worldId && city._tradeCenter._idx == in._tradeCenterIdx) {
            found = &city;
            cityId = id;
        }
    }
    Require(found != nullptr, "No such trade centre");
    TradeCenterData& trade = found->_tradeCenter;
    // Goes before the check of the count: if a free refill is due, it happens here, and the next
    // check then refuses the paid one.
    RefreshDay(trade);
    const int supply = Supply(trade, trade._level);
    Require(trade._remainTradeCount < supply, "The day's count is full");
    const std::int64_t price =
        BuffedPrice(account, EventBuff::type::down_otherworld_trade_center_reset_price,
                    TryParseLong(Tables().GameConfig("TRADECENTER_RESETPRICE")).value_or(0), in._isEventBuff);
    account.Take(CurrencyId::kEventCash, price);
    trade._remainTradeCount = static_cast<std::int16_t>(supply);
    // Stamped with the present moment, which is later than today's boundary, so RefreshDay does
    // not refill again on the same day.
    trade._remainTradeUpdateTimeDouble = MillisecondsAt(Util::GetCurrentTime());
    // The reset restores the limits of the single goods as well as the overall count.
    trade._strItemTypeList.clear();
    trade._strItemCountList.clear();
    const auto info = account.Part<Cities>()._byId.Get(cityId);
    out._worldId = in._worldId;
    out._cityId = cityId;
    out._cityIdx = info ? info->_worldIdx : 0;
    out._tradeCenterIdx = trade._idx;
    out._tradeCenterId = trade._id;
    out._remainTradeCount = trade._remainTradeCount;
    out._remainTradeUpdateTimeDouble = trade._remainTradeUpdateTimeDouble;
    out._itemList = account.Changes();
});

const Handler kUpgradeTradeCenter("content/otherworld/upgradeTradeCenter/", [](Account& account,
                                                                               const UpgradeTradeCenterParamInput& in,
                                                                               UpgradeTradeCenterParamOutput& out) {
    City& city = Founded(account, in._worldId, in._cityId);
    TradeCenterData& trade = city._tradeCenter;
    Require(trade._idx == in._tradeCenterIdx && trade._id == in._tradeCenterId, "Not that trade centre");
    Require(trade._level == in._level, "Not the trade centre's level");
    const auto next = Tables().GetFacilityLevel(trade._id, static_cast<std::int16_t>(trade._level + 1));
    Require(next != nullptr, "The trade centre is at its top level");
    for (const auto& [itemId, amount] : next->_needItemList) account.Take(itemId, amount);
    // Must be computed before the level changes, because the old supply is looked up by the
    // current level.
    const int gained = Supply(trade, next->_level) - Supply(trade, trade._level);
    trade._level = next->_level;
    // Only the difference is added, so units already sold today stay sold. From a supply of 10 to
    // 15 with 4 left, the count becomes 9. If the next level supplied less, the maximum keeps the
    // count from falling below 0.
    trade._remainTradeCount = static_cast<std::int16_t>(std::max(0, trade._remainTradeCount + gained));
    out._worldId = in._worldId;
    out._cityId = in._cityId;
    out._level = trade._level;
    out._tradeCenterIdx = trade._idx;
    out._tradeCenterId = trade._id;
    out._remainTradeCount = trade._remainTradeCount;
    out._itemList = account.Changes();
});

// ---- Commands, for the account that connected last.

City& CommandCity(const StandInCommand::Words& words, int at, Account*& account, CityInfoData*& info) {
    // Resolves the optional city word that the commands take, at the position the caller gives;
    // without it city 1 is meant. The account and info come back through the reference parameters,
    // still owned by the account, and the city must be founded already.
    account = &Accounts::Instance().Latest();
    const int cityId = ParseInt(words.Get(at, "1"));
    info = account->Part<Cities>()._byId.Get(cityId).Get();
    Require(info != nullptr, "No such city");
    return Founded(*account, info->_worldId, cityId);
}

/// `city-found WORLD`: the world's city stands founded, as after the first visit.
const StandInCommand kFoundCity("city-found", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const auto world = Tables().getOtherWorld(ParseInt(words[0]));
    Require(world != nullptr, "No such world");
    auto& byId = account.Part<Cities>()._byId;
    // Makes the record as createWorld does if the world was never created, but asks for no honour.
    if (!byId.Contains(world->_cityID)) {
        const auto city = MakeShared<CityInfoData>();
        city->_worldIdx = account.NewIndex();
        city->_worldId = static_cast<int>(world->_id);
        city->_cityId = world->_cityID;
        Calendar::Of(account).Stamp(*city);
        byId.Set(city->_cityId, city);
    }
    CityInfoData& info = *byId.Get(world->_cityID);
    // Found must run only once for a city, so a repeated command changes nothing.
    if (info._lordIdx == 0) Found(account, info);
    return std::string();
});

/// `city-reveal TILE [defended] [CITY]`: the tile comes to light, held by its defenders or not.
const StandInCommand kRevealTile("city-reveal", [](const StandInCommand::Words& words) {
    Account* account = nullptr;
    CityInfoData* info = nullptr;
    City& city = CommandCity(words, 2, account, info);
    TilePramOutPutData& tile = Reveal(*account, city, *info, ParseInt(words[0]), words.Get(1, "") == "defended");
    // Set once more because Reveal leaves a known tile as it was. This also overrules its look at
    // the design: the tile counts as defended even if the design lists no defenders.
    tile._state = words.Get(1, "") == "defended" ? kStateDefended : kStateRevealed;
    info->_isNew = true;
    return std::string();
});

/// `city-post points|profit|hero VALUE [CITY]`: the city's first watch house has so many points or so much profit
/// waiting, or that hero in it.
const StandInCommand kSetPost("city-post", [](const StandInCommand::Words& words) {
    Account* account = nullptr;
    CityInfoData* info = nullptr;
    City& city = CommandCity(words, 2, account, info);
    Require(!city._posts.empty(), "The city has no watch house");
    GuardpostPramOutPutData& post = city._posts.front();
    const std::string& what = words[0];
    // The points alone earn nothing yet: the bar is checked when the next turn is played, and only
    // with a hero in the house.
    if (what == "points") post._explorePoint = ParseInt(words[1]);
    if (what == "profit") {
        post._exploreProfit = ParseLong(words[1]);
        // Keeps count and profit in step: any profit implies at least one completed exploration,
        // and no profit implies none.
        post._exploreCount = post._exploreProfit > 0 ? std::max(post._exploreCount, 1) : 0;
        // kReport refuses without this flag, so it has to follow the profit.
        info->_isReport = post._exploreProfit > 0;
    }
    if (what == "hero") {
        // The hero must exist, but whether he is idle or strong enough is not asked here, unlike
        // in kDeployGuardpost.
        const Account::Hero& hero = account->GetHero(ParseLong(words[1]));
        post._charIdx = hero._idx;
        post._charId = hero._characterId;
    }
    return std::string();
});

/// `city-fortress TILE FORT [MINUTES] [CITY]`: a fortress stands on the tile for so long (its design's time if 0).
const StandInCommand kPlaceFortress("city-fortress", [](const StandInCommand::Words& words) {
    Account* account = nullptr;
    CityInfoData* info = nullptr;
    City& city = CommandCity(words, 3, account, info);
    TilePramOutPutData* tile = TileOf(city, ParseInt(words[0]));
    Require(tile != nullptr, "The tile is hidden");
    // Minutes become seconds, and fractions are allowed: 1.5 gives 90. A 0 stays 0, which
    // PlaceFortress takes as the design's time.
    PlaceFortress(*account, city, *tile, ParseInt(words[1]), ParseDouble(words.Get(2, "0")) * 60);
    return std::string();
});

/// `city-turns TURNS [CITY]`: the city's clock falls so many turns behind the game's.
const StandInCommand kTurnCity("city-turns", [](const StandInCommand::Words& words) {
    Account* account = nullptr;
    CityInfoData* info = nullptr;
    City& city = CommandCity(words, 1, account, info);
    // Nothing is played here. The next CalcSchedule sees the gap and catches up: with the game at
    // 20 and 3 turns given, the city goes from 17 back to 20.
    city._totalTurn -= ParseInt(words[0]);
    return std::string();
});

}  // namespace

// Null covers several cases: the tile is hidden, the city is not founded or the world is another
// one. With a world id of 0 the first match from any world is returned.
TilePramOutPutData* CityTiles::Find(Account& account, int worldId, int tileId) {
    for (TilePramOutPutData* tile : All(account, worldId)) {
        if (tile->_tileId == tileId) return tile;
    }
    return nullptr;
}

// Collects pointers to the tiles themselves, so callers can change them in place. A world id of 0
// or less means all worlds; cities not yet founded contribute nothing.
List<TilePramOutPutData*> CityTiles::All(Account& account, int worldId) {
    List<TilePramOutPutData*> tiles;
    for (auto& [cityId, city] : account.Part<Cities>()._founded) {
        const auto info = account.Part<Cities>()._byId.Get(cityId);
        if (!info || (worldId > 0 && info->_worldId != worldId)) continue;
        for (TilePramOutPutData& tile : city._tiles) tiles.Add(&tile);
    }
    return tiles;
}

int CityTiles::WorldOf(Account& account, const TilePramOutPutData& tile) {
    for (auto& [cityId, city] : account.Part<Cities>()._founded) {
        // Compares addresses, not contents, so the tile must be one obtained from Find or All. A
        // copy with the same values is not recognised and gives 0.
        if (city._tiles.Any([&](const TilePramOutPutData& each) { return &each == &tile; }))
            if (const auto info = account.Part<Cities>()._byId.Get(cityId)) return info->_worldId;
    }
    return 0;
}
