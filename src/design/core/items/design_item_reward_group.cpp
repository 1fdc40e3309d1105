/*
 * Loads the possible contents of random-reward items, kept as one list per group in row order, and
 * picks what a sliding reveal shows around an item already won. The reveal draws decoys first and
 * then fills the remaining places from entries with a seed of at least 1. The won item itself is
 * in neither list's count; its place is only left free.
 */
#include "design/core/items/design_item_reward_group.h"

#include "foundation/util.h"

REGISTER_TABLE(DesignItemRewardGroup);

namespace {

constexpr int kRevealDecoys = 4;

/// The last entry of a pool of two or more is never drawn.
DesignItemRewardGroup::Row DrawForReveal(const DesignItemRewardGroup::Rows& pool) {
    return pool[Util::Next(pool.Count() - 1)];
}

// Takes out one entry at most, so a group that lists the won item twice can still show it.
void RemoveWonEntry(DesignItemRewardGroup::Rows& pool, int itemId) {
    pool.Remove(FirstRow(pool, [&](const DesignItemRewardGroupData& row) { return row._itemId == itemId; }));
}

}  // namespace

void DesignItemRewardGroup::ReadRow(const RowReader& node, Data& row) {
    row._groupId = node.Int("groupId");
    row._itemId = node.Ref("itemId", "DesignItem");
    row._itemValue = node.Int("itemValue");
    row._itemSeed = node.Int("itemSeed");
    row._fakeFlag = node.Bool("fakeFlag");
}

void DesignItemRewardGroup::IndexRow(const Row& row) { _dicWithGroup.GetOrAdd(row->_groupId).push_back(row); }

DesignItemRewardGroup::Row DesignItemRewardGroup::GetFirst(int groupId) const {
    const Rows& group = Get(groupId);
    return group.empty() ? Row() : group[0];
}

void DesignItemRewardGroup::Get(int groupId, int count, int rewardItemId, Rows& fakes, Rows& others) const {
    const Rows& group = Get(groupId);
    Log::Normal(Format("DesignItemRewardGroup.Get 1 - {0}", group.Count()));
    if (group.empty()) return;

    // An entry with a seed below 1 can't appear among the others, yet its flag may still make it a
    // decoy.
    Rows candidates = RowsWhere(group, [](const Data& row) { return row._itemSeed >= 1; });
    Rows decoys = RowsWhere(group, [](const Data& row) { return row._fakeFlag; });
    // More than four are needed because the won entry may be removed first: five decoys then leave
    // four, just enough for four draws without repeats.
    const bool showsDecoys = decoys.Count() > kRevealDecoys;
    const int reserved = showsDecoys ? kRevealDecoys + 1 : 1;
    Log::Normal(Format("DesignItemRewardGroup.Get 2 - {0},{1}", count - reserved, group.Count() - reserved));
    // A group with fewer entries than places can't fill the reveal without repeats, so the won
    // item and the drawn decoys then stay in the pools.
    const bool avoidsRepeats = count <= group.Count();

    if (showsDecoys) {
        if (avoidsRepeats) RemoveWonEntry(decoys, rewardItemId);
        for (int i = 0; i < kRevealDecoys; ++i) {
            const Row decoy = DrawForReveal(decoys);
            fakes.push_back(decoy);
            decoys.Remove(decoy);
            if (avoidsRepeats) candidates.Remove(decoy);
        }
    }
    Log::Normal(Format("DesignItemRewardGroup.Get 3 - {0},{1}", decoys.Count(), candidates.Count()));

    if (avoidsRepeats) RemoveWonEntry(candidates, rewardItemId);
    // One place is the won item's: 10 places with four decoys leave 5. `fakes` must come in empty,
    // as its whole length is subtracted.
    const int wanted = count - 1 - fakes.Count();
    for (int i = 0; i < wanted && !candidates.empty(); ++i) {
        others.push_back(DrawForReveal(candidates));
        // Drawn entries leave only while the pool holds at least `wanted`, so it can't run dry
        // early. With 5 wanted from 7, three draws shrink it to 4 and the last two leave it alone.
        if (wanted <= candidates.Count()) candidates.Remove(others.back());
    }
    Log::Normal(Format("DesignItemRewardGroup.Get 4 - {0},{1}", decoys.Count(), candidates.Count()));
}
