/*
 * Collects the entry conditions from numbered column pairs, 1 to 5.
 */
#include "design/feature/modes/start_condition.h"

StartConditions ReadStartConditions(const RowReader& node) {
    constexpr int kColumns = 5;
    StartConditions conditions;
    for (int i = 1; i <= kColumns; ++i) {
        const auto type = node.Enum<StartConditionType>(Format("startCondition{0}", i));
        // Skips None (0) and Invalid (-1), whose value columns are then not read.
        if (type > StartConditionType::None) conditions.Add(type, node.Ints(Format("startConditionValue{0}", i)));
    }
    return conditions;
}
