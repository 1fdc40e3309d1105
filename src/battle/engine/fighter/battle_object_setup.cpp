// How a fighter gets its skills, its hit points and its place.

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"
#include "battle/engine/fighter/battle_object.h"
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_enchant.h"
#include "design/table_manager.h"

namespace {

// A lord brings the slots kept in its own list. Others, including a fighter with no character
// data, for which hero is null, get slots 1 to kSkillSlotCount; slot 0 is added separately by
// initializeSkill.
List<int> FightingSlots(const Character* hero) {
    if (hero && hero->isLord()) return hero->_lordActiveSkillSlot;
    List<int> slots;
    for (int slot = 1; slot <= AliveObject::kSkillSlotCount; ++slot) slots.Add(slot);
    return slots;
}

List<int> SkillsOfGear(const Character& hero) {
    List<int> skillIds;
    for (const auto& item : hero.Equipment()) {
        if (item->_designId <= 0) continue;
        const auto enchant =
            item->_enchantLevel > 0 ? Tables().GetItemEnchant(item->_designId, item->_enchantLevel) : nullptr;
        // An enchant row replaces the item's own skill list and does not add to it. The item's
        // list is used at enchant level 0 or when the table has no row for that level.
        skillIds.Append(enchant ? enchant->_skillList : item->getDesignData()->_skillList);
    }
    if (const auto skin = hero.GetDesignSkin()) skillIds.Append(skin->_skillList);
    return skillIds;
}

}  // namespace

void BattleObject::initialize(BattleType battleType, BattlePlayer& player) {
    const List<int>& skillIds = player._additionSkillList;
    const List<int>& levels = player._additionSkillLevelList;
    // The two lists are read in parallel by index, so they must match before the fighter is
    // enlisted or any skill is built.
    if (skillIds.Count() != levels.Count()) {
        throw Error(Format("_additionSkillList.Count({0}) != _additionSkillLevelList.Count({1})", skillIds.Count(),
                           levels.Count()));
    }
    _battleType = battleType;
    player.Enlist(SharedFrom(this));
    initializeSkill(skillIds, levels);
    // Read after initializeSkill, because the extra skills that the unit has just learned may bear
    // on its stats.
    _maxHp = Unit().getBattleHp();
    // A negative _realHp means that no amount was set and the fighter starts full; 0 is a real
    // amount and is kept.
    _curHp = _realHp >= 0 ? _realHp : _maxHp;
    SetAttackDelay(Unit().getAttackSpeed());
}

void BattleObject::initializeSkill(const List<int>& additionSkillList, const List<int>& additionSkillLevelList) {
    AliveObject& unit = Unit();
    List<Shared<DesignSkillData>> rows;
    // The unit learns of these too, so that their passive functions count.
    const auto addExtra = [&](int skillId, int level) {
        rows.Add(Tables().GetSkill(skillId, level));
        unit._additionSkillList.Add(skillId);
        unit._additionSkillLevelList.Add(level);
    };

    for (const int slot : FightingSlots(_characterData.Get())) rows.Add(unit.getDesignSkill(slot, true));
    rows.Add(unit.getDesignSkill(0, true));
    rows.Add(unit.getSpecialDesignSkill());
    for (const int skillId : _characterData ? SkillsOfGear(*_characterData) : List<int>{}) {
        if (Tables().GetLevel1Skill(skillId)) addExtra(skillId, 1);
    }
    for (int i = 0; i < additionSkillList.Count(); ++i) addExtra(additionSkillList[i], additionSkillLevelList[i]);

    for (const auto& row : rows) {
        // A slot without a skill gives a null row. A row that init turns down adds neither a skill
        // nor its triggers.
        if (!row) continue;
        const auto skill = MakeShared<BaseBattleSkill>();
        if (!skill->init(*this, _battleType, row)) continue;
        State()._battleSkillList.Add(skill);
        _skillTriggers |= skill->Triggers();
    }
}

void BattleObject::initializePosition(BattlePlayer& player, int playerSlot, std::uint8_t priority, int maxObjectCount) {
    _slot = priority;
    player._maxSlot = std::max(player._maxSlot, priority);
    if (playerSlot == 1 || playerSlot == 2) _isPlayer1 = playerSlot == 1;

    // With up to 5 fighters the spacing is 50, so slot 1 stands 50 * (5 - 1) = 200 from its rear
    // edge and slot 5 on it. With 8 the spacing is 20, and from 10 on it stays at 5. Lower slots
    // stand nearer the enemy.
    const int places = std::max(5, maxObjectCount);
    const int spacing = std::max(5, 100 - 10 * places);
    const int fromRear = spacing * (places - _slot);
    _pos.x = _isPlayer1 ? Battle::_posXMin + fromRear : Battle::_posXMax - fromRear;
}
