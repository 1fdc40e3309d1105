/*
 * Loads the background and name of each battle type, using the type itself as the key, since a row
 * has no separate id.
 */
#include "design/core/battle/design_battle_scene.h"

REGISTER_TABLE(DesignBattleScene);

void DesignBattleScene::ReadRow(const RowReader& node, Data& row) {
    row._battleType = node.Enum<BattleType>("type");
    row._strBGFolder = node.Text("folder");
    row._strBGFileName = node.Text("fileName");
    row._name = node.TextId("name");
}

void DesignBattleScene::IndexRow(const Row& row) { _dicBattleScene.Add(row->_battleType, row); }
