/*
 * Sends the requests about essences and applies their answers to the inventory, the account, the
 * map and the open popups. Opening runs from RequestEssencePopup to WWWGetEssence::OnOpen, which
 * either shows a screen or starts closing a finished essence. Closing is a chain in which one
 * answer sends the next request: production, then won defences or lost attacks, then
 * WWWCloseEssence. Handlers look up the area and the essence again when the answer arrives, since
 * either may have changed meanwhile. When the essence is no longer the player's, most of them show
 * a message and request the area anew.
 */
#include "features/essence/essence_endpoints.h"

#include "design/core/items/design_item.h"
#include "features/essence/essence_texts.h"

#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/popup_supplier.h"
#include "features/essence/popup_supplier_buff.h"
#include "features/essence/popup_supplier_manage.h"
#include "features/essence/popup_supplier_occupy.h"
#include "features/essence/popup_supplier_old.h"
#include "features/heroes/popup_character_info.h"
#include "features/monsters/popup_monster.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/world_scene.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/essence_production.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

void RedrawArea(int worldId) { WorldScene::IfMap(&WorldManager::UpdateWorldEssenceState, worldId); }

// An essence that no area in the inventory names has nothing to redraw and is skipped.
void RedrawEssence(const Essence& essence) {
    if (const auto area = Inventory::Instance().GetWorldByEssenceIdx(essence._idx)) RedrawArea(area->_worldId);
}

bool IsOwn(const Essence& essence) { return essence._owner._userId == GameData::Instance()._userId; }

/// The essence that the area of `worldId` names, when the player still holds both.
Shared<Essence> EssenceOfArea(int worldId) {
    const auto area = Inventory::Instance().GetWorld(worldId);
    return area ? Inventory::Instance().GetEssence(area->_findEssenceIdx) : nullptr;
}

// The two results that mean the essence or its defence is no longer as the player saw it. The
// OnFailure methods that use this show their own message and return true for them, and return
// false for every other result.
bool IsChangedHands(WWWData::STATE result) {
    return result == WWWData::STATE::STATE_ESSENCE_UPDATE || result == WWWData::STATE::STATE_ESSENCE_DEFENCE_NOT_YET;
}

/// The box of a collection: it closes only itself, and the area is read again when the player still holds it.
void TellCollectionRefused(std::int64_t essenceIdx) {
    MsgBox::Tell(Texts::kEssenceChanged);
    if (const auto area = Inventory::Instance().GetWorldByEssenceIdx(essenceIdx))
        RequestUpdateEssence(area->_idx, area->_worldId);
}

/// The popups that show an essence's screens follow the hero and monster popups' lists.
void RefreshHolderPopups() {
    // Either popup may be missing, so each pointer is checked on its own.
    if (auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>()) heroes->OnPostsChanged();
    if (auto* monsters = Popups().GetPopupScript<PopupMonster>()) monsters->OnPostsChanged();
}

// The request is addressed by area rather than by essence, so without an area there is nothing to
// send. The answer arrives in WWWCloseEssence::OnSuccess.
void SendClose(std::int64_t essenceIdx) {
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(essenceIdx);
    if (!area) return;
    SendRequest<WWWCloseEssence>([&](auto& input) {
        input._worldIdx = area->_idx;
        input._worldId = area->_worldId;
    });
}

/// What a finished essence still owes the player, after its production: won defences, then lost attacks, then the
/// close itself.
void ContinueClosing(const Essence& essence) {
    const bool isOwn = IsOwn(essence);
    if (isOwn && essence._owner._getDefence > 0) {
        return SendRequest<WWWGetEssenceDefence>([&](auto& input) {
            input._essenceIdx = essence._idx;
            // When the answer carries this flag, WWWGetEssenceDefence::OnSuccess sends the close
            // itself.
            input._isClose = true;
        });
    }
    if (isOwn && essence._owner._getOffense > 0)
        return SendRequest<WWWGetEssenceOffense>([&](auto& input) { input._essenceIdx = essence._idx; });
    // Reached with nothing left to collect, and directly for an essence the player doesn't own,
    // since both branches above require ownership.
    SendClose(essence._idx);
}

