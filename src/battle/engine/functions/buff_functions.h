#pragma once

#include "battle/engine/functions/base_fight_function.h"

/// A function whose values come in groups, one for each entry that it gives. A group begins with the entry's type,
/// unless the function's kind fixes that, and a stacking mode that no rule reads.
class GroupedFightFunction : public BaseFightFunction {
public:
    bool GivesBuffs() const override { return true; }

protected:
    /// `columns` counts the values of a group after the stacking mode. A `fixedType` of 0 is none.
    GroupedFightFunction(int fixedType, int columns) : _fixedType(fixedType), _columns(columns) {}

    int GroupCount() const { return ValueCount() / GroupSize(); }
    int TypeOf(int group) const { return _fixedType != 0 ? _fixedType : WholeValue(group * GroupSize()); }
    Decimal Column(int group, int column) const { return Value((group + 1) * GroupSize() - _columns + column); }

private:
    bool checkValueCount() const override { return ValueCount() % GroupSize() == 0; }
    int GroupSize() const { return _columns + (_fixedType != 0 ? 1 : 2); }

    int _fixedType;
    int _columns;
};

class FightFunctionBuff : public GroupedFightFunction {
public:
    using eType = BuffKind;
    using Data = BuffData;

    explicit FightFunctionBuff(BuffKind fixedKind = BuffKind::none)
        : GroupedFightFunction(static_cast<int>(fixedKind), kColumnCount) {}

private:
    enum { kRemainTime, kInterval, kValue1, kValue2, kColumnCount };

    void Perform() override;
    BuffData MakeEntry(int group, BattleObject& target) const;
};

/// A hit that leaves debuffs. Damage over time is a share of what the hit took.
class FightFunctionDeBuff : public GroupedFightFunction {
public:
    using eType = DeBuffKind;
    using Data = DeBuffData;

    explicit FightFunctionDeBuff(DeBuffKind fixedKind = DeBuffKind::none)
        : GroupedFightFunction(static_cast<int>(fixedKind), kColumnCount) {}

private:
    enum { kAttackAmount, kDotDamageAmount, kRemainTime, kInterval, kValue1, kValue2, kColumnCount };

    void Perform() override;
    void GiveEntries(BattleObject& target, std::int64_t dealt, bool blocksDamageOverTime) const;
    DeBuffData MakeEntry(int group, std::int64_t dealt) const;
};

/// Ends the entries under each key that its values name, 0 standing for all, and keeps that key from starting in
/// this tick.
class RemovingFightFunction : public BaseFightFunction {
protected:
    template <class Kind, class OppositeKind>
    void Remove(BuffTable<Kind>& active, BuffReserve<OppositeKind>& oppositeReserve) const;
};

class FightFunctionRemoveBuff : public RemovingFightFunction {
    void Perform() override;
};

class FightFunctionRemoveDeBuff : public RemovingFightFunction {
    void Perform() override;
};
