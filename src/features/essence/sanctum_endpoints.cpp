#include "features/essence/sanctum_endpoints.h"

#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/popup_suppressor.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/invite_essence_user_data.h"
#include "state/records/world.h"
#include "ui/popup/popup_manager.h"

void WWWGetSuppressor::OnSuccess() {
    for (const SuppressorData& suppressor : _outputParam._suppressorDataList)
        Inventory::Instance().SetSuppressorData(suppressor);
}

void WWWGetEventEssenceRequest::OnSuccess() {
    GameData::Instance().SetEventEssenceInviteRequest(_outputParam._requestList, _outputParam._essenceList);
    for (const auto& essence : _outputParam._essenceList) {
        if (essence->_idx > 0) WWWCalcEventEssence::Send(essence->_idx, true);
    }
    Popups().Close(PopupType::InteractionWait);
}

namespace {

void RedrawSanctum(const NewEssenceData& sanctum) {
    if (const auto area = Inventory::Instance().GetWorldByEventEssenceIdx(sanctum._idx)) {
        WorldScene::IfMap(&WorldManager::UpdateWorldEventEssenceState, area->_worldId);
    }
}

void ReportProduction(int essenceId) {
    using Condition = WWWMissionProgress::Condition;
    const auto report = [](const auto& design, Condition firstLevel) {
        constexpr int kLevels = 5;
        if (!design || design->_level < 1 || design->_level > kLevels) return;
        WWWMissionProgress::SendProgress(static_cast<Condition>(static_cast<int>(firstLevel) + design->_level - 1));
    };
    report(Tables().getEventEssenceProduction(essenceId), Condition::Make_EventSanctum_Level_1);
    report(Tables().getEventEssenceInvite(essenceId), Condition::Make_InviteSanctum_Level_1);
}

void UpdateSanctumPopups(const CalcEventEssenceParamOutput& answer) { NotBuilt::Quietly(); }

}  // namespace

void WWWCalcEventEssence::Send(std::int64_t sanctumIdx, bool isDetailData) {
    SendRequest<WWWCalcEventEssence>([&](auto& input) {
        input._eventEssenceIdx = sanctumIdx;
        input._isDetailData = isDetailData;
    });
}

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

void WWWGetEventEssence::OnSuccess() {
    Inventory::Instance().SetEventEssenceList(_outputParam._eventEssenceDataList);
    for (const auto& sanctum : _outputParam._eventEssenceDataList) RedrawSanctum(*sanctum);
}

void WWWCalcEventEssence::Req() {
    GameData::Instance()._inviteEssenceUserData->FindExistUserIdList(_inputParam._eventEssenceIdx,
                                                                     _inputParam._skipUserIdList);
    Endpoint::Req();
}

void WWWCalcEventEssence::OnSuccess() {
    const auto& sanctum = _outputParam._essenceData;
    if (!sanctum) return;
    const auto held = Inventory::Instance().GetEventEssence(sanctum->_idx);
    if (held && sanctum->_makeCount > held->_makeCount) ReportProduction(sanctum->_essenceId);
    Inventory::Instance().SetEventEssence(sanctum);
    GameData::Instance()._inviteEssenceUserData->Add(_outputParam._userList, _inputParam._skipUserIdList);
    RedrawSanctum(*sanctum);
    if (_inputParam._isDetailData) UpdateSanctumPopups(_outputParam);
}
