/*
 * Decides which monsters a list shows, by grade, attribute, condition, level, enchant level and
 * adventurer. reset opens every choice, copy takes over another filter's, and Accepts runs its
 * tests in turn, where the first failure rejects the monster. The masks start at 0, so a new
 * filter lets nothing through until they are filled.
 */
#include "state/records/monster_filter.h"

#include "design/core/heroes/domain/design_adventurer.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/monster.h"

void MonsterFilterInfo::reset() {
    *this = {};
    // Sets every position up to the length: 1 << 9 is 512, less 1 is 511, which is nine set bits.
    _grade = (1 << _gradeLength) - 1;
    _attr = (1 << _attrLength) - 1;
    _cond = (1 << _condLength) - 1;
    _adventurers = {0};
    for (const auto& adventurer : TableManager::Get<DesignAdventurer>()._rows) _adventurers.Add(adventurer->_index);
}

void MonsterFilterInfo::copy(const MonsterFilterInfo& other) {
    _grade = other._grade;
    _attr = other._attr;
    _cond = other._cond;
    _lvEnable = other._lvEnable;
    _enchantEnable = other._enchantEnable;
    // Accepts reads the bounds only while their range is on, so zeroing the others changes no
    // result.
    _lvMin = other._lvEnable ? other._lvMin : 0;
    _lvMax = other._lvEnable ? other._lvMax : 0;
    _enchantMin = other._enchantEnable ? other._enchantMin : 0;
    _enchantMax = other._enchantEnable ? other._enchantMax : 0;
    _adventurers = other._adventurers;
}

bool MonsterFilterInfo::Accepts(Monster& monster) const {
    constexpr int kEveryChoice = 1;
    constexpr int kConditionBase = 7;  // The best condition has the lowest position.
    // A monster without a design row passes only where the filter does not ask.
    const auto& design = monster.getDesignData();

    // Position 1 is taken by the choice of all, so design grade 3 is looked up at position 4.
    if (!Util::isBit(_grade, kEveryChoice) && !(design && Util::isBit(_grade, design->_grade + 1))) return false;
    if (!Util::isBit(_attr, kEveryChoice) && !(design && Util::isBit(_attr, design->_attribute + 1))) return false;
    // Condition 5 lands on position 2 and condition 1 on position 6, the last of the six.
    if (!Util::isBit(_cond, kEveryChoice) &&
        !Util::isBit(_cond, kConditionBase - Monster::GetMonsterCondition(monster._conditionId, monster._firstmetTime)))
        return false;
    if (_lvEnable && !(design && design->_level >= _lvMin && design->_level <= _lvMax)) return false;
    if (_enchantEnable && (monster._enchantLevel < _enchantMin || monster._enchantLevel > _enchantMax)) return false;
    // An empty list asks for nothing, just as 0 does; otherwise one shared adventurer is enough.
    if (_adventurers.empty() || _adventurers.Contains(0)) return true;
    return design && _adventurers.Any([&](int id) { return design->_adventurerList.Contains(id); });
}
