/*
 * Sends the requests about sanctums in the other world and applies their answers. An answer is
 * first written to the inventory, which holds the shared sanctum and tile records, and then the
 * open popups and the map tile are redrawn from it. Map updates are skipped outside the OtherWorld
 * scene, while the inventory is updated in any scene. The functions at the end fill the inputs
 * from a tile or a sanctum and send them.
 */
#include "features/essence/new_essence_endpoints.h"

#include "app/scene_director.h"
#include "features/essence/popup_event_sanctum.h"
#include "features/essence/popup_sanctum_pickers.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/heroes/popup_character_info.h"
#include "features/other_world/other_world_map.h"
#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_other_world_clearner_report.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextOtherSanctumClosed = 106507;

// The tile is looked up by the sanctum it names, so this has no effect once the tile has been
// cleared. Code that closes a sanctum therefore redraws by tile id instead.
void RefreshTile(std::int64_t sanctumIdx) {
    if (!SceneDirector::IsScene("OtherWorld")) return;
    if (const auto tile = Inventory::Instance().GetOtherWorldBySanctumIdx(sanctumIdx))
        OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, tile->_tileId);
}

void RefreshHeroes() {
    if (auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>()) heroes->OnPostsChanged();
}

void UpdateOpenSanctum(const List<Shared<NewEssenceUserDetail>>& details) {
    if (auto* popup = Popups().GetPopupScript<PopupSanctum>()) popup->UpdateSanctumInfo(details);
}

/// Clears the sanctum from the tile that names it.
void ClearTile(Shared<OtherWorldTile> tile) {
    // Null is accepted because callers pass the result of a lookup straight in.
    if (!tile) return;
    tile->_newEssenceId = 0;
    tile->_newEssenceIdx = 0;
    // Stored before the redraw, since the map is handed just the tile id and not this record.
    Inventory::Instance().SetOtherWorldTile(tile);
    if (SceneDirector::IsScene("OtherWorld"))
        OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, tile->_tileId);
}

}  // namespace

void WWWGetNewEssenceDetail::OnSuccess() {
    Popups().Show<PopupSanctum>().InitPopup(_outputParam);
    RefreshTile(_outputParam._newEssenceIdx);
}

void WWWCalcNewEssence::OnSuccess() {
    const auto& sanctum = _outputParam._essenceData;
    if (!sanctum) return;
    // A sanctum that the player has left is not refreshed from the answer.
    if (sanctum->GetEventEssenceUser(_outputParam._userId)) Inventory::Instance().SetNewEssence(sanctum);
    RefreshTile(sanctum->_idx);
    // The player may have opened another sanctum before the answer came, so the popup is updated
    // only if it still shows this one.
    if (auto* popup = Popups().GetPopupScript<PopupSanctum>(); popup && popup->_sanctumIdx == sanctum->_idx)
        popup->UpdateSanctumInfo(_outputParam._userList);
}

// Fills in the world as the request goes out, so senders need to set only the sanctum's two ids.
void WWWGetNewEssenceProduction::Req() {
    _inputParam._worldId = GameData::Instance()._otherWorldID;
    Endpoint::Req();
}

void WWWGetNewEssenceProduction::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    // Applied before the check for a sanctum, so collected items are credited even when the answer
    // brings no sanctum record.
    inventory.changeItemListData(_outputParam._itemList);
    const auto& sanctum = _outputParam._essenceData;
    if (!sanctum) return;
    inventory.SetNewEssence(sanctum);
    if (!SceneDirector::IsScene("OtherWorld")) return;
    RefreshTile(sanctum->_idx);
    // The map shows the collected amount on the sanctum's tile, after the tile itself has been
    // redrawn.
    if (const auto tile = inventory.GetOtherWorldBySanctumIdx(sanctum->_idx))
        OtherWorldScene::IfMap(&OtherWorldManager::AddNewEssenceProduction, tile->_tileId, sanctum->_makeItemType,
                               _outputParam._getEssence);
}

void WWWAttendNewEssence::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    if (_outputParam._essenceData) Inventory::Instance().SetNewEssence(_outputParam._essenceData);
    Popups().Close(PopupType::SanctumJoin);
    UpdateOpenSanctum(_outputParam._userList);
}

// Handles the one case where the sanctum changed before the player joined. The answer carries the
// current state even though the request failed, so it is stored first and the sanctum popup and
// the join slider are refreshed after it. The join popup stays open for another try. Any other
// state returns false and is left to the caller.
bool WWWAttendNewEssence::OnFailure(STATE result) {
    if (result != STATE::STATE_ESSENCE_UPDATE) return false;
    ToastTop(Texts::kSanctumChanged);
    if (_outputParam._essenceData) Inventory::Instance().SetNewEssence(_outputParam._essenceData);
    UpdateOpenSanctum(_outputParam._userList);
    if (auto* join = Popups().GetPopupScript<PopupSanctumJoin>()) join->UpdateSlider();
    return true;
}

void WWWDeployNewEssence::OnSuccess() {
    const auto& sanctum = _outputParam._essenceData;
    if (sanctum) Inventory::Instance().SetNewEssence(sanctum);
    Popups().Close(PopupType::SacntumCharacter);
    UpdateOpenSanctum(_outputParam._userList);
    RefreshHeroes();
    // Uses the index from the request, because the answer may come without a sanctum record.
    RefreshTile(_inputParam._newEssenceIdx);
}

void WWWLockNewEssence::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    const auto& sanctum = _outputParam._essenceData;
    if (!sanctum) return;
    Inventory::Instance().SetNewEssence(sanctum);
    RefreshTile(sanctum->_idx);
    if (auto* popup = Popups().GetPopupScript<PopupSanctum>(); popup && popup->_sanctumIdx == sanctum->_idx) {
        // Called without member details, as this answer's handling has none to pass on; the lock
        // form is refreshed separately.
        popup->UpdateSanctumInfo();
        popup->UpdateLockReqForm();
    }
}

