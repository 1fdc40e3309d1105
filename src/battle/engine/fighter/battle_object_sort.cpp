#include "battle/engine/fighter/battle_object_sort.h"

#include <tuple>

#include "battle/engine/battle.h"
#include "battle/engine/fighter/battle_object.h"
#include "design/core/battle/design_fight_function.h"
#include "model/millionths.h"

namespace {

/// Compares the candidates of one target search.
class PriorityOrder {
public:
    PriorityOrder(const DesignFightFunctionData& row, const BattleObject& caster, bool hasPreferred)
        : _row(row), _caster(caster), _casterX(InMillionths(caster._pos.x)), _hasPreferred(hasPreferred) {}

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
    bool HasFixedKeys() const { return _row._targetPriorityList.Count() <= kMostFixedKeys && IsFixedOrder(_row); }
    static bool IsFixedOrder(const DesignFightFunctionData& row) {
        return row._targetPriorityList.All(
            [](std::uint8_t code) { return IsFixed(static_cast<TargetPriority>(code)); });
    }

    int PriorityCount() const { return _row._targetPriorityList.Count(); }

    /// The quality that the priority compares, turned so that the lower comes first.
    Decimal KeyOf(int priority, const BattleObject& fighter) const {
        return FixedKey(static_cast<TargetPriority>(_row._targetPriorityList[priority]), fighter);
    }
    /// The same as a whole number, where it is one: a distance in millionths when both places allow.
    std::optional<std::int64_t> WholeKeyOf(int priority, const BattleObject& fighter) const {
        using enum TargetPriority;
        switch (static_cast<TargetPriority>(_row._targetPriorityList[priority])) {
        case Nearest: return DistanceInMillionths(fighter);
        case Farthest: {
            const auto distance = DistanceInMillionths(fighter);
            return distance ? std::optional(-*distance) : std::nullopt;
        }
        case Healthiest:
        case Weakest: return std::nullopt;
        case PreferredFightType: return Preference(fighter);
        default: return 0;
        }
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

    std::optional<std::int64_t> DistanceInMillionths(const BattleObject& fighter) const {
        const auto x = InMillionths(fighter._pos.x);
        if (!x || !_casterX) return std::nullopt;
        if (fighter._isPlayer1 == _caster._isPlayer1) return std::abs(*_casterX - *x);
        const std::int64_t half = fighter.Unit().getSize() * kMillionth / 2;
        return _caster._isPlayer1 ? *x - half : -(*x + half);
    }

    int Preference(const BattleObject& fighter) const {
        const auto& preferred = _row._targetFightTypePriorityList;
        const int rank = _hasPreferred ? preferred.IndexOf(fighter.Unit().getFightType()) : 0;
        return rank < 0 ? preferred.Count() : rank;
    }

    const DesignFightFunctionData& _row;
    const BattleObject& _caster;
    std::optional<std::int64_t> _casterX;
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

namespace {

constexpr int kMostKeyed = 2 * Battle::_maxBattleObjectCount;

/// The candidates' keys, one row for each priority. A row whose keys are all whole numbers, or all fit 62 bits at the
/// scale of the longest, is compared in whole numbers, which order as the decimals do.
class KeyTable {
public:
    KeyTable(const PriorityOrder& order, const List<BattleObject*>& list)
        : _priorities(order.PriorityCount()), _count(list.Count()) {
        for (int priority = 0; priority < _priorities; ++priority) {
            _isWhole[priority] = AreWhole(order, priority, list);
            if (_isWhole[priority]) continue;
            if (!_exact) _exact.emplace();
            int scale = 0;
            for (int i = 0; i < _count; ++i) {
                (*_exact)[priority][i] = order.KeyOf(priority, *list[i]);
                scale = std::max(scale, (*_exact)[priority][i].Scale());
            }
            _isWhole[priority] = FitsWhole(priority, scale);
        }
        for (int i = 0; i < _count; ++i) _slots[i] = list[i]->_slot;
    }

    bool IsBefore(int a, int b) const {
        for (int priority = 0; priority < _priorities; ++priority) {
            if (!_isWhole[priority]) [[unlikely]] {
                const auto order = (*_exact)[priority][a] <=> (*_exact)[priority][b];
                if (order != 0) return order < 0;
            } else if (_whole[priority][a] != _whole[priority][b]) {
                return _whole[priority][a] < _whole[priority][b];
            }
        }
        return _slots[a] < _slots[b];
    }

private:
    bool AreWhole(const PriorityOrder& order, int priority, const List<BattleObject*>& list) {
        for (int i = 0; i < _count; ++i) {
            const auto key = order.WholeKeyOf(priority, *list[i]);
            if (!key) return false;
            _whole[priority][i] = *key;
        }
        return true;
    }

    bool FitsWhole(int priority, int scale) {
        static constexpr auto kPowers = [] {
            std::array<std::int64_t, 19> powers{1};
            for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
            return powers;
        }();
        static constexpr auto kLimits = [] {
            std::array<std::uint64_t, kPowers.size()> limits{};
            for (std::size_t i = 0; i < limits.size(); ++i) limits[i] = (std::uint64_t{1} << 62) / kPowers[i];
            return limits;
        }();
        if (scale >= std::ssize(kPowers)) return false;
        for (int i = 0; i < _count; ++i) {
            const Decimal& key = (*_exact)[priority][i];
            const int places = scale - key.Scale();
            const std::int64_t factor = kPowers[places];
            if (key.Digits() > kLimits[places]) return false;
            const auto whole = static_cast<std::int64_t>(key.Digits()) * factor;
            _whole[priority][i] = key.IsNegative() ? -whole : whole;
        }
        return true;
    }

    int _priorities;
    int _count;
    /// Only for the rows that are not whole numbers.
    std::optional<std::array<std::array<Decimal, kMostKeyed>, PriorityOrder::kMostFixedKeys>> _exact;
    std::array<std::array<std::int64_t, kMostKeyed>, PriorityOrder::kMostFixedKeys> _whole;
    std::array<bool, PriorityOrder::kMostFixedKeys> _isWhole{};
    std::array<std::uint8_t, kMostKeyed> _slots;
};

}  // namespace

bool BattleObjectSort::ReadsFixedQualities(const DesignFightFunctionData& designFightFunction) {
    return PriorityOrder::IsFixedOrder(designFightFunction);
}

void BattleObjectSort::SortByPriority(List<BattleObject*>& list, const DesignFightFunctionData& designFightFunction,
                                      const BattleObject& ownerObj, Decimal time) {
    if (designFightFunction._targetPriorityList.empty()) return;
    const bool hasPreferred =
        designFightFunction._targetPriorityList.Contains(
            static_cast<std::uint8_t>(TargetPriority::PreferredFightType)) &&
        list.Any([&](const BattleObject* fighter) {
            return !fighter->isDeath(time) &&
                   designFightFunction._targetFightTypePriorityList.Contains(fighter->Unit().getFightType());
        });
    const PriorityOrder order(designFightFunction, ownerObj, hasPreferred);
    if (list.Count() <= kMostKeyed && order.HasFixedKeys()) {
        // The same insertion sort, of places in a table of keys read once: each moves back past those it comes before.
        const KeyTable keys(order, list);
        std::array<std::uint8_t, kMostKeyed> places;
        for (int i = 0; i < list.Count(); ++i) places[i] = static_cast<std::uint8_t>(i);
        for (int next = 1; next < list.Count(); ++next) {
            const std::uint8_t moving = places[next];
            int i = next;
            for (; i > 0 && keys.IsBefore(moving, places[i - 1]); --i) places[i] = places[i - 1];
            places[i] = moving;
        }
        std::array<BattleObject*, kMostKeyed> sorted;
        for (int i = 0; i < list.Count(); ++i) sorted[i] = list[places[i]];
        std::ranges::copy(sorted.begin(), sorted.begin() + list.Count(), list.begin());
        return;
    }
    // An insertion sort, because an interval buff can change a stat between two comparisons, and a library sort may
    // do anything with an order that contradicts itself.
    for (int next = 1; next < list.Count(); ++next) {
        for (int i = next; i > 0 && order.IsBefore(*list[i], *list[i - 1]); --i) std::swap(list[i], list[i - 1]);
    }
}
