/*
 * Builds the cards for what explorations find and makes those for monsters, dungeons, essences and
 * sanctums open the matching view. Such a card remembers only the id of its area: LeadTo fetches
 * the area again at the press, and the Select functions then check that the find is still there. A
 * card that has outlived its find therefore does nothing when pressed. Item and book cards share
 * one builder and lead nowhere; at most they carry a tooltip.
 */
#include "features/world/report/report_cards.h"

#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_event_group.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/dungeon_kinds.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/table_manager.h"
#include "features/world/explore/popup_find_monster.h"
#include "features/world/explore/site_cards.h"
#include "features/world/report/report_filters.h"
#include "features/world/world_links.h"
#include "foundation/texts.h"
#include "model/item.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/rewards.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/monster_card.h"
#include "ui/cards/tool_tips/base_card_tool_tip.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

/// Makes a card lead to `open`, which is given the area as it is held at the time of the press.
Node& LeadTo(Node& card, int worldId, void (*open)(const Shared<World>& area, Button& button)) {
    card.SetName(std::to_string(worldId));
    Button& button = card.Get<Button>();
    // Captures the id and not the area, whose finds may have changed, or which may no longer be
    // held, by the time of the press.
    button.onClick.Set(&button, [worldId, open](Button& pressed) {
        if (GameData::Instance().IsExpedition()) return ToastTop(Texts::kNotWhileVisiting);
        if (const auto area = Inventory::Instance().GetWorld(worldId)) open(area, pressed);
    });
    return card;
}

void SelectMonsterCard(const Shared<World>& area, Button&) {
    // The find may be gone since the card was drawn, in which case the id is 0.
    if (area->_findMonsterId != 0) Popups().Show<PopupFindMonster>().InitPopup(area);
}

void SelectDungeonCard(const Shared<World>& area, Button&) {
    if (area->_findDungeonId > 0) OpenFoundDungeon(*area);
}

void SelectEssenceCard(const Shared<World>& area, Button& button) {
    if (area->_findEssenceIdx != 0) WorldLinks::OpenEssence(area->_findEssenceIdx, &button);
}

void SelectEventEssenceCard(const Shared<World>& area, Button& button) {
    if (area->_eventEssenceIdx != 0) WorldLinks::OpenSanctumDetail(area->_eventEssenceIdx, &button);
}

// Stricter than SelectEventEssenceCard: the inventory must also hold the event essence, or the
// press has no effect.
void SelectHeldEventEssenceCard(const Shared<World>& area, Button& button) {
    if (area->_eventEssenceIdx != 0 && Inventory::Instance().GetEventEssence(area->_eventEssenceIdx))
        WorldLinks::OpenSanctumDetail(area->_eventEssenceIdx, &button);
}

ItemCard& AddExploreCard(Node& parent, int designId, std::int64_t count, bool isRumor, BaseCardToolTip* toolTip,
                         bool isLongTouch) {
    const Shared<Item> item = DisplayItem(designId, count);
    // Set before setCard, so that the card receives an item that already carries the mark.
    item->_isRumor = isRumor;
    ItemCard& card = AddCard<ItemCard>(parent);
    card.setCard(item, CardType::Item_Explore);
    card.SetToolTip(toolTip, isLongTouch);
    return card;
}

}  // namespace

ItemCard& AddFoundItemCard(Node& parent, const ItemReportTownPramOutPutData& line, BaseCardToolTip* toolTip,
                           bool isLongTouch) {
    return AddExploreCard(parent, line._designId, line._count, line._isRumor, toolTip, isLongTouch);
}

ItemCard& AddBookCard(Node& parent, const Item& book) {
    return AddExploreCard(parent, book._designId, book._count, book._isRumor, nullptr, false);
}

