/*
 * Holds the other world's tiles, guard posts, cities, fortresses, battle waits and registrations.
 * For tiles, guard posts, cities and fortresses, a full list clears the holding and then stores
 * its entries one by one. Storing a tile or guard post also tells the view which tile to update,
 * and fortress changes are passed on to GameData. Some limits are enforced on reading: expired
 * fortresses and finished waits are dropped when they are asked for.
 */
#include "state/inventory.h"

#include "design/feature/other_world/design_guard_post.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/other_world.h"

void Inventory::setOtherWorldTileListData(const List<TilePramOutPutData>& list) {
    _otherWorldTileList.Clear();
    // Goes straight to the overload for shared tiles, so expired fortresses are not dropped here
    // but when GetOtherWorldTile reads the tile.
    for (const TilePramOutPutData& data : list) SetOtherWorldTile(MakeShared<OtherWorldTile>(data));
}

void Inventory::SetOtherWorldTile(const TilePramOutPutData& data) {
    const auto tile = MakeShared<OtherWorldTile>(data);
    // Done before storing, so the view update does not start from a fortress that has already
    // expired.
    tile->DropExpiredFortress();
    SetOtherWorldTile(tile);
}

void Inventory::SetOtherWorldTile(Shared<OtherWorldTile> tile) {
    _otherWorldTileList.Set(tile->_tileId, tile);
    // Comes after the tile is stored, so a view that reads it back finds the new data.
    Hooks::View().UpdateOtherWorldTile(tile->_tileId);
}

// Although const, this may change the held tile: a fortress can expire between storing and
// reading, so the check is repeated on each read.
Shared<OtherWorldTile> Inventory::GetOtherWorldTile(int tileId) const {
    const auto tile = _otherWorldTileList.Get(tileId);
    if (tile) tile->DropExpiredFortress();
    return tile;
}

Shared<OtherWorldTile> Inventory::GetOtherWorldBySanctumIdx(std::int64_t idx) const {
    return _otherWorldTileList.FindValue([&](const auto& tile) { return tile->_newEssenceIdx == idx; });
}

Shared<OtherWorldTile> Inventory::GetOtherWorldBySanctumIdx(std::int64_t idx, int worldId) const {
    return _otherWorldTileList.FindValue(
        [&](const auto& tile) { return tile->_newEssenceIdx == idx && tile->_worldId == worldId; });
}

void Inventory::setGuardPostListData(const List<GuardpostPramOutPutData>& list) {
    _guardPostList.Clear();
    for (const GuardpostPramOutPutData& data : list) SetGuardPost(data);
}

void Inventory::SetGuardPost(const GuardpostPramOutPutData& data) { SetGuardPost(MakeShared<GuardPost>(data)); }

void Inventory::SetGuardPost(Shared<GuardPost> guardPost) {
    _guardPostList.Set(guardPost->_idx, guardPost);
    // The view is addressed by tile, so the post's tile id is passed and not its own _idx.
    Hooks::View().UpdateOtherWorldTile(guardPost->_tileId);
}

int Inventory::GetGuardPostCount(int worldId) const {
    return _guardPostList.CountIf([&](const auto& post) { return post->_worldId == worldId; });
}

void Inventory::SetCityInfo(const List<Shared<CityInfoData>>& list) {
    _cityInfoList.Clear();
    AddCityInfo(list);
}

// Replaces cities with the same id and keeps the others, unlike the list form of SetCityInfo.
void Inventory::AddCityInfo(const List<Shared<CityInfoData>>& list) {
    for (const auto& city : list) _cityInfoList.Set(city->_cityId, city);
}

void Inventory::SetCityInfo(const Shared<CityInfoData>& data) {
    // A new city is stored as passed. For a known one the fields below are written into the held
    // object, so pointers to it given out earlier stay current.
    if (_cityInfoList.TryAdd(data->_cityId, data)) return;
    CityInfoData& held = *GetCityInfo(data->_cityId);
    held._year = data->_year;
    held._cycle = data->_cycle;
    held._month = data->_month;
    held._turn = data->_turn;
    held._totalTurn = data->_totalTurn;
    held._isNew = data->_isNew;
    held._isReport = data->_isReport;
}

