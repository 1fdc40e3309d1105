#include "features/items/item_endpoints.h"

#include "design/table_manager.h"
#include "foundation/log.h"
#include "state/game_data.h"
#include "state/inventory.h"

void WWWGetItem::OnSuccess() {
    for (const auto& item : _outputParam._listData) {
        if (!Tables().GetDesignItem(item->_designId)) Log::Warning(Format("Unknown item design {0}", item->_designId));
    }
    Inventory::Instance().ClearItemList();
    Inventory::Instance().changeItemListData(_outputParam._listData);
}

void WWWEnchantItemFailList::OnSuccess() { GameData::Instance()._enchantItemFailList = _outputParam._list; }