namespace {

// The card shows `monsterId`, but its levels come from the monster the area really holds, and that
// one must have a design. With an enchantment of 5 and a skill level of 3,
// FoundLevels::EnchantmentAndSkills shows 5 and 3, FoundLevels::Enchantment 5 and 0.
MonsterCard& DrawFoundMonster(MonsterCard& card, const World& area, int monsterId, FoundLevels levels) {
    const Shared<DesignMonsterData> design = FoundMonsterOf(area);
    const std::uint8_t skillLevel = levels == FoundLevels::EnchantmentAndSkills ? design->_skillLevel : 0;
    const auto monster = Monster::Create(monsterId, design->_enchantLevel, skillLevel);
    monster->_isCondition = true;
    card.setCard(monster, CardType::Monster_Catch);
    card.setChildSkipBattle();

    Shared<MonsterEventData> event;
    Shared<DesignMonsterEventGroupData> group;
    // Hidden first, because ShowFoundMonsterCard draws into a holder's card, where a mark from an
    // earlier drawing could remain.
    View(card.GetNode()).Hide("On/Event");
    // The order matters: the second lookup reads the event that the first one fills in. If either
    // fails, the card stays without a mark.
    if (GameData::Instance().GetEventMonsterData(area._worldId, event) &&
        Tables().GetMonsterEventGroup(event->_eventId, group))
        card.SetMonsterEvent(group, true);
    LeadTo(card.GetNode(), area._worldId, &SelectMonsterCard);
    return card;
}

}  // namespace

// Without `shownMonsterId` the card shows the area's own monster; a given id changes only which
// monster is shown, not its levels or where the card leads.
MonsterCard& AddFoundMonsterCard(Node& parent, const World& area, std::optional<int> shownMonsterId,
                                 FoundLevels levels) {
    return DrawFoundMonster(AddCard<MonsterCard>(parent), area, shownMonsterId.value_or(area._findMonsterId), levels);
}

MonsterCard& ShowFoundMonsterCard(Node& holder, const World& area) {
    return DrawFoundMonster(CardIn<MonsterCard>(holder), area, area._findMonsterId, FoundLevels::Enchantment);
}

Node& AddFoundDungeonCard(Node& parent, const World& area, bool isAnimated) {
    const Shared<DesignDungeonData> dungeon = Tables().GetDungeon(area._findDungeonId);
    Node& card = AddDungeonCard(parent, *dungeon);
    // Only special dungeons shimmer, and only on request: purple during a fallen event, gold
    // otherwise.
    if (isAnimated && dungeon->_type == DungeonKind::Special) {
        View(card).Show("Shimmer");
        View(card).SetColor("Shimmer", Tables().CheckDungeonFallenEvent(dungeon->_index) ? "purple" : "gold");
    }
    return LeadTo(card, area._worldId, &SelectDungeonCard);
}

// Returns null, and adds no card, when the id has no essence design, so callers must test the
// result.
Node* AddFoundEssenceCard(Node& parent, const World& area, int essenceId) {
    const auto essence = Tables().getEssenceProduction(essenceId);
    return essence ? &LeadTo(AddEssenceCard(parent, *essence), area._worldId, &SelectEssenceCard) : nullptr;
}

List<Node*> AddFoundSanctumCards(Node& parent, const World& area, int eventEssenceId, bool opensOnlyHeld) {
    List<Node*> cards;
    // The id is looked up as a production and as an invitation independently, so the list holds
    // none, one or two cards, with the production first.
    if (const Shared<DesignEventEssenceProductionData> sanctum = Tables().getEventEssenceProduction(eventEssenceId))
        cards.Add(&AddSanctumCard(parent, *sanctum));
    if (const Shared<DesignEventEssenceInviteData> invitation = Tables().getEventEssenceInvite(eventEssenceId))
        cards.Add(&AddSanctumCard(parent, *invitation));
    for (Node* card : cards)
        LeadTo(*card, area._worldId, opensOnlyHeld ? &SelectHeldEventEssenceCard : &SelectEventEssenceCard);
    return cards;
}

void OpenFoundDungeon(const World& area) {
    // The area must hold a dungeon, since the design is used without a test; SelectDungeonCard and
    // FollowUpFind both check for an id above 0 first.
    const bool isFortress = Tables().GetDungeon(area._findDungeonId)->_type == DungeonKind::Fortress;
    WorldLinks::OpenDungeonOccupy(area._worldId, area._findDungeonId, isFortress);
}
