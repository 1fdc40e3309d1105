// A hero's skills, and the passive functions of its skills, equipment, item sets and skin.

#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_enchant.h"
#include "design/core/items/design_item_plus_option_client.h"
#include "design/core/items/design_set_item.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "model/equipment_slots.h"

namespace {

constexpr int kLordActiveSkillCount = 5;

// Without a magic id the client id counts as 0. AddItemFunctions and the key in Passives both use
// this value, so the kept result matches what was looked up.
int MagicOptionOf(const Item& item) { return item._magicId != 0 ? item._magicClientId : 0; }

// An enchanted item takes its own functions from the enchant row in place of the base row, not in
// addition to it; if that enchant row is absent, the base row is not tried. Magic functions are
// added on top in either case.
void AddItemFunctions(PassiveFunctions& passives, const Item& item) {
    const auto addOwn = [&](const auto& row) {
        if (row) passives.AddFirstMatch(PassiveFunctions::kItemSlots, row->_functionList);
    };
    if (item._enchantLevel != 0) {
        addOwn(Tables().GetItemEnchant(item._designId, item._enchantLevel));
    } else {
        addOwn(Tables().GetDesignItem(item._designId));
    }
    if (const auto magic = Tables().GetItemMagic(MagicOptionOf(item))) {
        passives.AddEveryMatch(PassiveFunctions::kItemSlots, magic->_functionList);
    }
}

void CountSetPiece(OrderedMap<int, Shared<SetItemData>>& sets, const DesignItemData& item) {
    const auto& design = TableManager::Get<DesignSetItem>().GetData(item._setGroup);
    if (!design) return;
    auto& set = sets.GetOrAdd(design->_id);
    if (!set) set = MakeShared<SetItemData>(SetItemData{design, {}, {}});
    // Pieces beyond what the set includes are not counted: if it includes one of an item, a second
    // copy adds nothing.
    if (set->_itemCount.Get(item._index) < design->_includeItemsCount.Get(item._index))
        ++set->_itemCount.GetOrAdd(item._index);
}

// The bonus at index i needs i + 1 pieces, so three pieces reach indexes 0 to 2. An entry whose
// type is not positive grants nothing but still takes up its place in that count. Call this once
// per set, because it appends to the list without clearing it.
void GrantSetBonuses(SetItemData& set) {
    int pieces = 0;
    for (const auto& [itemId, count] : set._itemCount) pieces += count;
    const SkillFunctions& bonuses = set._designSetItem->_functionList;
    for (int i = 0; i < std::min(pieces, bonuses.Count()); ++i) {
        if (bonuses[i]->_type > 0) set._functionList.Add(bonuses[i]);
    }
}

}  // namespace

int Character::getMaxSkillSlot() const {
    // Slots count from 1 and entry 0 of the skill list is not one of them, so a lord with 11
    // entries has 10 slots.
    return isLord() ? getDesignData()->_skillList.Count() - 1 : Tables().GetDesignCharacterGrade(_grade)->_skillSlot;
}

Shared<DesignSkillData> Character::getDesignSkill(int slot, bool checkGrade) const {
    return checkGrade && getMaxSkillSlot() < slot ? nullptr : SkillInSlot(getDesignData()->_skillList, slot);
}

// Each position accepts one of two skills, five slots apart: position 2 matches slot 3 or slot 8,
// and anything else stores 0. The result has exactly five entries, so the argument must hold at
// least five ids.
void Character::SetActiveSkillList(const List<int>& activeSkillList) {
    const List<int>& skills = getDesignData()->_skillList;
    _lordActiveSkillSlot.clear();
    for (int position = 0; position < kLordActiveSkillCount; ++position) {
        const int chosen = activeSkillList[position];
        const int first = position + 1;
        const int second = first + kLordActiveSkillCount;
        _lordActiveSkillSlot.Add(skills[first] == chosen ? first : skills[second] == chosen ? second : 0);
    }
}

