/*
 * Holds the essences that areas name, the event essences and the new essences in lists keyed by
 * index, and keeps them in step with the area records and the account. Ordinary essences are
 * linked from an area's _findEssenceIdx, so removing and matching them changes both sides. Event
 * essences that belong to an invitation are kept by GameData instead of here, and lookups ask
 * there first.
 */
#include "state/inventory.h"

#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/essence.h"
#include "state/records/new_essence.h"
#include "state/records/world.h"

namespace {

// The field to read is passed as a member pointer, so both kinds of link share one loop. An index
// of 0 or less means the area names none and is left out.
List<std::int64_t> IndexesNamedByAreas(const Inventory& inventory, std::int64_t GetWorldPramOutPutData::* field) {
    return inventory.GetWorldList().Map([&](const auto& world) { return (*world).*field; }).Where([](std::int64_t idx) {
        return idx > 0;
    });
}

}  // namespace

int Inventory::GetEssenceCount() const {
    const GameData& account = GameData::Instance();
    if (account.IsExpedition()) return 0;
    const int occupied =
        _essenceList.CountIf([&](const auto& essence) { return essence->_owner._userId == account._userId; });
    // An event essence counts once the player has a character in it; a user entry whose _charIdx
    // is 0 is not enough.
    const int joined = _eventEssenceList.CountIf([&](const auto& sanctum) {
        const auto player = sanctum->GetEventEssenceUser(account._userId);
        return player && player->_charIdx > 0;
    });
    return occupied + joined;
}

Shared<Essence> Inventory::GetEssenceByDesignId(int essenceId) const {
    return _essenceList.FindValue([&](const auto& essence) { return essence->_essenceId == essenceId; });
}

void Inventory::RemoveEssence(int worldId) {
    const auto world = GetWorld(worldId);
    if (!world) return;
    // The index is taken out before it is zeroed, because the essence is removed by it after the
    // area has been stored without the link.
    const std::int64_t essenceIdx = std::exchange(world->_findEssenceIdx, 0);
    world->_findEssenceLastOwner = 0;
    SetWorld(world);
    _essenceList.Remove(essenceIdx);
    Hooks::View().UpdateWorldEssence(worldId);
}

List<std::int64_t> Inventory::GetEssenceIdxListFromWorld() const {
    return IndexesNamedByAreas(*this, &World::_findEssenceIdx);
}

List<std::int64_t> Inventory::GetEventEssenceIdxListFromWorld() const {
    return IndexesNamedByAreas(*this, &World::_eventEssenceIdx);
}

void Inventory::SetEssence(Shared<Essence> data) {
    data->ToDateTime();
    // An essence stored again is taken out and added anew, not written over where it stood, so it goes after the
    // others: the lookup that answers the first essence of a design, and the essence list, which shows them in holding
    // order, see it move.
    _essenceList.Remove(data->_idx);
    _essenceList.Add(data->_idx, data);
}

void Inventory::SetEssence(const List<Shared<Essence>>& list) {
    for (const auto& data : list) SetEssence(data);
}

// Matches both ways after storing the list. If areas name 5 and 7 while 7 and 9 are held, the area
// naming 5 loses its link, 9 is dropped and 7 stays. Even an essence that has just arrived is
// dropped when no area names it.
void Inventory::SetEssenceNotMatch(const List<Shared<Essence>>& list) {
    SetEssence(list);
    for (const auto& world : GetWorldList()) {
        if (world->_findEssenceIdx < 1 || _essenceList.Contains(world->_findEssenceIdx)) continue;
        world->_findEssenceIdx = 0;
        world->_findEssenceUpdate = {};
        world->_findEssenceUpdateDouble = 0;
        world->_findEssenceLastOwner = 0;
        Hooks::View().UpdateWorldState(world->_worldId);
    }
    const List<std::int64_t> named = GetEssenceIdxListFromWorld();
    _essenceList.RemoveIf([&](const auto& essence) { return !named.Contains(essence->_idx); });
}

void Inventory::SetNewEssenceList(const List<Shared<NewEssenceData>>& list) {
    for (const auto& data : list) SetNewEssence(data);
}

void Inventory::SetNewEssence(Shared<NewEssenceData> data) {
    GameData& account = GameData::Instance();
    // An invitation's essence enters neither the list nor the account's record of new ones.
    // Otherwise both are written here, and RemoveNewEssence clears both.
    if (account.FindEventEssenceInviteRequestData(data->_idx)) return;
    _newEssenceList.Remove(data->_idx);
    _newEssenceList.Add(data->_idx, data);
    account.AddSanctumNew(data->_idx);
}

List<Shared<NewEssenceData>> Inventory::GetNewEssenceList(int worldId) const {
    return _newEssenceList.Where(
        [&](const auto& sanctum) { return GetOtherWorldBySanctumIdx(sanctum->_idx, worldId); });
}

void Inventory::RemoveNewEssence(std::int64_t idx) {
    _newEssenceList.Remove(idx);
    GameData::Instance().RemoveSanctumNew(idx);
}

void Inventory::SetEventEssenceList(const List<Shared<NewEssenceData>>& list) {
    // Only the list here is emptied; essences kept with invitations are not cleared by this call.
    _eventEssenceList.Clear();
    for (const auto& data : list) SetEventEssence(data);
}

void Inventory::SetEventEssence(Shared<NewEssenceData> data) {
    GameData& account = GameData::Instance();
    if (account.FindEventEssenceInviteRequestData(data->_idx))
        account.SetEventEssenceInviteEssence(data);
    else
        _eventEssenceList.Set(data->_idx, data);
}

Shared<NewEssenceData> Inventory::GetEventEssence(std::int64_t idx) const {
    const auto invitation = GameData::Instance().FindEventEssenceInviteRequestData(idx);
    return invitation ? invitation : _eventEssenceList.Get(idx);
}
