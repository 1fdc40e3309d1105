#pragma once

#include "platform/engine/node.h"

// The scene as a test sees it: what shows, and where a press would land.

/// The active nodes whose path ends so, in the order of the tree. A "*" stands for any number of nodes, and a last
/// "@2" keeps only the second match.
List<Node*> FindOnScreen(std::string_view path);
/// The active nodes with a label that reads so.
List<Node*> FindByText(std::string_view text);

/// The enabled buttons that a press would reach.
List<Node*> FindPressable();
/// The enabled buttons, whether a press would reach them or not (`WhyUntouchable`).
List<Node*> FindEnabledButtons();
/// The text fields that a press would reach.
List<Node*> FindFields();

/// Without markup: that of its input or label, or else of the first label that shows below it.
std::string TextOf(const Node& node);
Vec2 CentreOf(const Node& node);
/// Why a press at its centre would not reach it, or "".
std::string WhyUntouchable(const Node& node);

/// The active nodes from `root` down, one a line, with their texts and states.
std::string DescribeTree(const Node& root);
