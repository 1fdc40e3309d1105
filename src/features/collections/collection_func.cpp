/*
 * Judges collections against the best records held in GameData and counts what can be claimed.
 * UpdateCollection raises a record and compares the waiting count before and after. That count
 * comes from getRewardCount, which runs CalcCollection over the permanent and the event
 * collections. CalcCollection also leaves its verdicts in the collection rows, where the
 * collection popup reads them.
 */
#include "features/collections/collection_func.h"

#include "design/core/collections/design_collection_group.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "ui/messages/quick_notice.h"

namespace {

using Collected = DesignCollectionData::DataCollection;
using CollectionTab = DesignCollectionGroupData::eType;

DesignCollection::Rows EventCollections() {
    return TableManager::Get<DesignCollectionGroup>().GetCollectionsWithTime(ToInt(CollectionTab::eEvent));
}

// Enchantment is compared for every type, grade and level for heroes only. If grade 4, level 30,
// enchant 2 is wanted and the best is grade 5, level 20, enchant 3, the level fails the hero.
bool IsCollected(const Collected& wanted) {
    const auto best = GameData::Instance().getCollection(wanted._type, wanted._value);
    if (!best || best->_enchant < wanted._enchant) return false;
    if (wanted._type != ToInt(CollectionFunc::eCollectType::eCharacter)) return true;
    return best->_grade >= wanted._grade && best->_level >= wanted._level;
}

// The loop does not stop at the first miss, because the popup shows each condition's own _isMatch.
// A type outside the range eCharacter to eCatchPerfect keeps the collection incomplete even when
// matched. With no conditions the result is true.
bool MatchConditions(const DesignCollectionData& collection, bool needsPerfectCatch) {
    using enum CollectionFunc::eCollectType;
    bool isComplete = true;
    for (const auto& wanted : collection._collects) {
        wanted->_isMatch =
            needsPerfectCatch ? GameData::Instance().CheckCatchMonsterPerfect(wanted->_value) : IsCollected(*wanted);
        isComplete &= wanted->_isMatch && wanted->_type >= ToInt(eCharacter) && wanted->_type <= ToInt(eCatchPerfect);
    }
    return isComplete;
}

}  // namespace

void CollectionFunc::UpdateCollection(eCollectType type, int designId, int grade, int level, int enchantLevel) {
    // Counted before the record changes, as the notice depends on the difference: a rise from 2 to
    // 3 is announced, an unchanged 2 is not.
    const int waitingBefore = getRewardCount();
    GameData& account = GameData::Instance();
    auto best = account.getCollection(static_cast<std::uint8_t>(type), designId);
    if (!best) {
        best = Collected::getNewObject();
        best->_type = static_cast<std::uint8_t>(type);
        best->_value = designId;
    }
    // Each value keeps its own maximum, so one record can join several holdings: grade 5 level 10
    // followed by grade 3 level 40 is stored as grade 5 level 40.
    best->_grade = std::max(best->_grade, grade);
    best->_level = std::max(best->_level, level);
    best->_enchant = std::max(best->_enchant, static_cast<std::uint8_t>(enchantLevel));
    account.setCollection(best);
    if (getRewardCount() > waitingBefore) QuickNotice::AddCollection();
}

void CollectionFunc::UpdateCollection(const Character& hero) {
    UpdateCollection(eCollectType::eCharacter, hero._designId, hero._grade, hero._level, hero._enchantLevel);
}

void CollectionFunc::UpdateCollection(const Monster& monster) {
    UpdateCollection(eCollectType::eMonster, monster._designId, 0, 0, monster._enchantLevel);
}

void CollectionFunc::CalcCollection(const DesignCollection::Rows& list, bool& isReward, int& rewardCount,
                                    int& rewardAbleCount) {
    rewardCount = rewardAbleCount = 0;
    for (const auto& collection : list) {
        const auto group = TableManager::Get<DesignCollectionGroup>().Get(collection->_collectionGruopId);
        // A collection without a known group is left out of both counts and keeps its old flags.
        if (!group) continue;
        collection->_isReward = GameData::Instance()._collectionRewards.Contains(collection->_id);
        collection->_isComplete = MatchConditions(*collection, group->_type == ToInt(CollectionTab::ePerfect));
        if (collection->_isReward) ++rewardCount;
        // Claimed and waiting never overlap: with 5 complete collections, 3 of them claimed, the
        // counts are 3 and 2. A claimed one counts as taken even if its conditions do not match
        // now.
        if (collection->_isComplete && !collection->_isReward) ++rewardAbleCount;
    }
    isReward = rewardAbleCount > 0;
}

int CollectionFunc::getRewardCount() {
    DesignCollection::Rows current = TableManager::Get<DesignCollectionGroup>().GetCollections();
    current.Append(EventCollections());
    bool isReward = false;
    int taken = 0, waiting = 0;
    CalcCollection(current, isReward, taken, waiting);
    return waiting;
}

bool CollectionFunc::isEventExists() { return !EventCollections().empty(); }
