/*
 * Sends the requests that view, build, support, take down and extend in the guild hall, and
 * carries their answers into the hall state, the inventory and the popups. The Send helpers copy a
 * facility's identifying fields into the request. Handlers that change the hall write its state
 * first and call the scene afterwards, so that it redraws from new data. Results that mean the
 * hall had already changed on the server are caught in OnFailure, which informs the player or
 * loads the hall again.
 */
#include "features/guild/guild_hall_endpoints.h"

#include "app/scene_director.h"
#include "features/celebrations/popup_level_up.h"
#include "features/guild/popup_guild_agit_facility.h"
#include "features/guild/popup_guild_agit_office.h"
#include "features/guild/popup_guild_facility_support_ranking.h"
#include "features/town/guild_agit_scene.h"
#include "features/town/popup_facility.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextExtendedAlready = 68547;
constexpr int kTextBuiltAlready = 68548;
constexpr int kTextTakenDown = 53731;

/// The hall changed on the server while the player looked at it; outside the hall nothing needs saying.
bool ShowHallChanged() {
    // True even when no hall scene is current, so that the call can follow `&&` in an OnFailure:
    // the result test decides, and this both informs the player and marks the failure as handled.
    GuildAgitScene::IfCurrent(&GuildAgitScene::AgitChangeInfo);
    return true;
}

// Returns true for the same use after `&&`. Build and extend share it because both recover by
// loading the hall again, which the message box's callback does.
bool ShowDoneAlready(int text) {
    MsgBox::Tell(text, &WWWAgitFacilityBuild::OnUpdateGuildAgit);
    return true;
}

void ShowFacility(const AgitFacilityPramOutPutData& data, const AgitFacilitySupportPramOutPutData& support) {
    // A popup that exists already is filled again in place instead of being shown a second time.
    // Its refresh flag is lowered last, after InitPopup has run.
    if (auto* open = Popups().GetPopupScript<PopupGuildAgitFacility>()) {
        open->InitPopup(data, support);
        open->_isRefresh = false;
        return;
    }
    Popups().Show<PopupGuildAgitFacility>().InitPopup(data, support);
}

}  // namespace

void WWWAgitFacilityGet::Send(const AgitFacilityPramOutPutData& facility) {
    SendRequest<WWWAgitFacilityGet>([&](auto& input) {
        input._idx = facility._idx;
        input._guildId = facility._guildId;
        input._slot = facility._slot;
        input._facilityId = facility._facilityId;
    });
}

void WWWAgitFacilityGet::OnSuccess() {
    Agit& hall = GuildAgitScene::Hall();
    AgitFacilityPramOutPutData& data = _outputParam._data;
    // Converted first, because the test below, the hall and the popup all use this same record.
    data._timeActive = Util::gettimeof64bit(data._timeActiveDouble);
    // Being active takes both the flag and an end time that has not passed. A facility still
    // flagged but ended a second ago leaves the list; one ending exactly now stays. An index
    // already listed keeps its entry.
    if (data._isActive && data._timeActive >= Util::GetCurrentTime()) {
        if (!hall._facilityActiveList.Contains(data._idx)) hall._facilityActiveList.Set(data._idx, data._facilityId);
    } else {
        hall._facilityActiveList.Remove(data._idx);
    }
    const std::int64_t hero = _outputParam._dataSupport._charIdx;
    // A hero index below 1 means that none of the player's heroes works here, so an older entry is
    // dropped.
    if (hero < 1) {
        hall._facilityBuildSupporterCharacterList.Remove(data._idx);
    } else if (!hall._facilityBuildSupporterCharacterList.Contains(data._idx)) {
        // A hero already on record keeps working there.
        hall._facilityBuildSupporterCharacterList.Set(data._idx, hero);
    }
    // The hall takes the record before the popup opens and the scene redraws the slot. The popup
    // opens even when no hall scene is current; the scene's own updates are then left out.
    hall.SetAgitInfo(data);
    ShowFacility(data, _outputParam._dataSupport);
    if (GuildAgitScene* scene = GuildAgitScene::Current()) {
        scene->UpdateFacilityState(data._slot);
        scene->UpdateAgitSkillBuff();
    }
}

bool WWWAgitFacilityGet::OnFailure(STATE result) {
    return result == STATE::STATE_AGIT_FACILITY_LIST_UPDATE && ShowHallChanged();
}

void WWWAgitFacilityBuild::Send(std::int16_t slot, int facilityId) {
    // The guild is that of the loaded hall, not the account's `_guildId`; WWWAgitGet must have
    // filled `_data` before this is called.
    const int guildId = GuildAgitScene::Hall()._data->_guildId;
    SendRequest<WWWAgitFacilityBuild>([&](auto& input) {
        input._guildId = guildId;
        input._slot = slot;
        // New facilities start at direction 0, which the first turn in WWWAgitFacilityMove makes
        // 1.
        input._direction = 0;
        input._facilityId = facilityId;
    });
}

void WWWAgitFacilityBuild::OnUpdateGuildAgit() {
    Popups().Close(PopupType::GuildAgitLevelUp);
    Popups().Close(PopupType::GuildAgitOffice);
    // Must precede the scene change: WWWAgitGet and WWWAgitFacilityListGet ask by this id, and
    // with an old value the hall last visited would be loaded, perhaps another guild's.
    GuildAgitScene::Hall()._curGuildID = GameData::Instance()._guildId;
    SceneDirector::ChangeScene("GuildAgit", SceneDirector::LoadingType::Normal);
}

