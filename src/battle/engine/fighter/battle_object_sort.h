#pragma once

#include "platform/runtime/runtime.h"

class BattleObject;
struct DesignFightFunctionData;

/// The codes by which a fight function orders its targets.
enum class TargetPriority : std::uint8_t {
    Nearest = 0,
    Farthest = 1,
    Healthiest = 2,
    Weakest = 3,
    /// The caster is the only target.
    Self = 4,
    PreferredFightType = 5,
    HighestAttack = 6,
    LowestAttack = 7,
    HighestDefense = 8,
    LowestDefense = 9,
    /// The caster is the centre of the area, and inside or outside it.
    SelfAndAround = 104,
    AroundSelf = 105,
};

/// The orders of fighter lists. Ties go to the lower slot, and what still ties keeps its order.
struct BattleObjectSort {
    /// Whether a function's order of priority reads only qualities that asking does not change.
    static bool ReadsFixedQualities(const DesignFightFunctionData& designFightFunction);
    /// The order from the front of a side to its rear.
    static void SortByStartPosition(List<Shared<BattleObject>>& list);
    static void SortBySlotAsc(List<Shared<BattleObject>>& list);
    /// The most wounded first.
    static void SortBySlotHpAsc(List<BattleObject*>& list);
    static void SortByPriority(List<BattleObject*>& list, const DesignFightFunctionData& designFightFunction,
                               const BattleObject& ownerObj, Decimal time);
};
