/*
 * Builds a hero model from its design id, then copies the record's fields onto it.
 */
#include "state/records/character_record.h"

#include "model/character.h"
#include "model/shared_fields.h"

Shared<Character> GetCharacterPramOutPutData::ToCharacter() const {
    auto hero = Character::Create(_characterId);
    CopyHeroFields(*this, *hero);
    return hero;
}
