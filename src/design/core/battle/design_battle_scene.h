/*
 * Declares the row and table that map a battle type to its background folder, file name and name
 * text.
 */
#pragma once

#include "design/core/battle/battle_type.h"
#include "design/table.h"

/// The background and name of a battle type.
struct DesignBattleSceneData {
    BattleType _battleType{};
    std::string _strBGFolder;
    std::string _strBGFileName;
    int _name = 0;
};

class DesignBattleScene : public Table<DesignBattleSceneData> {
public:
    // Keyed by the enum, so lookups take a BattleType and not a number.
    Index<BattleType> _dicBattleScene;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
