#pragma once

#include "design/core/collections/design_collection.h"
#include "design/table.h"

struct DesignCollectionGroupData {
    enum class eType { eNone, eCharacter, eMonster, eEvent, eSpecial, ePerfect };

    /// The reward group paid for completing a number of the tab's collections.
    struct DataReward {
        int _condition = 0;
        int _packageGroup = 0;
    };

    int _id = 0;
    /// An `eType`.
    int _type = 0;
    DateTime _startTime;
    DateTime _endTime;
    List<DataReward> _completeRewards;

    bool IsEvent() const { return _type == ToInt(eType::eEvent); }
    /// Only event tabs are bound to their dates.
    bool IsOpenNow() const;
};

/// The tabs of the collection book, and the queries over their collections.
class DesignCollectionGroup : public Table<DesignCollectionGroupData> {
public:
    Row Get(int id) const { return FindOrLog(_dicCollectionGroup, id); }
    bool IsExistReward(int id) const;
    /// The first open tab of a type.
    Row GetWithTimeAndType(int type) const;

    DesignCollection::Row GetCollection(int id) const;
    /// The collection, if its tab is open.
    DesignCollection::Row GetCollectionWithTime(int id) const;
    DesignCollection::Rows GetCollectionsWithGroup(int groupId) const;
    /// Those of the first tab of a type, open or not.
    DesignCollection::Rows GetCollections(int type) const;
    DesignCollection::Rows GetCollectionsWithTime(int type) const;
    /// Those of all tabs but the event tabs.
    DesignCollection::Rows GetCollections() const;
    int GetCollectionCount() const;
    /// The collections of open tabs that reward an item.
    DesignCollection::Index<> GetCollectionsFromItemId(int itemId) const;

    Index<> _dicCollectionGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
    bool IsInOpenTab(const DesignCollection::Row& collection) const;
};
