/*
 * Applies the server's answers about suppressors and event sanctums to the shared state, then
 * refreshes the screens that show them. Records go into Inventory or GameData before anything is
 * redrawn, since the redraws look them up there. Requests that bring user details first name the
 * users already cached for that sanctum, and the answer's details are added to the cache with the
 * same list. An OnFailure returns true once it has told the player about a refusal, and false for
 * a result that it does not know. The free functions at the end fill in and send the requests.
 */
#include "features/essence/sanctum_endpoints.h"

#include "app/scene_director.h"
#include "design/core/battle/skill_kind.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/popup_event_sanctum.h"
#include "features/essence/popup_sanctum_pickers.h"
#include "features/essence/popup_suppressor.h"
#include "features/essence/sanctum_invitation.h"
#include "features/essence/sanctum_shares.h"
#include "features/heroes/popup_character_info.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/invite_essence_user_data.h"
#include "state/records/world.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

void WWWGetSuppressor::OnSuccess() {
    for (const SuppressorData& suppressor : _outputParam._suppressorDataList)
        Inventory::Instance().SetSuppressorData(suppressor);
}

void WWWGetEventEssenceRequest::OnSuccess() {
    GameData::Instance().SetEventEssenceInviteRequest(_outputParam._requestList, _outputParam._essenceList);
    // Sanctums with an idx above 0 are recalculated one by one, with details, so that the answers
    // also reach an open popup.
    for (const auto& essence : _outputParam._essenceList) {
        if (essence->_idx > 0) WWWCalcEventEssence::Send(essence->_idx, true);
    }
    Popups().Close(PopupType::InteractionWait);
}

namespace {

void RedrawSanctum(const NewEssenceData& sanctum) {
    // A sanctum that stands on none of the held areas has nothing on the map to redraw.
    if (const auto area = Inventory::Instance().GetWorldByEventEssenceIdx(sanctum._idx)) {
        WorldScene::IfMap(&WorldManager::UpdateWorldEventEssenceState, area->_worldId);
    }
}

// Reports the mission progress for a production, by the sanctum's level. Both tables are asked
// with the same id, and a table without a design for it reports nothing.
void ReportProduction(int essenceId) {
    using Condition = WWWMissionProgress::Condition;
    const auto report = [](const auto& design, Condition firstLevel) {
        constexpr int kLevels = 5;
        if (!design || design->_level < 1 || design->_level > kLevels) return;
        // Relies on the five level conditions following each other in the enum: level 3 is the
        // first level's value plus 2.
        WWWMissionProgress::SendProgress(static_cast<Condition>(static_cast<int>(firstLevel) + design->_level - 1));
    };
    report(Tables().getEventEssenceProduction(essenceId), Condition::Make_EventSanctum_Level_1);
    report(Tables().getEventEssenceInvite(essenceId), Condition::Make_InviteSanctum_Level_1);
}

// The caller must have checked that the answer holds a sanctum. A popup showing another sanctum is
// left alone, since several recalculations can be under way at once.
void UpdateSanctumPopups(const CalcEventEssenceParamOutput& answer) {
    const std::int64_t idx = answer._essenceData->_idx;
    if (auto* popup = Popups().GetPopupScript<PopupEventSanctum>(); popup && popup->_sanctumIdx == idx)
        popup->UpdateSanctumInfo(answer._userList);
    SanctumInvitation::UpdateSanctum(idx, &answer._userList);
}

}  // namespace

void WWWCalcEventEssence::Send(std::int64_t sanctumIdx, bool isDetailData) {
    SendRequest<WWWCalcEventEssence>([&](auto& input) {
        input._eventEssenceIdx = sanctumIdx;
        input._isDetailData = isDetailData;
    });
}

