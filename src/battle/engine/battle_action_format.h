#pragma once

#include "battle/engine/action_types.h"
#include "battle/engine/fighter/battle_object.h"

/// One thing that happened in a battle. The list of these is the replay.
struct BattleActionFormat : Record, ActionTypes {
    static constexpr bool kRecycled = true;

    static Shared<BattleActionFormat> Copy(const Shared<BattleActionFormat>& owner) {
        return MakeShared<BattleActionFormat>(*owner);
    }

    std::uint8_t _type1 = ACTION_TYPE_1_NONE;
    std::uint8_t _type2 = 0;
    std::int64_t _value1 = 0;
    std::int64_t _value2 = 0;
    std::int64_t _value3 = 0;
    std::int64_t _value4 = 0;
    std::int64_t _value5 = 0;
    Decimal _time;
    /// Snapshots of the fighter that acts and of those acted upon: most records show one or two of the latter.
    Shared<BattleObject> _actionObject;
    SmallList<Shared<BattleObject>, 2> _objectList;
    RECORD(Record, _type1, _type2, _value1, _value2, _value3, _value4, _value5, _time, _actionObject, _objectList)
};
