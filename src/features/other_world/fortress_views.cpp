#include "features/other_world/fortress_views.h"

#include "state/records/rewards.h"
#include "ui/cards/cards.h"

OrderedMap<int, std::int64_t> SumByItem(const List<Shared<Item>>& items) {
    OrderedMap<int, std::int64_t> sums;
    for (const auto& item : items) sums.GetOrAdd(item->_designId) += item->_count;
    return sums;
}

OrderedMap<int, std::int64_t> SumByItem(const List<Shared<FortressReward>>& rewards) {
    OrderedMap<int, std::int64_t> sums;
    for (const auto& reward : rewards) sums.GetOrAdd(reward->_itemId) += reward->_itemCount;
    return sums;
}

void AddGotItemCard(Grid& grid, int designId, std::int64_t count) {
    ItemCard& card = AddCard<ItemCard>(grid.GetNode());
    card.setCard(DisplayItem(designId, count), CardType::Item_Normal);
    Instantiate("FxData/Prefab_Fx_GetItem", &card.GetNode());
}