// Stability is kept twice, in the suppressor and in its area's record, so both are set for the
// whole list before an open popup is rebuilt.
void WWWCalcSuppressor::OnSuccess() {
    for (const SuppressorData& suppressor : _outputParam._suppressorDataList) {
        Inventory::Instance().SetSuppressorData(suppressor);
        if (const auto area = Inventory::Instance().GetWorld(suppressor._worldId)) {
            area->_stabilityPoint = suppressor._stabilityPoint;
            area->_stabilityLevel = suppressor._stabilityLevel;
        }
    }
    Popups().IfOpen(&PopupSuppressor::Rebuild);
}

// Stores the whole list before drawing, because RedrawSanctum looks up the areas through
// Inventory.
void WWWGetEventEssence::OnSuccess() {
    Inventory::Instance().SetEventEssenceList(_outputParam._eventEssenceDataList);
    for (const auto& sanctum : _outputParam._eventEssenceDataList) RedrawSanctum(*sanctum);
}

// The cached users have to be in the input before Endpoint::Req sends it; OnSuccess later passes
// the same list to the cache.
void WWWCalcEventEssence::Req() {
    GameData::Instance()._inviteEssenceUserData->FindExistUserIdList(_inputParam._eventEssenceIdx,
                                                                     _inputParam._skipUserIdList);
    Endpoint::Req();
}

void WWWCalcEventEssence::OnSuccess() {
    const auto& sanctum = _outputParam._essenceData;
    if (!sanctum) return;
    const auto held = Inventory::Instance().GetEventEssence(sanctum->_idx);
    // Must come before SetEventEssence, which puts the new count in place of the held one. A rise
    // from 3 to 5 reports once, and a sanctum that was not held before reports nothing.
    if (held && sanctum->_makeCount > held->_makeCount) ReportProduction(sanctum->_essenceId);
    Inventory::Instance().SetEventEssence(sanctum);
    GameData::Instance()._inviteEssenceUserData->Add(_outputParam._userList, _inputParam._skipUserIdList);
    RedrawSanctum(*sanctum);
    if (_inputParam._isDetailData) UpdateSanctumPopups(_outputParam);
}

// ---- Invitations and the sanctums of the home world.

namespace {

constexpr int kTextInvited = 53768;
constexpr int kTextInvitedAll = 68613;
constexpr int kTextInvitationsFull = 53770;
constexpr int kTextAlreadyInvited = 53773;
constexpr int kTextRejected = 53764;
constexpr int kTextLeft = 53765;
constexpr int kTextInvitationClosed = 53774;
constexpr int kTextOwnSanctumClosed = 106508;

using STATE = WWWData::STATE;

/// The request and request-all refusals; the centre toast is the sender's own.
bool TellInvitationRefused(STATE result) {
    // The comma shows the toast and then yields true, in a single return; false tells the caller
    // that the result is none of these refusals.
    if (result == STATE::STATE_EVENT_ESSENCE_REQUEST_FULL) return ToastCenter(kTextInvitationsFull), true;
    if (result == STATE::STATE_EVENT_ESSENCE_FULL) return ToastTop(Texts::kSanctumFull), true;
    if (result == STATE::STATE_EVENT_ESSENCE_ALREADY_REQUEST) return ToastTop(kTextAlreadyInvited), true;
    return false;
}

void CacheNames(const List<Shared<NewEssenceUserDetail>>& details, const List<int>& skip) {
    GameData::Instance()._inviteEssenceUserData->Add(details, skip);
}

void FillSkipList(std::int64_t sanctumIdx, List<int>& skip) {
    // Shared by the attend, deploy and detail requests, which must call it before Endpoint::Req
    // sends the input.
    GameData::Instance()._inviteEssenceUserData->FindExistUserIdList(sanctumIdx, skip);
}

/// The answer's replacement of one invitation, which drops the sanctum of the one it replaces.
void ReplaceFirstInvitation(const List<Shared<EventEssenceRequestData>>& requests) {
    // Only the first entry is used; an empty list leaves the stored invitations as they are.
    if (!requests.empty()) GameData::Instance().SetEventEssenceInviteRequest(requests.front());
}

void UpdateOpenSanctums(std::int64_t sanctumIdx, const List<Shared<NewEssenceUserDetail>>& details) {
    if (auto* popup = Popups().GetPopupScript<PopupEventSanctum>()) popup->UpdateSanctumInfo(details);
    // Only the invitation sanctum popup that shows this sanctum: from its "Invite", the friends popup's leader change
    // opens the hero information, whose recall of a hero from one of the player's own sanctums answers with that
    // sanctum's places, which would be drawn on the invitation's.
    SanctumInvitation::UpdateSanctum(sanctumIdx, &details);
}

}  // namespace

