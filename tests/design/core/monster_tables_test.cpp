/*
 * Checks the monster, boss and monster event tables: how paired columns are combined, and what the
 * lookups answer for keys that lie between, below or above the rows. Most tests load small tables
 * and query them through Tables() or TableOf; the balance test sets the config list and the
 * monster's fields directly. Similar columns follow different rules for repeated keys, so the
 * expected numbers are chosen to tell a sum from an overwrite. One test also pins down state that
 * outlives ClearData.
 */
#include <gtest/gtest.h>

#include "design/core/config/design_game_config.h"
#include "design/core/monsters/design_boss_monster.h"
#include "design/core/monsters/design_boss_monster_fight_money.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition_feedback.h"
#include "design/core/monsters/design_monster_enchant.h"
#include "design/core/monsters/design_monster_event_group.h"
#include "design/table_manager.h"
#include "support/rules/tables.h"

namespace {

// Fills in the two date columns and puts the caller's columns behind them, so that rows can be
// joined with + into one table.
std::string MonsterRow(std::string_view columns) {
    return Format("<row albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00' {0}/>", columns);
}

TEST(MonsterTables, PairedColumnsEachFollowTheirOwnRule) {
    LoadTable("DesignMonster",
              MonsterRow("id='1' attack='120' attack_m='80' likeType='1,2,3' likeValue='4,5,6' "
                         "dislikeType='1,2' dislikeValue='4,5' adventurerType='1,1' adventurerValue='5,7' "
                         "needFightItemType='10,10' needFightItemValue='2,3'"));
    const auto monster = TableOf<DesignMonster>().GetMonster(1);
    // The figure of attack_m, 80, ends up in _attack, not the 120 of attack.
    EXPECT_EQ(monster->_attack, 80);
    // Three likes are dropped as a whole, although types and values pair up, while the two
    // dislikes are kept.
    EXPECT_TRUE(monster->_likeList.empty());
    EXPECT_EQ(monster->_dislikeList.Count(), 2);
    // The repeated type 1 keeps its last value, 7, but the maximum counts both entries, 5 + 7 =
    // 12.
    EXPECT_EQ(monster->_adventurerList.Values(), List<int>{7});
    EXPECT_EQ(monster->_maxAdventurerValue, 12);
    // Here a repeated item adds up, 2 + 3 = 5, unlike the adventurer list above.
    EXPECT_EQ(monster->_needFightItemList.At(10), 5);
    EXPECT_EQ(monster->_uiScale, -1.0f);
}

TEST(MonsterTables, BossesTakeTheLastHpBalance) {
    TableOf<DesignGameConfig>()._mon_hp_balance = {11, 12, 13, 14, 15, 16};
    DesignMonsterData monster;
    // A monster without a fight type gets the neutral factor 1. Fight types count from 1, so type
    // 2 reads the second entry, 12, and a world boss takes the last entry, 16, even though its
    // fight type is still 2.
    EXPECT_EQ(monster.GetBattleHPBalance(), 1_m);
    monster._fightType = 2;
    EXPECT_EQ(monster.GetBattleHPBalance(), 12_m);
    monster._isBoss = MonsterBossType::WorldBoss;
    EXPECT_EQ(monster.GetBattleHPBalance(), 16_m);
}

TEST(MonsterTables, QueriesByPresentAttributeAndPopularity) {
    LoadTable("DesignMonster", MonsterRow("id='9' intimacyPlus='1' presentItemType='5' attribute='1'") +
                                   MonsterRow("id='4' intimacyPlus='1' presentItemType='5' popularSeed='5'") +
                                   MonsterRow("id='2' presentItemType='5'"));
    const auto& table = TableOf<DesignMonster>();
    // Monster 2 accepts the same present but has no intimacyPlus, so it is left out. The keys come
    // in ascending order, not in load order.
    EXPECT_EQ(table.GetMonsterFromItemIdToMonsterList(5).Keys(), (List<int>{4, 9}));
    // The argument is one less than the column: asking with 0 finds the row with attribute='1'.
    EXPECT_EQ(table.GetMonsterListFromAttribute(0)[0]->_index, 9);
    // One monster has a popularSeed, so it takes the first place and the two others are filled
    // with 0.
    EXPECT_EQ(table.GetPopularMonster(3), (List<int>{4, 0, 0}));
}

TEST(MonsterTables, EnchantRowsAreFiledUnderTheRewardMonster) {
    LoadTable("DesignMonster", MonsterRow("id='1' rewardMonster='7'") + MonsterRow("id='2' rewardMonster='2'"));
    LoadTable("DesignMonsterEnchant", "<row monsterId='7' grade='1'/><row monsterId='7' grade='258' plusHp='30'/>");
    // Monster 1 is led to the rows of monster 7 by its rewardMonster, and grade 258 is stored as
    // 258 - 256 = 2.
    EXPECT_EQ(Tables().GetMonsterEnchant(1, 2)->_plusHp, 30);
    EXPECT_EQ(Tables().GetDesignMonsterMaxEnchant(1), 2);
    // A known monster whose reward monster has no enchant rows has a maximum of 0, whereas the
    // unknown monster 3 gets 1.
    EXPECT_EQ(Tables().GetDesignMonsterMaxEnchant(2), 0);
    EXPECT_EQ(Tables().GetDesignMonsterMaxEnchant(3), 1);
}

TEST(MonsterTables, FeedbackClampsAndFallsBackToTheThirdRow) {
    EXPECT_FALSE(Tables().GetMonsterConditionFeedback(0));
    LoadTable("DesignMonsterConditionFeedback",
              "<row rangeValue='0'/><row rangeValue='10'/><row rangeValue='20'/><row rangeValue='30'/>");
    // Scores beyond the ends are clamped, -5 to row 0 and 35 to row 30. A score inside the range
    // needs an exact match: 1 has none and takes the third row, 20, instead of a neighbour.
    for (const auto& [score, range] : {std::pair{-5, 0}, {10, 10}, {1, 20}, {35, 30}})
        EXPECT_EQ(Tables().GetMonsterConditionFeedback(score)->_range, range) << score;
}

TEST(MonsterTables, BossDropsAndFightPrices) {
    EXPECT_FALSE(Tables().getBossMonsterFightMoney(1));
    LoadTable("DesignBossMonster", R"(<row id='7' rewardType='501,502,501' rewardValue='1,2,3' rewardSeed='0,20,30'/>
                                      <row id='9' rewardType='501' rewardValue='1' rewardSeed='0'/>)");
    LoadTable("DesignBossMonsterFightMoney",
              "<row fightCount='3'/><row fightCount='1' multiplyVlaue='10'/><row fightCount='5' multiplyVlaue='50'/>");

    // Boss 9 is listed although its seed for item 501 is 0, so the list shows what a boss names
    // and not what it can drop.
    EXPECT_EQ(Tables().getBossMonsterFromItemIdToBossList(501).Keys(), (List<int>{7, 9}));
    // Item 501 counts with its first seed, 0, and its repeated entry with seed 30 is not drawn.
    // That leaves 502 for both draws.
    EXPECT_EQ(Tables().getBossMonsterReward(7, 2).Map([](const auto& drop) { return drop->_id; }),
              (List<int>{502, 502}));
    EXPECT_TRUE(Tables().getBossMonsterReward(9, 2).empty());
    // Counts below the first row or above the last take the price at that end, whatever the load
    // order. A gap inside the range, such as 2, has no price.
    EXPECT_EQ(Tables().getBossMonsterFightMoney(0)->_multiply, 10);
    EXPECT_EQ(Tables().getBossMonsterFightMoney(9)->_multiply, 50);
    EXPECT_FALSE(Tables().getBossMonsterFightMoney(2));
}

TEST(MonsterTables, TheFirstAndLastFightPricesStayAcrossAReload) {
    LoadTable("DesignBossMonsterFightMoney",
              "<row fightCount='1' multiplyVlaue='10'/><row fightCount='5' multiplyVlaue='50'/>");
    // Empties the rows but not the remembered first and last price, which is what the lookups of 0
    // and 9 below show.
    TableManager::ClearData();
    LoadTable("DesignBossMonsterFightMoney",
              "<row fightCount='2' multiplyVlaue='20'/><row fightCount='3' multiplyVlaue='30'/>");
    // The next login's rows lie inside the range of the first: the ends stay the first login's rows.
    EXPECT_EQ(Tables().getBossMonsterFightMoney(0)->_multiply, 10);
    EXPECT_EQ(Tables().getBossMonsterFightMoney(9)->_multiply, 50);
    EXPECT_EQ(Tables().getBossMonsterFightMoney(3)->_multiply, 30);
    // 4 lies inside the kept range of 1 to 5, so it is not clamped, and no row of the second load
    // has it.
    EXPECT_FALSE(Tables().getBossMonsterFightMoney(4));
}

TEST(MonsterTables, EventGroupsRollAgainstTenThousand) {
    LoadTable("DesignMonsterEventGroup", R"(
        <row id='1' group='1' monsterGrade='1' seed='10001' monsterId='5'/>
        <row id='1' group='1' monsterGrade='2' seed='0' monsterId='6'/>
        <row id='1' group='2' monsterGrade='1' seed='1' monsterId='5'/>)");
    Shared<DesignMonsterEventGroupData> row;
    // A seed of 10001 is above any roll out of ten thousand and so is certain to hit, while 0
    // cannot hit.
    EXPECT_TRUE(Tables().GetMonsterEventGroup(1, 1, row));
    EXPECT_FALSE(Tables().GetMonsterEventGroup(1, 2, row));
    EXPECT_EQ(Tables().GetMonsterEventIdList(1, row), List<int>{5});
    // The row is an output of the call and ends on the entry of group 2.
    EXPECT_EQ(row->_group, 2);
}

}  // namespace
