#include "design/core/collections/design_collection_group.h"
#include "design/table_manager.h"
#include "features/collections/collection_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"

namespace {

using Collected = DesignCollectionData::DataCollection;
using CollectType = DesignCollectionData::eCollectType;

/// The claimed stages of whole groups, and the collections made complete by command.
struct CollectionStages : Record {
    List<CollectionCompleteRewardData> _stages;
    List<int> _completedByCommand;
    RECORD(Record, _stages, _completedByCommand)
};

/// The best the account holds of each hero and monster design.
List<Shared<Collected>> BestHeld(Account& account) {
    List<Shared<Collected>> best;
    auto note = [&](CollectType type, int designId, int grade, int level, int enchant) {
        auto held =
            best.Find([&](const auto& entry) { return entry->_type == ToInt(type) && entry->_value == designId; });
        if (!held) {
            held = Collected::getNewObject();
            held->_type = static_cast<std::uint8_t>(type);
            held->_value = designId;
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
    if (account.Part<CollectionStages>()._completedByCommand.Contains(collection._id)) return true;
    const auto best = BestHeld(account);
    const auto& perfect = account.Part<PerfectCatches>()._monsterIds;
    return collection._collects.All([&](const auto& wanted) {
        if (needsPerfectCatch) return perfect.Contains(wanted->_value);
        const auto held = best.Find(
            [&](const auto& entry) { return entry->_type == wanted->_type && entry->_value == wanted->_value; });
        if (!held || held->_enchant < wanted->_enchant) return false;
        return wanted->_type != ToInt(CollectType::eCharacter) ||
               (held->_grade >= wanted->_grade && held->_level >= wanted->_level);
    });
}

/// The account's servers keep no collected list of their own yet: the client gathers it as heroes and monsters arrive.
void ListCollected(Account&, const WWWParamInput&, CollectionListParamOutput&) {}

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
    Require(group && group->IsOpenNow(), "Its window has closed");
    auto& claimed = account.Part<CollectionClaims>()._collectionIds;
    Require(!claimed.Contains(in._collectionId), "Already taken");
    Require(IsComplete(account, *collection, group->_type == ToInt(DesignCollectionGroupData::eType::ePerfect)),
            "Not complete");
    claimed.Add(in._collectionId);
    for (const auto& reward : collection->_rewards) {
        if (reward._type > 0 && reward._value > 0) account.Give(reward._type, reward._value);
    }
    out._itemList = account.Changes();
}

/// The collections taken of every group of the type.
int TakenOfType(Account& account, int type) {
    const auto& groups = TableManager::Get<DesignCollectionGroup>();
    int taken = 0;
    for (const int id : account.Part<CollectionClaims>()._collectionIds) {
        const auto collection = groups.GetCollection(id);
        const auto group = collection ? groups.Get(collection->_collectionGruopId) : nullptr;
        if (group && group->_type == type) ++taken;
    }
    return taken;
}

void ClaimStage(Account& account, const CollectionCompleteRewardParamInput& in, CollectionRewardParamOutput& out) {
    const CollectionCompleteRewardData& stage = in._index;
    const auto group = TableManager::Get<DesignCollectionGroup>().Get(stage._groupId);
    Require(group && group->IsOpenNow() && group->_type == stage._type, "No such group");
    Require(stage._index >= 0 && stage._index < group->_completeRewards.Count(), "No such stage");
    Require(TakenOfType(account, group->_type) >= group->_completeRewards[stage._index]._condition, "Not reached");
    auto& stages = account.Part<CollectionStages>()._stages;
    Require(
        !stages.Any([&](const auto& held) { return held._groupId == stage._groupId && held._index == stage._index; }),
        "Already taken");
    stages.Add(stage);
    out._itemList = account.Changes();
}

const Handler kCollectionList("content/Collection/CollectionList/", &ListCollected);
const Handler kCollectionRewardList("content/Collection/CollectionRewardList/", &ListClaimed);
const Handler kCollectionStageList("content/Collection/CollectionCompleteRewardList/", &ListClaimedStages);
const Handler kCollectionReward("content/Collection/CollectionReward/", &ClaimCollection);
const Handler kCollectionStage("content/Collection/CollectionCompleteReward/", &ClaimStage);

const StandInCommand kCompleteCollection("complete-collection", [](const StandInCommand::Words& words) {
    const int id = ParseInt(words[0]);
    Require(TableManager::Get<DesignCollectionGroup>().GetCollection(id) != nullptr, "No such collection");
    Accounts::Instance().Latest().Part<CollectionStages>()._completedByCommand.Add(id);
    return words[0];
});

}  // namespace
