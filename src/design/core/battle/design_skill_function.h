#pragma once

#include "design/core/battle/skill_kind.h"
#include "design/table_base.h"

class RowReader;

/// A passive function, as skills, skins, items, sets and towns grant them.
struct DesignSkillFunctionData {
    /// A value of `SkillKind`.
    int _type = 0;
    /// What the function is limited to, such as a battle type or a world group; below 1, nothing.
    int _condition = 0;
    int _value = 0;
    /// The owned object that a feature has tied the function to.
    std::int64_t _idx = 0;

    SkillKind Kind() const { return static_cast<SkillKind>(_type); }
    /// Whether `_value` counts ten-thousandths.
    bool IsDecimal() const;
    Decimal getValue() const;
};

/// Has no rows of its own: the rows of other tables hold its records.
class DesignSkillFunction : public TableBase {
public:
    using Data = DesignSkillFunctionData;
};

using SkillFunctions = List<Shared<DesignSkillFunctionData>>;

/// The functions written in three comma lists; none unless their lengths agree.
SkillFunctions ReadSkillFunctions(const RowReader& node, std::string_view typeColumn, std::string_view conditionColumn,
                                  std::string_view valueColumn);
/// The same, ordered by kind.
SkillFunctions ReadSortedSkillFunctions(const RowReader& node, std::string_view typeColumn,
                                        std::string_view conditionColumn, std::string_view valueColumn);
