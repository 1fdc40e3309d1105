#include "features/gacha/gacha_endpoints.h"

#include "features/gacha/gacha_manager.h"
#include "state/inventory.h"

void WWWGetGachaList::OnSuccess() { GachaManager::Instance().SetGachaGroupList(_outputParam._list, true); }

void WWWGetFreeGachaList::OnSuccess() { GachaManager::Instance().SetGachaGroupList(_outputParam._list, false); }

void WWWGetItemGachaList::OnSuccess() { ItemGachaManager::Instance().SetGachaGroupList(_outputParam._list, true); }

void WWWGetFreeItemGachaList::OnSuccess() { ItemGachaManager::Instance().SetGachaGroupList(_outputParam._list, false); }

void WWWGetCombineList::OnSuccess() { GachaManager::Instance().SetGachaCombineList(_outputParam._list, true); }

void WWWGetGachaCharacterFreeTime::OnSuccess() {
    Inventory::Instance().AddCharacterGachaFreeTime(_outputParam._listData);
}

void WWWGetGachaItemFreeTime::OnSuccess() { Inventory::Instance().AddItemGachaFreeTime(_outputParam._listData); }
