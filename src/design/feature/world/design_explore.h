#pragma once

#include "design/table.h"

struct DesignWorldData;

/// Something that exploring can turn up: an item, a monster or a dungeon, by table.
struct DesignExploreBaseData {
    static constexpr int kRegularEvent = 1;
    // Values of `_exploreIntimacyID`.
    static constexpr int kFallenEvent = 11;
    static constexpr int kDetailSearch = 101;
    // Positions in `_seedList`, which starts with the five intimacy levels.
    static constexpr int kFirstStabilitySeed = 5;
    static constexpr int kDetailSearchSeed = 10;

    /// The pool, as an area's `_randomExploreType` names it.
    int _type = 0;
    int _eventType = 0;
    int _id = 0;
    int _count = 0;
    int _timeLimit = 0;
    /// The intimacy level from which the drop lists show the row, 0 for never, or one of the marks above.
    int _exploreIntimacyID = 0;
    List<int> _seedList;
    int _seedCamp = 0;
    int _seedCamp2 = 0;

    bool IsDetailSearch() const { return _exploreIntimacyID == kDetailSearch; }
    /// The sum of all weights but that of the detail search.
    int getNormalExploreSeedSum() const;
};

/// The finds of every exploration pool, and the areas where each can be made.
class DesignExploreBase : public Table<DesignExploreBaseData> {
public:
    void GlobalCalcData() override;
    /// The rows of one pool and event type.
    Rows GetPool(int type, int eventType) const;

    /// The id of a find to the areas whose regular pool holds it.
    OrderedMap<int, OrderedMap<int, Shared<DesignWorldData>>> _dicFromIdToWorldList;
    List<int> _fallenEventList;

protected:
    static void ReadFind(const RowReader& node, Data& row, std::string_view idColumn, std::string_view target);

private:
    void IndexRow(const Row& row) override;
};

class DesignExploreItem : public DesignExploreBase {
    void ReadRow(const RowReader& node, Data& row) override;
};

class DesignExploreMonster : public DesignExploreBase {
    void ReadRow(const RowReader& node, Data& row) override;
};

class DesignExploreDungeon : public DesignExploreBase {
    void ReadRow(const RowReader& node, Data& row) override;
};

class DesignExploreSpecialDungeon : public DesignExploreBase {
    void ReadRow(const RowReader& node, Data& row) override;
};
