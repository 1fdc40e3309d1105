/*
 * Checks the dungeon tables and the essence table: listing and linking rows, relic rewards, star
 * ratings, and which row wins when keys repeat. Links and lists within a table are ready once
 * LoadTable returns, whereas the relic test calls CalcGlobalData after its last load because its
 * answer combines three tables. Missing keys are checked through the captured log as well as the
 * empty result.
 */
#include <gtest/gtest.h>

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/dungeon_yield.h"
#include "design/feature/essence/design_essence_production.h"
#include "support/rules/tables.h"

TEST(DungeonTable, ListsByAttributeAndLinksTheRemodelTree) {
    LoadTable("DesignDungeon", R"(
        <Row id="11" type="1" attribute="2" dungeonType="1" techtreePosition="1" dungeonGrade="1"
             canRemodelingDungeonId="12" adventurerType="4,5,4" adventurerValue="10,20,30"/>
        <Row id="10" type="1" attribute="2" dungeonType="1" techtreePosition="2" dungeonGrade="1"
             canRemodelingDungeonId="12,10"/>
        <Row id="12" type="1" attribute="2" dungeonType="1" techtreePosition="4" dungeonGrade="3"/>
        <Row id="13" type="1" attribute="2" dungeonType="2" dungeonGrade="1"/>
        <Row id="14" type="3" attribute="2" dungeonType="3"/>)");
    const auto ids = [](const DesignDungeon::Rows& rows) { return rows.Map([](auto& row) { return row->_index; }); };
    // The argument 1 finds rows with attribute='2', sorted by id from high to low. Special
    // dungeons ignore the attribute, so 7 still finds 14.
    EXPECT_EQ(ids(Tables().GetDungeonListFromAttribute(1, DungeonKind::Normal)), (List<int>{13, 12, 11, 10}));
    EXPECT_EQ(ids(Tables().GetDungeonListFromAttribute(7, DungeonKind::Special)), List<int>{14});
    EXPECT_FALSE(TableOf<DesignDungeon>().getExistSpecialDungeon());
    // Both 11 and 10 name 12 as a target, and 11 is kept as its predecessor. Dungeon 10 also names
    // itself, and that link is ignored, which leaves its predecessor at 0.
    EXPECT_EQ(Tables().GetDungeon(12)->_remodelingPrevDungeonId, 11);
    EXPECT_EQ(Tables().GetDungeon(10)->_remodelingPrevDungeonId, 0);
    // Type 4 occurs twice: the later 30 replaces 10 but keeps the first place, ahead of type 5.
    EXPECT_EQ(Tables().GetDungeon(11)->_adventurerList.Values(), (List<int>{30, 20}));

    const auto tree = Tables().GetDungeonTechTree(1);
    tree->Normalize();
    // The rows take positions 1, 2 and 4. After Normalize there are 15 positions, and 0 marks an
    // empty one such as 3.
    EXPECT_EQ(tree->_positionList.Count(), 15);
    EXPECT_EQ(tree->_positionList.At(3), 0);
    EXPECT_EQ(tree->_positionList.At(4), 12);
}

// A position holds one dungeon, so a second one stops the load instead of replacing the first.
TEST(DungeonTable, RefusesTwoDungeonsInOneTreePosition) {
    EXPECT_THROW(LoadTable("DesignDungeon", "<Row id='1' techtreePosition='1'/><Row id='2' techtreePosition='1'/>"),
                 Error);
}

TEST(DungeonTable, NamesTheBookDungeonsThatReachARelicAtFullExtension) {
    LoadTable("DesignDungeonGrade", "<Row dungeonGrade='1' maxExtend='3'/>");
    LoadTable("DesignDungeon", R"(
        <Row id="2" dungeonType="1" dungeonGrade="1" relicType="3" relic="5" growRelic="2" isAlbum="1"/>
        <Row id="1" dungeonType="2" dungeonGrade="1" relicType="3" relic="12" isAlbum="1"/>
        <Row id="3" dungeonType="3" dungeonGrade="1" relicType="3" relic="99"/>)");
    LoadTable("DesignRelicType", R"(
        <Row type="3" needRelicStat="11,12,0" itemType="100,101,102" itemValue="1,1,1" itemSeed="5,5,0"/>
        <Row type="4" needRelicStat="0" itemType="100,101" itemValue="1,1" itemSeed="5,5"/>)");
    Tables().CalcGlobalData();
    // Dungeon 2 reaches 5 + 3 * 2 = 11 at its full extension of 3, enough for item 100 but not for
    // item 101, which needs 12. Dungeon 1 starts at 12 and gives both. Dungeon 3 has no isAlbum
    // and stays out in spite of its 99.
    EXPECT_EQ(Tables().GetRelicTypeFromItemIdToDungeonList(100).Keys(), (List<int>{1, 2}));
    EXPECT_EQ(Tables().GetRelicTypeFromItemIdToDungeonList(101).Keys(), List<int>{1});
    // Item 102 needs no relic stat, but its seed is 0, so no dungeon is named for it.
    EXPECT_TRUE(Tables().GetRelicTypeFromItemIdToDungeonList(102).empty());
    // Items 100 and 102 are within reach of 11. The seed of 0 does not matter for this list.
    EXPECT_EQ(Tables().GetRelic(3, 11).Count(), 2);
    // One threshold for two items: unequal lists give no relics, however high the stat.
    EXPECT_TRUE(Tables().GetRelic(4, 99).empty());
}

TEST(DungeonTable, RatesValuesAndReportsTheKeyThatMissed) {
    LoadTable("DesignDungeonStat", "<Row type='1' star='1' value='10'/><Row type='1' star='2' value='100'/>");
    // The highest star whose value is reached counts. Below the first value the answer is 0, and
    // above the last it stays at 2.
    for (const auto [value, star] : {std::pair{9, 0}, {99, 1}, {100, 2}, {1000, 2}})
        EXPECT_EQ(Tables().GetDungeonStatValue(DungeonStatType::Size, value), star) << value;

    LoadTable("DesignDungeonExtend", "<Row type='2' extendLevel='1'/>");
    CapturedLog log;
    EXPECT_FALSE(Tables().GetDungeonExtend(2, 4));
    EXPECT_FALSE(Tables().GetDungeonExtend(5, 1));
    // The log names the key that failed: type 2 exists, so its level 4 is reported, while for the
    // unknown type 5 it is the type.
    EXPECT_EQ(log.lines, (List<std::string>{"No Data - GetDungeonExtend - 4", "No Data - GetDungeonExtend - 5"}));
}

TEST(EssenceTable, KeepsTheFirstRowOfAnIdAndOfAName) {
    LoadTable("DesignEssenceProduction", R"(<Row id="4" name="501" ItemType="7" level="1"/>
        <Row id="4" name="500" ItemType="7" level="2"/><Row id="5" name="500" ItemType="7" level="3"/>)");
    EXPECT_EQ(Tables().getEssenceProduction(4)->_level, 1);
    const auto producers = Tables().getEssenceProductionFromItemIdToEssenceProductionList(7);
    // The second row of id 4 loses the lookup by id but still takes part by name. It is the first
    // row named 500, so its level 2 wins over the 3 of id 5.
    EXPECT_EQ(producers.Keys(), (List<int>{500, 501}));
    EXPECT_EQ(producers.At(500)->_level, 2);
}
