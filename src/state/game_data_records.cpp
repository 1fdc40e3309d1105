/*
 * Holds the account's records and answers questions about them, often by joining a record with its
 * design table row. List setters hand each element to the single-record setter of the same name,
 * some after clearing what was held. `UpdatePeriodEvent` picks the event that `getAdventBonus`
 * later reads, so it has to run first. Sanctum invitations live in two maps, requests and
 * essences, linked by the request's `_eseenceIdx`, and changes to them usually end by redrawing
 * the view.
 */
#include "state/game_data.h"

#include "design/core/events/design_period_event.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/monsters/design_monster_event_group.h"
#include "design/feature/modes/design_corridor.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/agit.h"
#include "state/records/dimension.h"
#include "state/records/new_essence.h"
#include "state/records/world.h"

// Never gives an empty pointer: an item without a record gets a new blank one. That blank is not
// added to the list, so changes made to it are not kept.
GameData::EnchantFail GameData::getEnchantItemFail(std::int64_t itemIdx) const {
    const auto held = _enchantItemFailList.Find([&](const auto& fail) { return fail->_itemIdx == itemIdx; });
    return held ? held : MakeShared<EnchantItemFailListPramOutPutData>();
}

GameData::EnchantFail GameData::getEnchantItemFail(std::int64_t charIdx, std::uint8_t charSlot) const {
    const auto held = _enchantItemFailList.Find(
        [&](const auto& fail) { return fail->_charIdx == charIdx && fail->_charSlot == charSlot; });
    return held ? held : MakeShared<EnchantItemFailListPramOutPutData>();
}

Shared<DesignCollectionData::DataCollection> GameData::getCollection(std::uint8_t type, int designId) const {
    return _collections.GetOrEmpty(type).Get(designId);
}

// Filed by type and then by `_value`, which is what `getCollection` looks up as `designId`.
void GameData::setCollection(Shared<DesignCollectionData::DataCollection> entry) {
    _collections.GetOrAdd(entry->_type).Set(entry->_value, entry);
}

void GameData::AddCatchMonsterPerfect(int monsterId) {
    if (!CheckCatchMonsterPerfect(monsterId)) _catchMonsterPerfectList.Add(monsterId);
}

// A lookup that also tidies up: the event counts only while the area's `_findMonsterId` is still
// the monster of the event's group. Otherwise, or when the area or group is not found, the entry
// is removed and `eventData` is emptied.
bool GameData::GetEventMonsterData(int worldId, Shared<MonsterEventData>& eventData) {
    eventData = _monsterEventList.Get(worldId);
    if (!eventData) return false;
    Shared<DesignMonsterEventGroupData> group;
    const auto world = _inventory->GetWorld(worldId);
    if (Tables().GetMonsterEventGroup(eventData->_eventId, group) && world &&
        group->_monsterId == world->_findMonsterId)
        return true;
    _monsterEventList.Remove(worldId);
    eventData = nullptr;
    return false;
}

std::string GameData::GetTitleName() const {
    const auto title = Tables().GetTitle(_titleId);
    return title ? Tables().String(title->_name) : "";
}

bool GameData::IsAlbumGlobal() const { return Contains(Hooks::Queries().GetRemoteGameConfig("IS_ALBUM"), "1"); }

// Only checks and spends nothing. The repeat setting is raised to at least 1; 3 repeats at a price
// of 5 need 15 points.
bool GameData::CheckExpeditionQuickTicket() const {
    const int repeat = std::max(1, Option::GetOption(Option::OptionType::ExpeditionQuickRepeat, 1));
    if (actionPoint >= repeat * Tables().GameConfigInt("EXPLOREWORLD_NEEDTICKET")) return true;
    Hooks::View().ShowToast(Texts::kNoActionPoints);
    return false;
}

void GameData::SetGuildNewBossData(bool isNewBossReward, const GetGuildTabNewBossPramOutPutData& data) {
    _isNewBossReward = isNewBossReward;
    *_newBossSchedule = data;
    // Converted after the whole-record assignment above, which would otherwise overwrite both
    // times.
    _newBossSchedule->_time = Util::gettimeof64bit(data._timeDouble);
    _newBossSchedule->_rageTime = Util::gettimeof64bit(data._rageTimeDouble);
}

// Merges into the held artifacts, unlike the cube and corridor lists, which are cleared first.
void GameData::SetArtifact(const List<ArtifactParamOutPutData>& list) {
    for (const ArtifactParamOutPutData& data : list) SetArtifact(data);
}

void GameData::SetArtifact(const ArtifactParamOutPutData& data) {
    const auto copy = MakeShared<ArtifactParamOutPutData>();
    copy->Copy(data);
    // Stored again, an artifact goes last: the first to list a hero may change with it.
    _artifactInfo.Remove(copy->_idx);
    _artifactInfo.Add(copy->_idx, copy);
}

Shared<ArtifactParamOutPutData> GameData::GetCharacterArtifact(std::int64_t characterIdx) const {
    return _artifactInfo.FindValue([&](const auto& artifact) {
        return artifact->_characterDataList.Any([&](const auto& hero) { return hero._charIdx == characterIdx; });
    });
}

// Index 0 stands for no hero and is never matched. Heroes in `notSkipIdx` count as free even when
// an artifact lists them.
bool GameData::isCharacterArtifact(std::int64_t characterIdx, const List<std::int64_t>& notSkipIdx) const {
    return characterIdx != 0 && !notSkipIdx.Contains(characterIdx) && GetCharacterArtifact(characterIdx);
}

