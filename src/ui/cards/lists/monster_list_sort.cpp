/*
 * Orders the monsters of a list, first dropping, outside a raid, those of another attribute than
 * the chosen one. SortAndFilter ranks the names of the monsters that are left, and Describe turns
 * each monster into the key that SortKey::Sort compares.
 */
#include "ui/cards/lists/monster_list_sort.h"

#include "design/core/monsters/design_monster.h"
#include "ui/cards/monster_card.h"

SortSetBase::Objects MonsterListSort::SortAndFilter(Objects monsters) const {
    if (!_isRaid && GetFilter() != listFilter::All) {
        monsters.RemoveIf([&](const Shared<BaseObject>& monster) {
            return monster.As<Monster>()->getDesignData()->_attribute != _Filter;
        });
    }
    const auto nameRanks = NameRanks(monsters, &BaseObject::getName);
    SortKey::Sort(monsters, [&](const BaseObject& monster, SortKey& key) {
        Describe(static_cast<const Monster&>(monster), nameRanks.Get(monster._designId), key);
    });
    return monsters;
}

void MonsterListSort::Describe(const Monster& monster, int nameRank, SortKey& key) const {
    const DesignMonsterData& design = *monster.getDesignData();
    const bool isRecommended = _isRaid && design._type == MonsterCard::kRecommendedType;
    const bool isByName = GetOrder() == listSort::name && !_isRaid;
    key.First(isRecommended);
    // Among themselves the recommended ones compare by design id alone, so the direction the
    // player chose does not touch them.
    if (isRecommended) {
        key.HighFirst(monster._designId);
    } else if (_sortsMaterials && !isByName) {
        key.Reversed().HighFirst(monster._enchantLevel);
    } else {
        key.First(monster._isNew);
        // Terms added earlier weigh more: in a raid the points go before the grade, and in name
        // order the name does.
        if (_isRaid) key.By(monster.GetConstructMultiplePointSort(), IsAscending(listSort::grade));
        if (isByName) key.By(nameRank, IsAscending(listSort::name));
        key.By(design._grade, IsAscending(listSort::grade)).HighFirst(monster._enchantLevel).HighFirst(design._level);
        key.By(nameRank, IsAscending(listSort::name));
    }
}