// Returns true for the states it has told the player about: closed has its own text, while full
// and determined share one. Everything else is reported as unhandled.
bool WWWLockNewEssence::OnFailure(STATE result) {
    if (result == STATE::STATE_NEW_ESSENCE_ALREADY_CLOSED) return ToastTop(Texts::kOtherWorldLockClosed), true;
    const bool isFull = result == STATE::STATE_NEW_ESSENCE_IS_FULL || result == STATE::STATE_NEW_ESSENCE_DETERMINE;
    if (isFull) ToastTop(Texts::kPlacesTaken);
    return isFull;
}

void WWWCloseNewEssence::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    inventory.RemoveNewEssence(_inputParam._newEssenceIdx);
    // The tile's index merely tells whether the answer names a tile; the lookup itself goes by
    // tile id. The sanctum's fields are cleared here because its own record has just been removed.
    if (_outputParam._tileIdx > 0) {
        if (const auto tile = inventory.GetOtherWorldTile(_outputParam._tileId)) {
            tile->_newEssenceId = 0;
            tile->_newEssenceIdx = 0;
            inventory.SetOtherWorldTile(tile);
        }
    }
    Popups().Close(PopupType::Sanctum);
    // Redraws by the answer's tile id, as the tile no longer names the sanctum and RefreshTile
    // could not find it.
    if (SceneDirector::IsScene("OtherWorld"))
        OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, _outputParam._tileId);
    RefreshHeroes();
    ToastTop(kTextOtherSanctumClosed);
    GameData::Instance().SaveNewObjectData();
}

void WWWCloseNewEssenceMulti::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    // The filter has let the chosen sanctums go already; their tiles are cleared here.
    for (const std::int64_t idx : _inputParam._newEssenceIdxList) {
        inventory.RemoveNewEssence(idx);
        ClearTile(inventory.GetOtherWorldBySanctumIdx(idx));
    }
    inventory.changeItemListData(_outputParam._itemList);
    Popups().Show<PopupOtherWorldClearnerReport>().InitPopup(_outputParam);
    // Covers the sanctums that the answer lists, which may overlap with those requested. An index
    // in both lists is removed twice, so RemoveNewEssence has to accept one that is already gone.
    for (const auto& sanctum : _outputParam._newEssenceDataList) inventory.RemoveNewEssence(sanctum->_idx);
    Popups().Close(PopupType::OtherSanctumAbandon);
    GameData::Instance().SaveNewObjectData();
}

void RequestNewEssenceDetail(const OtherWorldTile& tile, Button* button) {
    // Added by hand rather than through SendRequest, whose callback is given just the input: the
    // indicator flag sits on the endpoint and has to be set before Req.
    auto& www = WebConnector::Instance().Add<WWWGetNewEssenceDetail>(button);
    www._inputParam._newEssenceIdx = tile._newEssenceIdx;
    www._inputParam._newEssenceId = tile._newEssenceId;
    www.isCreateIndicator = true;
    www.Req();
}

void RequestNewEssenceCalculation(const OtherWorldTile& tile) {
    const GameData& account = GameData::Instance();
    // Null when the sanctum popup is closed. Member details are requested only if the popup shows
    // this very sanctum: with 7 open, a request for tile sanctum 7 asks for them and one for 8
    // does not.
    const auto* popup = Popups().GetPopupScript<PopupSanctum>();
    SendRequest<WWWCalcNewEssence>([&](auto& input) {
        input._worldId = account._otherWorldID;
        input._cityId = account._otherWorldCityID;
        input._newEssenceIdx = tile._newEssenceIdx;
        input._newEssenceId = tile._newEssenceId;
        input._isDetailData = popup && popup->_sanctumIdx == tile._newEssenceIdx;
    });
}

// The world id is not set here, because WWWGetNewEssenceProduction::Req adds it.
void RequestNewEssenceProduction(const OtherWorldTile& tile, Button* button) {
    SendRequest<WWWGetNewEssenceProduction>(
        [&](auto& input) {
            input._newEssenceIdx = tile._newEssenceIdx;
            input._newEssenceId = tile._newEssenceId;
        },
        button);
}

void CloseNewEssence(const OtherWorldTile& tile, Button* button) {
    const GameData& account = GameData::Instance();
    SendRequest<WWWCloseNewEssence>(
        [&](auto& input) {
            input._worldId = account._otherWorldID;
            input._cityId = account._otherWorldCityID;
            input._newEssenceIdx = tile._newEssenceIdx;
            input._newEssenceId = tile._newEssenceId;
            input._tileId = tile._tileId;
            input._tileIdx = tile._idx;
        },
        button);
}

// Finds the tile that the request needs. False means that no tile names this sanctum and nothing
// was sent; true means that the request went out, not that the sanctum is closed.
bool CloseNewEssence(const NewEssenceData& sanctum, Button* button) {
    const auto tile = Inventory::Instance().GetOtherWorldBySanctumIdx(sanctum._idx);
    if (!tile) return false;
    CloseNewEssence(*tile, button);
    return true;
}

// Names the sanctum and leaves the other input fields at their defaults. The answer takes the same
// path as any placement, so it also closes the character picker and refreshes the hero screen.
void SendDeploySanctumEmpty(const NewEssenceData& sanctum, Button* button) {
    SendRequest<WWWDeployNewEssence>(
        [&](auto& input) {
            input._newEssenceIdx = sanctum._idx;
            input._newEssenceId = sanctum._essenceId;
        },
        button);
}