// Each post's profit is capped before it is added. With maximums of 100 and 100 and profits of 150
// and 40, the result is 140, not 190.
std::int64_t Inventory::GetCityReward(int cityId) const {
    std::int64_t reward = 0;
    for (const auto& [idx, post] : _guardPostList) {
        if (post->_cityId == cityId)
            reward += std::min<std::int64_t>(post->GetDesignGuardPost()->_rewardMax, post->_exploreProfit);
    }
    return reward;
}

void Inventory::SetFortress(const List<Shared<FortressData>>& list) {
    _fortressList.Clear();
    for (const auto& data : list) SetFortress(data);
}

void Inventory::SetFortress(Shared<FortressData> data) {
    // A fortress stored again goes after the others; one in any other state leaves the holding.
    _fortressList.Remove(data->_fortIdx);
    data->_timeLimit = Util::gettimeof64bit(data->_timeLimitDouble);
    // Tested after the removal above, so a fortress that has left the TRY state disappears from
    // the list and is not added again.
    if (data->_state != FortressState::TRY) return;
    _fortressList.Add(data->_fortIdx, data);
    GameData::Instance().AddFortressNew(data->_fortIdx);
}

void Inventory::RemoveFortress(const Shared<FortressData>& data) {
    if (data) RemoveFortress(data->_fortIdx);
}

// Clears both the held fortress and its entry in GameData, which SetFortress fills together.
void Inventory::RemoveFortress(std::int64_t fortIdx) {
    _fortressList.Remove(fortIdx);
    GameData::Instance().RemoveFortressNew(fortIdx);
}

// A fortress counts only if its tile is known and still carries one. Going through
// GetOtherWorldTile matters, as that drops an expired fortress before _fortIdx is tested.
List<Shared<FortressData>> Inventory::GetFortressList(int worldId) const {
    return _fortressList.Where([&](const auto& fortress) {
        const auto tile = fortress->_worldId == worldId ? GetOtherWorldTile(fortress->_tileId) : nullptr;
        return tile && tile->_fortIdx > 0;
    });
}

void Inventory::SetWaitBattleTimeList(List<Shared<WaitBattleTimeData>> list) {
    // Readers compare _limitTime, so it must be filled from the raw double before the list is
    // kept.
    for (const auto& wait : list) wait->_limitTime = Util::gettimeof64bit(wait->_limitTimeDouble);
    _waitBattleTimeList = std::move(list);
}

// Keeps one wait for each character: the held one is taken out before the new one goes to the end.
void Inventory::SetWaitBattleTime(Shared<WaitBattleTimeData> data) {
    _waitBattleTimeList.Remove(
        _waitBattleTimeList.Find([&](const auto& held) { return held->_characterIdx == data->_characterIdx; }));
    data->_limitTime = Util::gettimeof64bit(data->_limitTimeDouble);
    _waitBattleTimeList.Add(std::move(data));
}

Shared<WaitBattleTimeData> Inventory::GetWaitBattleTime(std::int64_t characterIdx) {
    auto wait = _waitBattleTimeList.Find([&](const auto& held) { return held->_characterIdx == characterIdx; });
    // A wait whose limit equals the current time is already over. It is then removed, and the
    // caller gets null.
    if (!wait || wait->_limitTime > Util::GetCurrentTime()) return wait;
    _waitBattleTimeList.Remove(wait);
    return {};
}

// Ignores finished waits but does not remove them.
bool Inventory::ExistwWaitBattleTime() const {
    return _waitBattleTimeList.Any([now = Util::GetCurrentTime()](const auto& wait) { return wait->_limitTime > now; });
}

void Inventory::SetOtherTownParam(const GetOtherTownParamOutput& reply) {
    *_otherTownParam = reply;
    // A registration held for the same world takes over the reply's characters, so
    // GetRegistrationCharacterId searches the new list.
    if (const auto registration = GetRegistration(reply._worldId))
        registration->_registrationData->_characterList = reply._registrationData->_characterList;
}

// Keeps one registration for each world by removing the earlier one first.
void Inventory::SetRegistration(Shared<RegistrationParam> data) {
    _registrationList.Remove(GetRegistration(data->_worldId));
    _registrationList.Add(std::move(data));
}

Shared<RegistrationParam> Inventory::GetRegistration(int worldId) const {
    return _registrationList.Find([&](const auto& registration) { return registration->_worldId == worldId; });
}

Shared<RegistrationParam> Inventory::GetRegistrationCharacterId(std::int64_t characterIdx) const {
    return _registrationList.Find([&](const auto& registration) {
        return registration->_registrationData->_characterList.Contains(characterIdx);
    });
}
