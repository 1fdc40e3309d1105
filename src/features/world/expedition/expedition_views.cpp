/*
 * Builds the texts, card rows and checks that the expedition screens share. Item designs and names
 * come from the design tables, monsters from the account's expedition info, and nothing is kept
 * here between calls. The functions that fill a grid reposition it once all its cards are in.
 */
#include "features/world/expedition/expedition_views.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/table_manager.h"
#include "model/monster.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"

std::string HonorGradeName(int honorPoint) {
    const auto honor = Tables().GetDesignHonorByPoint(honorPoint);
    return Format("{0} {1}", Tables().String(honor->_name), Tables().String(honor->_subName));
}

List<Node*> AddRewardCards(Grid& grid, const List<Shared<ExpeditionReward>>& rewards, bool isStackCounted) {
    List<Node*> cards;
    for (const auto& reward : rewards) {
        // An unknown item is passed over, so the answered list can be shorter than the rewards and
        // its positions need not match theirs.
        if (!Tables().GetDesignItem(reward->_itemId)) continue;
        ItemCard& card = AddCard<ItemCard>(grid.GetNode());
        card._equipStackCount = isStackCounted;
        card.setCard(DisplayItem(reward->_itemId, reward->_itemCount), CardType::Item_Normal);
        cards.Add(&card.GetNode());
    }
    grid.Reposition();
    return cards;
}

void ShowVisitRewards(Grid& grid, Dungeon& dungeon, ItemCardToolTip& toolTip) {
    // Clears the cards of the dungeon shown before; AddRewardCards, by contrast, appends to what
    // is there.
    grid.GetNode().DestroyChildren();
    const DesignDungeonData& design = *dungeon.GetDesignDungeon();
    const int onOffer = dungeon.GetDungeonState()->_visitItemCount;
    for (int i = 0; i < design._visitItemTypeList.Count(); ++i) {
        if (!Tables().GetDesignItem(design._visitItemTypeList[i])) continue;
        ItemCard& card = AddCard<ItemCard>(grid.GetNode());
        card.setCard(DisplayItem(design._visitItemTypeList[i], design._visitItemValue[i]),
                     CardType::Item_Expedition_Reward, false, &toolTip);
        // The place in the design's list decides, not the number of cards: with a count of 2,
        // places 0 and 1 are open and place 2 is crossed out. A skipped unknown item still uses up
        // its place.
        card.setProhibition(i >= onOffer);
    }
    grid.Reposition();
}

std::int64_t ShowDefenders(Node& holder, const List<std::int64_t>& monsterIdxs) {
    std::int64_t power = 0;
    for (int slot = 0; slot < 3; ++slot) {
        // The list may hold fewer than three entries. A slot without a monster still has its card
        // set and adds no power.
        const auto monster = GameData::Instance()._expeditionInfo->GetMonsterData(monsterIdxs.Get(slot));
        ShowMonsterCard(holder.Find(std::to_string(slot + 1)), monster, CardType::Monster_Expedition_Duegon);
        if (monster) power += monster->getAvgStatA();
    }
    return power;
}

std::string DescribeDemand(Dungeon& dungeon) {
    constexpr int kTextDemand = 62109;
    return Format(Tables().String(kTextDemand), Tables().String(dungeon.GetDungeonState()->_name));
}

bool HasExpeditionTicket() {
    return GameData::Instance()._actionPoint() >= Tables().GameConfigInt("EXPLOREWORLD_NEEDTICKET");
}
