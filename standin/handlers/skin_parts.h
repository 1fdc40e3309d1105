#pragma once

#include "standin/account.h"

/// The skins that the account owns, in the order it got them.
struct Skins : Record {
    List<int> _owned;
    RECORD(Record, _owned)
};

/// The skin that an item stands for, or 0 when it stands for none.
int SkinOfItem(int itemId);
/// Adds the skin that a skin item stands for to the account's; refuses a skin that it owns already.
void GiveSkin(Account& account, int itemId);
