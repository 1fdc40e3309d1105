#include "features/items/item_endpoints.h"

#include "state/game_data.h"
#include "state/inventory.h"

void WWWGetItem::OnSuccess() {
    Inventory::Instance().ClearItemList();
    Inventory::Instance().changeItemListData(_outputParam._listData);
}

void WWWEnchantItemFailList::OnSuccess() { GameData::Instance()._enchantItemFailList = _outputParam._list; }
