/*
 * Turns a server record into a Monster, copying the shared fields and then converting the numeric
 * first-met time.
 */
#include "state/records/monster_record.h"

#include "foundation/util.h"
#include "model/monster.h"
#include "model/shared_fields.h"

Shared<Monster> GetMonsterPramOutPutData::ToMonster() const {
    auto monster = Monster::Create(_monsterId);
    CopyMonsterFields(*this, *monster);
    monster->_firstmetTime = Util::gettimeof64bit(_firstmetTimeDouble);
    return monster;
}
