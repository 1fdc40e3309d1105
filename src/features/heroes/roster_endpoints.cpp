#include "features/heroes/roster_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "features/heroes/popup_character_info.h"
#include "features/missions/mission_endpoints.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/lists/character_list.h"
#include "ui/popup/popup_manager.h"

namespace {

List<CharacterList*> HeroListsOf(PopupType type) {
    const Node* popup = Popups().GetPopup(type);
    return popup ? popup->GetAllInChildren<CharacterList>() : List<CharacterList*>{};
}

}  // namespace

void WWWGetCharacter::OnSuccess() { Inventory::Instance().setCharacterListData(_outputParam._listData, true); }

void WWWLockCharacter::OnSuccess() {
    Inventory::Instance().setCharacterLock(_outputParam._Idx, _outputParam._isLock);
    for (auto* list : HeroListsOf(PopupType::CharacterInfo)) list->onSortAndFilter(CharacterFilter::max, false, false);
    Popups().IfOpen(&PopupCharacterInfo::UpdateCharacterInfo, 0);
}

void WWWExtendCharacterStorage::Req() {
    _inputParam._extendStorageCount = GameData::Instance()._characterStorageMax;
    Endpoint::Req();
}

void WWWExtendCharacterStorage::OnSuccess() {
    Analytics().LogRetention("character_inventory_extend");
    GameData& account = GameData::Instance();
    account._characterStorageMax = _outputParam._extendStorageCount;
    account.set_cash(_outputParam._cash);
    account.set_eventCash(_outputParam._eventCash);
    for (const PopupType type : {PopupType::CharacterInfo, PopupType::SearchCharacter, PopupType::CharacterSell}) {
        for (auto* list : HeroListsOf(type)) list->initList();
    }
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Inventory_Character_Extend);
}