void RemoveAreaEssence(int worldId) {
    // The essence is removed only if the area still leads to one; the popups are refreshed either
    // way.
    if (EssenceOfArea(worldId)) Inventory::Instance().RemoveEssence(worldId);
    Popups().IfOpen(&PopupSearchReport::UpdateReportState);
    if (auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>()) heroes->OnPostsChanged();
}

}  // namespace

// WWWUpdateEssence::OnSuccess stores the area that comes back and redraws it.
void RequestUpdateEssence(std::int64_t worldIdx, int worldId) {
    SendRequest<WWWUpdateEssence>([&](auto& input) {
        input._worldIdx = worldIdx;
        input._worldId = worldId;
    });
}

// The request goes out at once, while the popups close only in the message's callback, so the
// fresh area may arrive before they are gone.
void TellEssenceChanged(std::int64_t worldIdx, int worldId, const List<PopupType>& closing) {
    TellEssenceGone(closing);
    RequestUpdateEssence(worldIdx, worldId);
}

void TellEssenceGone(const List<PopupType>& closing) {
    // The list is captured by value because the callback can run after the caller's list has
    // ceased to exist.
    MsgBox::Tell(Texts::kEssenceChanged, [closing] {
        for (const PopupType type : closing) Popups().Close(type);
    });
}

void AskGiveUpEssence(std::int64_t essenceIdx, bool isEssenceOwner) {
    MsgBox::Ask(EssenceTexts::kAskGiveUp, [essenceIdx, isEssenceOwner] {
        // The area is looked up when the player confirms, not when the question appears. If it has
        // gone in between, nothing is sent.
        const auto area = Inventory::Instance().GetWorldByEssenceIdx(essenceIdx);
        if (!area) return;
        SendRequest<WWWGiveUpEssence>([&](auto& input) {
            input._worldIdx = area->_idx;
            input._worldId = area->_worldId;
            input._isEssenceOwner = isEssenceOwner;
        });
    });
}

void RequestEssencePopup(std::int64_t essenceIdx, Button* button) {
    auto& www = WebConnector::Instance().Add<WWWGetEssence>(button);
    www._inputParam._idxList = {essenceIdx};
    // This flag leads the answer to OnOpen instead of the plain storing in OnSuccess.
    www._inputParam._openPopup = true;
    www.isCreateIndicator = true;
    www.Req();
}

void WWWGetEssence::OnSuccess() {
    const auto& essences = _outputParam._essenceList;
    if (_inputParam._openPopup) return OnOpen();
    // The answer may name more ids than it returns essences for. Three ids with three essences go
    // to SetEssence; three ids with only two go to SetEssenceNotMatch.
    if (_outputParam._idxList.Count() == essences.Count()) {
        Inventory::Instance().SetEssence(essences);
    } else {
        Inventory::Instance().SetEssenceNotMatch(essences);
    }
    // Redrawing follows storing, since RedrawEssence finds the area through the inventory.
    for (const auto& essence : essences) RedrawEssence(*essence);
    WorldScene::IfCurrent(&WorldScene::UpdateEssenceCount);
}

void WWWCalcEssence::OnSuccess() {
    // A successful answer may still hold no essence; the inventory then stays as it is.
    if (!_outputParam._essence) return;
    Inventory::Instance().SetEssence(_outputParam._essence);
    RedrawEssence(*_outputParam._essence);
}

bool WWWCalcEssence::OnFailure(STATE result) {
    // A changed essence is only logged here and counts as handled, without a message. An invalid
    // request key is logged too, but returns false.
    if (result == STATE::STATE_ESSENCE_UPDATE) {
        Log::Normal("response content error - STATE_ESSENCE_UPDATE");
        return true;
    }
    if (result == STATE::STATE_INVALID_REQUEST_KEY) Log::Normal("response content error - STATE_INVALID_REQUEST_KEY");
    return false;
}

