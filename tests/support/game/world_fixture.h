/*
 * Fills the account's inventory with records for the areas of the world map. The helper for an
 * area comes first in the others: it makes the area when it is missing and keeps it otherwise, so
 * several things can be put on one area. Dungeons, essences, sanctums, camps and suppressors are
 * each stored in a list of their own under the world id, and the area gets the same number as its
 * index to them. Time limits count from the current game time, so set the clock before adding
 * anything that has one.
 */
#pragma once

#include "foundation/util.h"
#include "model/character.h"
#include "net/scheduler.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/character_record.h"
#include "state/records/dungeon.h"
#include "state/records/essence.h"
#include "state/records/new_essence.h"
#include "state/records/suppressor.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"

/// Puts things on the areas of the world map, straight into the account. The caller redraws the map.
namespace WorldFixture {

// A negative count gives a time that has already passed.
inline DateTime InMinutes(int minutes) { return Util::GetCurrentTime().AddMinutes(minutes); }

/// The area, explored from now on.
inline World& Area(int worldId) {
    // This is a reference to the slot in the list, so filling it stores the new area there.
    Shared<World>& area = Inventory::Instance()._worldList.GetOrAdd(worldId);
    if (!area) area = MakeShared<World>();
    area->_idx = area->_worldId = worldId;
    area->_state = World::eExploreState::explore;
    return *area;
}

// The start is counted back from the scheduler's total: at turn 100, `turnsAgo` 30 stores 70. A
// roster that already has hero 1 is left as it is.
inline void AddExplorer(int worldId, int turnsAgo = 0) {
    GetCharacterPramOutPutData hero;
    hero._idx = 1;
    hero._characterId = hero._grade = hero._level = 1;
    if (!Inventory::Instance().GetCharacterData(1)) Inventory::Instance().setCharacterListData({hero});
    Area(worldId)._charIdx = Area(worldId)._charId = 1;
    Area(worldId)._totalTurn = Scheduler::Instance()._data._totalTurn - turnsAgo;
}

inline void AddFoundMonster(int worldId, int monsterId, int minutes) {
    Area(worldId)._findMonsterId = monsterId;
    Area(worldId)._findMonsterLimit = InMinutes(minutes);
}

inline void AddFoundDungeon(int worldId, int minutes) {
    Area(worldId)._findDungeonId = 1;
    Area(worldId)._findDungeonLimit = InMinutes(minutes);
}

// The returned record is the one in the inventory, so a test can go on to change its fields.
inline Dungeon& AddDungeon(int worldId) {
    const auto dungeon = MakeShared<Dungeon>();
    dungeon->_idx = Area(worldId)._dungeonIdx = dungeon->_worldId = worldId;
    dungeon->_dungeonId = 1;
    Inventory::Instance()._dungeonList.Set(worldId, dungeon);
    return *dungeon;
}

/// The player's own, with a day to run.
inline Essence& AddEssence(int worldId) {
    const auto essence = MakeShared<Essence>();
    essence->_idx = Area(worldId)._findEssenceIdx = worldId;
    // The user id is read now, so the account has to have its id before this call for the essence
    // to count as the player's.
    essence->_owner._userId = Area(worldId)._findEssenceLastOwner = GameData::Instance()._userId;
    essence->_essenceId = 1;
    essence->_maxEssence = 100;
    essence->_limitTime = InMinutes(24 * 60);
    Inventory::Instance()._essenceList.Set(worldId, essence);
    return *essence;
}

/// With a harvest waiting for the player.
inline NewEssenceData& AddSanctum(int worldId) {
    const auto sanctum = MakeShared<NewEssenceData>();
    sanctum->_idx = Area(worldId)._eventEssenceIdx = worldId;
    sanctum->_essenceId = sanctum->_makeItemType = 1;
    sanctum->_essenceState = NewEssenceData::kStateOwn;
    sanctum->_needStatType = NewEssenceData::StatType::Lucky;
    sanctum->_userList.Add(MakeShared<NewEssenceUser>(GameData::Instance()._userId, 0, 0, 0, 0, 5, 0));
    Inventory::Instance()._eventEssenceList.Set(worldId, sanctum);
    return *sanctum;
}

/// It holds four items and two more as a bonus.
inline WorldCamp& AddCamp(int worldId, bool isBase) {
    const auto camp = MakeShared<WorldCamp>();
    // A base and an ordinary camp set different fields of the area but share one key in the list.
    // Adding both to one area leaves both fields naming the same entry, so give each camp its own
    // area.
    camp->_campIdx = (isBase ? Area(worldId)._campBaseIdx : Area(worldId)._campIdx) = camp->_worldId = worldId;
    camp->_campId = isBase ? 3 : 1;
    camp->_campGrade = isBase ? 2 : 1;
    camp->_level = 1;
    camp->_itemCount = 4;
    camp->_itemCountBonus = 2;
    camp->_endTime = InMinutes(200);
    Inventory::Instance()._campList.Set(worldId, camp);
    return *camp;
}

inline SuppressorData& AddSuppressor(int worldId) {
    const auto suppressor = MakeShared<SuppressorData>();
    suppressor->_idx = Area(worldId)._suppressorIdx = suppressor->_worldId = worldId;
    Inventory::Instance()._suppressorDataList.Set(worldId, suppressor);
    return *suppressor;
}

}  // namespace WorldFixture
