/*
 * Loads the bonuses of town themes and facility themes and writes them out as text. Both tables
 * share one row type and one ReadRow and differ only in their indexes. DescribeTheme is the entry
 * to the text part: it merges functions that differ in their condition through GroupTownFunctions,
 * has DescribeTownFunctions word each group, and adds the limits on time and set.
 */
#include "design/feature/town/design_town_function.h"

#include "design/core/heroes/domain/design_adventurer.h"
#include "design/feature/town/design_facility.h"
#include "design/table_manager.h"
#include "foundation/texts.h"

REGISTER_TABLE(DesignTownFunction);
REGISTER_TABLE(DesignFacilityFunction);

namespace {

constexpr int kTextLastsDays = 52341;

/// The names of the rows that the conditions of `group` stand for.
template <class Lookup>
std::string ConditionNames(const TownFunctions& group, Lookup lookup) {
    List<std::string> names;
    for (const auto& function : group) {
        // A condition without a matching row is skipped and leaves no gap between the commas.
        if (const auto row = lookup(function->_function->_condition)) names.Add(Tables().String(row->_name));
    }
    return Join(names, ", ");
}

}  // namespace

// Serves both tables, so a column added here must exist in both sources.
void DesignTownFunctionBase::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._group = node.Int("group");
    row._function->_type = node.Int("functionType");
    row._function->_condition = node.Int("functionCondition");
    row._function->_value = node.Int("functionValue");
    row._isPeriod = node.Bool("isPeriod");
    row._needSetFacility = node.Int("needSetFacility");
    row._description = node.TextId("description");
}

void DesignTownFunction::IndexRow(const Row& row) {
    _townFunction.Add(row->_id, row);
    _townFunctionByGroup.GetOrAdd(row->_group).Add(row);
}

void DesignFacilityFunction::IndexRow(const Row& row) {
    _facilityFunction.Add(row->_id, row);
    _facilityFunctionByGroup.GetOrAdd(row->_group).Add(row);
}

// Merges functions of equal type, value and set requirement, so that a bonus for several
// facilities becomes one line with all their names. Two rows of one type with value 500 and
// conditions 1 and 2 form one group; a third with value 800 starts another. Groups keep the order
// of their first functions.
List<TownFunctions> GroupTownFunctions(const TownFunctions& functions) {
    const auto lineOf = [](const Shared<DesignTownFunctionBaseData>& row) {
        return std::tuple(row->_function->_type, row->_function->_value, row->_needSetFacility);
    };
    List<TownFunctions> groups;
    for (const auto& function : functions) {
        // Comparing with the first member is enough, since all members of a group agree in these
        // three values. A group is never empty, so front is valid.
        const int position =
            groups.FindIndex([&](const TownFunctions& group) { return lineOf(group.front()) == lineOf(function); });
        (position < 0 ? groups.emplace_back() : groups[position]).Add(function);
    }
    return groups;
}

// The group must not be empty. Text and value come from its first function, so merged rows should
// share their description; the others add only their conditions.
std::string DescribeTownFunctions(const TownFunctions& group) {
    const DesignTownFunctionBaseData& head = *group.front();
    const std::string format = Tables().String(head._description);
    const int value = head._function->_value;
    // Profit values are hundredths of a percent, and the division drops the rest: 1550 gives 15.
    const int percent = value / 100;
    switch (head._function->Kind()) {
    case SkillKind::town_thema_facility_profit:
    case SkillKind::town_facility_thema_facility_profit_condition: return Format(format, percent);
    case SkillKind::town_thema_facility_profit_condition:
        return Format(format, ConditionNames(group, &TownLookups::GetFacility), percent);
    // Supply and demand are plain amounts and go in undivided.
    case SkillKind::town_thema_facility_demand:
    case SkillKind::town_thema_facility_supply:
    case SkillKind::town_facility_thema_facility_myself_supply_condition:
    case SkillKind::town_facility_thema_facility_myself_demand_condition: return Format(format, value);
    case SkillKind::town_thema_facility_demand_condition:
    case SkillKind::town_thema_facility_supply_condition:
        return Format(format, ConditionNames(group, &TownLookups::GetFacility), value);
    case SkillKind::town_thema_town_adventurer_condition:
    case SkillKind::town_facility_thema_town_adventurer_condition:
        return Format(format, ConditionNames(group, &TownLookups::GetAdventurer), value);
    // A kind without a case gets an empty text, so a new kind has to be added above to show up.
    default: return {};
    }
}

// The number of days is used only for groups whose first function is marked as periodic.
std::string DescribeTheme(ThemeKind kind, const TownFunctions& functions, int buffPeriod) {
    if (functions.empty()) return Tables().String(kTextNoTownFunctions);

    const auto line = [&](const TownFunctions& group) {
        const DesignTownFunctionBaseData& head = *group.front();
        std::string text = DescribeTownFunctions(group);
        if (head._isPeriod) text += " " + Format(Tables().String(kTextLastsDays), buffPeriod);
        // A facility theme with the number 1 asks for the matching town theme instead of a count.
        // Other positive numbers, and 1 for a town theme, are shown as a count of facilities; 0
        // adds nothing.
        if (kind == ThemeKind::Facility && head._needSetFacility == 1)
            text += " " + Tables().String(Texts::kNeedsMatchingTheme);
        else if (head._needSetFacility > 0)
            text += " " + Format(Tables().String(Texts::kNeedsSetFacilities), head._needSetFacility);
        // The wrapping comes last, so the added limits stay on the same line as the bonus.
        return Format(Tables().String(Texts::kFunctionLine), text);
    };
    return Join(GroupTownFunctions(functions).Map(line), "\n");
}
