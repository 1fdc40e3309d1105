/*
 * Reads the areas of the home map and files each row by id, by exploration pool and by region. The
 * pool index is what DesignExploreBase uses to link finds to areas. Some columns point back into
 * this same table: the open areas and the area whose intimacy is needed.
 */
#include "design/feature/world/design_world.h"

REGISTER_TABLE(DesignWorld);

void DesignWorld::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._type = node.Short("type");
    row._group = node.Short("group");
    row._image = node.Text("image");
    row._extent = node.Int("extent");
    row._rugged = node.Int("rugged");
    row._dangerous = node.Int("dangerous");
    row._extentValue = node.Int("extentValue");
    row._ruggedValue = node.Int("ruggedValue");
    row._dangerousValue = node.Int("dangerousValue");
    // Five numbered columns, the number written with two digits here and without padding for the
    // monsters below.
    row._openAreaList = node.Numbered("openArea{0:00}", 5, "DesignWorld");
    row._defenseMonsterList = node.Numbered("defenseMonster{0}", 5, "DesignMonster");
    row._buffSkillList = node.Refs("buffSkill", "DesignSkill");
    // An item that appears twice has its amounts added, so 2 and 3 of it make 5.
    row._rewardItemList = node.Amounts("rewardItemType", "rewardItemValue", Repeats::Add, "DesignItem");
    row._needFightItemList = node.Amounts("needFightItemType", "needFightItemValue", Repeats::Add, "DesignItem");
    row._needHonor = node.Ref("needHonor", "DesignHonor");
    row._needIntimacyType = node.Ref("needIntimacyType", "DesignWorld");
    row._needIntimacyValue = node.Int("needIntimacyValue");
    row._needExplorePoint = node.Int("needExplorePoint");
    row._needIntimacyPoint1 = node.Int("needIntimacyPoint1");
    row._needIntimacyPoint2 = node.Int("needIntimacyPoint2");
    row._needIntimacyPoint3 = node.Int("needIntimacyPoint3");
    row._needIntimacyPoint4 = node.Int("needIntimacyPoint4");
    row._randomExploreType = node.Int("randomExploreType");
    row._exploreMinTurn = node.Int("exploreMinTurn");
    row._needMobilityStat = node.Int("needMobilityStat");
    row._needSuppressorValueList = node.Ints("needSuppressorValue");
    row._needProduce = node.Int("needProduce");
    row._needTransport = node.Int("needTransport");
    row._needExcavate = node.Int("needExcavate");
    row._recommendItem = node.Ref("recommendItem", "DesignItem");
    row._suppressorBuildPrice = node.Int("suppressorBuildPrice");
    row._suppressorBoostPriceList = node.Ints("suppressorBoostPrice");
    row._extentValue2 = node.Int("extentValue2");
    row._ruggedValue2 = node.Int("ruggedValue2");
    row._dangerousValue2 = node.Int("dangerousValue2");
    row._needExplorePoint2 = node.Int("needExplorePoint2");
    row._exploreMinTurn2 = node.Int("exploreMinTurn2");
    row._needMobilityStat2 = node.Int("needMobilityStat2");
}

void DesignWorld::IndexRow(const Row& row) {
    _dicDesignWorld.Add(row->_index, row);
    // Areas can share a pool, so a second map, by area id, sits under each pool.
    _dicDesignWorldFromExploreType.GetOrAdd(row->_randomExploreType).Add(row->_index, row);
    // Fetched before the check, so that the home town's group has an entry even if it holds no
    // other area.
    Rows& group = _dicDesignWorldSameGroup.GetOrAdd(row->_group);
    if (row->_index != Data::kHomeId) group.Add(row);
}
