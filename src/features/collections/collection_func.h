#pragma once

#include "design/core/collections/design_collection.h"

class Character;
class Monster;

/// Works out which collections the player has completed.
class CollectionFunc {
public:
    using eCollectType = DesignCollectionData::eCollectType;

    /// Notes that the player holds this now, and announces it when one more collection can be claimed.
    static void UpdateCollection(eCollectType type, int designId, int grade, int level, int enchantLevel);
    static void UpdateCollection(const Character& hero);
    static void UpdateCollection(const Monster& monster);

    /// Writes the collections' own progress flags, and counts those taken and those waiting to be.
    static void CalcCollection(const DesignCollection::Rows& list, bool& isReward, int& rewardCount,
                               int& rewardAbleCount);
    /// The collections waiting to be claimed, among the permanent ones and those of the running event.
    static int getRewardCount();
    static bool isRewardExists() { return getRewardCount() > 0; }
    static bool isEventExists();
};
