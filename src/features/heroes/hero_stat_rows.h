#pragma once

#include "platform/widgets/widgets.h"

class Character;
class ObjectRig;

/// Writes the three stats of the hero's job type into "StatName1" to "StatName3" below `stat`, each with its base
/// value and, when there is one, the bonus of the industries and the unions.
void ShowJobStats(View stat, const Character& hero);
/// Hides the values and bonuses of those three rows, and leaves their names.
void HideJobStatValues(View stat);

/// "CharacterBack" below `info` takes the hero's own background, or else that of its job grade, and "FameTag" the
/// frame of its job grade, even where the job grade names none: nothing of the previous hero's stays. Answers the
/// background, above which the hero's figure is drawn.
Sprite& ShowHeroBackdrop(View info, const Character& hero);
/// The same background alone, with "FameTag" left as it is.
Sprite& ShowHeroBackground(View info, const Character& hero);
/// The frame alone, with "CharacterBack" left as it is.
void ShowJobGradeFrame(View info, const Character& hero);
/// The hero's own figure, whatever skin it wears, playing its victory before `back`: the titles show the hero itself.
void ShowVictoryFigure(ObjectRig& figure, const Character& hero, Sprite& back);
