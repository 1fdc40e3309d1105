#pragma once

#include "design/table.h"

/// One line-up of a monster party; 0 is an empty place.
struct DesignMonsterPartyData {
    int _id = 0;
    int _partyId = 0;
    int _seed = 0;
    int _monster1 = 0;
    int _monster2 = 0;
    int _monster3 = 0;
    int _monster4 = 0;
    int _monster5 = 0;
};

class DesignMonsterParty : public Table<DesignMonsterPartyData> {
public:
    Index<> _designMonsterPartyList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
