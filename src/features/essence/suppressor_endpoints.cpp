/*
 * Builds suppressor requests and applies the server's answers to them. The request functions only
 * copy fields into the input, so held state changes when an answer arrives and not at sending
 * time. Each success handler first puts the new records into the inventory, or removes the
 * demolished one, and only then refreshes or opens popups; these are mostly given a world id and
 * not the record, so the store has to come first.
 */
#include "features/essence/suppressor_endpoints.h"

#include "features/essence/essence_endpoints.h"

#include "design/core/items/design_item.h"
#include "features/essence/popup_suppressor.h"
#include "features/heroes/popup_character_info.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/effects/world_effects.h"
#include "ui/popup/popup_manager.h"

namespace {

// The parameter is not const because the answer's own record is converted in place. The conversion
// comes first so that the inventory receives the converted record.
void StoreArea(GetWorldPramOutPutData& area) {
    area.ToDateTime();
    Inventory::Instance().SetWorld(area);
}

/// The suppressor popup shows the area again, or opens on it.
void ShowSuppressorPopup(int worldId, bool opens) {
    // A popup that is already open is refreshed whatever `opens` says; the flag matters only when
    // there is none.
    if (auto* popup = Popups().GetPopupScript<PopupSuppressor>()) return popup->InitPopup(worldId);
    if (opens) Popups().Show<PopupSuppressor>().InitPopup(worldId);
}

}  // namespace

void RequestUpgradeSuppressor(const SuppressorData& suppressor) {
    auto& www = WebConnector::Instance().Add<WWWUpgradeSuppressor>();
    www._inputParam._idx = suppressor._idx;
    www._inputParam._suppressorId = suppressor._suppressorId;
    www._inputParam._stabilityPoint = suppressor._stabilityPoint;
    www.Req();
}

// Uses the same endpoint as placing a hero: character index 0 means that nobody holds the post.
void SendDeploySuppressorEmpty(const SuppressorData& suppressor) {
    SendRequest<WWWDeploySuppressor>([&](auto& input) {
        input._idx = suppressor._idx;
        input._suppressorId = suppressor._suppressorId;
        input._worldIdx = suppressor._worldIdx;
        input._worldId = suppressor._worldId;
        input._characterIdx = 0;
    });
}

void RequestConstructSuppressor(std::int64_t worldIdx, int worldId) {
    SendRequest<WWWConstructSuppressor>([&](auto& input) {
        input._worldIdx = worldIdx;
        input._worldId = worldId;
        input._suppressorId = 0;
    });
}

void WWWConstructSuppressor::OnSuccess() {
    auto& answer = _outputParam;
    Inventory::Instance().SetSuppressorData(answer._data);
    // The answer's amounts stand as they are: the price has been taken on the server.
    GameData& account = GameData::Instance();
    account.set_gold(answer._gold);
    account.set_eventCash(answer._eventCash);
    account.set_cash(answer._cash);
    // Runs after all three currencies are set, so the top bar does not redraw with a mix of old
    // and new amounts.
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    StoreArea(answer._worldData);
    Popups().Close(PopupType::CampShop);
    Popups().Close(PopupType::Search);
    Popups().Show<PopupFXSuppressorDemolish>().InitPopup(answer._data._worldId);
}

void WWWDeploySuppressor::OnSuccess() {
    // The previous hero must be read before the store replaces the record, since the answer tells
    // only who is placed now. If hero 7 is taken out, the answer holds 0, `placedBefore` is still
    // 7, and the hero window below selects hero 7 again.
    const auto before = Inventory::Instance().GetSuppressor(_outputParam._data._idx);
    const std::int64_t placedBefore = before ? before->_characterIdx : 0;
    Inventory::Instance().SetSuppressorData(_outputParam._data);
    Popups().Close(PopupType::SuppressorCharacter);
    if (auto* popup = Popups().GetPopupScript<PopupSuppressor>()) {
        popup->ShowEffect();
        popup->UpdateInfo();
    }
    if (auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>()) {
        heroes->OnPostsChanged();
        heroes->SelectCharacter(nullptr, Inventory::Instance().GetCharacterData(placedBefore));
    }
}

void WWWBoostSuppressor::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    Inventory::Instance().SetSuppressorData(_outputParam._data);
    Popups().IfOpen(&PopupSuppressor::UpdateInfo);
}

void WWWUpgradeSuppressor::OnSuccess() {
    auto& answer = _outputParam;
    StoreArea(answer._worldData);
    Inventory::Instance().SetSuppressorData(answer._data);
    ShowSuppressorPopup(answer._worldData._worldId, true);
    Popups().Show<PopupSuppressorUpgrade>().InitPopup(answer._worldData._worldId, answer._worldData._stabilityLevel,
                                                      answer._isBoosted);
}

void WWWAddFuelSuppressor::OnSuccess() {
    constexpr int kEquipmentType = 1;
    Inventory::Instance().SetSuppressorData(_outputParam._data);
    // Walks the items that were sent, not the list in the answer. Only equipment has its enchant
    // failure entry dropped; other materials, and items without a design, are passed over.
    for (const auto& item : _inputParam._listData) {
        const auto& design = item->getDesignData();
        if (design && design->_type == kEquipmentType) GameData::Instance().removeEnchantItemFail(item->_idx);
    }
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // With false, a popup that the player closed while waiting for the answer stays closed.
    ShowSuppressorPopup(_outputParam._data._worldId, false);
}

void WWWDestroySuppressor::OnSuccess() {
    Inventory::Instance().RemoveSuppressor(_outputParam._idx);
    Popups().Close(PopupType::Suppressor);
    // Construction passes a world id to this same effect popup; a demolition passes -1 in its
    // place.
    Popups().Show<PopupFXSuppressorDemolish>().InitPopup(-1);
    if (auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>()) heroes->OnPostsChanged();
}
