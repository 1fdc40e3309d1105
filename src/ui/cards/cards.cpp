/*
 * Places cards under nodes and builds the objects that those cards show. The single-card functions
 * go through ShowOnCardIn, which finds or adds the card and then sets it, so a second call redraws
 * the same card. ShowItemCards instead rebuilds its grid from nothing. The functions that make
 * objects set _isCondition, because a card otherwise takes an object without an index for an empty
 * slot.
 */
#include "ui/cards/cards.h"

#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"

REGISTER_COMPONENT(AttachObject);

namespace {

constexpr int kFirstHeroItemId = 100000;
constexpr int kFirstMonsterItemId = 200000;

template <class Card, class Object>
Card& ShowOnCardIn(Node& holder, Shared<Object> object, CardType type, BaseCardToolTip* toolTip) {
    Card& card = CardIn<Card>(holder);
    card.setCard(std::move(object), type, false, toolTip);
    return card;
}

}  // namespace

CharacterCard& ShowHeroCard(Node& holder, Shared<Character> hero, CardType type, BaseCardToolTip* toolTip) {
    return ShowOnCardIn<CharacterCard>(holder, std::move(hero), type, toolTip);
}

MonsterCard& ShowMonsterCard(Node& holder, Shared<Monster> monster, CardType type, BaseCardToolTip* toolTip) {
    return ShowOnCardIn<MonsterCard>(holder, std::move(monster), type, toolTip);
}

MonsterCard& ShowMonsterCard(Node& holder, int designId, CardType type, BaseCardToolTip* toolTip) {
    const auto design = TableManager::Get<DesignMonster>().GetMonster(designId);
    return ShowOnCardIn<MonsterCard>(holder, design, type, toolTip);
}

ItemCard& ShowItemCard(Node& holder, Shared<Item> item, CardType type, BaseCardToolTip* toolTip) {
    return ShowOnCardIn<ItemCard>(holder, std::move(item), type, toolTip);
}

ItemCard& ShowRewardCard(Node& holder, int designId, std::int64_t count, CardType type, BaseCardToolTip* toolTip) {
    return ShowItemCard(holder, DisplayItem(designId, count), type, toolTip);
}

SkillCard& ShowSkillCard(Node& holder, Shared<DesignSkillData> skill, CardType type, BaseCardToolTip* toolTip) {
    return ShowOnCardIn<SkillCard>(holder, std::move(skill), type, toolTip);
}

void ShowItemCards(Grid& grid, const List<Shared<Item>>& items, CardType type, BaseCardToolTip* toolTip) {
    // Old cards go first, or repeated calls would pile them up. AddCard is needed here because
    // CardIn would return the first card for every item.
    grid.GetNode().DestroyChildren();
    for (const auto& item : items) {
        AddCard<ItemCard>(grid.GetNode()).setCard(ReceivedItem(*item), type, false, toolTip);
    }
    grid.Reposition();
}

Shared<Item> DisplayItem(int designId, std::int64_t count, int enchantLevel) {
    auto item = MakeShared<Item>();
    item->_designId = designId;
    item->_count = count;
    item->_enchantLevel = enchantLevel;
    item->_isCondition = true;
    return item;
}

Shared<Item> ReceivedItem(const Item& item) {
    auto shown = MakeShared<Item>(item);
    // The flag goes on the copy, so the caller's item stays as it was.
    shown->_isCondition = true;
    return shown;
}

Shared<Character> DisplayHero(int designId, int grade, int level) {
    auto hero = Character::Create(designId, grade, level);
    hero->_isCondition = true;
    return hero;
}

Shared<Monster> DisplayMonster(int designId, int enchantLevel) {
    auto monster = Monster::Create(designId, enchantLevel);
    monster->_isCondition = true;
    return monster;
}

Shared<Item> DisplayHeroItem(int heroDesignId, int grade, int enchantLevel) {
    // Hero 12 at grade 3 becomes item 100000 + 1200 + 3 = 101203. A grade has two digits of room:
    // 100 would run into the next hero's ids.
    return DisplayItem(kFirstHeroItemId + 100 * heroDesignId + grade, 1, enchantLevel);
}

Shared<Item> DisplayMonsterItem(int monsterDesignId, int enchantLevel) {
    return DisplayItem(kFirstMonsterItemId + monsterDesignId, 1, enchantLevel);
}

void AttachObject::OnCreate() {
    switch (_objectType) {
    case ObjectType::Character: ShowHeroCard(GetNode(), {}); break;
    // The type is spelled out because a bare {} would pick the int overload, as design id 0.
    case ObjectType::Monster: ShowMonsterCard(GetNode(), Shared<Monster>()); break;
    case ObjectType::Item: ShowItemCard(GetNode(), {}); break;
    }
    // The component has done its work by now, but asks for its removal through a delay rather than
    // while OnCreate still runs.
    Delay(0, [this] { Remove(); });
}
