/*
 * Answers where a hero or monster is currently placed by scanning the inventory's lists of
 * dungeons, camps, essences, guard posts, sanctums and suppressors. The get methods return the
 * first matching record, and the is methods reduce such a search to a yes or no. Most searches
 * take the index of one building to leave out, which lets a caller ask whether the unit is busy
 * anywhere else. Two combined checks, one for heroes and one for monsters, chain several of these
 * searches and stop at the first hit.
 */
#include "state/inventory.h"

#include "state/game_data.h"
#include "state/records/dungeon.h"
#include "state/records/essence.h"
#include "state/records/new_essence.h"
#include "state/records/other_world.h"
#include "state/records/suppressor.h"
#include "state/records/town.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"

namespace {

/// The first sanctum, in `state` if one is given, in which the player has placed the hero.
Shared<NewEssenceData> FindSanctumWith(const OrderedMap<std::int64_t, Shared<NewEssenceData>>& sanctums,
                                       std::int64_t characterIdx, std::int64_t ignoredIdx,
                                       std::optional<std::int16_t> state = {}) {
    // A sanctum counts only if the current user has an entry in it, so another player's hero
    // placed there is not reported. Leaving `state` empty accepts every state.
    return sanctums.FindValue([&](const auto& sanctum) {
        if (sanctum->_idx == ignoredIdx || (state && sanctum->_essenceState != *state)) return false;
        const auto player = sanctum->GetEventEssenceUser(GameData::Instance()._userId);
        return player && player->_charIdx == characterIdx;
    });
}

/// Whether the hero staffs a camp that an area points to through `campIdx`.
bool ExploresFromCamp(const Inventory& inventory, std::int64_t GetWorldPramOutPutData::* campIdx,
                      std::int64_t characterIdx, std::int64_t ignoredIdx) {
    // The chosen field only decides whether an area is considered, and the camp itself is then
    // looked up by world id. Areas with 0 in that field are passed over without a lookup.
    return inventory._worldList.Any([&](const auto& world) {
        const auto camp = (*world).*campIdx > 0 ? inventory.GetWorldCamp(world->_worldId) : nullptr;
        return camp && camp->_campIdx != ignoredIdx && camp->_characterIdxs.Contains(characterIdx);
    });
}

}  // namespace

// The flag picks which town state is searched. There is no building to leave out, unlike in the
// searches below.
bool Inventory::isCharacterTown(std::int64_t characterIdx, bool checkOtherWorld) const {
    return std::ranges::count(GetTownState(checkOtherWorld)->GetCharSlots(), characterIdx) > 0;
}

// Despite its name, notSkipDungeonIdx is the dungeon that is skipped, and the similar parameters
// below work the same way. For a hero in dungeon 5, passing 5 finds nothing unless another dungeon
// also holds that hero.
Shared<Dungeon> Inventory::getCharacterDungeon(std::int64_t characterIdx, std::int64_t notSkipDungeonIdx) const {
    return _dungeonList.FindValue(
        [&](const auto& dungeon) { return dungeon->_idx != notSkipDungeonIdx && dungeon->_charSlot1 == characterIdx; });
}

Shared<World> Inventory::getCharacterExplore(std::int64_t characterIdx) const {
    return _worldList.FindValue([&](const auto& world) { return world->_charIdx == characterIdx; });
}

// Searches the held camps directly, whether or not an area points to them. The two explore checks
// below start from the areas instead.
Shared<WorldCamp> Inventory::getCharacterCamp(std::int64_t characterIdx, std::int64_t notSkipCampIdx) const {
    return _campList.FindValue([&](const auto& camp) {
        return camp->_campIdx != notSkipCampIdx && camp->_characterIdxs.Contains(characterIdx);
    });
}

bool Inventory::isCharacterCampExplore(std::int64_t characterIdx, std::int64_t notSkipCampIdx) const {
    return ExploresFromCamp(*this, &World::_campIdx, characterIdx, notSkipCampIdx);
}

bool Inventory::isCharacterCampBaseExplore(std::int64_t characterIdx, std::int64_t notSkipCampIdx) const {
    return ExploresFromCamp(*this, &World::_campBaseIdx, characterIdx, notSkipCampIdx);
}

// A hero is tied to an essence either as its manager or as a defender. The false passed to
// IsDefendedBy asks about heroes, where getMonsterEssence passes true for monsters.
Shared<Essence> Inventory::getCharacterEssence(std::int64_t idx, std::int64_t notSkipEssenceIdx) const {
    return _essenceList.FindValue([&](const auto& essence) {
        return essence->_idx != notSkipEssenceIdx &&
               (essence->_owner._manager._mngSlot1 == idx || essence->_owner.IsDefendedBy(idx, false));
    });
}

Shared<GuardPost> Inventory::getCharacterGuardpost(std::int64_t characterIdx, std::int64_t notSkipGuardpostIdx) const {
    return _guardPostList.FindValue(
        [&](const auto& post) { return post->_idx != notSkipGuardpostIdx && post->_charIdx == characterIdx; });
}

// Rejects 0 first, because the plain search would match a post whose _charIdx is 0.
bool Inventory::isCharacterWatchHouseExplore(std::int64_t characterIdx, std::int64_t notSkipGuardpostIdx) const {
    return characterIdx != 0 && getCharacterGuardpost(characterIdx, notSkipGuardpostIdx);
}

bool Inventory::isCharacterRegistration(std::int64_t characterIdx, std::int64_t notSkipRegistrationIdx) const {
    return characterIdx != 0 && _registrationList.Any([&](const auto& registration) {
        // Each entry must carry its registration data, since the pointer is dereferenced
        // unchecked.
        const CharacterRegistrationData& building = *registration->_registrationData;
        return building._registrationIdx != notSkipRegistrationIdx && building._characterList.Contains(characterIdx);
    });
}

