/*
 * Takes the server's answers about the wandering merchant and carries them into the inventory, the
 * account and the open screens. Both answers put the new merchant in place through HoldMerchant
 * before the popup or the world scene is told, since the goods popup reads the held record when it
 * redraws. A purchase also settles the purse and the items, then reports progress.
 */
#include "features/world/merchant/merchant_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/events/event_repricing.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/merchant/popup_general_store.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/server_time.h"
#include "state/union_manager.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

// Builds a fresh record and swaps it in whole; the times arrive as text and are parsed here into
// the copy.
void HoldMerchant(const GeneralStore& data) {
    const auto store = MakeShared<GeneralStore>(data);
    store->_startTime = ParseServerTime(data._strStartTime);
    store->_endTime = ParseServerTime(data._strEndTime);
    Inventory::Instance()._generalStore = store;
}

}  // namespace

void WWWGetGeneralStore::OnSuccess() {
    HoldMerchant(_outputParam._generalStoreData);
    // The same request serves asking and dismissing, so the type that was sent decides whether
    // this is a farewell.
    if (_inputParam._type == GetGeneralStoreParamInput::eType::Leave) {
        Analytics().LogRetention("generalstore_leave");
        Popups().IfOpen(&PopupGeneralStore::recvLeave);
        WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::GeneralStore_Leave);
    }
    WorldScene::IfCurrent(&WorldScene::CheckDungeonEvent);
    WorldScene::IfCurrent(&WorldScene::CheckGeneralStore);
}

void WWWBuyGeneralStore::OnSuccess() {
    LogPurchase();
    Inventory::Instance().changeItemListData(_outputParam._listData);
    GameData& account = GameData::Instance();
    account.set_gold(_outputParam._gold);
    account.set_cash(_outputParam._cash);
    account.set_eventCash(_outputParam._eventCash);
    account.set_actionPoint(_outputParam._actionPoint);
    account.pvpActionPoint = _outputParam._pvpActionPoint;
    // recvEnd redraws the sold flags and the purse, so both the account and the held merchant must
    // be up to date before it runs.
    HoldMerchant(_outputParam._generalStoreData);
    Popups().IfOpen(&PopupGeneralStore::recvEnd);
    WorldScene::IfCurrent(&WorldScene::CheckDungeonEvent);
    WorldScene::IfCurrent(&WorldScene::CheckGeneralStore);
    MsgBox::Tell(Texts::kThankYou);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Buy_GeneralStore, 0, 1, false);
    if (_outputParam._isStorageReward) SendRequest<WWWGetStorageCount>();
}

void WWWBuyGeneralStore::LogPurchase() const {
    // The item's name is logged only when exactly one item changed; with none or several there is
    // no single name to give.
    if (_outputParam._listData.Count() != 1) return Analytics().LogRetention("generalstore_buy");
    Analytics().LogRetention("generalstore_buy",
                             Tables().String(Tables().GetDesignItem(_outputParam._listData[0]->_designId)->_name));
    if (const auto goods = Tables().getDesignGeneralStore(_inputParam._buyGeneralStoreId))
        Analytics().BuyGeneralShop(goods);
}

bool WWWBuyGeneralStore::OnFailure(STATE result) { return RepriceIfOutOfStep(result); }
