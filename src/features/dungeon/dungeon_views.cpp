#include "features/dungeon/dungeon_views.h"

#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"

void ShowDungeonYields(Node& slots, const DungeonYields* yields, const YieldStanding& standing,
                       BaseCardToolTip* toolTip, int* highLightSlot) {
    for (Node* slot : slots.Children()) slot->DestroyChildren();
    if (!yields) return;
    for (int k = 0; k < yields->Count(); ++k) {
        const DungeonYield& yield = *(*yields)[k];
        Node* slot = slots.TryFind(Format("Slot{0}", k + 1));
        if (!slot) break;
        if (standing.max < yield._stat) {
            ShowItemCard(*slot, {}, CardType::Item_Dungeon);
            continue;
        }
        ItemCard& card = ShowRewardCard(*slot, yield._itemId, yield._itemCount, CardType::Item_Dungeon, toolTip);
        if (standing.current < yield._stat || standing.stat < yield._stat) {
            card.setProhibition(true);
            card.setDungeonLevelUp(standing.current < yield._stat);
            if (standing.current >= yield._stat) card.setCharacterProduce(standing.isResource, yield._stat);
        }
        if (highLightSlot && k == *highLightSlot) {
            card.SetHighLight(true);
            *highLightSlot = -1;
        }
    }
}
