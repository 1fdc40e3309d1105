/*
 * Reads the essences that a player can occupy, including the find odds inherited from `FindOdds`,
 * and files each row twice. One lookup goes by id, the other by produced item and then by name.
 */
#include "design/feature/essence/design_essence_production.h"

REGISTER_TABLE(DesignEssenceProduction);

void DesignEssenceProduction::ReadRow(const RowReader& node, Data& row) {
    row.ReadFindOdds(node);
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._essenceProductionType = node.Int("essenceProductionType");
    row._fuelPenalty = node.Int("fuelPenalty");
    row._type = node.Ref("type", "DesignEssenceProductionType");
    row._level = node.Int("level");
    row._maxShare = node.Int("maxShare");
    row._lifeTime = node.Int("lifeTime");
    row._itemType = node.Ref("ItemType", "DesignItem");
    row._itemValue = node.Int("ItemValue");
    row._defenseMonsterList = node.Refs("defenseMonster", "DesignMonster");
    row._buffSkillList = node.Refs("skill", "DesignSkill");
    row._hiddenExtendPrice = node.Ints("hiddenExtendPrice");
    row._needItemType = node.Ref("needItemType", "DesignItem");
    row._needItemValue = node.Int("needItemValue");
    row._shareDescription = node.TextId("shareDescription");
    row._productionPenalty = node.Int("productionPenalty");
}

void DesignEssenceProduction::IndexRow(const Row& row) {
    _dicDesignEssenceProduction.TryAdd(row->_id, row);
    // Rows that share an item and a name appear once, under the first one read. If rows 1 and 2
    // both have item 5 and name 9, only row 1 is listed here, though both stay reachable by id.
    _dicDesignEssenceProductionFromItemIdToEssenceProductionList.GetOrAdd(row->_itemType).TryAdd(row->_name, row);
}
