#include "state/records/monster_filter.h"

#include "design/core/heroes/domain/design_adventurer.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/monster.h"

void MonsterFilterInfo::reset() {
    *this = {};
    _grade = (1 << _gradeLength) - 1;
    _attr = (1 << _attrLength) - 1;
    _cond = (1 << _condLength) - 1;
    _adventurers = {0};
    for (const auto& adventurer : TableManager::Get<DesignAdventurer>()._rows) _adventurers.Add(adventurer->_index);
}

bool MonsterFilterInfo::Accepts(Monster& monster) const {
    constexpr int kEveryChoice = 1;
    constexpr int kConditionBase = 7;  // The best condition has the lowest position.
    // A monster without a design row passes only where the filter does not ask.
    const auto& design = monster.getDesignData();

    if (!Util::isBit(_grade, kEveryChoice) && !(design && Util::isBit(_grade, design->_grade + 1))) return false;
    if (!Util::isBit(_attr, kEveryChoice) && !(design && Util::isBit(_attr, design->_attribute + 1))) return false;
    if (!Util::isBit(_cond, kEveryChoice) &&
        !Util::isBit(_cond, kConditionBase - Monster::GetMonsterCondition(monster._conditionId, monster._firstmetTime)))
        return false;
    if (_lvEnable && !(design && design->_level >= _lvMin && design->_level <= _lvMax)) return false;
    if (_enchantEnable && (monster._enchantLevel < _enchantMin || monster._enchantLevel > _enchantMax)) return false;
    if (_adventurers.empty() || _adventurers.Contains(0)) return true;
    return design && _adventurers.Any([&](int id) { return design->_adventurerList.Contains(id); });
}
