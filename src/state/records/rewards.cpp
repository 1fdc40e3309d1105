/*
 * Turns a battle's monster record into a model `Monster`, regrouping the five skill levels into
 * one list.
 */
#include "state/records/rewards.h"

#include "foundation/util.h"
#include "model/monster.h"

Shared<Monster> BattleOpenRegionMonsterPramOutPutData::ToMonster() const {
    const auto monster = MakeShared<Monster>();
    monster->_idx = _idx;
    monster->_designId = _monsterId;
    monster->_conditionId = _conditionId;
    monster->_enchantLevel = _enchantLevel;
    // Derived from the double because `_firstmetTime` is absent from this record's RECORD list.
    monster->_firstmetTime = Util::gettimeof64bit(_firstmetTimeDouble);
    monster->_firstmetTimeDouble = _firstmetTimeDouble;
    monster->setSkillEnchantLevel(
        {_skill1EnchantLevel, _skill2EnchantLevel, _skill3EnchantLevel, _skill4EnchantLevel, _skill5EnchantLevel});
    return monster;
}
