// The steps of a tick in which buffs and debuffs start and end, with their records.

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"
#include "model/ratio.h"

namespace {

constexpr int kLargestRecordedValue = 20000;

bool ChangesMaxHp(const BuffData& entry) { return entry.GetBuffType() == BuffKind::increase_hp_mul; }
bool ChangesMaxHp(const DeBuffData& entry) { return entry.GetBuffType() == DeBuffKind::decrease_hp_mul; }

/// Takes the unit's present maximum, and keeps the fighter at the same share of it.
std::int64_t FollowMaxHp(BattleObject& fighter, Decimal time) {
    const Decimal share = Min(1, fighter.HpRatio());
    fighter._maxHp = fighter.Unit().getBattleHp();
    return fighter.changeHp(Ceiling(share * fighter._maxHp - fighter._curHp), time, &fighter, true);
}

template <class Kind>
void RecordEntry(BattleObject& holder, const BuffEntry<Kind>& entry, ActionTypes::ACTION_TYPE_1_BUFF_TYPE_2 type) {
    Battle& battle = holder.GetBattle();
    const std::int64_t change = ChangesMaxHp(entry) ? FollowMaxHp(holder, battle._time) : 0;
    BattleActionFormat& record = *battle.AddRecord(ActionTypes::ACTION_TYPE_1_BUFF, type);
    record._value1 = entry._skillId;
    record._value2 = ToInt64(Min(entry._value1, kLargestRecordedValue) * kWhole);
    record._value3 = ToInt64(Min(entry._value2, kLargestRecordedValue) * kWhole);
    record._value4 = entry._skillLevel;
    record._value5 = entry._fightFunctionId;
    record._actionObject = BattleObject::Copy(*entry._owner);
    record._objectList.Add(BattleObject::Copy(holder, change));
}

template <class Kind>
using Reserve = OrderedMap<int, List<BuffEntry<Kind>>>;

/// Whether some key of `reserve` could be the immunity to a key of the other one. Mostly none is.
template <class Kind>
bool MayHoldImmunity(const Reserve<Kind>& reserve) {
    for (const auto& [key, entries] : reserve) {
        if (key >= kImmunityOffset || key < 0) return true;
    }
    return false;
}

template <class Kind>
void StartEntries(BattleObject& holder, int key, const List<BuffEntry<Kind>>& entries, BuffTable<Kind>& active,
                  ActionTypes::ACTION_TYPE_1_BUFF_TYPE_2 type) {
    for (const auto& entry : entries) {
        active.Add(key, entry);
        RecordEntry(holder, entry, type);
    }
}

/// A key stays in reserve for this tick when `oppositeKeys` holds the immunity to it; without any such key, every
/// entry starts. Starting one leaves the reserves as they are.
template <class Kind>
void StartReserved(BattleObject& holder, Reserve<Kind>& reserve, BuffTable<Kind>& active,
                   const std::optional<List<int>>& oppositeKeys, ActionTypes::ACTION_TYPE_1_BUFF_TYPE_2 type) {
    if (!oppositeKeys) {
        for (const auto& [key, entries] : reserve) StartEntries(holder, key, entries, active, type);
        reserve.Clear();
        return;
    }
    for (const int key : reserve.Keys()) {
        if (key >= 0 && oppositeKeys->Contains(key + kImmunityOffset)) continue;
        StartEntries(holder, key, reserve.At(key), active, type);
        reserve.Remove(key);
    }
}

/// The keys of a reserve as they stand, where they could hold an immunity.
template <class Kind>
std::optional<List<int>> ImmunityKeys(const Reserve<Kind>& reserve) {
    return MayHoldImmunity(reserve) ? std::optional(reserve.Keys()) : std::nullopt;
}

}  // namespace

void Battle::setBuffStartFormat(BattleObject& obj) {
    AliveObject& unit = obj.Unit();
    const bool starts = !unit._reserveBuffList.empty() || !unit._reserveDeBuffList.empty();
    // With nothing to start, a kept interval would be read twice to the same answer, and asking does nothing.
    if (!starts && unit.KeepsAttackSpeed()) return;
    const Decimal intervalBefore = unit.getAttackSpeed();
    if (starts) {
        const auto buffKeys = ImmunityKeys(unit._reserveBuffList);
        const auto deBuffKeys = ImmunityKeys(unit._reserveDeBuffList);
        StartReserved(obj, unit._reserveBuffList, unit._buffList, deBuffKeys,
                      ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_START_BUFF);
        StartReserved(obj, unit._reserveDeBuffList, unit._deBuffList, buffKeys,
                      ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_START_DEBUFF);
    }

    // A fighter that has become quicker does not sit out the rest of its old interval.
    const Decimal intervalAfter = unit.getAttackSpeed();
    if (intervalAfter >= intervalBefore) return;
    const Decimal ratio = intervalAfter / intervalBefore;
    obj.SetAttackDelay(obj.AttackDelay() * ratio);
    for (const auto& skill : obj.State()._battleSkillList) skill->ScaleCoolTimeWithAttackSpeed(ratio);
}

void Battle::setBuffEndFormat(BattleObject& obj) {
    for (const auto& entry : obj.Unit().getBuffEndList())
        RecordEntry(obj, entry, ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_END_BUFF);
    for (const auto& entry : obj.Unit().getDeBuffEndList())
        RecordEntry(obj, entry, ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_END_DEBUFF);
}