void WWWUpdateEssence::OnSuccess() {
    // The conversion comes before SetWorld, so the record is stored already converted.
    _outputParam._data.ToDateTime();
    Inventory::Instance().SetWorld(_outputParam._data);
    WorldScene::IfMap(&WorldManager::UpdateWorldState, _outputParam._worldId);
    RedrawArea(_outputParam._worldId);
}

void WWWDeployEssence::OnSuccess() {
    for (const PopupType type :
         {PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierDefenseParty, PopupType::SupplierCharacter})
        Popups().Close(type);
    // The essence is opened again with its new party; after a recall from the hero or monster screen its answer
    // finds that screen's flag and opens nothing.
    const auto area = Inventory::Instance().GetWorld(_outputParam._worldId);
    // The old screens are closed above, before this request, so its answer can't have its new
    // screen closed by them. An index of zero or less means the area names no essence to open.
    if (area && area->_findEssenceIdx > 0) RequestEssencePopup(area->_findEssenceIdx);
    if (auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>()) heroes->OnPostsChanged();
}

bool WWWDeployEssence::OnFailure(STATE result) {
    // The area's ids are read from _outputParam here, so this path relies on a refused answer
    // carrying them. The collection handlers take the essence's index from _inputParam instead.
    if (!IsChangedHands(result)) return false;
    TellEssenceChanged(
        _outputParam._worldIdx, _outputParam._worldId,
        {PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierDefenseParty, PopupType::SupplierCharacter});
    return true;
}

void WWWGetEssenceProduction::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    // The items are applied before anything is known about the essence, so the bag is updated even
    // if the essence has changed hands.
    inventory.changeItemListData(_outputParam._itemList);
    const auto area = inventory.GetWorldByEssenceIdx(_outputParam._essenceIdx);
    const auto essence = area ? inventory.GetEssence(area->_findEssenceIdx) : nullptr;
    // Three outcomes: the player's own essence is updated, an area whose essence is gone or
    // belongs to someone else gets the refusal message, and a missing area passes silently.
    if (area && essence && IsOwn(*essence)) {
        EssenceManager& manager = essence->_owner._manager;
        // The collected amount restarts at zero and the production time is taken from the answer
        // rather than from the local clock.
        manager._getEssence = 0;
        manager._lastProduceTimeDouble = _outputParam._lastProduceTimeDouble;
        // Stored before the redraw, which is given only the area's id and not the essence.
        inventory.SetEssence(essence);
        RedrawArea(area->_worldId);
        WorldScene::IfMap(&WorldManager::AddWorldEssenceGetFx, area->_worldId, _outputParam._getEssence);
    } else if (area) {
        TellCollectionRefused(_outputParam._essenceIdx);
    }
    // Closing goes on even when the collection was refused above. With the essence at hand, its
    // defences and attacks are settled first; without it only the close is left to send.
    if (_outputParam._isClose && area) {
        if (essence) return ContinueClosing(*essence);
        SendClose(_outputParam._essenceIdx);
    }
}

bool WWWGetEssenceProduction::OnFailure(STATE result) {
    if (!IsChangedHands(result)) return false;
    TellCollectionRefused(_inputParam._essenceIdx);
    return true;
}

void WWWGetEssenceDefence::OnSuccess() {
    constexpr int kTextDefenceGold = 53597;
    Inventory& inventory = Inventory::Instance();
    // The gold in the answer is the new balance, not an amount to add, and it is set before the
    // ownership check so that it holds in every outcome.
    GameData::Instance().set_gold(_outputParam._gold);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    const auto area = inventory.GetWorldByEssenceIdx(_outputParam._essenceIdx);
    const auto essence = area ? inventory.GetEssence(area->_findEssenceIdx) : nullptr;
    if (area && essence && IsOwn(*essence)) {
        // Clearing the count keeps ContinueClosing from asking for the same defences again.
        essence->_owner._getDefence = 0;
        inventory.SetEssence(essence);
        // The effect and the toast appear only while there is a map; the inventory has been
        // updated by then in any case.
        if (WorldScene::Map()) {
            RedrawArea(area->_worldId);
            // The effect needs both a count and gold, the toast below only gold: a count of 0 with
            // 50 gold gives the toast alone.
            if (_outputParam._defenceCount > 0 && _outputParam._defenceGold > 0) {
                WorldScene::Map()->AddWorldEssenceDefenceGetFx(area->_worldId, _outputParam._defenceCount,
                                                               _outputParam._defenceGold);
            }
            if (_outputParam._defenceGold > 0)
                ToastCenter(Format(Tables().String(kTextDefenceGold), _outputParam._defenceGold));
        }
    } else if (area) {
        TellCollectionRefused(_outputParam._essenceIdx);
    }
    // A closing defence ends the essence whatever its lost attacks say.
    if (_outputParam._isClose) SendClose(_outputParam._essenceIdx);
}

