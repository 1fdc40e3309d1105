#pragma once

#include "design/feature/modes/start_condition.h"
#include "platform/widgets/widgets.h"

/// One icon of a stage's entry conditions.
class DimensionStartCondition : public ViewComponent {
public:
    void InitCondition(StartConditionType, int /*value*/, int /*amount*/ = 0) { NotBuilt::Quietly(); }
};
