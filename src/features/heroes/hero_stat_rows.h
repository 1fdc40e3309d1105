#pragma once

#include "platform/widgets/widgets.h"

class Character;

/// Writes the three stats of the hero's job type into "StatName1" to "StatName3" below `stat`, each with its base
/// value and, when there is one, the bonus of the industries and the unions.
void ShowJobStats(View stat, const Character& hero);