bool WWWGetEssenceDefence::OnFailure(STATE result) {
    if (!IsChangedHands(result)) return false;
    TellCollectionRefused(_inputParam._essenceIdx);
    return true;
}

void WWWGetEssenceOffense::OnSuccess() {
    constexpr int kTextDefenceLost = 53703;
    Inventory& inventory = Inventory::Instance();
    const auto area = inventory.GetWorldByEssenceIdx(_outputParam._essenceIdx);
    const auto essence = area ? inventory.GetEssence(area->_findEssenceIdx) : nullptr;
    if (area && essence && IsOwn(*essence)) {
        // Once both counts are zero, the next ContinueClosing goes straight to SendClose.
        essence->_owner._getOffense = 0;
        inventory.SetEssence(essence);
        if (WorldScene::Map()) {
            RedrawArea(area->_worldId);
            ToastTop(kTextDefenceLost);
        }
    } else if (area) {
        TellCollectionRefused(_outputParam._essenceIdx);
    }
}

bool WWWGetEssenceOffense::OnFailure(STATE result) {
    if (!IsChangedHands(result)) return false;
    TellCollectionRefused(_inputParam._essenceIdx);
    return true;
}

void WWWCloseEssence::OnSuccess() {
    constexpr int kTextEssenceClosed = 102655;
    // The essence leaves the inventory first, so the redraw, the report and the count further down
    // no longer find it.
    RemoveAreaEssence(_outputParam._worldId);
    // A reading still on its way would bring the closed essence back.
    WebConnector::Instance().RemoveQueueByClassName("WWWGetEssence");
    ToastCenter(kTextEssenceClosed);
    Popups().Close(PopupType::SupplierOccupy);
    Popups().Close(PopupType::SupplierOld);
    RedrawArea(_outputParam._worldId);
    WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);
    WorldScene::IfCurrent(&WorldScene::UpdateEssenceCount);
}

void WWWGiveUpEssence::OnSuccess() {
    RemoveAreaEssence(_outputParam._worldId);
    // Which screen the player gave up from isn't tracked, so the holder's and the occupier's
    // screens are all closed.
    for (const PopupType type : {PopupType::Supplier, PopupType::SupplierOccupy, PopupType::SupplierOld})
        Popups().Close(type);
}

void WWWHideEssenceDefencer::OnSuccess() {
    const auto essence = EssenceOfArea(_outputParam._worldId);
    // Even a successful answer may come after the essence was lost; then nothing is written, the
    // player is told and the area is read again.
    if (!essence || !IsOwn(*essence)) {
        return TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId, {PopupType::Supplier});
    }
    const int slot = _outputParam._slot;
    // Slots count from 1 and the array from 0, so slot 1 writes element 0. A slot outside 1 to
    // kDefencerCount is ignored before it can index past the array.
    if (slot < 1 || slot > EssenceOwner::kDefencerCount) return;
    essence->_owner._defencer[slot - 1]._isBlind = _outputParam._isBlind;
    Inventory::Instance().SetEssence(essence);
    Popups().IfOpen(&PopupSupplier::UpdateBlind);
}

bool WWWHideEssenceDefencer::OnFailure(STATE result) {
    if (!IsChangedHands(result)) return false;
    TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId, {PopupType::Supplier});
    return true;
}

