/*
 * Passes the answers to gacha requests on to the managers, the inventory and the windows that are
 * open. Lists and free times are stored directly, while an item pull either ends in
 * AnswerPullRefusal or stores its results and moves on to the Gatcha scene.
 */
#include "features/gacha/gacha_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "features/gacha/gacha_manager.h"
#include "features/gacha/popup_shop_gatcha.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

// The flag is true here and false for the free list, which goes to the same manager; the item
// lists follow the same pattern with ItemGachaManager.
void WWWGetGachaList::OnSuccess() { GachaManager::Instance().SetGachaGroupList(_outputParam._list, true); }

void WWWGetFreeGachaList::OnSuccess() { GachaManager::Instance().SetGachaGroupList(_outputParam._list, false); }

void WWWGetItemGachaList::OnSuccess() { ItemGachaManager::Instance().SetGachaGroupList(_outputParam._list, true); }

void WWWGetFreeItemGachaList::OnSuccess() { ItemGachaManager::Instance().SetGachaGroupList(_outputParam._list, false); }

void WWWGetCombineList::OnSuccess() { GachaManager::Instance().SetGachaCombineList(_outputParam._list, true); }

void WWWGetGachaCharacterFreeTime::OnSuccess() {
    Inventory::Instance().AddCharacterGachaFreeTime(_outputParam._listData);
}

void WWWGetGachaItemFreeTime::OnSuccess() { Inventory::Instance().AddItemGachaFreeTime(_outputParam._listData); }

// Returns true for the two refusals that it explains to the player itself. Other results just
// close the confirmation and return false, which WWWGachaItem::OnFailure passes on.
bool AnswerPullRefusal(WWWData::STATE result) {
    if (result == WWWData::STATE::STATE_SHOP_FREEGACHA_NOT_YET) {
        Log::Normal("response content error - STATE_SHOP_FREEGACHA_NOT_YET");
        MsgBox::Tell(Texts::kFreePullNotDue);
        Popups().Close(PopupType::ShopGatchaConfirm);
        return true;
    }
    if (result == WWWData::STATE::STATE_NOT_SYNC) {
        // The shop scene is loaded from the message's callback, not at once.
        MsgBox::Tell(Texts::kEventChanged,
                     [] { SceneDirector::ChangeScene("Shop", SceneDirector::LoadingType::Fade); });
        return true;
    }
    Popups().Close(PopupType::ShopGatchaConfirm);
    return false;
}

bool WWWGachaItem::OnFailure(STATE result) { return AnswerPullRefusal(result); }

void WWWGachaItem::OnSuccess() {
    const auto& in = _inputParam;
    const auto& answer = _outputParam;
    // The group supplies names and prices for the analytics event. If the manager does not know
    // the id, that event is dropped, but the retention entry below is still logged.
    if (const auto group = ItemGachaManager::Instance().GetGachaGroup(in._gachaId)) {
        Analytics().ItemGacha(in._gachaId, answer._isFreeGacha, in._needItemId,
                              {group->_name, group->_nameEng, group->_neededItemIds, group->_neededPrices});
    }
    Analytics().LogRetention("shop_itemgacha", Format("{0}", in._gachaId));
    if (auto* confirm = Popups().GetPopupScript<PopupShopGatchaConfirm>()) confirm->_isBuy = true;
    GameData& account = GameData::Instance();
    Inventory& inventory = Inventory::Instance();
    account._gachaId = answer._gachaId;
    // Emptied first, or the results of the previous pull would be mixed with these.
    account._gachaResultListForItem.clear();
    inventory.SetItemGachaBuyCount(answer._getGatchaBuyCountData);
    inventory.changeItemListData(answer._itemList);
    for (const auto& row : answer._listData)
        account._gachaResultListForItem.Add(MakeShared<GachaItemParamOutputData>(row));
    // A paid pull leaves the recorded free time as it was.
    if (answer._isFreeGacha) inventory.AddItemGachaFreeTime(answer._gachaId, answer._buyTime);
    if (auto* shop = Popups().GetPopupScript<PopupShopGatcha>()) {
        shop->UpdateMoneyInfo();
        shop->UpdateBannerList(false);
    }
    SceneDirector::Instance().UpdateMoneyInfo();
    // Comes last, once results, items and money displays are up to date.
    SceneDirector::ChangeScene("Gatcha", SceneDirector::LoadingType::FadeEffect);
}
