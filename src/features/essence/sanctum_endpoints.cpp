#include "features/essence/sanctum_endpoints.h"

#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

void WWWGetSuppressor::OnSuccess() {
    for (const SuppressorData& suppressor : _outputParam._suppressorDataList)
        Inventory::Instance().SetSuppressorData(suppressor);
}

void WWWGetEventEssenceRequest::OnSuccess() {
    GameData::Instance().SetEventEssenceInviteRequest(_outputParam._requestList, _outputParam._essenceList);
    for (const auto& essence : _outputParam._essenceList) {
        if (essence->_idx > 0) RequestCalcEventEssence(essence->_idx, true);
    }
    Popups().Close(PopupType::InteractionWait);
}