void WWWAddEssenceFuel::OnSuccess() {
    constexpr int kEquipmentType = 1;
    GameData& account = GameData::Instance();
    // Equipment burnt as fuel leaves the list of failed enchantments before the bag changes.
    for (const auto& item : _inputParam._listData) {
        // The loop runs over the items that were sent, since they are the ones burnt; the answer's
        // list describes the bag afterwards. An item without a design is passed over.
        const auto& design = item->getDesignData();
        if (design && design->_type == kEquipmentType) account.removeEnchantItemFail(item->_idx);
    }
    // The bag is updated before the ownership check, so it matches the answer even when the
    // essence turns out to be lost.
    Inventory::Instance().changeItemListData(_outputParam._listData);
    const auto essence = EssenceOfArea(_outputParam._worldId);
    if (!essence || !IsOwn(*essence)) {
        return TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId,
                                  {PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierFuel});
    }
    EssenceManager& manager = essence->_owner._manager;
    // Both values come from the answer; nothing about the fuel is worked out here.
    manager._setMaterial = _outputParam._setMaterial;
    manager._lastProduceTimeDouble = _outputParam._lastProduceTimeDouble;
    Inventory::Instance().SetEssence(essence);
    RedrawArea(_outputParam._worldId);
    // Only an open popup is updated, so both kinds of supplier screen can be addressed without
    // checking which one this essence uses. The fuel popup closes last, after the screen it serves
    // is current.
    Popups().IfOpen(&PopupSupplier::UpdateFuel);
    Popups().IfOpen(&PopupSupplierOld::UpdateFuel);
    Popups().Close(PopupType::SupplierFuel);
}

bool WWWAddEssenceFuel::OnFailure(STATE result) {
    if (!IsChangedHands(result)) return false;
    TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId,
                       {PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierFuel});
    return true;
}

void WWWChangeEssenceSkill::OnSuccess() {
    const auto essence = EssenceOfArea(_outputParam._worldId);
    if (!essence || !IsOwn(*essence)) {
        return TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId,
                                  {PopupType::Supplier, PopupType::SupplierBuff, PopupType::SupplierManage});
    }
    // The skill is stored before the popups are updated, because UpdateSkill and UpdateInformation
    // are called without the essence.
    essence->_owner._defSkill = _outputParam._defSkill;
    Inventory::Instance().SetEssence(essence);
    Popups().IfOpen(&PopupSupplier::UpdateSkill);
    if (auto* list = Popups().GetPopupScript<PopupSupplierManage>()) list->UpdateInformation();
    Popups().Close(PopupType::SupplierBuff);
}

bool WWWChangeEssenceSkill::OnFailure(STATE result) {
    if (!IsChangedHands(result)) return false;
    TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId,
                       {PopupType::Supplier, PopupType::SupplierBuff, PopupType::SupplierManage});
    return true;
}

void WWWBuyEssenceShieldTime::OnSuccess() {
    // As with fuel, the items count whatever has become of the essence.
    Inventory::Instance().changeItemListData(_outputParam._listData);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    const auto essence = EssenceOfArea(_outputParam._worldId);
    if (!essence || !IsOwn(*essence)) {
        return TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId,
                                  {PopupType::Supplier, PopupType::SupplierShieldShop});
    }
    essence->_protectionTimeDouble = _outputParam._protectionTimeDouble;
    Inventory::Instance().SetEssence(essence);
    // Both popups get the updated essence directly. The shop stays open after a purchase, unlike
    // the fuel popup, and closes only when the essence has been lost.
    Popups().IfOpen(&PopupSupplierShieldShop::UpdateInformation, essence);
    Popups().IfOpen(&PopupSupplier::UpdateInformation, essence);
    RedrawArea(_outputParam._worldId);
}

bool WWWBuyEssenceShieldTime::OnFailure(STATE result) {
    if (!IsChangedHands(result)) return false;
    TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId,
                       {PopupType::Supplier, PopupType::SupplierShieldShop});
    return true;
}

