#pragma once

#include "design/feature/modes/start_condition.h"
#include "platform/widgets/widgets.h"

/// One icon of a stage's entry conditions.
class DimensionStartCondition : public ViewComponent {
public:
    void InitCondition(StartConditionType conditionType, int value, int /*amount*/ = 0) {
        _conditionType = conditionType;
        _value = value;
        NotBuilt::Quietly();
    }

    StartConditionType _conditionType = StartConditionType::None;
    int _value = 0;
};
