#pragma once

#include "platform/widgets/widgets.h"
#include "design/feature/modes/start_condition.h"

/// One icon of a stage's entry conditions.
class DimensionStartCondition : public ViewComponent {
public:
    void InitCondition(StartConditionType, int /*value*/, int /*amount*/ = 0) { NotBuilt::Quietly(); }
};
