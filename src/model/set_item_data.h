#pragma once

#include "platform/runtime/runtime.h"

struct DesignSetItemData;
struct DesignSkillFunctionData;

/// How much of one item set a hero wears, and the bonuses that this earns.
struct SetItemData {
    Shared<DesignSetItemData> _designSetItem;
    /// Item design id to the copies worn that count toward the set.
    OrderedMap<int, int> _itemCount;
    List<Shared<DesignSkillFunctionData>> _functionList;
};
