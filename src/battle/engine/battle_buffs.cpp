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

/// Whether the immunity to `key` waits in `opposite`, which keeps the key in reserve for this tick.
template <class Opposite>
bool WaitsOn(const BuffReserve<Opposite>& opposite, int key) {
    return key >= 0 && opposite.Contains(key + kImmunityOffset);
}

/// Brings the entries of the groups from `first` on into force, in order, and takes them out of reserve.
template <class Kind>
void StartFrom(BattleObject& holder, BuffReserve<Kind>& reserve, int first, BuffTable<Kind>& active,
               ActionTypes::ACTION_TYPE_1_BUFF_TYPE_2 type) {
    for (auto group = reserve.begin() + first; group != reserve.end(); ++group) {
        for (const auto& entry : group->entries) {
            active.Add(group->key, entry);
            RecordEntry(holder, entry, type);
        }
    }
    reserve.Truncate(first);
}

}  // namespace

void Battle::setBuffStartFormat(BattleObject& obj) {
    AliveObject& unit = obj.Unit();
    const bool starts = !unit._reserveBuffList.empty() || !unit._reserveDeBuffList.empty();
    // With nothing to start, a kept interval would be read twice to the same answer, and asking does nothing.
    if (!starts && unit.KeepsAttackSpeed()) return;
    const Decimal intervalBefore = unit.getAttackSpeed();
    if (starts) {
        // Which keys wait depends on both reserves as they stand before either starts.
        auto& buffs = unit._reserveBuffList;
        auto& deBuffs = unit._reserveDeBuffList;
        const int firstDeBuff = deBuffs.MoveBack([&](const auto& group) { return !WaitsOn(buffs, group.key); });
        const int firstBuff = buffs.MoveBack([&](const auto& group) { return !WaitsOn(deBuffs, group.key); });
        StartFrom(obj, buffs, firstBuff, unit._buffList, ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_START_BUFF);
        StartFrom(obj, deBuffs, firstDeBuff, unit._deBuffList, ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_START_DEBUFF);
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
