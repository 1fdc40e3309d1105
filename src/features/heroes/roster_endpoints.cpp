/*
 * Applies server answers about the hero roster: fetching, locking, storage growth, selling and the
 * usage ranking. Success handlers write the answer into Inventory or GameData first and only then
 * refresh popups, so whatever is redrawn can read the new state. Popups are looked up by type at
 * that moment, and absent ones are passed over. The ranking also sends failed answers along its
 * success path.
 */
#include "features/heroes/roster_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "design/core/heroes/design_character_ranking.h"
#include "features/friends/popup_friends.h"
#include "features/heroes/popup_character_info.h"
#include "features/heroes/popup_character_ranking.h"
#include "features/heroes/popup_character_sell.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/lists/character_list.h"
#include "ui/popup/popup_manager.h"

namespace {

// Yields an empty list when GetPopup finds no such popup, so callers can loop over the result
// without a check.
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
    // Must be set before Endpoint::Req: the request carries the current capacity, and OnSuccess
    // later replaces that with the capacity in the answer.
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

void WWWSellCharacter::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    inventory.changeItemListData(_outputParam._itemList);
    for (const std::int64_t idx : _outputParam._idxList) {
        // The lookup comes before RemoveCharacter because the analytics entry needs the hero's
        // name. An id that finds no owned hero is neither logged nor removed.
        const auto hero = inventory.GetCharacterDataOnlyOwner(idx);
        if (!hero) continue;
        Analytics().LogRetention("character_sell", hero->getName());
        inventory.RemoveCharacter(idx);
    }
    if (auto* info = Popups().GetPopupScript<PopupCharacterInfo>()) {
        CharacterList& list = info->getCharacterList();
        for (const std::int64_t idx : _outputParam._idxList) {
            list.deleteObject(idx, false);
            info->UpdateCharacterInfo(idx);
        }
        list.initList(false, false);
        info->OnSellBack();
    }
    if (auto* sell = Popups().GetPopupScript<PopupCharacterSell>()) {
        CharacterList& list = sell->getCharacterList();
        list.UpdateViewList(false, false);
        list.onSortAndFilter(CharacterFilter::max, true, true);
        sell->ClearMaterialList();
    }
    // The town and the menu are updated only while a world scene is current; the leader card in
    // the friends popup does not depend on one.
    if (WorldScene::Current()) {
        WorldScene::IfMap(&WorldManager::UpdateTownState);
        WorldScene::IfMenu(&GlobalMenu::UpdateNoLeader);
    }
    Popups().IfOpen(&PopupFriends::UpdateMyLeaderCard);
}

Shared<CharacterRankData> MakeCharacterRank(const GetCharRecommendParamInput& in, const List<CharRecommendData>& rows) {
    auto rank = MakeShared<CharacterRankData>();
    rank->_type = in._type;
    rank->_subType = in._monsterId;
    rank->_weekofyear = in._weekofyear;
    rank->_lastUpdateTime = Util::GetCurrentTime();
    // Rows are copied, so the caller's list keeps its order. Counts of 5, 9 and 2 add 16 to the
    // total and end up ordered 9, 5, 2.
    for (const CharRecommendData& row : rows) {
        rank->_recommendList.Add(row);
        rank->_totalCount += row._count;
    }
    rank->_recommendList.SortByDescending([](const CharRecommendData& row) { return row._count; });
    return rank;
}

void WWWGetCharRecommend::OnSuccess() {
    using ContentsType = DesignCharacterRankingData::ContentsType;
    // Rankings are kept by contents type, then by monster id. The week is stored in the record but
    // is not part of the key, so another week's answer for the same pair takes the same slot.
    auto& byType = GameData::Instance()._characterRanking.GetOrAdd(static_cast<ContentsType>(_inputParam._type));
    const auto ranking = MakeCharacterRank(_inputParam, _outputParam._ranking);
    byType.Set(_inputParam._monsterId, ranking);
    Popups().Close(PopupType::InteractionWait, PopupAnimation::None);
    Popups().IfOpen(&PopupCharacterRanking::UpdateList, ranking);
}

// Going through OnSuccess also closes the wait popup on this path.
bool WWWGetCharRecommend::OnFailure(STATE) {
    // Whatever rows a failed answer carries are kept and shown, as a good one's are; the failure is still reported.
    OnSuccess();
    return false;
}