// Shared ending of the answers that give up or close a sanctum, so that none of these popups goes
// on showing it.
void CloseSanctumScreens() {
    for (const PopupType type :
         {PopupType::EventSanctum, PopupType::InviteSanctum, PopupType::InviteSanctumOccupy,
          PopupType::EventSanctumJoin, PopupType::EventSanctumCharacter, PopupType::BuySell, PopupType::Friends})
        Popups().Close(type);
}

// Works out the minutes that the first and the later productions take with the heroes' skills
// applied. The sanctum's state picks the table: an own sanctum uses the production table, an
// invited one the invite table. Another state, or an id without a design, gives default steps.
SanctumSteps AdjustedSanctumSteps(const NewEssenceData& sanctum, const List<Shared<NewEssenceUserDetail>>& details,
                                  StepHeroes heroes) {
    const bool isOwn = sanctum._essenceState == NewEssenceData::kStateOwn;
    const bool isInvitation = sanctum._essenceState == NewEssenceData::kStateInvited ||
                              sanctum._essenceState == NewEssenceData::kStateInvitedOccupied;
    const Shared<DesignEventEssenceProductionData> own =
        isOwn ? Tables().getEventEssenceProduction(sanctum._essenceId) : nullptr;
    const Shared<DesignEventEssenceInviteData> invite =
        isInvitation ? Tables().getEventEssenceInvite(sanctum._essenceId) : nullptr;
    // A raw pointer into `own` or `invite`, so both must live until the steps are returned. At
    // most one of them is set, as a sanctum has a single state.
    const SanctumData* design = invite ? static_cast<const SanctumData*>(invite.Get()) : own.Get();
    if (!design) return {};
    const SkillKind kind =
        isOwn ? SkillKind::deploy_eventessence_time_condition : SkillKind::deploy_eventessenceinvite_time_condition;
    SanctumSteps steps{design->_makeFirstTime, design->_makeTime};
    for (const auto& detail : details) {
        if (!detail || detail->_charIdx < 1 || !detail->_character) continue;
        // In an own sanctum, StepHeroes::Placed also counts a hero whose remaining count is 0.
        // With Booked, or in an invited sanctum, a hero needs at least 1 remaining.
        if ((!isOwn || heroes == StepHeroes::Booked) && detail->_remainCount < 1) continue;
        const SkillFunctions functions = Character::GetSkill(detail->_character, kind);
        // One hero's result feeds the next, while the table time is passed beside it unchanged.
        steps.first = SanctumShares::AddSkills(steps.first, design->_makeFirstTime, functions);
        steps.later = SanctumShares::AddSkills(steps.later, design->_makeTime, functions);
    }
    return steps;
}

void WWWRequestEventEssence::OnSuccess() { ToastTop(kTextInvited); }
bool WWWRequestEventEssence::OnFailure(STATE result) { return TellInvitationRefused(result); }
void WWWRequestEventEssenceAll::OnSuccess() { ToastTop(kTextInvitedAll); }
bool WWWRequestEventEssenceAll::OnFailure(STATE result) { return TellInvitationRefused(result); }

