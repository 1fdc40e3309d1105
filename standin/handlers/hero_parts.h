#pragma once

#include "standin/account.h"

/// Whether a hero explores an area, or works in a dungeon or a camp.
bool IsAtWork(Account& account, std::int64_t heroIdx);
/// Refuses a hero that the account does not own or that is at work.
Account::Hero& IdleHero(Account& account, std::int64_t heroIdx);
/// Refuses a hero that cannot be spent: not owned, locked, at work, or the one it is spent on.
Account::Hero& SpendableHero(Account& account, std::int64_t heroIdx, std::int64_t spentOn = 0);
/// Takes what a design row lists in `_needItemTypeList` and `_needItemValueList`.
template <class Row>
void TakeListedItems(Account& account, const Row& row) {
    for (int i = 0; i < row._needItemTypeList.Count(); ++i) {
        if (row._needItemTypeList[i] > 0) account.Take(row._needItemTypeList[i], row._needItemValueList.Get(i));
    }
}
/// Takes a hero out of the roster.
void RemoveHero(Account& account, std::int64_t heroIdx);
