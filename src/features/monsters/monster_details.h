#pragma once

#include "platform/widgets/widgets.h"

class Monster;
class SkillCardToolTip;

/// What the monster screens show of a monster below `info`: "TopLabel/Name", the three stat lines of "Stat", the
/// nature, size, type and camp of "Feature", the skills of "Skill/Grid", with `toolTip` when there is one, and the
/// figure under "PositionMonsterCard", playing its victory, drawn in order with `drawnWith`.
void ShowMonsterDetails(View info, const Monster& monster, SkillCardToolTip* toolTip, Widget& drawnWith);
