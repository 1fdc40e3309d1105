#pragma once

#include "platform/widgets/widgets.h"

class Monster;
class SkillCardToolTip;

/// What the monster screens show of a monster below `info`: "TopLabel/Name", the three stat lines of "Stat", the
/// nature, size, type and camp of "Feature", the skills of "Skill/Grid" and the figure, playing its victory before
/// `back`, under "PositionMonsterCard".
void ShowMonsterDetails(View info, const Monster& monster, SkillCardToolTip* toolTip, Widget& back);
