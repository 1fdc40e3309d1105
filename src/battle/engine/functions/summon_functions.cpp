/*
 * Puts a new monster on the field during a fight, on the side of the function's target.
 * `isConditionCheck` decides from the caster's size and the monsters it already has standing;
 * `Perform` finds a place, builds the fighter and records it in the caster's `_dicSummonList`. The
 * next check counts that list, so the limit holds only while every summon is added to it.
 */
#include "battle/engine/functions/summon_functions.h"

#include "battle/engine/battle.h"
#include "design/core/battle/design_fight_function.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"

Shared<DesignMonsterData> FightFunctionAddObject::GetSummonMonster() const {
    return TableManager::Get<DesignMonster>().GetMonster(WholeValue(0));
}

int FightFunctionAddObject::GetSummonCount(Decimal time) const {
    return _battleObj->State()._dicSummonList.CountIf([&](const auto& made) {
        return made.first == getDesignFightFunction()->_index && !made.second->isDeath(time);
    });
}

bool FightFunctionAddObject::isConditionCheck() const {
    if (_battleObj->Unit().getBaseSize() < GetSummonMonster()->_monsterSize) return false;
    // With a limit of 2, one standing monster lets another come and two do not; a dead one frees
    // its place.
    return GetSummonCount(_battleObj->GetBattle()._time) < WholeValue(2);
}

Decimal FightFunctionAddObject::GetPosX(const DesignMonsterData& designMonster) const {
    // Worked out along the caster's line of advance, which is x for side 1 and -x for side 2.
    const int direction = _battleObj->_isPlayer1 ? 1 : -1;
    const auto frontOf = [&](const BattleObject& enemy) { return direction * enemy._pos.x - enemy.HalfSize(); };
    const auto& enemies = _battleObj->Side().Enemy()._battleObjectList;

    // The first enemy counts even when it is dead.
    Decimal enemyFront = frontOf(*enemies[0]);
    for (const auto& enemy : enemies) {
        if (!enemy->isDeath(_battleObj->GetBattle()._time)) enemyFront = Min(enemyFront, frontOf(*enemy));
    }
    const Decimal half = designMonster._monsterSize * 0.5_m;
    // The monster stops 1 short of both its reach and the enemy's front. For side 1 with the
    // caster at 10, a reach of 5, an enemy front at 13 and a monster of size 2, this is min(15,
    // 12) - 1 = 11. The rear edge below wins over it when the two conflict.
    const Decimal wanted = Min(direction * _battleObj->_pos.x + Value(1), enemyFront - half) - 1;
    const int rear = _battleObj->_isPlayer1 ? Battle::_posXMin : -Battle::_posXMax;
    return direction * Max(rear + half, wanted);
}

void FightFunctionAddObject::Perform() {
    const auto design = GetSummonMonster();
    // Worked out before the fighter joins a side: if the target is an enemy, the newcomer would
    // otherwise be measured as one of the enemies.
    const Decimal x = GetPosX(*design);
    RollCritical();

    const Battle& battle = _battleObj->GetBattle();
    BattlePlayer& side = _targetObject->Side();
    const auto fighter = side.Add(Monster::Create(design->_index, design->_enchantLevel, design->_skillLevel));
    fighter->initialize(battle._battleType, side);
    const std::uint8_t slot = ++side._maxSlot;
    fighter->initializePosition(side, _targetObject->_isPlayer1 ? 1 : 2, slot, slot);
    fighter->_pos.x = x;
    fighter->_isAdditionObject = true;
    fighter->_isSummon = IsSummon();
    fighter->_battleSizeRatio = fighter->Unit()._sizeRatio = _battleObj->Unit()._sizeRatio;
    fighter->_moveStartTime = fighter->_moveEndTime = battle._time;

    _format->_actionObject = BattleObject::Copy(*_battleObj);
    Show(*fighter);
    _battleObj->State()._dicSummonList.Add({getDesignFightFunction()->_index, fighter.Get()});
}
