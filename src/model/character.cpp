/*
 * Answers questions about a hero by looking up design tables with the hero's own id, grade, level,
 * enchant level and skin. Many getters go through the design row, which is kept on the hero once
 * found, so they need a design id that has a row. The next-step tests decide whether level, grade
 * or enchant can still rise, and the matching previews raise it on a copy, leaving the hero itself
 * unchanged.
 */
#include "model/character.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "model/shared_fields.h"
#include "state/records/character_record.h"

Shared<Character> Character::Create(int designId, int grade, int level) {
    auto hero = MakeShared<Character>();
    hero->_designId = designId;
    hero->_grade = grade;
    hero->_level = level;
    return hero;
}

// Passes on the design row already found, so the copy need not look it up again. A new field that
// the previews must show has to be assigned here unless CopyHeroFields carries it.
Shared<Character> Character::Copy() const {
    auto copy = MakeShared<Character>();
    CopyHeroFields(*this, *copy);
    copy->_designId = _designId;
    copy->_designData = _designData;
    copy->_isLock = _isLock;
    copy->_skill6EnchantLevel = _skill6EnchantLevel;
    copy->_skill7EnchantLevel = _skill7EnchantLevel;
    copy->_skill8EnchantLevel = _skill8EnchantLevel;
    copy->_skill9EnchantLevel = _skill9EnchantLevel;
    copy->_skill10EnchantLevel = _skill10EnchantLevel;
    return copy;
}

GetCharacterPramOutPutData Character::ToData() const {
    GetCharacterPramOutPutData data;
    CopyHeroFields(*this, data);
    data._characterId = _designId;
    data._isLock = _isLock;
    return data;
}

std::array<Shared<Item>, Character::kEquipmentSlotCount> Character::Equipment() const {
    return {_itemSlot1, _itemSlot2, _itemSlot3, _itemSlot4, _itemSlot5, _ringSlot1, _necklaceSlot1, _earringSlot1};
}

// Positions count from 0, so 0 to 4 are the numbered slots and 5 is the ring. The slot is returned
// by reference, so assigning to the result changes what the hero wears.
Shared<Item>& Character::EquipmentSlot(int position) { return this->*kEquipmentSlots<Character>.at(position); }

// getDesignData calls this only while no row is kept. A failed lookup leaves the pointer empty, so
// the next call searches again; a found row is not compared with _designId afterwards.
const Shared<DesignCharacterData>& Character::FindDesignData() const {
    return _designData = Tables().GetDesignCharacter(_designId);
}

Shared<DesignCharacterJobData> Character::getDesignCharacterJob() const {
    return Tables().GetDesignCharacterJob(getDesignData()->_job);
}

Shared<DesignCharacterEnchantData> Character::getDesignCharacterEnchant() const {
    // Except for the lord, the level stops at the design's maximum, since isNextEnchant can let a
    // hero climb past it: with a maximum of 5, level 7 reads row 5.
    const int level =
        isLord() ? _enchantLevel : std::min(_enchantLevel, Tables().GetDesignCharacterMaxEnchant(_designId));
    return Tables().GetCharacterEnchant(_designId, level);
}

Shared<DesignCharacterUpgradePriceData> Character::getDesignUpgradePrice() const {
    return Tables().GetDesignUpgradePrice(getDesignCharacterJob()->_jobGrade, _level);
}

Shared<DesignCharacterPromotionData> Character::getGradePromotion() const {
    return Tables().GetGradePromotion(getDesignData()->_promotionType, _grade);
}

Shared<DesignCharacterSkinData> Character::GetDesignSkin() const {
    return TableManager::Get<DesignCharacterSkin>().GetData(_skinId);
}

std::string Character::getName() const { return Tables().String(getDesignData()->_name); }
bool Character::isLord() const { return getDesignData()->_isLord; }
std::uint8_t Character::getFightType() const { return getDesignData()->_fightType; }
int Character::getAttackType() const { return getDesignData()->_attackType; }
int Character::getBaseSize() const { return getDesignData()->_characterSize; }
int Character::getCamp() const { return getDesignData()->_camp; }
// Not `None`, so that a filter for ordinary monsters passes over heroes.
MonsterBossType Character::getBossType() const { return MonsterBossType::size; }
int Character::getCountry() const { return getDesignData()->_country; }
int Character::getMaxLevel() const { return Tables().GetDesignCharacterGrade(_grade)->_maxLevel; }
int Character::getMaxItemSlot() const { return Tables().GetDesignCharacterGrade(_grade)->_itemSlot; }
AliveObject::DesignRates Character::ReadRates() const { return DesignRates::Of(*getDesignData()); }

std::int64_t Character::getUpgradePrice() const {
    return Tables().GetUpgradePrice(getDesignCharacterJob()->_jobGrade, _level);
}

// The zero tests come first so that getMaxLevel, which dereferences the grade's row, is not
// reached for grade 0.
bool Character::isNextLevel() const { return _level != 0 && _grade != 0 && _level < getMaxLevel(); }

bool Character::isNextGrade() const {
    if (_level == 0 || _grade == 0) return false;
    const auto next = Tables().GetDesignCharacterGrade(_grade + 1);
    // From grade 4, both a grade row and a promotion row for grade 5 must exist.
    return next && Tables().GetGradePromotion(getDesignData()->_promotionType, next->_grade);
}

bool Character::isNextEnchant() const {
    if (_designId <= 0) return false;
    // Below the design's maximum the next enchant row alone decides. With a maximum of 5, level 4
    // needs row 5, while level 5 needs the transcend grade and a configured cap above 5.
    if (_enchantLevel < Tables().GetDesignCharacterMaxEnchant(_designId)) {
        return Tables().GetCharacterEnchant(_designId, _enchantLevel + 1) != nullptr;
    }
    return _grade >= DesignCharacterGrade::_transcendGrade &&
           _enchantLevel < Tables().GameConfigInt("transcendEnchantMax");
}

Shared<Character> Character::getNextLevelCharacter() const {
    if (!isNextLevel()) return nullptr;
    auto next = Copy();
    next->_level = std::min(Tables().GetDesignCharacterMaxLevel(), _level + 1);
    return next;
}

Shared<Character> Character::getNextGradeCharacter() const {
    if (!isNextGrade()) return nullptr;
    auto next = Copy();
    next->_grade = std::min(Tables().GetDesignCharacterMaxGrade(), _grade + 1);
    return next;
}

Shared<Character> Character::getNextEnchantCharacter() const {
    if (!isNextEnchant()) return nullptr;
    auto next = Copy();
    next->_enchantLevel = static_cast<std::uint8_t>(_enchantLevel + 1);
    return next;
}
