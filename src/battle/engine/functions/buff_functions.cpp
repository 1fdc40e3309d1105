/*
 * Gives and removes buffs and debuffs. New entries go to a fighter's reserve lists, not to its
 * active tables, and their types are noted in its state. An immunity is an entry of the opposite
 * kind, filed under the key plus `kImmunityOffset`: the giving functions look for one before each
 * group, and the removing ones reserve one for each key that they end.
 */
#include "battle/engine/functions/buff_functions.h"

#include "battle/engine/battle.h"
#include "model/ratio.h"

namespace {

// Keeps each type once, however many groups give it.
void NoteType(List<int>& types, int type) {
    if (!types.Contains(type)) types.Add(type);
}

}  // namespace

void FightFunctionBuff::Perform() {
    for (BattleObject* target : _targetList) {
        AliveObject& unit = target->Unit();
        // As on the server, `source` does not pass a group that an immunity stops. Every later entry is then made
        // from the group before its own, although it is filed under its own key.
        for (int group = 0, source = 0; group < GroupCount(); ++group) {
            const int key = TypeOf(group);
            if (unit.DeBuffList(key + kImmunityOffset, &target->_actionBuffList).Sum() > 0) continue;
            // With three groups of which the first is stopped, the second key gets the entry of
            // group 0, the third key that of group 1, and group 2 is not used.
            const BuffData entry = MakeEntry(source++, *target);
            unit._reserveBuffList.Add(key, entry);
            NoteType(target->State()._conditionBuffTypeList, entry._type);
        }
        Show(*target);
    }
}

// A shield or healing over time is given as a share of the caster's attack and fixed as an amount
// here, so later changes of attack do not touch it. A share of 3000 of an attack of 501 is
// truncated to 150 before the receiver's and caster's rates apply. Other kinds keep the row's
// value.
BuffData FightFunctionBuff::MakeEntry(int group, BattleObject& target) const {
    auto entry = NewEntry<BuffKind>(TypeOf(group), Column(group, kRemainTime), Column(group, kInterval));
    entry._value1 = Column(group, kValue1);
    entry._value2 = Column(group, kValue2);

    const auto shareOfAttack = [&] { return Truncate(Fraction(entry._value1) * _battleObj->Unit().getBattleAttack()); };
    if (entry.GetBuffType() == BuffKind::protection) {
        entry._value1 = AidFor(target, shareOfAttack(), DeBuffKind::decrease_protection, BuffKind::increase_protection);
    } else if (entry.GetBuffType() == BuffKind::dotHeal) {
        entry._value1 = AidFor(target, shareOfAttack(), DeBuffKind::decrease_heal, BuffKind::increase_heal);
    }
    return entry;
}

void FightFunctionDeBuff::Perform() {
    RollCritical();
    // The hit's percentage is read from the first group alone; with no groups it is 0.
    const Decimal percent = GroupCount() > 0 ? Column(0, kAttackAmount) : 0;
    for (BattleObject* target : _targetList) {
        // The first target's protection charges keep damage over time off every target.
        const bool isProtected = _targetObject->Buffs(BuffKind::protection_count).Sum() >= 1;
        const Decimal damage = Battle::getDamage(HitOn(*target, percent));
        // The hit must land before the entries are made, because damage over time is a share of
        // `dealt`.
        const std::int64_t dealt = ChangeHp(*target, -damage);
        GiveEntries(*target, dealt, isProtected);
        Show(*target, dealt);
    }
}

void FightFunctionDeBuff::GiveEntries(BattleObject& target, std::int64_t dealt, bool blocksDamageOverTime) const {
    AliveObject& unit = target.Unit();
    // `source` lags after an immunity just as it does for buffs.
    for (int group = 0, source = 0; group < GroupCount(); ++group) {
        const int key = TypeOf(group);
        if (unit.BuffList(key + kImmunityOffset, &target._actionBuffList).Sum() > 0) continue;
        const DeBuffData entry = MakeEntry(source++, dealt);
        // The group is already used up at this point, so an entry dropped here, unlike one stopped
        // by an immunity, does not shift the groups after it.
        if (blocksDamageOverTime && IsDamageOverTime(entry.GetBuffType())) continue;
        unit._reserveDeBuffList.Add(key, entry);
        NoteType(target.State()._conditionDeBuffTypeList, entry._type);
    }
}

// For damage over time the row's first value is replaced by a share of the hit: 1500 of 200 dealt
// gives 30. Only these entries keep a second copy of their interval.
DeBuffData FightFunctionDeBuff::MakeEntry(int group, std::int64_t dealt) const {
    auto entry = NewEntry<DeBuffKind>(TypeOf(group), Column(group, kRemainTime), Column(group, kInterval));
    entry._value1 = Column(group, kValue1);
    entry._value2 = Column(group, kValue2);
    if (IsDamageOverTime(entry.GetBuffType())) {
        entry._value1 = Fraction(dealt * Column(group, kDotDamageAmount));
        entry._refInterval = entry._interval;
    }
    return entry;
}

// Each value of the row is a key. The immunity is reserved with a time and an interval of one
// tick, and carries no values of its own.
template <class Kind, class OppositeKind>
void RemovingFightFunction::Remove(BuffTable<Kind>& active, BuffReserve<OppositeKind>& oppositeReserve) const {
    for (int i = 0; i < ValueCount(); ++i) {
        const int key = WholeValue(i);
        active.EndEntries(key);
        const int immunity = key + kImmunityOffset;
        oppositeReserve.TryAdd(immunity, NewEntry<OppositeKind>(immunity, Battle::_timeTerm, Battle::_timeTerm));
    }
}

void FightFunctionRemoveBuff::Perform() {
    for (BattleObject* target : _targetList) {
        // The immunity goes to the debuffs because that is where `FightFunctionBuff` looks before
        // it gives a buff. Removing debuffs is the mirror image.
        Remove(target->Unit()._buffList, target->Unit()._reserveDeBuffList);
        Show(*target);
    }
}

void FightFunctionRemoveDeBuff::Perform() {
    for (BattleObject* target : _targetList) {
        Remove(target->Unit()._deBuffList, target->Unit()._reserveBuffList);
        Show(*target);
    }
}
