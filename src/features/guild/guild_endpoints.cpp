/*
 * Copies the server's answers about the player's guild and the hall into the account and the hall
 * state, then redraws or opens what depends on them. Two guild ids are in play: the requests for
 * active, run-out and supported facilities send the account's `_guildId`, while the hall and its
 * facility list go by `_curGuildID`, which must be set before they are sent. A move brings no data
 * back, so its handler repeats on the local hall what was asked for.
 */
#include "features/guild/guild_endpoints.h"

#include "features/arena/popup_pvp_ranking.h"
#include "features/chat/chat_manager.h"
#include "features/guild/guild_boss_endpoints.h"
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_search.h"
#include "features/missions/mission_endpoints.h"
#include "features/town/guild_agit_scene.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

namespace {

// Pairs two parallel lists by position: facilities {7, 9} with values {101, 205} give 7 to 101 and
// 9 to 205. `facilities` must be at least as long as `values`, whose count drives the loop. Empty
// lists give an empty map, which replaces the old one at the caller.
template <class T>
OrderedMap<std::int64_t, T> ByFacility(const List<std::int64_t>& facilities, const List<T>& values) {
    OrderedMap<std::int64_t, T> map;
    for (int i = 0; i < values.Count(); ++i) map.Set(facilities[i], values[i]);
    return map;
}

}  // namespace

void WWWGetGuildNewBossState::OnSuccess() {
    GameData::Instance().SetGuildNewBossData(_outputParam._isNewBossReward, _outputParam._newBossSchedule);
    GuildBossIcons::Refresh();
}

void WWWAgitFacilityActiveGet::Req() {
    // Filled in on sending, so a value set by the sender is overwritten.
    _inputParam._guildId = GameData::Instance()._guildId;
    Endpoint::Req();
}

void WWWAgitFacilityActiveGet::OnSuccess() {
    GameData::Instance()._agit->_facilityActiveList = ByFacility(_outputParam._facilityIdx, _outputParam._facilityId);
}

void WWWAgitFacilityDeactiveGet::Req() {
    _inputParam._guildId = GameData::Instance()._guildId;
    Endpoint::Req();
}

void WWWAgitFacilityDeactiveGet::OnSuccess() {
    GameData::Instance()._agit->_facilityDeactiveExist = _outputParam._isExist;
}

void WWWAgitFacilityBuildSupporterGet::Req() {
    _inputParam._guildId = GameData::Instance()._guildId;
    Endpoint::Req();
}

void WWWAgitFacilityBuildSupporterGet::OnSuccess() {
    GameData::Instance()._agit->_facilityBuildSupporterCharacterList =
        ByFacility(_outputParam._facilityIdx, _outputParam._charIdx);
}

void WWWGetGuildId::OnSuccess() {
    GameData& account = GameData::Instance();
    account._guildId = _outputParam._guildId;
    account._guildName = _outputParam._guildName;
    _outputParam._guildAttendRewardDate = Util::gettimeof64bit(_outputParam._guildAttendRewardDateDouble);
    account._guildAttendRewardDate = _outputParam._guildAttendRewardDate;
    // Without a guild no boss reward can wait, so the flag is cleared before the marks are
    // redrawn, the library's included.
    if (account._guildId <= 0) {
        account._isNewBossReward = false;
        GuildBossIcons::Refresh(true);
    }
    // The first match wins. A ranking with its data ready over an open arena popup takes the
    // answer, and no guild popup opens. Otherwise guild 42 opens the hub and reports the mission,
    // while guild 0 opens the search only if the sender set `_isOpenGuild`.
    if (PopupPvpRanking::_listData && Popups().IsOpenPopup(PopupType::Pvp)) {
        Popups().Show<PopupPvpRanking>().InitPopup();
    } else if (account._guildId > 0) {
        Popups().Show<PopupGuild>().InitPopup(account._guildId, _inputParam._isOpenRailTab);
        WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Guild_Join, 1, true, 0);
    } else if (_inputParam._isOpenGuild) {
        Popups().Show<PopupGuildSearch>().InitPopup();
    }
}

void WWWGetGuildNotice::OnSuccess() {
    // Stored before the channel changes, because the chat shows it on joining.
    LastGuildNotice() = _outputParam._notice;
    ChatManager::Instance().MoveGuildChannel();
}

void WWWAgitGet::Req() {
    // Each way into the hall chooses whose it is.
    _inputParam._guildId = GameData::Instance()._agit->_curGuildID;
    Endpoint::Req();
}

void WWWAgitGet::OnSuccess() {
    Agit& hall = *GameData::Instance()._agit;
    hall._position = static_cast<GuildPosition>(_outputParam._position);
    hall._data->Copy(_outputParam._data);
    hall._dataGuild->Copy(_outputParam._dataGuild);
}

void WWWAgitFacilityListGet::Req() {
    _inputParam._guildId = GameData::Instance()._agit->_curGuildID;
    Endpoint::Req();
}

void WWWAgitFacilityListGet::OnSuccess() { GameData::Instance()._agit->SetAgitInfo(_outputParam._data); }

void WWWAgitFacilityMove::OnSuccess() {
    GuildAgitScene* scene = GuildAgitScene::Current();
    if (!scene) return;
    const Agit& hall = *GameData::Instance()._agit;
    const auto moved = hall.GetFacility(_inputParam._beforeSlot);
    if (!moved) return;
    // Target slot 0 means a turn on the spot: direction 0 becomes 1, and any other becomes 0.
    if (_inputParam._afterSlot == 0) {
        moved->_direction = moved->_direction == 0 ? 1 : 0;
        return scene->FacilityRotate(_inputParam._beforeSlot);
    }
    // Looked up before any slot is written, since afterwards the moved facility would itself
    // answer to the target slot. Moving 3 to an occupied 5 swaps the two and passes {5, 3} to the
    // scene; with 5 empty it passes {5}.
    const auto other = hall.GetFacility(_inputParam._afterSlot);
    moved->_slot = _inputParam._afterSlot;
    if (other) other->_slot = _inputParam._beforeSlot;
    scene->UpdateFacilityList();
    List<std::int16_t> slots{_inputParam._afterSlot};
    if (other) slots.Add(_inputParam._beforeSlot);
    scene->FacilityMove(slots);
}
