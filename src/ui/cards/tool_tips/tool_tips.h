#pragma once

// Every tool tip. See docs/cards.md.

#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
