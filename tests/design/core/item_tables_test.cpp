/*
 * Checks how item rows are parsed, which rows are refused, and how items, enchants, boxes and
 * reward groups are looked up afterwards. Rows are built as text, loaded into the shared tables,
 * and then read through Tables() or, for calls that belong to one table, through TableOf. Tests of
 * a rule that needs no row fill a DesignItemData by hand instead. Random draws are checked by
 * counts that hold for every possible roll.
 */
#include <gtest/gtest.h>

#include "design/core/heroes/design_character.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_enchant.h"
#include "design/core/items/design_item_reward_group.h"
#include "design/core/items/design_item_type.h"
#include "design/core/items/design_randombox.h"
#include "design/core/items/design_randombox_event.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "model/item.h"
#include "model/monster.h"
#include "support/rules/tables.h"

namespace {

// Supplies the two date columns, without which an item row does not load, so that a test names
// just the columns it is about. The result is one row element, and several can be joined with +
// into a table.
std::string ItemRow(std::string_view columns) {
    return Format("<row albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00' {0}/>", columns);
}

TEST(ItemTables, ReadsCompositeColumns) {
    LoadTable(
        "DesignItem",
        ItemRow("id='1' needOptionPlusItemType='7,7,9' needOptionPlusItemValue='1,2,3' textColor='255,0,51' "
                "characterFunctionType='3,1' characterFunctionCondition='0,0' characterFunctionValue='10,20'") +
            ItemRow(
                "id='2' characterFunctionType='3,1' characterFunctionCondition='0' characterFunctionValue='10,20'"));

    const auto full = Tables().GetDesignItem(1);
    // Values of a repeated type are added up: type 7 gets 1 + 2 = 3 and type 9 gets 3.
    EXPECT_EQ(full->_needOptionPlusItemList.Values(), (List<int>{3, 3}));
    // The functions are ordered by type and not by column position, so type 1 with its 20 comes
    // before type 3.
    EXPECT_EQ(full->_functionList[0]->_value, 20);
    // Colour channels are scaled from 255 to 1, 51 / 255 = 0.2; an item without textColor gets 1
    // for the channel.
    EXPECT_FLOAT_EQ(full->_textColor.b, 0.2f);
    // Item 2 has two types but one condition. Lists of unequal length drop the functions
    // altogether instead of pairing what they can.
    EXPECT_TRUE(Tables().GetDesignItem(2)->_functionList.empty());
    EXPECT_EQ(Tables().GetDesignItem(2)->_textColor.g, 1.0f);
}

TEST(ItemTables, BrokenRowsStopTheLoad) {
    for (const std::string& rows :
         {std::string("<row id='1'/>"), ItemRow("id='1' textColor='1,2'"), ItemRow("id='1'") + ItemRow("id='1'")}) {
        // Each round uses id 1 again, so the tables are emptied first. Otherwise an id left by an
        // earlier round could cause the error in place of the row under test. The three cases are
        // missing dates, a colour of two channels and a repeated id.
        TableManager::ClearData();
        EXPECT_THROW(LoadTable("DesignItem", rows), Error) << rows;
    }
}

TEST(ItemTables, NameSearchKeepsTheFirstOfANameAndOnlyGoods) {
    SetText(1, "Iron Ore");
    SetText(2, "Iron Coin");
    SetText(3, "Iron Key");
    SetGameConfig("setItemColor", "FFD700,62FF00");
    LoadTable("DesignItem", ItemRow("id='11' name='1' type='2'") + ItemRow("id='12' name='1' type='2'") +
                                ItemRow("id='13' name='2' type='99'") + ItemRow("id='150000' name='3' type='2'"));
    Tables().CalcGlobalData();

    // Of four names containing "Iron", one id remains: 12 repeats the name of 11, 13 has type 99,
    // and 150000 has the same type as 11 but is ruled out by its id. The lookup by full name below
    // still finds 13.
    EXPECT_EQ(Tables().GetDesignItemListByName("Iron"), List<int>{11});
    EXPECT_EQ(Tables().GetDesignItemByName("Iron Coin")->_index, 13);
    // The setting lists its colours by position, and Enable reads the second. Disable would read a
    // third, which is not given here, so it falls back to FF0000.
    EXPECT_EQ(TableOf<DesignItem>().FindSetItemColor(DesignItem::SetItemColorType::Enable), "62FF00");
    EXPECT_EQ(TableOf<DesignItem>().FindSetItemColor(DesignItem::SetItemColorType::Disable), "FF0000");
}

TEST(ItemTables, MaterialIdsLeaveOutCurrencies) {
    DesignItemData item;
    // The range runs from 11 to 999 with both ends included, and ids such as 205 and 750 are taken
    // out of its middle. Only the id is set, so nothing else of the item decides.
    for (const auto& [id, isMaterial] :
         {std::pair{10, false}, {11, true}, {200, true}, {205, false}, {750, false}, {999, true}, {1000, false}}) {
        item._index = id;
        EXPECT_EQ(item.isMaterial(), isMaterial) << id;
    }
}

TEST(ItemTables, EquipLimitsNameAKindOrOneWearer) {
    LoadTable("DesignMonster", ItemRow("id='5'"));
    const auto monster = MakeShared<Monster>();
    monster->_designId = 5;
    const auto hero = MakeShared<DesignCharacterData>();
    // Hero and monster share the number 5, so the limit's kind has to tell them apart and not the
    // id.
    hero->_index = 5;

    DesignItemData item;
    item._equipLimitType = DesignItemData::EquipLimitType::Character;
    // With a limit id of 0 the kind alone decides: any hero may wear the item and no monster. Once
    // an id is set, the wearer must match it as well.
    EXPECT_TRUE(item.IsEquip(hero));
    EXPECT_FALSE(item.IsEquip(monster));
    item._equipLimitId = 6;
    EXPECT_FALSE(item.IsEquip(hero));
    item._equipLimitType = DesignItemData::EquipLimitType::Monster;
    item._equipLimitId = 5;
    EXPECT_TRUE(item.IsEquip(monster));
    EXPECT_FALSE(item.IsEquip(Shared<AliveObject>()));
}

TEST(ItemTables, EnchantLookupsPreviewAndLogTheMissingKey) {
    LoadTable("DesignItemEnchant", R"(
        <row itemId='5' enchantLevel='2' previewCheck='1'/> <row itemId='5' enchantLevel='300' previewCheck='1'/>
        <row itemId='5' enchantLevel='4'/> <row itemId='5' enchantLevel='5' previewCheck='1'/>)");
    // Levels are kept in eight bits, so 300 becomes 300 - 256 = 44 and is the highest.
    EXPECT_EQ(Tables().GetMaxItemEnchantLevel(5), 44);
    // The preview takes rows above the given level that carry previewCheck: 2 is not above 2, and
    // 4 has no flag. The lambda returns int so that Map yields a List<int> from the narrower level
    // field.
    EXPECT_EQ(Tables().GetItemPreviewEnchant(5, 2).Map([](const auto& row) -> int { return row->_enchantLevel; }),
              (List<int>{44, 5}));

    CapturedLog log;
    EXPECT_FALSE(Tables().GetItemEnchant(5, 3));
    EXPECT_FALSE(Tables().GetItemEnchant(6, 3));
    EXPECT_FALSE(Tables().GetItemMagic(-1));
    // The log tells how far the lookup came: item 5 exists but lacks level 3, so both keys appear,
    // while item 6 is unknown and stands alone. A magic id of -1 leaves no line.
    EXPECT_EQ(log.lines, (List<std::string>{"No Data - GetItemEnchant - 5, 3", "No Data - GetItemEnchant - 6"}));
}

TEST(ItemTables, OnlyUsableBoxesOfTheRunningEventAreOffered) {
    LoadTable("DesignRandomboxEvent", "<row id='7' startDate='2024-01-01 00:00' endDate='2024-01-02 00:00'/>");
    LoadTable("DesignRandombox", R"(
        <row id='1' groupId='7' needItemType='1,1' needItemValue='10,20' rewardCount='3'
             randomItemType='21,22' randomItemValue='1,4' randomItemSeed='0,10'/>
        <row id='2' groupId='7' randomItemType='21' randomItemValue='1' randomItemSeed='1'/>
        <row id='3' groupId='7' openMoonstone='300' randomItemType='21' randomItemValue='1' randomItemSeed='1'/>
        <row id='4' groupId='7' needItemType='1' needItemValue='10' randomItemType='21,22' randomItemValue='1'
             randomItemSeed='1,1'/>)");
    const DateTime end = Tables().getBoxEvent(7)->_endDate;

    // The end date itself still belongs to the event. Box 2 names no cost, box 3 has a moonstone
    // price but no needed item, and box 4 has two reward types for one value, so box 1 alone is
    // offered.
    EXPECT_EQ(Tables().getRandomBoxList(end, 0).Keys(), List<int>{1});
    EXPECT_FALSE(Tables().isExistBoxEvent(end, 8));
    // A repeated cost type keeps its last value, 20, and is not added up to 30.
    EXPECT_EQ(Tables().getBox(1)->_needItemList.At(1), 20);
    const auto rewards = Tables().getBoxEventReward(1);
    // Item 21 has seed 0, so each of the three draws must give item 22 with a count of 4.
    EXPECT_EQ(rewards.CountIf([](const auto& item) { return item->_designId == 22 && item->_count == 4; }), 3);
}

TEST(ItemTables, TheRevealShowsDecoysAndRepeatsOnlyWhenItMust) {
    std::string rows;
    // Eighty items of equal weight, the first six flagged as fake, give far more choices than the
    // 32 places to be filled.
    for (int item = 1; item <= 80; ++item)
        rows += Format("<row groupId='1' itemId='{0}' itemSeed='1' fakeFlag='{1}'/>", item, item <= 6 ? 1 : 0);
    LoadTable("DesignItemRewardGroup",
              rows + "<row groupId='2' itemId='9' itemSeed='1'/><row groupId='2' itemId='10'/>");
    const auto& table = TableOf<DesignItemRewardGroup>();

    DesignItemRewardGroup::Rows fakes, others;
    table.Get(1, 32, 3, fakes, others);
    EXPECT_EQ(fakes.CountIf([](const auto& row) { return row->_fakeFlag; }), 4);
    // The won item 3 is entered first and takes one of the 32 places. The count reaches 32 only if
    // the two lists bring 31 further ids that differ from it and from each other.
    OrderedMap<int, bool> shown{{3, true}};
    others.Append(fakes);
    for (const auto& row : others) shown.TryAdd(row->_itemId, true);
    EXPECT_EQ(shown.Count(), 32);

    fakes.clear();
    others.clear();
    table.Get(2, 32, 9, fakes, others);
    EXPECT_TRUE(fakes.empty());
    // Item 10 has no seed, so the won item 9 is the one candidate and fills the 31 remaining
    // places.
    EXPECT_EQ(others.CountIf([](const auto& row) { return row->_itemId == 9; }), 31);
}

}  // namespace