void WWWAcceptEventEssence::OnSuccess() {
    const auto& requests = _outputParam._requestList;
    const auto& sanctums = _outputParam._essenceList;
    // Invitations and sanctums are paired by position, so lists of unequal length are not stored
    // at all.
    if (!requests.empty() && requests.Count() == sanctums.Count()) {
        for (int i = 0; i < requests.Count(); ++i)
            GameData::Instance().SetEventEssenceInviteRequest(requests[i], sanctums[i]);
    }
    Popups().Close(PopupType::InteractionWait);
}

bool WWWAcceptEventEssence::OnFailure(STATE result) {
    // The answer for a deleted sanctum may still carry lists, so after the toast the normal
    // handling stores them and closes the wait popup.
    if (result == STATE::STATE_EVENT_ESSENCE_DELETED) {
        ToastTop(Texts::kSanctumGone);
        OnSuccess();
        return true;
    }
    if (result != STATE::STATE_EVENT_ESSENCE_FULL) return false;
    // Here a single invitation is replaced, without a sanctum to pair it with, so OnSuccess is not
    // reused.
    ReplaceFirstInvitation(_outputParam._requestList);
    ToastTop(Texts::kSanctumFull);
    Popups().Close(PopupType::InteractionWait);
    return true;
}

void WWWRejectEventEssence::OnSuccess() {
    ToastTop(kTextRejected);
    // The invitation is removed first, so that the menu and the list are updated without it.
    GameData::Instance().RemoveEventEssenceInviteRequest(_inputParam._requestIdx);
    WorldScene::IfMenu(&GlobalMenu::UpdateEventEssenceRequest);
    SanctumInvitation::UpdateList();
}

void WWWCloseInviteEventEssence::OnSuccess() {
    ReplaceFirstInvitation(_outputParam._requestList);
    CloseSanctumScreens();
    ToastTop(kTextInvitationClosed);
}

void WWWGiveUpEventEssence::OnSuccess() {
    // The toast depends on an invitation having come back; the screens close either way.
    if (!_outputParam._requestList.empty()) {
        ToastTop(kTextLeft);
        ReplaceFirstInvitation(_outputParam._requestList);
    }
    CloseSanctumScreens();
}

void WWWCloseEventEssence::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    const auto held = inventory.GetEventEssence(_inputParam._eventEssenceIdx);
    // Read before the record is removed, because the choice of toast at the end depends on it.
    const std::int16_t state = held ? held->_essenceState : 0;
    inventory.RemoveEventEssence(_inputParam._eventEssenceIdx);
    const int worldId = _outputParam._worldId;
    // Clears the area's link to the sanctum before the map, the menu and the counts are updated.
    // An id of 0 or less means that there is no area to clear.
    if (const auto area = worldId > 0 ? inventory.GetWorld(worldId) : nullptr) {
        area->_eventEssenceIdx = 0;
        inventory.SetWorld(area);
    }
    WorldScene::IfMap(&WorldManager::UpdateWorldEventEssenceState, worldId);
    WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);
    WorldScene::IfCurrent(&WorldScene::UpdateEssenceCount);
    Popups().IfOpen(&PopupSearchReport::UpdateReportState);
    if (auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>()) heroes->OnPostsChanged();
    CloseSanctumScreens();
    ToastTop(state == NewEssenceData::kStateOwn ? kTextOwnSanctumClosed : kTextInvitationClosed);
}

void WWWLockEventEssence::OnSuccess() {
    // Item changes apply even when the answer holds no sanctum.
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    const auto& sanctum = _outputParam._essenceData;
    if (!sanctum) return;
    Inventory::Instance().SetEventEssence(sanctum);
    RedrawSanctum(*sanctum);
    if (auto* popup = Popups().GetPopupScript<PopupEventSanctum>(); popup && popup->_sanctumIdx == sanctum->_idx) {
        popup->UpdateSanctumInfo();
        popup->UpdateLockReqForm();
    }
    SanctumInvitation::UpdateSanctum(sanctum->_idx, nullptr, true);
}

