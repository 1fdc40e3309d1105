#pragma once

#include "design/feature/modes/start_condition.h"
#include "platform/widgets/widgets.h"

/// One icon of a stage's entry conditions: a count, a prohibition, a hero or monster card, or an item that entering
/// costs. A press explains it in a tool tip.
class DimensionStartCondition : public ViewComponent {
public:
    void InitCondition(StartConditionType conditionType, int value);
    /// For `CostItem`: the item and how many of it entering takes.
    void InitCondition(StartConditionType conditionType, int itemId, int count);
    /// Draws the icon from the fields.
    void InitCondition();
    void Select(Button& button);

    StartConditionType _conditionType = StartConditionType::Invalid;
    /// The condition's value; for `CostItem` the count.
    int _value = 0;
    int _costItemId = 0;

private:
    void ShowUnit();
    /// Shows the child of `group` at `position`, counted from 0; false when there is no such child.
    bool ShowOneOf(std::string_view group, int position);
};
