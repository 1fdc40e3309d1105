#pragma once

#include "battle/engine/battle.h"

/// A digest of everything that a fought battle gives: every field of every record and of the snapshots in it, each
/// side's result and reward, and the damage meter. Decimals count with their scale, as a replay writes them.
std::string BattleDigest(Battle& battle);
