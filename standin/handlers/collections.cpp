/*
 * Judges which collections an account has completed and pays their rewards, once for each
 * collection and once for each stage of a group. The list handlers only read; the two claim
 * handlers run their checks, record the claim, give the items and answer with the account's
 * changes. Stages rest on collection claims, because TakenInGroup counts those. Two commands set
 * up a case by hand: one gives an account what a collection wants, the other overrides the window
 * that IsOpen consults.
 */
#include "design/core/collections/design_collection_group.h"
#include "design/core/items/design_item_reward_group.h"
#include "design/table_manager.h"
#include "protocol/collections/collection_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"

namespace {

using Collected = DesignCollectionData::DataCollection;
using CollectType = DesignCollectionData::eCollectType;

/// The claimed stages of whole groups.
struct CollectionStages : Record {
    // Filled by ClaimStage with the client's own record; group and index together identify a
    // stage.
    List<CollectionCompleteRewardData> _stages;
    RECORD(Record, _stages)
};

/// Event groups whose window the stand-in holds open or closed whatever their dates say.
OrderedMap<int, bool>& EventWindows() {
    // Made on first use and shared by all accounts while the process runs. Nothing here saves it,
    // so after a restart the groups follow their dates again.
    static OrderedMap<int, bool> windows;
    return windows;
}

bool IsOpen(const DesignCollectionGroupData& group) {
    if (!group.IsEvent()) return true;
    // An entry set by the `collection-window` command wins; the dates are only the fallback.
    return EventWindows().Get(group._id, group.IsOpenNow());
}

/// The best the account holds of each hero and monster design.
List<Shared<Collected>> BestHeld(Account& account) {
    List<Shared<Collected>> best;
    // Folds one hero or monster into the entry of its type and design, raising each value on its
    // own. Copies of grade 3, level 10 and grade 2, level 40 become one entry of grade 3, level
    // 40.
    auto note = [&](CollectType type, int designId, int grade, int level, int enchant) {
        auto held =
            best.Find([&](const auto& entry) { return entry->_type == ToInt(type) && entry->_value == designId; });
        if (!held) {
            held = Collected::getNewObject();
            held->_type = static_cast<std::uint8_t>(type);
            held->_value = designId;
            // The list holds shared pointers, so values raised after this still reach the listed
            // entry.
            best.Add(held);
        }
        held->_grade = std::max(held->_grade, grade);
        held->_level = std::max(held->_level, level);
        held->_enchant = std::max<std::uint8_t>(held->_enchant, static_cast<std::uint8_t>(enchant));
    };
    for (const auto& hero : account._heroes) {
        note(CollectType::eCharacter, hero._characterId, hero._grade, hero._level, hero._enchantLevel);
    }
    for (const auto& monster : account._monsters)
        note(CollectType::eMonster, monster._monsterId, 0, 0, monster._enchantLevel);
    return best;
}

bool IsComplete(Account& account, const DesignCollectionData& collection, bool needsPerfectCatch) {
    const auto best = BestHeld(account);
    const auto& perfect = account.Part<PerfectCatches>()._monsterIds;
    return collection._collects.All([&](const auto& wanted) {
        // A perfect group looks only at the noted catches; whether the monster is still held does
        // not matter.
        if (needsPerfectCatch) return perfect.Contains(wanted->_value);
        const auto held = best.Find(
            [&](const auto& entry) { return entry->_type == wanted->_type && entry->_value == wanted->_value; });
        // Enchantment counts for both kinds, grade and level for heroes only. A hero wanted at
        // grade 4, level 20 passes at grade 5, level 20 and fails at grade 5, level 19.
        if (!held || held->_enchant < wanted->_enchant) return false;
        return wanted->_type != ToInt(CollectType::eCharacter) ||
               (held->_grade >= wanted->_grade && held->_level >= wanted->_level);
    });
}

void ListCollected(Account& account, const WWWParamInput&, CollectionListParamOutput& out) {
    out._list = BestHeld(account);
}

void ListClaimed(Account& account, const WWWParamInput&, CollectionRewardListParamOutput& out) {
    out._list = account.Part<CollectionClaims>()._collectionIds;
}

void ListClaimedStages(Account& account, const WWWParamInput&, CollectionCompleteRewardListParamOutput& out) {
    out._list = account.Part<CollectionStages>()._stages;
}

void ClaimCollection(Account& account, const CollectionRewardParamInput& in, CollectionRewardParamOutput& out) {
    const auto& groups = TableManager::Get<DesignCollectionGroup>();
    const auto collection = groups.GetCollection(in._collectionId);
    Require(collection != nullptr, "No such collection");
    const auto group = groups.Get(collection->_collectionGruopId);
    Require(group && IsOpen(*group), "Its window has closed");
    auto& claimed = account.Part<CollectionClaims>()._collectionIds;
    Require(!claimed.Contains(in._collectionId), "Already taken");
    Require(IsComplete(account, *collection, group->_type == ToInt(DesignCollectionGroupData::eType::ePerfect)),
            "Not complete");
    // Recorded only after the last check, so a refused request leaves no claim behind.
    claimed.Add(in._collectionId);
    for (const auto& reward : collection->_rewards) {
        if (reward._type > 0 && reward._value > 0) account.Give(reward._type, reward._value);
    }
    out._itemList = account.Changes();
}

/// The collections taken of the group, as the stage window counts them.
int TakenInGroup(Account& account, int groupId) {
    const auto& groups = TableManager::Get<DesignCollectionGroup>();
    return account.Part<CollectionClaims>()._collectionIds.CountIf([&](int id) {
        const auto collection = groups.GetCollection(id);
        // A claimed id without a design counts for no group.
        return collection && collection->_collectionGruopId == groupId;
    });
}

/// Stages are numbered from 1, as the book shows them.
void ClaimStage(Account& account, const CollectionCompleteRewardParamInput& in, CollectionRewardParamOutput& out) {
    const CollectionCompleteRewardData& stage = in._index;
    const auto group = TableManager::Get<DesignCollectionGroup>().Get(stage._groupId);
    // The record is stored below as the client sent it, so its type must first agree with the
    // group's.
    Require(group && IsOpen(*group) && group->_type == stage._type, "No such group");
    // Must precede the subscript: with three stages, 1 to 3 reach elements 0 to 2, while 0 and 4
    // would fall outside.
    Require(stage._index >= 1 && stage._index <= group->_completeRewards.Count(), "No such stage");
    const auto& step = group->_completeRewards[stage._index - 1];
    // Counts claimed collections, not merely completed ones: a condition of 5 is refused at four.
    // Nothing is used up, so every stage counts the same claims.
    Require(TakenInGroup(account, group->_id) >= step._condition, "Not reached");
    auto& stages = account.Part<CollectionStages>()._stages;
    Require(
        !stages.Any([&](const auto& held) { return held._groupId == stage._groupId && held._index == stage._index; }),
        "Already taken");
    stages.Add(stage);
    for (const auto& row : TableManager::Get<DesignItemRewardGroup>().Get(step._packageGroup)) {
        if (row->_itemId > 0 && row->_itemValue > 0) account.Give(row->_itemId, row->_itemValue);
    }
    out._itemList = account.Changes();
}

const Handler kCollectionList("content/Collection/CollectionList/", &ListCollected);
const Handler kCollectionRewardList("content/Collection/CollectionRewardList/", &ListClaimed);
const Handler kCollectionStageList("content/Collection/CollectionCompleteRewardList/", &ListClaimedStages);
const Handler kCollectionReward("content/Collection/CollectionReward/", &ClaimCollection);
const Handler kCollectionStage("content/Collection/CollectionCompleteReward/", &ClaimStage);

/// Gives the account that connected last what the collection asks for; the client learns of it with its next login.
const StandInCommand kCompleteCollection("complete-collection", [](const StandInCommand::Words& words) {
    const auto& groups = TableManager::Get<DesignCollectionGroup>();
    const auto collection = groups.GetCollection(ParseInt(words[0]));
    Require(collection != nullptr, "No such collection");
    const auto group = groups.Get(collection->_collectionGruopId);
    const bool needsPerfectCatch = group && group->_type == ToInt(DesignCollectionGroupData::eType::ePerfect);
    Account& account = Accounts::Instance().Latest();
    for (const auto& wanted : collection->_collects) {
        if (needsPerfectCatch) {
            auto& perfect = account.Part<PerfectCatches>()._monsterIds;
            // Keeps a repeated command from noting the same monster twice.
            if (!perfect.Contains(wanted->_value)) perfect.Add(wanted->_value);
        } else if (wanted->_type == ToInt(CollectType::eCharacter)) {
            // A wanted grade or level of 0 becomes 1, which still passes IsComplete. Each run adds
            // another hero, and the collection stays unclaimed until the client asks for it.
            account.AddHero(wanted->_value, std::max(wanted->_grade, 1), std::max(wanted->_level, 1))._enchantLevel =
                wanted->_enchant;
        } else if (wanted->_type == ToInt(CollectType::eMonster)) {
            account.AddMonster(wanted->_value)._enchantLevel = wanted->_enchant;
        }
    }
    return words[0];
});

/// Holds an event group's window open or closed for the stand-in's own judgement: `collection-window GROUP open|close`.
const StandInCommand kCollectionWindow("collection-window", [](const StandInCommand::Words& words) {
    const auto group = TableManager::Get<DesignCollectionGroup>().Get(ParseInt(words[0]));
    Require(group && group->IsEvent(), "No such event group");
    Require(words[1] == "open" || words[1] == "close", "open or close");
    // Neither word lifts the override, so a group once named here stays held until the process
    // ends.
    EventWindows().Set(group->_id, words[1] == "open");
    return words[1];
});

}  // namespace