void WWWExtendEssenceHide::OnSuccess() {
    // The balance is applied first, so the top bar is right even if the essence is lost.
    GameData::Instance().set_gold(_outputParam._gold);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    const auto essence = EssenceOfArea(_outputParam._worldId);
    if (!essence || !IsOwn(*essence)) {
        return TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId, {PopupType::Supplier});
    }
    // The new limit is taken whole from the answer, not counted up by one here.
    essence->_owner._maxBlind = _outputParam._maxBlind;
    Inventory::Instance().SetEssence(essence);
    Popups().IfOpen(&PopupSupplier::UpdateBlind);
}

bool WWWExtendEssenceHide::OnFailure(STATE result) {
    if (!IsChangedHands(result)) return false;
    TellEssenceChanged(_outputParam._worldIdx, _outputParam._worldId, {PopupType::Supplier});
    return true;
}

// Opening one essence: a finished one is collected and closed without a screen; a live one opens the screen of its
// holder and kind, unless another player has just changed its defence.
void WWWGetEssence::OnOpen() {
    Inventory& inventory = Inventory::Instance();
    GameData& account = GameData::Instance();
    const auto& essences = _outputParam._essenceList;
    const DateTime now = Util::GetCurrentTime();
    Shared<Essence> before;
    Shared<World> area;
    if (essences.Count() == 1) {
        // The earlier essence and its area are fetched before SetEssence stores the new one,
        // because the screens are given both the new and the earlier state.
        before = inventory.GetEssence(essences[0]->_idx);
        area = inventory.GetWorldByEssenceIdx(essences[0]->_idx);
        inventory.SetEssence(essences[0]);
    }
    for (const auto& essence : essences) RedrawEssence(*essence);
    WorldScene::IfCurrent(&WorldScene::UpdateEssenceCount);
    // A screen needs exactly one essence and an area that names it. Any other answer is stored or
    // redrawn as far as possible and opens nothing.
    if (essences.Count() != 1 || !area) {
        account._occupyEssenceIdx = 0;
        return;
    }
    const Shared<Essence> essence = essences[0];
    // This check comes before the popups are refreshed and a screen is chosen, so a finished
    // essence never reaches ScreenFor.
    if (IsEssenceFinished(*essence, now)) return CollectAndClose(*essence, now);

    RefreshHolderPopups();
    if (auto* list = Popups().GetPopupScript<PopupSupplierManage>()) list->UpdateInformation();
    bool hasAskedForArea = false;
    const auto design = essence->GetDesignEssenceProduction();
    // Without a design the kind is 0.
    const int kind = design ? design->_essenceProductionType : 0;
    auto* heroes = Popups().GetPopupScript<PopupCharacterInfo>();
    auto* monsters = Popups().GetPopupScript<PopupMonster>();
    // std::exchange reads the flag and clears it in one step, so a recall holds back this one
    // opening and not the next. If the hero flag was set, the monster flag isn't read and keeps
    // its value.
    const bool isHeroRecall = heroes && std::exchange(heroes->_isEssenceChange, false);
    const bool isMonsterRecall = !isHeroRecall && monsters && std::exchange(monsters->_isEssenceChange, false);
    switch (ScreenFor(isHeroRecall || isMonsterRecall, IsOwn(*essence), IsDefenceJustChanged(*essence, now), kind)) {
    case Screen::Supplier: Popups().Show<PopupSupplier>().InitPopup(essence, before, area); break;
    case Screen::SupplierOld:
        Popups().Show<PopupSupplierOld>().InitPopup(PopupSupplierOld::Type::Supplier, essence, before, area);
        break;
    case Screen::Refused:
        MsgBox::Tell(Texts::kEssenceChanged);
        RequestUpdateEssence(area->_idx, area->_worldId);
        // Tells KeepAreaStamp that the area is already on its way, so that it isn't requested
        // twice.
        hasAskedForArea = true;
        break;
    case Screen::OccupyOld:
        Popups().Show<PopupSupplierOld>().InitPopup(PopupSupplierOld::Type::Occupy, essence, before, area);
        break;
    case Screen::Occupy: Popups().Show<PopupSupplierOccupy>().InitPopup(essence, before, area); break;
    case Screen::None: break;
    }
    // Runs for every outcome of the switch, including None, so the area's stamp is brought up to
    // date even when no screen opens.
    KeepAreaStamp(essence->_idx, hasAskedForArea);
    account._occupyEssenceIdx = 0;
}