bool WWWLockEventEssence::OnFailure(STATE result) {
    if (result == STATE::STATE_NEW_ESSENCE_ALREADY_CLOSED) return ToastTop(Texts::kEventLockClosed), true;
    // Both results get the same toast, and the flag doubles as the return value.
    const bool isFull = result == STATE::STATE_NEW_ESSENCE_IS_FULL || result == STATE::STATE_NEW_ESSENCE_DETERMINE;
    if (isFull) ToastTop(Texts::kPlacesTaken);
    return isFull;
}

void WWWAttendEventEssence::Req() {
    FillSkipList(_inputParam._eventEssenceIdx, _inputParam._skipUserIdList);
    Endpoint::Req();
}

void WWWAttendEventEssence::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    if (_outputParam._essenceData) Inventory::Instance().SetEventEssence(_outputParam._essenceData);
    // Cached before the popups are updated, as the answer's list may leave out users named in the
    // skip list.
    CacheNames(_outputParam._userList, _inputParam._skipUserIdList);
    Popups().Close(PopupType::EventSanctumJoin);
    UpdateOpenSanctums(_inputParam._eventEssenceIdx, _outputParam._userList);
}

// Handles a sanctum that changed in the meantime: the answer's present state is stored and drawn
// much as after a success. The join popup stays open, though, with its slider updated, and no item
// changes are applied.
bool WWWAttendEventEssence::OnFailure(STATE result) {
    if (result != STATE::STATE_ESSENCE_UPDATE) return false;
    ToastTop(Texts::kSanctumChanged);
    if (_outputParam._essenceData) Inventory::Instance().SetEventEssence(_outputParam._essenceData);
    CacheNames(_outputParam._userList, _inputParam._skipUserIdList);
    UpdateOpenSanctums(_inputParam._eventEssenceIdx, _outputParam._userList);
    if (auto* join = Popups().GetPopupScript<PopupEventSanctumJoin>()) join->UpdateSlider();
    return true;
}

void WWWDeployEventEssence::Req() {
    FillSkipList(_inputParam._eventEssenceIdx, _inputParam._skipUserIdList);
    Endpoint::Req();
}

void WWWDeployEventEssence::OnSuccess() {
    if (_outputParam._essenceData) Inventory::Instance().SetEventEssence(_outputParam._essenceData);
    CacheNames(_outputParam._userList, _inputParam._skipUserIdList);
    Popups().Close(PopupType::EventSanctumCharacter);
    UpdateOpenSanctums(_inputParam._eventEssenceIdx, _outputParam._userList);
    // Placing or removing a hero changes the posts, so an open hero information popup has to
    // follow.
    if (auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>()) heroes->OnPostsChanged();
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
}

void WWWGetEventEssenceDetail::Req() {
    FillSkipList(_inputParam._eventEssenceIdx, _inputParam._skipUserIdList);
    Endpoint::Req();
}

void WWWGetEventEssenceDetail::OnSuccess() {
    const auto& sanctum = _outputParam._essenceData;
    if (!sanctum) return;
    Inventory::Instance().SetEventEssence(sanctum);
    CacheNames(_outputParam._userList, _inputParam._skipUserIdList);
    // The three states exclude each other, so at most one of these views opens.
    if (sanctum->_essenceState == NewEssenceData::kStateInvitedOccupied) SanctumInvitation::OpenSanctum(_outputParam);
    if (sanctum->_essenceState == NewEssenceData::kStateInvited)
        SanctumInvitation::OpenOccupy(_outputParam._eventEssenceIdx);
    if (sanctum->_essenceState == NewEssenceData::kStateOwn) Popups().Show<PopupEventSanctum>().InitPopup(_outputParam);
    const int step =
        AdjustedSanctumSteps(*sanctum, _outputParam._userList, StepHeroes::Placed).For(sanctum->_makeCount);
    // Catches up on a production that is already due. With the last one at 12:00 and a step of 30
    // minutes, the next is due at 12:30, and from that moment on a recalculation is sent. It asks
    // for details so that its answer can update the popup opened above.
    const DateTime next = sanctum->_lastProduceTime().AddMinutes(step);
    if ((next - Util::GetCurrentTime()).TotalSeconds() <= 0)
        WWWCalcEventEssence::Send(_outputParam._eventEssenceIdx, true);
    WorldScene::IfCurrent(&WorldScene::UpdateEssenceCount);
}

