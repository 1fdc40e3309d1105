#pragma once

#include "design/core/battle/design_skill.h"
#include "platform/widgets/widgets.h"

class SkillCardToolTip;

/// The rows of those of a side's addition skills that have one, at the level beside each.
List<Shared<DesignSkillData>> AdditionSkillRows(const List<int>& ids, const List<int>& levels);
/// Adds a card for each skill to the block's "SkillCardPosition/Grid", and hides the block when that stays empty.
void ShowAdditionSkillCards(Node& block, const List<Shared<DesignSkillData>>& skills, SkillCardToolTip& toolTip);