// The order of the checks decides. A recall opens nothing, whoever holds the essence. The player's
// own essence is never refused, even if its defence changed a moment ago. Only for other holders
// does a recent change win over the kind, and an unknown kind opens nothing.
WWWGetEssence::Screen WWWGetEssence::ScreenFor(bool isRecall, bool isOwn, bool isDefenceJustChanged, int kind) {
    if (isRecall) return Screen::None;
    if (isOwn)
        return kind == kEssencePopupKind      ? Screen::Supplier
               : kind == kOldEssencePopupKind ? Screen::SupplierOld
                                              : Screen::None;
    if (isDefenceJustChanged) return Screen::Refused;
    return kind == kEssencePopupKind ? Screen::Occupy : kind == kOldEssencePopupKind ? Screen::OccupyOld : Screen::None;
}

// One of three conditions is enough: the amount has reached its maximum, less than one second is
// left, or the owner's id is below 1. With half a second to go the essence already counts as
// finished.
bool WWWGetEssence::IsEssenceFinished(const Essence& essence, DateTime now) {
    return essence._essence >= essence._maxEssence || (essence._limitTime - now).TotalSeconds() < 1 ||
           essence._owner._userId < 1;
}

bool WWWGetEssence::IsDefenceJustChanged(const Essence& essence, DateTime now) {
    constexpr int kDefenceSettleMinutes = 3;
    // A change two minutes old still counts as recent, one exactly three minutes old doesn't. A
    // time ahead of the local clock gives a negative age and counts as recent as well.
    return (now - essence._owner._defUpdateTime).TotalMinutes() < kDefenceSettleMinutes;
}

void WWWGetEssence::CollectAndClose(const Essence& essence, DateTime now) {
    // Another holder's essence has nothing for the player to collect, so only the close is sent.
    if (!IsOwn(essence)) return SendClose(essence._idx);
    const auto producer = Inventory::Instance().GetCharacterData(essence._owner._manager._mngSlot1);
    // Production is requested only when a producer is found in the first manager slot and the
    // estimate reaches at least 1. An estimate of 0.6 skips the request and moves on to the
    // defences and attacks.
    if (producer && EstimateEssenceCollectable(EstimateEssenceProduction(producer, essence), essence, now) >= 1) {
        return SendRequest<WWWGetEssenceProduction>([&](auto& input) {
            input._essenceIdx = essence._idx;
            // The production answer goes on with ContinueClosing when it carries this flag.
            input._isClose = true;
        });
    }
    ContinueClosing(essence);
}

void WWWGetEssence::KeepAreaStamp(std::int64_t essenceIdx, bool hasAskedForArea) {
    Inventory& inventory = Inventory::Instance();
    const auto essence = inventory.GetEssence(essenceIdx);
    const auto area = inventory.GetWorldByEssenceIdx(essenceIdx);
    // Equal stamps mean the area already reflects this state of the essence, so there is nothing
    // to request or write.
    if (!essence || !area || area->_findEssenceUpdateDouble == essence->_lastUpdateTimeDouble) return;
    if (!hasAskedForArea) RequestUpdateEssence(area->_idx, area->_worldId);
    // The stamp and the owner are copied at once, without waiting for the requested area. Opening
    // the same unchanged essence again then finds equal stamps and sends no further request.
    area->_findEssenceUpdate = essence->_lastUpdateTime;
    area->_findEssenceUpdateDouble = essence->_lastUpdateTimeDouble;
    area->_findEssenceLastOwner = essence->_owner._userId;
    inventory.SetWorld(area);
    RedrawArea(area->_worldId);
}
