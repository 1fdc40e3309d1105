/*
 * Decides which warnings a player sees before objects are given up. Check has FindWarnings run a
 * fixed series of tests over the list; an empty result calls the callback at once with true, and
 * otherwise the callback and the warnings go to the view. The arena and leader tests read the
 * shared GameData, so the answer depends on its state at the time of the call.
 */
#include "model/check_delete_object.h"

#include "model/character.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/arena.h"

namespace {

// Objects that are not a T are skipped, so one mixed list of heroes, monsters and items can go
// through every test.
template <class T, class Test>
bool AnyConsumed(const CheckDeleteObject::Objects& objects, Test test) {
    return objects.Any([&](const Shared<BaseObject>& object) {
        const auto typed = object.As<T>();
        return typed && test(*typed);
    });
}

bool IsEnchanted(const BaseObject& object) { return object._enchantLevel > 0; }
bool HasMagicOption(const Item& item) { return item._magicClientId > 0; }
bool HasSpecialSkill(const AliveObject& unit) { return unit._specialSkillId > 0; }

bool HasEnchantedSkill(const AliveObject& unit) {
    return unit._skill1EnchantLevel || unit._skill2EnchantLevel || unit._skill3EnchantLevel ||
           unit._skill4EnchantLevel || unit._skill5EnchantLevel;
}

bool WearsAnything(const Character& hero) {
    // A slot counts as filled only when its item's _designId is above 0. The items are
    // dereferenced untested, so Equipment must hold no null entries.
    return std::ranges::any_of(hero.Equipment(), [](const Shared<Item>& item) { return item->_designId > 0; });
}

bool IsArenaHero(const Character& hero) {
    const auto& party = GameData::Instance()._pvpParty;
    // Without an arena party no hero matches.
    return party && List<std::int64_t>{party->_characterIdx1, party->_characterIdx2, party->_characterIdx3,
                                       party->_characterIdx4, party->_characterIdx5}
                        .Contains(hero._idx);
}

bool IsArenaMonster(const Monster& monster) {
    const auto& party = GameData::Instance()._pvpParty;
    return party && party->_monsterIdx1 == monster._idx;
}

bool IsPlayersLeader(const Character& hero) {
    const auto leader = GameData::Instance().GetMyLeaderObject();
    return hero._idx == (leader ? leader->_idx : 0);
}

}  // namespace

List<CheckDeleteObject::eCheckType> CheckDeleteObject::FindWarnings(const Objects& objects,
                                                                    const Shared<BaseObject>& pivotObject) {
    using enum eCheckType;
    const auto pivotHero = pivotObject.As<Character>();
    // Strictly higher: feeding a grade 5 hero to a grade 4 one warns, while two of grade 4 do not.
    // Without a pivot hero the test is false for all.
    const auto outranksPivot = [&](const Character& hero) { return pivotHero && hero._grade > pivotHero->_grade; };
    // Position here sets the order of the warnings, which does not follow the enum values.
    const std::pair<eCheckType, bool> checks[] = {
        {enchantItem, AnyConsumed<Item>(objects, IsEnchanted)},
        {magicItem, AnyConsumed<Item>(objects, HasMagicOption)},
        {pvpPartyCharacter, AnyConsumed<Character>(objects, IsArenaHero)},
        {pvpPartyMonster, AnyConsumed<Monster>(objects, IsArenaMonster)},
        {overGrade, AnyConsumed<Character>(objects, outranksPivot)},
        {enchantCharacter, AnyConsumed<Character>(objects, IsEnchanted)},
        {enchantMonster, AnyConsumed<Monster>(objects, IsEnchanted)},
        {enchantSkillCharacter, AnyConsumed<Character>(objects, HasEnchantedSkill)},
        {enchantSkillMonster, AnyConsumed<Monster>(objects, HasEnchantedSkill)},
        {equipItem, AnyConsumed<Character>(objects, WearsAnything)},
        {leader, AnyConsumed<Character>(objects, IsPlayersLeader)},
        {specialSkill, AnyConsumed<AliveObject>(objects, HasSpecialSkill)},
    };
    List<eCheckType> warnings;
    for (const auto& [warning, applies] : checks) {
        if (applies) warnings.Add(warning);
    }
    return warnings;
}

void CheckDeleteObject::Check(const Objects& deleteObjectList, const Shared<BaseObject>& pivotObject,
                              ConfirmDeleage del) {
    const auto warnings = FindWarnings(deleteObjectList, pivotObject);
    if (warnings.empty()) return del(true);
    Hooks::View().ConfirmDeleteObjects(std::move(del), warnings);
}
