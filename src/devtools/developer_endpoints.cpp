#include "devtools/developer_endpoints.h"

#include "app/scene_director.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"

void WWWTestAddItem::OnSuccess() { Inventory::Instance().changeItemListData(_outputParam._listData); }

void WWWTestGoldCash::OnSuccess() {
    GameData& account = GameData::Instance();
    account.set_gold(_outputParam._gold);
    account.set_eventCash(_outputParam._eventCash);
    account._currency->SetCurrency(_outputParam._currency);
    SceneDirector::Instance().UpdateMoneyInfo();
    WorldScene::IfMap(&WorldManager::UpdateWorldState, -1);
}

void WWWScenarioReset::OnSuccess() { Inventory::Instance().RemoveScenario(_outputParam._group); }

void WWWTestClearBattleTime::OnSuccess() { Inventory::Instance()._waitBattleTimeList.clear(); }

void WWWTestResetCollection::OnSuccess() {
    GameData& account = GameData::Instance();
    account._collectionRewards.clear();
    account._collections.Clear();
}
