#pragma once

#include "state/game_data.h"

/// Takes the balances that a hero answer reports, through the setters that redraw and report them.
inline void SetPurse(std::int64_t gold, int cash, int eventCash) {
    GameData& account = GameData::Instance();
    account.set_gold(gold);
    account.set_cash(cash);
    account.set_eventCash(eventCash);
}