void GameData::SetCubeClearInfo(const List<Shared<CubeClearInfo>>& list) {
    _cubeClear.Clear();
    for (const auto& data : list) SetCubeClearInfo(data);
}

void GameData::SetCubeClearInfo(Shared<CubeClearInfo> data) { _cubeClear.Set(data->_designId, data); }

void GameData::SetCorridorClearInfo(const List<Shared<CorridorClearInfo>>& list) {
    _corridorClear.Clear();
    for (const auto& data : list) SetCorridorClearInfo(data);
}

void GameData::SetCorridorClearInfo(Shared<CorridorClearInfo> data) { _corridorClear.Set(data->_designId, data); }

// A group without corridors counts as clear, since none is left uncleared.
bool GameData::IsCorridorGroupClear(int corridorGroupID) const {
    return !Tables().GetCorridorList(corridorGroupID).Any([&](const auto& corridor) {
        return !IsCorridorClear(corridor->_id);
    });
}

// Prices rise with the revives already made and stay at the highest: "30,10,20" sorts to 10, 20,
// 30, so count 0 costs 10 and count 5 costs 30. The setting must hold at least one price.
int GameData::GetDimensionRevivePrice(int dayofweek) const {
    List<int> prices;
    for (const std::string& price : Split(Tables().GameConfig("CUBE_REVIVEPRICE"), ',')) prices.Add(ParseInt(price));
    prices.Sort();
    return prices[std::clamp(GetDimensionReviveCount(dayofweek), 0, prices.Count() - 1)];
}

bool GameData::UpdatePeriodEvent(DateTime now) {
    _designPeriodEvent = Tables().GetPeriodEvent(now);
    return _designPeriodEvent != nullptr;
}

// An event that gives no win reward for this battle type is cleared too, so a true result means
// that an event is running and pays for this battle.
bool GameData::UpdatePeriodEvent(DateTime now, int battleType) {
    if (UpdatePeriodEvent(now) && _designPeriodEvent->GetWinRewardValue(now, battleType) < 1) ClearDesignPeriodEvent();
    return _designPeriodEvent != nullptr;
}

int GameData::getAdventBonus(const Shared<Character>& character) const {
    if (!character || !_designPeriodEvent || !_designPeriodEvent->_bonusCharacterId.Contains(character->_designId))
        return 0;
    return Tables().GetAdventBonus(character->_enchantLevel, character->getDesignCharacterJob()->_jobGrade);
}

void GameData::SetEventEssenceInviteRequest(const List<Shared<EventEssenceRequestData>>& requests,
                                            const List<Shared<NewEssenceData>>& essences) {
    _eventEssenceInviteRequestTime = Util::GetCurrentTime();
    _eventEssenceInviteRequestList.Clear();
    _eventEssenceInviteRequestDataList.Clear();
    for (const auto& request : requests) _eventEssenceInviteRequestList.Set(request->_idx, request);
    for (const auto& essence : essences) _eventEssenceInviteRequestDataList.Set(essence->_idx, essence);
    Hooks::View().UpdateSanctumInvitations();
}

// Needs no redraw of its own, because setting the essence ends with one.
void GameData::SetEventEssenceInviteRequest(Shared<EventEssenceRequestData> request, Shared<NewEssenceData> essence) {
    _eventEssenceInviteRequestList.Set(request->_idx, request);
    SetEventEssenceInviteEssence(std::move(essence));
}

void GameData::SetEventEssenceInviteRequest(Shared<EventEssenceRequestData> request) {
    // The entry it replaces goes with its sanctum, and the new one goes last.
    RemoveEventEssenceInviteRequest(request->_idx);
    _eventEssenceInviteRequestList.Add(request->_idx, request);
    Hooks::View().UpdateSanctumInvitations();
}

void GameData::SetEventEssenceInviteEssence(Shared<NewEssenceData> essence) {
    _eventEssenceInviteRequestDataList.Set(essence->_idx, essence);
    Hooks::View().UpdateSanctumInvitations();
}

// The essence goes first, because only the held request tells which essence belongs to it. Does
// not redraw; that is left to the caller.
void GameData::RemoveEventEssenceInviteRequest(std::int64_t idx) {
    if (const auto request = FindEventEssenceInviteRequest(idx))
        _eventEssenceInviteRequestDataList.Remove(request->_eseenceIdx);
    _eventEssenceInviteRequestList.Remove(idx);
}

// Removes just the request and leaves the essence record held. The view is redrawn even when
// nothing matched.
void GameData::RemoveEventEssenceInviteRequestByEssenceIdx(std::int64_t essenceIdx) {
    const auto request =
        _eventEssenceInviteRequestList.FindValue([&](const auto& held) { return held->_eseenceIdx == essenceIdx; });
    if (request) _eventEssenceInviteRequestList.Remove(request->_idx);
    Hooks::View().UpdateSanctumInvitations();
}

void GameData::SetClientSave(const List<Shared<ClientSave>>& list) {
    ClearClientSave();
    for (const auto& data : list) SetClientSave(data);
}

std::string GameData::GetClientSave(ClientSave::eType type) const {
    const auto data = GetClientSaveData(type);
    return data ? data->_value : "";
}

// The first value wins: a type already saved is neither sent nor changed. A new one is held at
// once, without waiting for an answer.
void GameData::SendClientSave(ClientSave::eType type, const std::string& saveValue) {
    if (IsClientSave(type)) return;
    const auto data = MakeShared<ClientSave>();
    data->_type = static_cast<int>(type);
    data->_value = saveValue;
    Hooks::Reports().SendClientSave(*data);
    SetClientSave(data);
}
