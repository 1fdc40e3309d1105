#pragma once

#include "state/records/www_param.h"

/// True when the server has refused a price because its buffs differ. Tells the player, and fetches them again.
bool RepriceIfOutOfStep(WWWState result);
