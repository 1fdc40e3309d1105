/*
 * Holds the part of a fighter that heroes and monsters share: skill levels, honour levels, worn
 * sets, buffs and the switch for keeping stats in battle. Numbered slots and worlds are mapped to
 * separate record fields through tables of member pointers. Derived data is worked out on demand
 * and guarded by revisions, so code that changes its sources must raise the matching revision.
 */
#include "model/alive_object.h"

#include "design/core/battle/design_skill.h"
#include "design/table_manager.h"

namespace {

// The order is the slot order: slot 3 is entry 2, the field `_skill3EnchantLevel`.
constexpr std::array kSkillLevelFields{&AliveObject::_skill1EnchantLevel, &AliveObject::_skill2EnchantLevel,
                                       &AliveObject::_skill3EnchantLevel, &AliveObject::_skill4EnchantLevel,
                                       &AliveObject::_skill5EnchantLevel, &AliveObject::_skill6EnchantLevel,
                                       &AliveObject::_skill7EnchantLevel, &AliveObject::_skill8EnchantLevel,
                                       &AliveObject::_skill9EnchantLevel, &AliveObject::_skill10EnchantLevel};

constexpr std::array kHonorLevelFields{&AliveObject::_honorVestiture0, &AliveObject::_honorVestiture1,
                                       &AliveObject::_honorVestiture2, &AliveObject::_honorVestiture3,
                                       &AliveObject::_honorVestiture4, &AliveObject::_honorVestiture5};

bool IsWorld(WorldID world) { return world >= WorldID::Default && world < WorldID::Size; }

}  // namespace

void AliveObject::Init() {
    _industryDataList.clear();
    _unionDataList.clear();
    _buffList.Clear();
    _deBuffList.Clear();
    _reserveBuffList.Clear();
    _reserveDeBuffList.Clear();
    _additionSkillList.clear();
    _additionSkillLevelList.clear();
}

void AliveObject::KeepStats(bool keep) {
    // Raising the revision on each switch keeps values from an earlier battle from passing as
    // current in the next.
    if (keep != _keepStats) ForgetStats();
    _keepStats = keep;
}

int AliveObject::WorkOutSize() const {
    // A ratio of exactly 1 returns the base size without any decimal arithmetic.
    const int size = _sizeRatio == 1.0_m ? getBaseSize() : ToInt32(getBaseSize() * _sizeRatio);
    if (_keepStats) _size.emplace(_statRevision, size);
    return size;
}

int AliveObject::GetTrait(int kind) const {
    switch (kind) {
    case 1: return getFightType();
    case 2: return getCamp();
    case 3: return getMonsterType();
    case 4: return getAttributeType();
    case 5: return static_cast<int>(getBossType());
    case 6: return getCountry();
    case 7: return getObjectType();
    default: return 0;
    }
}

std::uint8_t AliveObject::getSkillEnchantLevel(int slot) const {
    return slot >= 1 && slot <= kSkillSlotCount ? this->*kSkillLevelFields[slot - 1] : 0;
}

void AliveObject::setSkillEnchantLevel(int slot, int level) {
    // The cast keeps the low eight bits, so a level of 256 would be stored as 0.
    if (slot >= 1 && slot <= kSkillSlotCount) this->*kSkillLevelFields[slot - 1] = static_cast<std::uint8_t>(level);
}

void AliveObject::setSkillEnchantLevel(const List<std::uint8_t>& levels) {
    for (int i = 0; i < kSkillSlotCount; ++i) this->*kSkillLevelFields[i] = levels.Get(i);
}

Shared<DesignSkillData> AliveObject::getSpecialDesignSkill() const {
    return Tables().GetSkill(_specialSkillId, _specialSkillLevel + 1);
}

Shared<DesignSkillData> AliveObject::SkillInSlot(const List<int>& skillIds, int slot) const {
    // Slot 0 has no enchant field and reads as level 0, so the base skill is looked up at level 1.
    return skillIds.HasIndex(slot) ? Tables().GetSkill(skillIds[slot], getSkillEnchantLevel(slot) + 1) : nullptr;
}

void AliveObject::AddSkillFunctions(PassiveFunctions& passives, int slotCount) const {
    const auto add = [&](const Shared<DesignSkillData>& skill) {
        if (skill) passives.AddFirstMatch(PassiveFunctions::kSkills, skill->_functionList);
    };
    // Numbered slots go in first, then the base skill, the special skill and the additions. Slots
    // that the grade has not opened give null, which `add` skips.
    for (int slot = 1; slot <= slotCount; ++slot) add(getDesignSkill(slot, true));
    add(getDesignSkill(0, true));
    add(getSpecialDesignSkill());
    for (int i = 0; i < _additionSkillList.Count(); ++i) {
        // The lists are paired by index, and the level is used as it stands, without the 1 added
        // for slots.
        add(Tables().GetSkill(_additionSkillList[i], _additionSkillLevelList[i]));
    }
}

// Comparing also records the new lists, so one change is reported to a single call; a second
// caller would miss it.
bool AliveObject::NoteAdditionSkillChange() const {
    if (_notedAdditionSkills == _additionSkillList && _notedAdditionLevels == _additionSkillLevelList) return false;
    _notedAdditionSkills = _additionSkillList;
    _notedAdditionLevels = _additionSkillLevelList;
    return true;
}

std::uint8_t AliveObject::GetHonorVestitureLevel(WorldID world) const {
    return IsWorld(world) ? this->*kHonorLevelFields[static_cast<int>(world)] : 0;
}

void AliveObject::SetHonorVestitureLevel(WorldID world, std::uint8_t level) {
    if (IsWorld(world)) this->*kHonorLevelFields[static_cast<int>(world)] = level;
}

std::int16_t AliveObject::GetSumHonorVestitureLevel() const {
    // Six levels of at most 255 make 1530, well within 16 bits.
    std::int16_t sum = 0;
    for (const auto field : kHonorLevelFields) sum += this->*field;
    return sum;
}

const OrderedMap<int, Shared<SetItemData>>& AliveObject::GetSetItemData() const {
    if (!_setItemDataInit) {
        _setItemData = FindWornSets();
        _setItemDataInit = true;
    }
    return _setItemData;
}

SkillFunctions AliveObject::GetSetItemFunctionAll() const {
    SkillFunctions functions;
    for (const auto& [id, set] : GetSetItemData()) functions.Append(set->_functionList);
    return functions;
}

void AliveObject::ResetSetItemData() {
    _setItemData.Clear();
    _setItemDataInit = false;
    // The revision is among the skill inputs, so the passive functions notice new sets; in a
    // battle they look only after `ForgetStats`.
    ++_setItemRevision;
}

void AliveObject::decreaseBuffValue(BuffKind kind, Decimal value1, Decimal value2) {
    for (int offset = 0; offset < kImmunityOffset; offset += kBuffGroupStep) {
        // `Consume` returns what is still unmet, and the next group is asked for just that. If 100
        // is wanted and 40 is left over, the following group is asked for 40; a remainder after
        // the last group is dropped.
        value1 = _buffList.Consume(static_cast<int>(kind) + offset, value1, value2);
        if (value1 <= 0) return;
    }
}
