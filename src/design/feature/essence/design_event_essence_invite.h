/*
 * Extends the shared event sanctum row with a scenario group and a list of monsters, and offers
 * the finished rows by id.
 */
#pragma once

#include "design/feature/essence/sanctum_data.h"
#include "design/table.h"

/// A sanctum to which its finder invites other players.
struct DesignEventEssenceInviteData : EventSanctumData {
    int _scenarioAfterBattle = 0;
    List<int> _defenseMonsterList;
};

class DesignEventEssenceInvite : public Table<DesignEventEssenceInviteData> {
public:
    Index<> _dicEventEssenceInvite;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
