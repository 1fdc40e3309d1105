/*
 * Checks a party against the start conditions of a battle and shows on the condition icons what is
 * still lacking. Breaks() judges one condition on a party already separated by kind, the form that
 * SplitParty() produces. DrawAgainstParty() works on the mixed party instead and updates only the
 * icons for unit counts, friends and needed units. Both only read the party, but they also depend
 * on shared state: the inventory for item costs and the friends manager for the icons' friend
 * count.
 */
#include "battle/flow/party/start_condition_rules.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "features/friends/friends_manager.h"
#include "features/modes/dimension_start_condition.h"
#include "model/character.h"
#include "model/item.h"
#include "model/monster.h"
#include "platform/widgets/widgets.h"
#include "state/inventory.h"
#include "ui/cards/item_card.h"

namespace StartConditionRules {

using Condition = StartConditionType;

// Keeps the party's order within each kind and drops a unit that is neither a monster nor a
// character.
std::pair<List<Shared<Character>>, List<Shared<Monster>>> SplitParty(const List<Shared<BaseObject>>& party) {
    std::pair<List<Shared<Character>>, List<Shared<Monster>>> split;
    for (const auto& unit : party) {
        if (const auto monster = unit.As<Monster>()) {
            split.second.Add(monster);
        } else if (const auto hero = unit.As<Character>()) {
            split.first.Add(hero);
        }
    }
    return split;
}

// Returns true when the party fails the condition. The meaning of `values` changes with the
// condition: a minimum in the first place, a list of banned or needed ids, or pairs of item and
// amount.
bool Breaks(StartConditionType condition, const List<int>& values, const List<Shared<Character>>& heroes,
            const List<Shared<Monster>>& monsters, int friends) {
    const auto anyHero = [&](auto test) { return heroes.Any([&](const auto& hero) { return test(*hero); }); };
    // Compares the number of matching units with the number of values. For two values, one match
    // leaves 2 - 1 = 1 and the condition is broken; two matches leave 0 and it is met.
    const auto missing = [&](auto matches) { return values.Count() - static_cast<int>(matches) >= 1; };
    const auto countryOf = [](const Character& hero) {
        const auto& row = hero.getDesignData();
        // A hero without a design row counts as country 0.
        return row ? row->_country : 0;
    };
    switch (condition) {
    case Condition::MonsterCount: return monsters.Count() < values.Get(0);
    case Condition::FriendsCount: return friends < values.Get(0);
    case Condition::GradeProhibition:
        return anyHero([&](const Character& hero) {
            const auto job = hero.getDesignCharacterJob();
            // A hero without a job row cannot break this condition.
            return job && values.Contains(job->_jobGrade);
        });
    case Condition::FightTypeProhibition:
        return anyHero([&](const Character& hero) { return values.Contains(hero.getFightType()); }) ||
               monsters.Any([&](const auto& monster) { return values.Contains(monster->getFightType()); });
    // A ban, despite the plain name: one hero with a listed id breaks it. NeedCharacterID below is
    // the demand, and the two monster conditions differ in the same way.
    case Condition::CharacterID: return anyHero([&](const Character& hero) { return values.Contains(hero._designId); });
    case Condition::MonsterID:
        return monsters.Any([&](const auto& monster) { return values.Contains(monster->_designId); });
    case Condition::NeedCharacterID:
        return missing(heroes.Where([&](const auto& hero) { return values.Contains(hero->_designId); }).Count());
    case Condition::NeedMonsterID:
        return missing(
            monsters.Where([&](const auto& monster) { return values.Contains(monster->_designId); }).Count());
    case Condition::CostItem:
        // Values come in pairs of item id and amount: {101, 3, 205, 1} asks for three of item 101
        // and one of item 205. The bound i + 1 skips a last id that has no amount.
        for (int i = 0; i + 1 < values.Count(); i += 2) {
            if (Inventory::Instance().GetItemCount(values[i]) < values[i + 1]) return true;
        }
        return false;
    case Condition::CountryProhibition:
        return anyHero([&](const Character& hero) { return values.Contains(countryOf(hero)); });
    case Condition::Country:
        return missing(heroes.Where([&](const auto& hero) { return values.Contains(countryOf(*hero)); }).Count());
    // A condition type not handled above never stops a party.
    default: return false;
    }
}

void DrawAgainstParty(Node& grid, const List<Shared<BaseObject>>& party) {
    if (!grid.IsActiveInHierarchy() || grid.ChildCount() == 0) return;
    // The cast gives null for a null unit too, so neither list holds one and showNeed() can
    // dereference its units.
    const auto monsters = party.Where([](const auto& unit) { return dynamic_cast<Monster*>(unit.Get()); });
    const auto heroes = party.Where([](const auto& unit) { return dynamic_cast<Character*>(unit.Get()); });
    const int friends = FriendsManager::Instance().GetFriendsBattleCount();
    const auto showCount = [](Node& icon, std::string_view path, int count, int value) {
        View(icon).Show(path, true);
        View(icon).FillText(Format("{0}/Label", path), count, value);
        // The mark uses the same comparison as Breaks(): with 1 of 2 it is on, with 2 of 2 it is
        // off.
        View(icon).Show("NeedUse", count < value);
    };
    const auto showNeed = [](Node& icon, const List<Shared<BaseObject>>& party) {
        auto* card = icon.TryGetInChildren<ItemCharacterCard>();
        const auto item = card ? card->_data.As<Item>() : nullptr;
        const auto row = item ? item->getDesignData() : nullptr;
        if (!row) return;
        // The wanted id comes from the design row of the item on the icon's card, not from the
        // condition's own value. Without a card, an item or a row the icon is left as it was.
        const int wanted = row->_useFunctionValue;
        card->setNeedUse(!party.Any([&](const auto& unit) { return unit->_designId == wanted; }));
    };
    for (Node* icon : grid.Children()) {
        const auto* condition = icon->TryGet<DimensionStartCondition>();
        if (!condition) continue;
        switch (condition->_conditionType) {
        case Condition::MonsterCount: showCount(*icon, "MonsterCount", monsters.Count(), condition->_value); break;
        case Condition::FriendsCount: showCount(*icon, "FriendsCount", friends, condition->_value); break;
        case Condition::NeedCharacterID: showNeed(*icon, heroes); break;
        case Condition::NeedMonsterID: showNeed(*icon, monsters); break;
        default: break;
        }
    }
}

}  // namespace StartConditionRules
