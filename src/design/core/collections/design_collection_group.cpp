/*
 * Loads the tabs of the collection book and finds the collections that belong to a tab, a tab type
 * or a rewarded item. The collections sit in a table of their own and carry only the id of their
 * tab, so the queries join the two tables and need both loaded. Whether an event tab is open
 * depends on the clock at the time of the call, so the same query can give another answer later.
 */
#include "design/core/collections/design_collection_group.h"

#include "foundation/util.h"

REGISTER_TABLE(DesignCollectionGroup);

namespace {

// Scans all collections for the tab's id. A null group gives an empty list, so callers can pass on
// the result of a failed search unchecked.
DesignCollection::Rows CollectionsOf(const DesignCollectionGroup::Row& group) {
    if (!group) return {};
    return RowsWhere(TableOf<DesignCollection>()._rows,
                     [&](const DesignCollectionData& row) { return row._collectionGruopId == group->_id; });
}

}  // namespace

void DesignCollectionGroup::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._type = node.Int("type");
    // A blank date is not parsed, and the field keeps its default.
    if (!node.Text("startDate").empty()) row._startTime = node.Date("startDate");
    if (!node.Text("endDate").empty()) row._endTime = node.Date("endDate");
    // Both lists are read whole, so that a piece that is no integer fails the table even where they do not pair up.
    const List<int> counts = node.Ints("rewardCondition");
    const List<int> groups = node.Ints("rewardPackageEvent");
    if (counts.Count() != groups.Count()) return;
    // Pairs by position: conditions "5,10" with groups "71,72" pay group 71 for five collections
    // and group 72 for ten.
    for (int position = 0; position < counts.Count(); ++position)
        row._completeRewards.Add({counts[position], groups[position]});
}

void DesignCollectionGroup::IndexRow(const Row& row) { _dicCollectionGroup.Add(row->_id, row); }

bool DesignCollectionGroupData::IsOpenNow() const {
    const DateTime now = Util::GetCurrentTime();
    // Both ends are inclusive, and one reading of the clock serves both comparisons.
    return !IsEvent() || (_startTime <= now && now <= _endTime);
}

bool DesignCollectionGroup::IsExistReward(int id) const {
    const Row group = Get(id);
    // An unknown id counts as having no reward.
    return group && !group->_completeRewards.empty();
}

DesignCollectionGroup::Row DesignCollectionGroup::GetWithTimeAndType(int type) const {
    // Type and time are tested together, so a closed event tab is passed over for a later open one
    // of the same type. GetCollections(type) instead settles on the first tab of the type.
    return FirstRow(_rows, [&](const Data& group) { return group._type == type && group.IsOpenNow(); });
}

DesignCollection::Row DesignCollectionGroup::GetCollection(int id) const {
    return FindOrLog(TableOf<DesignCollection>()._collection, id);
}

DesignCollection::Row DesignCollectionGroup::GetCollectionWithTime(int id) const {
    const DesignCollection::Row& collection = FindOrNone(TableOf<DesignCollection>()._collection, id);
    // Null stands for an unknown id as well as for a closed tab, so callers cannot tell the two
    // apart.
    return collection && IsInOpenTab(collection) ? collection : nullptr;
}

DesignCollection::Rows DesignCollectionGroup::GetCollectionsWithGroup(int groupId) const {
    return CollectionsOf(Get(groupId));
}

DesignCollection::Rows DesignCollectionGroup::GetCollections(int type) const {
    return CollectionsOf(FirstRow(_rows, [&](const Data& group) { return group._type == type; }));
}

DesignCollection::Rows DesignCollectionGroup::GetCollectionsWithTime(int type) const {
    return CollectionsOf(GetWithTimeAndType(type));
}

DesignCollection::Rows DesignCollectionGroup::GetCollections() const {
    return RowsWhere(TableOf<DesignCollection>()._rows, [&](const DesignCollectionData& collection) {
        const Row& group = FindOrNone(_dicCollectionGroup, collection._collectionGruopId);
        // A collection whose tab id matches no tab is left out too.
        return group && !group->IsEvent();
    });
}

int DesignCollectionGroup::GetCollectionCount() const { return TableOf<DesignCollection>()._rows.Count(); }

DesignCollection::Index<> DesignCollectionGroup::GetCollectionsFromItemId(int itemId) const {
    // This has to be a copy: the next step removes entries, and the shared index must keep those
    // of tabs that open later.
    DesignCollection::Index<> collections = FindOrNone(TableOf<DesignCollection>()._collectionFromItemId, itemId);
    collections.RemoveIf([&](const DesignCollection::Row& collection) { return !IsInOpenTab(collection); });
    return collections;
}

bool DesignCollectionGroup::IsInOpenTab(const DesignCollection::Row& collection) const {
    // The collection must not be null; both callers pass only rows they have found.
    const Row& group = FindOrNone(_dicCollectionGroup, collection->_collectionGruopId);
    return group && group->IsOpenNow();
}
