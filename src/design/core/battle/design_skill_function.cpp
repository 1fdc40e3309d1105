/*
 * Turns three parallel comma columns of a row into function records, and tells how a record's
 * number is to be read. A record keeps the raw integer from the column, and getValue scales it by
 * kind on each call. The sorted reader is the plain reader with one more step.
 */
#include "design/core/battle/design_skill_function.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignSkillFunction);

namespace {

/// The first and last kind of each run of kinds whose values count ten-thousandths.
constexpr std::pair<int, int> kFixedPointKinds[] = {
    {31, 32},   {101, 105}, {131, 134}, {141, 144}, {151, 151}, {201, 201}, {211, 212}, {221, 223},
    {231, 233}, {241, 241}, {251, 253}, {271, 273}, {311, 311}, {321, 321}, {331, 331}, {341, 341},
    {351, 351}, {361, 361}, {366, 367}, {371, 373}, {381, 383}, {391, 391}, {396, 396}, {401, 401},
    {431, 434}, {441, 446}, {501, 502}, {602, 602}, {701, 703}, {707, 711}};

}  // namespace

bool DesignSkillFunctionData::IsDecimal() const {
    // Both ends of a run belong to it, so 101 and 105 match while 106 does not.
    return std::ranges::any_of(kFixedPointKinds,
                               [&](const auto& run) { return run.first <= _type && _type <= run.second; });
}

// Dividing as Decimal keeps the fraction: 1250 reads as 0.125 for kind 101, but as 1250 for kind
// 106.
Decimal DesignSkillFunctionData::getValue() const { return IsDecimal() ? Decimal(_value) / 10000_m : Decimal(_value); }

SkillFunctions ReadSkillFunctions(const RowReader& node, std::string_view typeColumn, std::string_view conditionColumn,
                                  std::string_view valueColumn) {
    SkillFunctions functions;
    // Only the first three fields are given, so `_idx` starts at 0, tied to no object.
    for (const auto& [type, condition, value] :
         TripledInts(node, typeColumn, conditionColumn, valueColumn, "DesignCharacterFunction"))
        functions.push_back(MakeShared<DesignSkillFunctionData>(DesignSkillFunctionData{type, condition, value}));
    return functions;
}

SkillFunctions ReadSortedSkillFunctions(const RowReader& node, std::string_view typeColumn,
                                        std::string_view conditionColumn, std::string_view valueColumn) {
    SkillFunctions functions = ReadSkillFunctions(node, typeColumn, conditionColumn, valueColumn);
    // Whole records move, so each type keeps its own condition and value.
    functions.SortBy([](const auto& function) { return function->_type; });
    return functions;
}
