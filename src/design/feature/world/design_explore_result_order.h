#pragma once

#include "design/table.h"

/// An order in which the kinds of find are tried.
struct DesignExploreResultOrderData {
    enum class Type {
        None,
        RumorMonster,
        SpecialDungeon,
        Rumordungeon,
        Monster,
        Dungeon,
        Essence,
        Sanctum,
        SanctumInvite,
        CampBase,
        Max
    };

    int _id = 0;
    int _seed = 0;
    /// Values of `Type`.
    List<int> _exploreResultOrder;
};

class DesignExploreResultOrder : public Table<DesignExploreResultOrderData> {
public:
    Index<> _designExploreResultOrderList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