void WWWAgitFacilityBuild::OnSuccess() {
    // The remaining medals are stored before the money display is refreshed.
    GuildAgitScene::Hall()._dataGuild->_accumMedal = _outputParam._accumMedal;
    GuildAgitScene::Hall().SetAgitInfo(_outputParam._data);
    SceneDirector::Instance().UpdateMoneyInfo();
    GuildAgitScene::IfCurrent(&GuildAgitScene::UpdateFacilityList);
}

bool WWWAgitFacilityBuild::OnFailure(STATE result) {
    return result == STATE::STATE_GUILD_AGIT_FACILITY_BUILD_ALREADY && ShowDoneAlready(kTextBuiltAlready);
}

void WWWAgitFacilityBuildSupport::Send(const AgitFacilityPramOutPutData& facility,
                                       const std::function<void(AgitFacilityBuildSupportParamInput&)>& support) {
    SendRequest<WWWAgitFacilityBuildSupport>([&](auto& input) {
        input._idx = facility._idx;
        input._guildId = facility._guildId;
        input._slot = facility._slot;
        input._facilityId = facility._facilityId;
        // Runs last, on an input that already names the facility, so the sender only has to add
        // its hero, equipment or materials.
        support(input);
    });
}

void WWWAgitFacilityBuildSupport::OnSuccess() {
    StorePoints();
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // Heroes, equipment and materials are given from different popups, so all three are closed,
    // whichever was used, before the facility's screen refreshes.
    for (const PopupType open :
         {PopupType::GuildAgitFacilityCharacter, PopupType::ItemInfo, PopupType::GuildFacilityMaterialSupport})
        Popups().Close(open);
    Popups().IfOpen(&PopupGuildAgitFacility::Refresh);
    if (!_outputParam._itemRewardList.empty()) {
        Popups().Show<PopupFacilityRewardGet>().InitPopup(_outputParam._itemRewardList);
    }
    PopupGuildFacilitySupportRanking::ResetUpdateCur();
}

bool WWWAgitFacilityBuildSupport::OnFailure(STATE result) {
    // Stored before the result is looked at, since the points are current even when the support
    // was refused.
    StorePoints();
    const bool isChanged =
        result == STATE::STATE_AGIT_FACILITY_UPDATE || result == STATE::STATE_AGIT_FACILITY_LIST_UPDATE;
    return isChanged && ShowHallChanged();
}

void WWWAgitFacilityBuildSupport::StorePoints() { GuildAgitScene::Hall()._data->_point = _outputParam._agitPoint; }

void WWWAgitFacilityDestroy::Send(const AgitFacilityPramOutPutData& facility) {
    SendRequest<WWWAgitFacilityDestroy>([&](auto& input) {
        input._idx = facility._idx;
        input._guildId = facility._guildId;
        input._facilityId = facility._facilityId;
    });
}

void WWWAgitFacilityDestroy::OnSuccess() {
    Agit& hall = GuildAgitScene::Hall();
    // The answer carries no facility, so the index comes from the request. Both maps and the
    // hall's list are keyed by it and must be cleared together, or a hero or an effect would stay
    // on record for a facility that is gone.
    const std::int64_t idx = _inputParam._idx;
    hall._facilityBuildSupporterCharacterList.Remove(idx);
    hall._facilityActiveList.Remove(idx);
    hall.RemoveFacility(idx);
    Popups().Close(PopupType::GuildAgitFacility);
    if (GuildAgitScene* scene = GuildAgitScene::Current()) {
        scene->UpdateFacilityList();
        scene->UpdateAgitSkillBuff();
    }
    ToastTop(kTextTakenDown);
}

void WWWAgitExtend::OnSuccess() {
    Agit& hall = GuildAgitScene::Hall();
    // Level, medals and items are all stored before the scene, the money display and the office
    // redraw. The level-up popup opens last, once the dialog that asked for the extension is
    // closed.
    hall._data->Copy(_outputParam._data);
    hall._dataGuild->_accumMedal = _outputParam._accumMedal;
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    if (GuildAgitScene* scene = GuildAgitScene::Current()) {
        scene->UpdateAgitInfo();
        scene->UpdateFacilityList();
    }
    SceneDirector::Instance().UpdateMoneyInfo();
    Popups().Close(PopupType::GuildAgitLevelUp);
    Popups().IfOpen(&PopupGuildAgitOffice::UpdateAgitInfo);
    PopupLevelUp::Open().AgitLevelUp();
}

bool WWWAgitExtend::OnFailure(STATE result) {
    return result == STATE::STATE_GUILD_AGIT_EXTEND_ALREADY && ShowDoneAlready(kTextExtendedAlready);
}

void WWWGetAgitFacilityBuildSupportRanking::OnSuccess() {
    // The cast picks one UpdateList by its exact signature; from an overloaded name alone the
    // template could not deduce which is meant.
    Popups().IfOpen(static_cast<void (PopupGuildFacilitySupportRanking::*)(
                        const List<GetAgitFacilityBuildSupportRankingPramOutPutData>&)>(
                        &PopupGuildFacilitySupportRanking::UpdateList),
                    _outputParam._ranking);
}

bool WWWGetAgitFacilityBuildSupportRanking::OnFailure(STATE) {
    // No list arrives after a failure, so the popup's block is reset here. Returning false still
    // leaves the error itself to the endpoint.
    Popups().IfOpen(&PopupGuildFacilitySupportRanking::ResetBlock);
    return false;
}
