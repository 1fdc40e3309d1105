#pragma once

#include "platform/engine/node.h"
#include "platform/runtime/color.h"

// The colour of the widget or the skeleton on a node.
Color ColorOf(const Node& node);
void ApplyColor(Node& node, Color color);