void WWWGetEventEssenceProduction::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    inventory.changeItemListData(_outputParam._itemList);
    const auto& sanctum = _outputParam._essenceData;
    if (!sanctum) return;
    inventory.SetEventEssence(sanctum);
    // The items and the sanctum are stored by now; the rest only shows the gain and needs the
    // world scene.
    if (!SceneDirector::IsScene("World")) return;
    // An invitation takes precedence: its gain is shown through SanctumInvitation and the map is
    // not touched.
    if (GameData::Instance().FindEventEssenceInviteRequestData(sanctum->_idx))
        return SanctumInvitation::ShowCollected(sanctum->_idx, sanctum->_makeItemType, _outputParam._getEssence);
    if (const auto area = inventory.GetWorldByEventEssenceIdx(sanctum->_idx)) {
        WorldScene::IfMap(&WorldManager::UpdateWorldEventEssenceState, area->_worldId);
        WorldScene::IfMap(&WorldManager::AddNewEssenceProduction, area->_worldId, sanctum->_makeItemType,
                          _outputParam._getEssence);
    }
}

// Sets only the sanctum's ids, so the rest of the placement keeps its defaults; Req still adds the
// skip list.
void SendDeployEventEssenceEmpty(const NewEssenceData& eventEssence, Button* button) {
    SendRequest<WWWDeployEventEssence>(
        [&](auto& input) {
            input._eventEssenceIdx = eventEssence._idx;
            input._eventEssenceId = eventEssence._essenceId;
        },
        button);
}

// Adds the request directly instead of through SendRequest, because isCreateIndicator has to be
// set before Req.
void RequestEventEssenceDetail(std::int64_t eventEssenceIdx, Button* button) {
    auto& www = WebConnector::Instance().Add<WWWGetEventEssenceDetail>(button);
    www._inputParam._eventEssenceIdx = eventEssenceIdx;
    www.isCreateIndicator = true;
    www.Req();
}

// Takes the area's id from the first word. The result is 0 when the word or the area is missing,
// the same value that closing a sanctum writes to its area.
std::int64_t SanctumOnArea(const List<std::string>& words) {
    const auto area = Inventory::Instance().GetWorld(ParseInt(words.Get(0, "0")));
    return area ? area->_eventEssenceIdx : 0;
}

void RequestEventEssenceProduction(const NewEssenceData& sanctum, Button* button) {
    SendRequest<WWWGetEventEssenceProduction>(
        [&](auto& input) {
            input._eventEssenceIdx = sanctum._idx;
            input._eventEssenceId = sanctum._essenceId;
        },
        button);
}

// The stored invitations decide which request is sent: a sanctum found among them is given up,
// another is closed. The latter must stand on a held area, because the close request carries that
// area's ids.
void LeaveEventEssence(const NewEssenceData& sanctum, Button* button) {
    if (GameData::Instance().FindEventEssenceInviteRequestData(sanctum._idx)) {
        SendRequest<WWWGiveUpEventEssence>([&](auto& input) { input._eventEssenceIdx = sanctum._idx; }, button);
        return;
    }
    const World& area = *Inventory::Instance().GetWorldByEventEssenceIdx(sanctum._idx);
    SendRequest<WWWCloseEventEssence>(
        [&](auto& input) {
            input._worldIdx = area._idx;
            input._worldId = area._worldId;
            input._eventEssenceIdx = sanctum._idx;
            input._eventEssenceId = sanctum._essenceId;
        },
        button);
}
