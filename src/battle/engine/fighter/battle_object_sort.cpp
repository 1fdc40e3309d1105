#include "battle/engine/fighter/battle_object_sort.h"

#include <memory>
#include <tuple>

#include "battle/engine/battle.h"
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

    /// Whether every priority reads a quality of each candidate that asking does not change, so that it can be read
    /// once for each candidate instead of at each comparison.
    static constexpr int kMostFixedKeys = 4;
    bool HasFixedKeys() const {
        return _row._targetPriorityList.Count() <= kMostFixedKeys &&
               _row._targetPriorityList.All(
                   [](std::uint8_t code) { return IsFixed(static_cast<TargetPriority>(code)); });
    }

    /// The qualities that the priorities compare, each turned so that the lower comes first.
    struct Keys {
        std::array<Decimal, kMostFixedKeys> values;
        BattleObject* fighter;
    };
    Keys KeysOf(BattleObject* fighter) const {
        Keys keys;
        keys.fighter = fighter;
        for (int i = 0; i < _row._targetPriorityList.Count(); ++i)
            keys.values[i] = FixedKey(static_cast<TargetPriority>(_row._targetPriorityList[i]), *fighter);
        return keys;
    }
    bool IsBefore(const Keys& a, const Keys& b) const {
        for (int i = 0; i < _row._targetPriorityList.Count(); ++i) {
            const auto order = a.values[i] <=> b.values[i];
            if (order != 0) return order < 0;
        }
        return a.fighter->_slot < b.fighter->_slot;
    }

private:
    static bool IsFixed(TargetPriority code) {
        using enum TargetPriority;
        return code != HighestAttack && code != LowestAttack && code != HighestDefense && code != LowestDefense;
    }

    /// Negation keeps the order of decimals exactly, so a key ranks as the comparison it stands for.
    Decimal FixedKey(TargetPriority code, const BattleObject& fighter) const {
        using enum TargetPriority;
        switch (code) {
        case Nearest: return Distance(fighter);
        case Farthest: return -Distance(fighter);
        case Healthiest: return -fighter.HpRatio();
        case Weakest: return fighter.HpRatio();
        case PreferredFightType: return Preference(fighter);
        default: return 0;
        }
    }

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
    constexpr int kMostKeyed = 2 * Battle::_maxBattleObjectCount;
    if (list.Count() <= kMostKeyed && order.HasFixedKeys()) {
        // The same insertion sort, of places in a table of keys, which is filled only as far as the list goes.
        union Slot {
            Slot() {}
            PriorityOrder::Keys keys;
        };
        std::array<Slot, kMostKeyed> slots;
        std::array<std::uint8_t, kMostKeyed> places;
        for (int i = 0; i < list.Count(); ++i) {
            std::construct_at(&slots[i].keys, order.KeysOf(list[i]));
            places[i] = static_cast<std::uint8_t>(i);
        }
        const auto keys = [&](int place) -> const PriorityOrder::Keys& { return slots[place].keys; };
        for (int next = 1; next < list.Count(); ++next) {
            for (int i = next; i > 0 && order.IsBefore(keys(places[i]), keys(places[i - 1])); --i)
                std::swap(places[i], places[i - 1]);
        }
        for (int i = 0; i < list.Count(); ++i) list[i] = keys(places[i]).fighter;
        return;
    }
    // An insertion sort, because an interval buff can change a stat between two comparisons, and a library sort may
    // do anything with an order that contradicts itself.
    for (int next = 1; next < list.Count(); ++next) {
        for (int i = next; i > 0 && order.IsBefore(*list[i], *list[i - 1]); --i) std::swap(list[i], list[i - 1]);
    }
}
