#pragma once

#include "platform/runtime/runtime.h"

class Node;

/// What the multi world's screens share in drawing.
namespace MultiWorldLooks {

/// A group that ends in this year or later never ends, and shows no count-down.
constexpr int kNeverEndingYear = 2500;

/// The texts of a count-down, by its largest unit; without `seconds` the last minute reads as 0 minutes.
struct RemainTextIds {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// Makes the label on `target` count down to `time`.
void ShowRemainTime(Node& target, DateTime time, const RemainTextIds& texts);
/// The direct child of that name, which may hold a slash: names that come from data are never read as paths.
Node* ChildNamed(const Node& parent, std::string_view name);
/// The ids of a configuration value such as "206,210", empty parts dropped.
List<int> ConfigIds(std::string_view key);

}  // namespace MultiWorldLooks
