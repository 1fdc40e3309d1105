#pragma once

#include "standin/account.h"

/// Declared at namespace scope by each feature that keeps heroes or monsters at a place (an area that it explores,
/// a dungeon, a camp, the town, an essence, a suppressor, a watch house), so that one check sees every place.
struct Workplace {
    /// Whether the hero (or, with `isMonster`, the monster) of that index is kept there.
    using Keeps = bool (*)(Account& account, std::int64_t idx, bool isMonster);
    explicit Workplace(Keeps keeps);
};
/// Whether a hero, or with `isMonster` a monster, is kept at any place of the account.
bool IsAtWork(Account& account, std::int64_t idx, bool isMonster = false);
/// Refuses a hero that the account does not own or that is at work.
Account::Hero& IdleHero(Account& account, std::int64_t heroIdx);
/// Refuses one that the account does not own or that is at work, unless it is kept at the place being changed.
void RequireFreeOrHere(Account& account, std::int64_t idx, bool isMonster, bool isHere);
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
