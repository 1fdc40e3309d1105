/*
 * Loads the effects that skills fire and tests units against their target filters. ReadRow turns
 * the filter column into a map from property type to accepted values, and OnTargetFilter later
 * walks that map for one unit.
 */
#include "design/core/battle/design_fight_function.h"

#include "design/core/column_lists.h"
#include "model/alive_object.h"

REGISTER_TABLE(DesignFightFunction);

namespace {

using TargetFilter = OrderedMap<DesignFightFunctionData::targetFilterType, List<int>>;

/// Reads "[type:value,value][type:value]".
TargetFilter ParseTargetFilter(std::string text) {
    TargetFilter filter;
    if (text == "0") return filter;
    // Makes both brackets the same separator: "[1:2,3][4:5]" splits into "1:2,3" and "4:5" once
    // the empty pieces are dropped.
    std::ranges::replace(text, '[', ']');
    for (const std::string& clause : Split(text, ']', EmptyPieces::Drop)) {
        const List<std::string> halves = Split(clause, ':', EmptyPieces::Drop);
        // A clause such as "1:" also ends here, because its empty half is dropped.
        if (halves.Count() < 2) throw Error(Format("The target filter {0} has no values", clause));
        // A type that appears twice gathers its values: "[1:2][1:3]" gives type 1 the values 2 and
        // 3.
        List<int>& values =
            filter.GetOrAdd(static_cast<DesignFightFunctionData::targetFilterType>(ParseInt(halves[0])));
        for (const std::string& value : Split(halves[1], ',', EmptyPieces::Drop)) values.push_back(ParseInt(value));
    }
    return filter;
}

}  // namespace

void DesignFightFunction::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Int("type");
    row._isDivide = node.Bool("divide");
    row._targetFilterList = ParseTargetFilter(node.Text("targetFillter"));
    row._targetPriorityList = ParseEach(node, "targetPriority", ParseInteger<std::uint8_t>);
    row._targetFightTypePriorityList = ParseEach(node, "targetFightTypePriority", ParseInteger<std::uint8_t>);
    row._targetTeam = node.Byte("targetTeam");
    row._targetCount = node.Byte("targetCount");
    row._isAttackDistance = node.Int("attackDistance") > 0;
    row._range = node.Int("range");
    row._rangeType = node.Byte("rangeType");
    row._skillEffectList = node.Refs("effectId", "DesignSkillEffect");
    row._valueList = ParseEach(node, "value", ParseFloat);
}

void DesignFightFunction::IndexRow(const Row& row) {
    // An id that is already present is reported through SameData.
    if (!_dicDesignFightFunction.TryAdd(row->_index, row)) SameData(row->_index);
}

// One matching value of one property is enough. An empty filter yields false, so a caller must
// treat "no filter" separately.
bool DesignFightFunctionData::OnTargetFilter(const AliveObject& unit) const {
    for (const auto& [type, values] : _targetFilterList) {
        // The type was cast from table text unchecked; 0, or 8 and above, names no property and is
        // skipped before GetTrait.
        const bool isProperty = type > targetFilterType::none && type < targetFilterType::size;
        if (isProperty && values.Contains(unit.GetTrait(static_cast<int>(type)))) return true;
    }
    return false;
}
