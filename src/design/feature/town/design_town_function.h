#pragma once

#include "design/core/battle/design_skill_function.h"
#include "design/table.h"

/// A bonus of a town theme or of a facility's look.
struct DesignTownFunctionBaseData {
    int _id = 0;
    int _group = 0;
    Shared<DesignSkillFunctionData> _function = MakeShared<DesignSkillFunctionData>();
    /// Counts only for some days after the purchase.
    bool _isPeriod = false;
    /// How many looks of the theme's set must stand in the town.
    int _needSetFacility = 0;
    int _description = 0;
};

using TownFunctions = List<Shared<DesignTownFunctionBaseData>>;

class DesignTownFunctionBase : public Table<DesignTownFunctionBaseData> {
private:
    void ReadRow(const RowReader& node, Data& row) override;
};

/// The bonuses of town themes.
class DesignTownFunction : public DesignTownFunctionBase {
public:
    Index<> _townFunction;
    Groups<> _townFunctionByGroup;

private:
    void IndexRow(const Row& row) override;
};

/// The bonuses of facility looks.
class DesignFacilityFunction : public DesignTownFunctionBase {
public:
    Index<> _facilityFunction;
    Groups<> _facilityFunctionByGroup;

private:
    void IndexRow(const Row& row) override;
};

inline constexpr int kTextNoTownFunctions = 52328;

/// Gathers the functions that share a line of text: those of one type, value and set requirement.
List<TownFunctions> GroupTownFunctions(const TownFunctions& functions);
/// The text of one such group, without its period and set notes.
std::string DescribeTownFunctions(const TownFunctions& group);

enum class ThemeKind { Town, Facility };

/// What a theme or a look does, a line for each group, as the shop shows it before the purchase.
std::string DescribeTheme(ThemeKind kind, const TownFunctions& functions, int buffPeriod);
