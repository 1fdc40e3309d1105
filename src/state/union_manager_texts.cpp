/*
 * Builds the texts that describe a union's condition and the progress towards it. Both methods
 * treat Honor_LevelUp apart, because there _needValue is looked up as an honor and shown by name;
 * for the other conditions it is printed as a number. The target's name comes from a table picked
 * by the condition.
 */
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/domain/design_adventurer.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/world/design_world_group.h"
#include "design/table_manager.h"
#include "state/game_data.h"
#include "state/union_manager.h"

namespace {

template <class Row>
std::string NameOfRow(const Shared<Row>& row) {
    // A missing row gives an empty name, so the text around it is still built.
    return row ? Tables().String(row->_name) : "";
}

// _needConditionTarget is an id whose table depends on _needCondition, so a new condition with a
// named target needs a case here; without one the name stays empty.
std::string NameOfUnionTarget(const DesignUnionData& design) {
    using enum UnionCondition;
    const int target = design._needConditionTarget;
    switch (design._needCondition) {
    case Buy_TraceCenter:
    case Have_GuardPost:
    case Have_GuardPost_BonusCharacter:
    case Died_OtherWorld: return NameOfRow(Tables().getOtherWorld(target));
    case LevelUp_Lord: return NameOfRow(Tables().GetDesignCharacter(target));
    case Construct_Camp: return NameOfRow(Tables().GetWorldGroup(target));
    case AdventureCount: return NameOfRow(Tables().GetAdventurer(target));
    default: return "";
    }
}

}  // namespace

std::string UnionManager::GetConditionDescription(const DesignUnionData& designUnion) {
    const std::string needed = designUnion._needCondition == Condition::Honor_LevelUp
                                   ? NameOfRow(Tables().GetDesignHonor(designUnion._needValue))
                                   : Format("{0:N0}", designUnion._needValue);
    return Format(Tables().String(designUnion._needConditionDescription), needed, NameOfUnionTarget(designUnion));
}

std::string UnionManager::GetProgressText(const UnionDataParam& data) {
    const DesignUnionData& design = *Tables().GetDesignUnion(data._unionId);
    if (design._needCondition != Condition::Honor_LevelUp) {
        // A _lastValue of 3 against a _needValue of 10 reads "3/10".
        return Format("{0:N0}/{1:N0}", data._lastValue, design._needValue);
    }
    // The current side comes from the player's honorPoint; data._lastValue plays no part in this
    // branch.
    return Format("{0}/{1}", Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint)->GetFullName(),
                  Tables().GetDesignHonor(design._needValue)->GetFullName());
}