Shared<NewEssenceData> Inventory::getCharacterSanctum(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx) const {
    return FindSanctumWith(_newEssenceList, characterIdx, notSkipSanctumIdx);
}

// Covers both sanctum lists: the regular one in any state, and the event one only in kStateOwn.
// Invited event sanctums are left to isCharacterEventEssenceInvite.
bool Inventory::isCharacterSanctum(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx) const {
    return characterIdx != 0 && (getCharacterSanctum(characterIdx, notSkipSanctumIdx) ||
                                 isCharacterEventEssence(characterIdx, notSkipSanctumIdx));
}

Shared<NewEssenceData> Inventory::getCharacterEventEssence(std::int64_t characterIdx,
                                                           std::int64_t notSkipSanctumIdx) const {
    return FindSanctumWith(_eventEssenceList, characterIdx, notSkipSanctumIdx, NewEssenceData::kStateOwn);
}

bool Inventory::isCharacterEventEssence(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx) const {
    return characterIdx != 0 && getCharacterEventEssence(characterIdx, notSkipSanctumIdx);
}

// Looks for kStateInvitedOccupied in two places, the inventory's own event list and then the
// invite requests kept in GameData. The second is searched only when the first has no match.
Shared<NewEssenceData> Inventory::getCharacterEventEssenceInvite(std::int64_t characterIdx,
                                                                 std::int64_t notSkipSanctumIdx) const {
    const auto findIn = [&](const auto& sanctums) {
        return FindSanctumWith(sanctums, characterIdx, notSkipSanctumIdx, NewEssenceData::kStateInvitedOccupied);
    };
    const auto own = findIn(_eventEssenceList);
    return own ? own : findIn(GameData::Instance()._eventEssenceInviteRequestDataList);
}

bool Inventory::isCharacterEventEssenceInvite(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx) const {
    return characterIdx != 0 && getCharacterEventEssenceInvite(characterIdx, notSkipSanctumIdx);
}

// Accepts an event sanctum in either the invited or the own state, but does not look at the
// regular sanctum list. Index 0 gives false because both calls reject it.
bool Inventory::isCharacterSanctumInvite(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx) const {
    return isCharacterEventEssenceInvite(characterIdx, notSkipSanctumIdx) ||
           isCharacterEventEssence(characterIdx, notSkipSanctumIdx);
}

// Index 0 is rejected so that a suppressor with no hero assigned does not count as a match.
bool Inventory::isCharacterSuppressor(std::int64_t characterIdx, std::int64_t notSkipIdx) const {
    return characterIdx != 0 && _suppressorDataList.Any([&](const auto& suppressor) {
        return suppressor->_characterIdx == characterIdx && suppressor->_idx != notSkipIdx;
    });
}

// Checks town, dungeon, essence, camp and guard post only. Exploring, registrations, sanctums and
// suppressors are not consulted, so a false result does not mean the hero is free of those. Index
// 0 is not filtered either, so callers should pass a real hero.
bool Inventory::isCharacterDeploy(std::int64_t characterIdx, std::int64_t notSkipDungeonIdx,
                                  std::int64_t notSkipEssenceIdx, std::int64_t notSkipCampIdx,
                                  std::int64_t notSkipGuardpostIdx, bool checkOtherWorld) const {
    return isCharacterTown(characterIdx, checkOtherWorld) || getCharacterDungeon(characterIdx, notSkipDungeonIdx) ||
           getCharacterEssence(characterIdx, notSkipEssenceIdx) || getCharacterCamp(characterIdx, notSkipCampIdx) ||
           getCharacterGuardpost(characterIdx, notSkipGuardpostIdx);
}

// A monster may sit in any of three slots, whereas the hero search compares a single one. A
// monster in _monSlot3 is therefore found even if the first two hold others.
Shared<Dungeon> Inventory::getMonsterDungeon(std::int64_t monsterIdx, std::int64_t notSkipDungeonIdx) const {
    return _dungeonList.FindValue([&](const auto& dungeon) {
        return dungeon->_idx != notSkipDungeonIdx &&
               (dungeon->_monSlot1 == monsterIdx || dungeon->_monSlot2 == monsterIdx ||
                dungeon->_monSlot3 == monsterIdx);
    });
}

Shared<Essence> Inventory::getMonsterEssence(std::int64_t idx, std::int64_t notSkipEssenceIdx) const {
    return _essenceList.FindValue([&](const auto& essence) {
        return essence->_idx != notSkipEssenceIdx && essence->_owner.IsDefendedBy(idx, true);
    });
}

Shared<WorldCamp> Inventory::getMonsterCamp(std::int64_t idx, std::int64_t notSkipCampIdx) const {
    return _campList.FindValue(
        [&](const auto& camp) { return camp->_campIdx != notSkipCampIdx && camp->_monsterIdxs.Contains(idx); });
}

// The monster counterpart of isCharacterDeploy, limited to dungeons, essences and camps. Each
// index leaves out one building of its own kind, so skipping dungeon 5 still reports a monster
// that is also in a camp.
bool Inventory::isMonsterDeploy(std::int64_t monsterIdx, std::int64_t notSkipDungeonIdx, std::int64_t notSkipEssenceIdx,
                                std::int64_t notSkipCampIdx) const {
    return getMonsterDungeon(monsterIdx, notSkipDungeonIdx) || getMonsterEssence(monsterIdx, notSkipEssenceIdx) ||
           getMonsterCamp(monsterIdx, notSkipCampIdx);
}
