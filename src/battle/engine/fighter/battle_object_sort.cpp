#include "battle/engine/fighter/battle_object_sort.h"

#include <tuple>

#include "battle/engine/fighter/battle_object.h"
#include "design/core/battle/design_fight_function.h"

namespace {

/// Compares the candidates of one target search.
class PriorityOrder {
public:
    PriorityOrder(const DesignFightFunctionData& row, const BattleObject& caster, bool hasPreferred)
        : _row(row), _caster(caster), _hasPreferred(hasPreferred) {}

    bool IsBefore(const BattleObject& a, const BattleObject& b) const {
        for (const std::uint8_t code : _row._targetPriorityList) {
            const auto order = Compare(static_cast<TargetPriority>(code), a, b);
            if (order != 0) return order < 0;
        }
        return a._slot < b._slot;
    }

private:
    std::strong_ordering Compare(TargetPriority code, const BattleObject& a, const BattleObject& b) const {
        using enum TargetPriority;
        switch (code) {
        case Nearest: return Distance(a) <=> Distance(b);
        case Farthest: return Distance(b) <=> Distance(a);
        case Healthiest: return b.HpRatio() <=> a.HpRatio();
        case Weakest: return a.HpRatio() <=> b.HpRatio();
        case PreferredFightType: return Preference(a) <=> Preference(b);
        // A stat getter changes only its own unit, so it does not matter which of the two is asked first.
        case HighestAttack: return b.Unit().getAttack() <=> a.Unit().getAttack();
        case LowestAttack: return a.Unit().getAttack() <=> b.Unit().getAttack();
        case HighestDefense: return b.Unit().getDefense() <=> a.Unit().getDefense();
        case LowestDefense: return a.Unit().getDefense() <=> b.Unit().getDefense();
        default: return std::strong_ordering::equal;
        }
    }

    /// Enemies are ranked by their front edge alone, wherever the caster stands.
    Decimal Distance(const BattleObject& fighter) const {
        if (fighter._isPlayer1 == _caster._isPlayer1) return Abs(_caster._pos.x - fighter._pos.x);
        return _caster._isPlayer1 ? fighter.LeftEdge() : -fighter.RightEdge();
    }

    int Preference(const BattleObject& fighter) const {
        const auto& preferred = _row._targetFightTypePriorityList;
        const int rank = _hasPreferred ? preferred.IndexOf(fighter.Unit().getFightType()) : 0;
        return rank < 0 ? preferred.Count() : rank;
    }

    const DesignFightFunctionData& _row;
    const BattleObject& _caster;
    bool _hasPreferred;
};

}  // namespace

void BattleObjectSort::SortByStartPosition(List<Shared<BattleObject>>& list) {
    list.SortBy([](const Shared<BattleObject>& fighter) {
        const AliveObject& unit = fighter->Unit();
        const bool isHero = fighter->_characterData != nullptr;
        return std::tuple(unit.getFightType(), -fighter->_maxHp, fighter->_slot, isHero, unit._designId, unit._idx,
                          -fighter->HpRatio());
    });
}

void BattleObjectSort::SortBySlotAsc(List<Shared<BattleObject>>& list) {
    const auto slotOf = [](const Shared<BattleObject>& fighter) { return fighter->_slot; };
    if (!std::ranges::is_sorted(list, {}, slotOf)) list.SortBy(slotOf);
}

void BattleObjectSort::SortBySlotHpAsc(List<BattleObject*>& list) {
    list.SortBy([](const BattleObject* fighter) { return std::tuple(fighter->HpRatio(), fighter->_slot); });
}

void BattleObjectSort::SortByPriority(List<BattleObject*>& list, const DesignFightFunctionData& designFightFunction,
                                      const BattleObject& ownerObj, Decimal time) {
    if (designFightFunction._targetPriorityList.empty()) return;
    const bool hasPreferred = list.Any([&](const BattleObject* fighter) {
        return !fighter->isDeath(time) &&
               designFightFunction._targetFightTypePriorityList.Contains(fighter->Unit().getFightType());
    });
    const PriorityOrder order(designFightFunction, ownerObj, hasPreferred);
    // An insertion sort, because an interval buff can change a stat between two comparisons, and a library sort may
    // do anything with an order that contradicts itself.
    for (int next = 1; next < list.Count(); ++next) {
        for (int i = next; i > 0 && order.IsBefore(*list[i], *list[i - 1]); --i) std::swap(list[i], list[i - 1]);
    }
}
