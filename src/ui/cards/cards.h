#pragma once

// Puts cards under nodes. See docs/cards.md.

#include "ui/cards/character_card.h"
#include "ui/cards/item_card.h"
#include "ui/cards/monster_card.h"
#include "ui/cards/skill_card.h"

/// A further card under `parent`, yet to be set.
template <class Card>
Card& AddCard(Node& parent) {
    return Instantiate(Card::kLayout, &parent).template Get<Card>();
}

/// The card that is a child of `holder`, added if there is none.
template <class Card>
Card& CardIn(Node& holder) {
    for (Node* child : holder.Children()) {
        if (Card* card = child->TryGet<Card>()) return *card;
    }
    return AddCard<Card>(holder);
}

// These show something on the one card of `holder`, and can be called again. An empty object shows an empty slot.
CharacterCard& ShowHeroCard(Node& holder, Shared<Character> hero, CardType type = CardType::Character_Normal,
                            BaseCardToolTip* toolTip = nullptr);
MonsterCard& ShowMonsterCard(Node& holder, Shared<Monster> monster, CardType type = CardType::Monster_Normal,
                             BaseCardToolTip* toolTip = nullptr);
MonsterCard& ShowMonsterCard(Node& holder, int designId, CardType type = CardType::Monster_Normal,
                             BaseCardToolTip* toolTip = nullptr);
ItemCard& ShowItemCard(Node& holder, Shared<Item> item, CardType type = CardType::Item_Normal,
                       BaseCardToolTip* toolTip = nullptr);
/// An amount of an item or a currency.
ItemCard& ShowRewardCard(Node& holder, int designId, std::int64_t count, CardType type = CardType::Item_Reward,
                         BaseCardToolTip* toolTip = nullptr);
SkillCard& ShowSkillCard(Node& holder, Shared<DesignSkillData> skill, CardType type = CardType::Skill_Normal,
                         BaseCardToolTip* toolTip = nullptr);
/// Fills a grid with a card for each item.
void ShowItemCards(Grid& grid, const List<Shared<Item>>& items, CardType type = CardType::Item_Reward,
                   BaseCardToolTip* toolTip = nullptr);

// Objects that nobody owns and that a card shows all the same.
Shared<Item> DisplayItem(int designId, std::int64_t count = 1, int enchantLevel = 0);
/// A copy of an item that the player received, with all its fields: an answer gives a currency no index of its own,
/// and the item itself would show as an empty slot.
Shared<Item> ReceivedItem(const Item& item);
Shared<Character> DisplayHero(int designId, int grade = 1, int level = 1);
Shared<Monster> DisplayMonster(int designId, int enchantLevel = 0);
/// What an `ItemCharacterCard` shows for a hero.
Shared<Item> DisplayHeroItem(int heroDesignId, int grade, int enchantLevel = 0);
/// The same for a monster.
Shared<Item> DisplayMonsterItem(int monsterDesignId, int enchantLevel = 0);

/// In a layout, puts a blank card under its node: `<Component class="AttachObject" objectType="Item"/>`.
class AttachObject : public Component {
public:
    NESTED_ENUM(ObjectType, int, Character, Monster, Item);

    ObjectType _objectType = ObjectType::Character;
    STORED(Component, _objectType)

private:
    void OnCreate() override;
};