OrderedMap<int, Shared<SetItemData>> Character::FindWornSets() const {
    OrderedMap<int, Shared<SetItemData>> sets;
    for (const auto& item : Equipment()) {
        if (const auto& design = item->getDesignData()) CountSetPiece(sets, *design);
    }
    // Bonuses depend on the final piece counts, so they are granted only after all the equipment
    // has been counted.
    for (const auto& [id, set] : sets) GrantSetBonuses(*set);
    return sets;
}

Decimal Character::getItemEnchantTotalValue() const {
    int total = 0;
    for (const auto slot : kEquipmentSlots<Character>) total += (this->*slot)->_enchantLevel;
    return total;
}

PassiveFunctions Character::GatherPassives() const {
    PassiveFunctions passives;
    // Without a design row or a grade row the skills are left out, but equipment, sets and skin
    // still contribute.
    if (getDesignData()) {
        if (const auto grade = Tables().GetDesignCharacterGrade(_grade)) AddSkillFunctions(passives, grade->_skillSlot);
    }
    for (const auto& item : Equipment()) AddItemFunctions(passives, *item);
    passives.AddEveryMatch(PassiveFunctions::kItemSets, GetSetItemFunctionAll());
    if (const auto skin = GetDesignSkin()) passives.AddEveryMatch(PassiveFunctions::kSkin, skin->_functionList);
    return passives;
}

const PassiveFunctions& Character::Passives() const {
    return KeptPassives(_passives, [this]() -> const PassiveFunctions& {
        // Whatever GatherPassives reads from the hero must be part of this key, or a change to it
        // would leave an old result in use. The array has room for exactly three numbers per slot.
        PassiveInputs inputs{ReadSkillInputs(), _grade, _skinId, {}};
        int* next = inputs.equipment.data();
        for (const auto slot : kEquipmentSlots<Character>) {
            const Item& item = *(this->*slot);
            *next++ = item._designId;
            *next++ = item._enchantLevel;
            *next++ = MagicOptionOf(item);
        }
        // These two conditions are not covered by the key, so the kept result is dropped by hand.
        // The call stands first so that it runs even when the design row is empty.
        if (NoteAdditionSkillChange() || !_designData) _passives.Forget();
        return _passives.Get(inputs, [this] { return GatherPassives(); });
    });
}

SkillFunctions Character::GetSkill(const Shared<Character>& hero, SkillKind kind, int condition) {
    return hero->GetSkill(kind, condition);
}

// Builds a temporary hero at grade 1 and level 1 with empty slots, so the answer holds only what
// such a hero has.
SkillFunctions Character::GetSkill(const Shared<DesignCharacterData>& design, SkillKind kind, int condition) {
    return Create(design->_index)->GetSkill(kind, condition);
}

SkillFunctions Character::GetSkillByObject(const Shared<Character>& hero, SkillKind kind, int condition) {
    return hero->Passives().Find(kind, condition, PassiveFunctions::kSkills);
}

// Leaves out item sets and the skin as well as the slots, which makes it equal to
// GetSkillByObject.
SkillFunctions Character::GetSkillExceptItem(const Shared<Character>& hero, SkillKind kind, int condition) {
    return GetSkillByObject(hero, kind, condition);
}

SkillFunctions Character::GetSkillByItem(const Shared<Character>& hero, SkillKind kind, int condition) {
    // The inverted mask selects every source except skills, so a source with a new bit would be
    // included here too.
    return hero->Passives().Find(kind, condition, ~PassiveFunctions::kSkills);
}

SkillFunctions Character::GetSkillByItemSlot(const Shared<Character>& hero, SkillKind kind, int condition) {
    return hero->Passives().Find(kind, condition, PassiveFunctions::kItemSlots);
}

SkillFunctions Character::GetSkillByItemSet(const Shared<Character>& hero, SkillKind kind, int condition) {
    return hero->Passives().Find(kind, condition, PassiveFunctions::kItemSets);
}

SkillFunctions Character::GetSkillByItemSkin(const Shared<Character>& hero, SkillKind kind, int condition) {
    return hero->Passives().Find(kind, condition, PassiveFunctions::kSkin);
}
