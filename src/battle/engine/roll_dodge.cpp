#include "model/buff_table.h"

bool RollDodge(BattleObject& owner, BuffKind kind, Decimal chance) { return NotBuilt(); }
