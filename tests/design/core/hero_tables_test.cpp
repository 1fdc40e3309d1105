/*
 * Checks what the hero-side tables make of their columns and how the lookups behind Tables()
 * answer at their edges. A test usually hands LoadTable a table name and rows as XML text, then
 * asks Tables() for a row, a list or a number and compares it. The tables are reached through
 * Tables() and not passed around, so an answer depends on what was loaded before the query runs.
 * Where a result comes from a weighted draw, the rows leave a single outcome with weight, which
 * makes the draw certain.
 */
#include <gtest/gtest.h>

#include "design/core/battle/battle_type.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/core/heroes/lord/design_lord_level.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/items/design_character_gacha_group.h"
#include "design/table_manager.h"
#include "support/rules/tables.h"

namespace {

// The fight type keeps the low eight bits, 258 - 256 = 2, and islord='2' counts as false. The two
// dates lie on either side of the present: the one in 1970 has been reached, so IsAlbum holds,
// while the one in 2999 has not.
TEST(HeroTables, ReadsNarrowAndDefaultedColumns) {
    LoadTable("DesignCharacter", R"(<row id='1' fightType='258' islord='2' growHp='15' baseSkill='9' skill5='4'
                                         albumDate='1970-01-01 00:00' ticketDate='2999-01-01 00:00'/>)");
    const auto hero = Tables().GetDesignCharacter(1);
    EXPECT_EQ(hero->_fightType, 2);
    EXPECT_FALSE(hero->_isLord);
    EXPECT_EQ(hero->_effectSize, 1.0f);
    EXPECT_EQ(hero->getGrowHp(), 1.5_m);
    // The base skill takes index 0 and skill5 takes index 5. Skills without a column stay in the
    // list as 0, so an index keeps its meaning.
    EXPECT_EQ(hero->_skillList, (List<int>{9, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(hero->IsAlbum());
    EXPECT_FALSE(hero->IsTicketDate());

    // Both rows share lord 1 and level 1, and the second one answers. Its 40000 does not fit a
    // signed 16-bit field and wraps to 40000 - 65536 = -25536.
    LoadTable("DesignLordLevel", "<row lordId='1' level='1' needHp='5'/><row lordId='1' level='1' needHp='40000'/>");
    EXPECT_EQ(Tables().getDesignLordLevel(1, 1)->_plusHp, -25536);
}

// Loads nothing itself, so its answers hold only while these tables are empty.
TEST(HeroTables, MissingRowsGiveNeutralAnswers) {
    // A fight type outside the balance list reads past its end, and a hero without enchant rows has no maximum.
    EXPECT_THROW(DesignCharacterData().GetBattleHPBalance(), Error);
    EXPECT_THROW(Tables().GetDesignCharacterMaxEnchant(1), Error);
    EXPECT_EQ(Tables().GetDesignCharacterMaxLevel(), 0);
    EXPECT_EQ(Tables().getMaxHonorPoint(), 0);
    // An empty table gives a maximum of 0, yet 0 points do not count as having reached it.
    EXPECT_FALSE(Tables().IsMaxHonor(0));
    EXPECT_FALSE(Tables().GetHonorChangeRewardData(0));
    EXPECT_EQ(Tables().GetIntimacyString(2), "");
    EXPECT_EQ(Tables().GetIntimacyID(1, 500), 1);

    CapturedLog log;
    // None of the three grades has a row, but 5 alone leaves a log line; 1 and 8 come back empty
    // in silence.
    for (const int grade : {1, 5, 8}) EXPECT_FALSE(Tables().GetGradePromotion(3, grade));
    EXPECT_EQ(log.lines, List<std::string>{"No Data - GetGradePromotion - 3,5"});
}

TEST(HeroTables, HonourLevelsSpanFromThePreviousRow) {
    LoadTable("DesignHonor",
              "<row id='1' point='100'/><row id='2' point='300' campSearchRange='3,7'/><row id='3' point='600'/>");
    // A row's point is where its level ends, not where it starts: level 1 covers 0 to 99, level 2
    // covers 100 to 299 and level 3 covers 300 to 599. Points outside these spans, 600 and -1
    // alike, fall to the last row.
    for (const auto& [point, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {599, 3}, {600, 3}, {-1, 3}})
        EXPECT_EQ(Tables().GetDesignHonorByPoint(point)->_index, level) << point;
    // Progress runs from the previous row's point to this row's own: (250 - 100) / (300 - 100) =
    // 0.75.
    EXPECT_EQ(Tables().GetDesignHonor(2)->GetExpValue(250), 0.75f);
    EXPECT_EQ(Tables().GetDesignHonor(2)->_campSearchRangeUp, 7);
    // The last level is entered at the point of the row before it, so the maximum is 300 and not
    // 600.
    EXPECT_EQ(Tables().getMaxHonorPoint(), 300);
    EXPECT_TRUE(Tables().IsMaxHonor(300));
}

TEST(HeroTables, HonourOfABattleDependsOnTypeResultAndGap) {
    LoadTable("DesignHonorPoint", R"(
        <row id='1' type='2' pointGapMin='-9' pointGapMax='1' getPoint='1'/>
        <row id='2' type='2' pointGapMin='2' pointGapMax='9' getPoint='2'/>
        <row id='3' type='3' pointGapMin='-9' pointGapMax='9' getPoint='30'/>)");
    using enum BattleType;
    // The gap is the second figure minus the first, 12 - 10 = 2, which falls in row 2. Taken the
    // other way round, -2 would pick row 1 and give 1.
    EXPECT_EQ(Tables().GetHonorPoint(Battle_PVP, false, 10, 12), 2);
    EXPECT_EQ(Tables().GetHonorPoint(Battle_Raid_Boss, true, 1, 1), 30);
    EXPECT_EQ(Tables().GetHonorPoint(Battle_Raid_Boss, false, 1, 1), 0);
    EXPECT_EQ(Tables().GetHonorPoint(Battle_Occupy_Essence, true, 1, 1), 0);
}

TEST(HeroTables, VestituresAreListedInWorldOrder) {
    LoadTable("DesignHonorVestiture", R"(
        <row id='1' worldId='3' honorVestitureType='1' honor='2' plusHp='1' plusAttack='10' plusAttack_m='100'/>
        <row id='2' honorVestitureType='1' honor='2'/> <row id='3' honorVestitureType='1' honor='2'/>)");
    // Rows 2 and 3 both lack a worldId, so they clash on world, type and honor, and the first of
    // them stays. World 0 sorts ahead of world 3, which puts id 2 before id 1.
    const auto rows = Tables().GetDesignHonorVestitureList(1, 2);
    EXPECT_EQ(rows.Map([](const auto& row) { return row->_id; }), (List<int>{2, 1}));
    // The sum is 1 from plusHp and 100 from plusAttack_m; the 10 of plusAttack stays out of it.
    EXPECT_EQ(rows[1]->GetSumPlus(1, 2), 101);
}

TEST(HeroTables, IntimacyStepsBeginAtTheAreasThresholds) {
    LoadTable("DesignWorld",
              "<row id='1' needIntimacyPoint1='10' needIntimacyPoint2='30' needIntimacyPoint3='60' "
              "needIntimacyPoint4='100'/>");
    for (const auto& [point, step] : {std::pair{0, 1}, {10, 2}, {59, 3}, {60, 4}, {100, 5}})
        EXPECT_EQ(Tables().GetIntimacyID(1, point), step) << point;

    // The highest threshold reached decides, also where the higher ones are left at 0.
    LoadTable("DesignWorld", "<row id='2' needIntimacyPoint1='30' needIntimacyPoint2='90'/>");
    // Thresholds three and four are 0 here, so even 0 points reach the fourth and give step 5.
    for (const auto& [point, step] : {std::pair{0, 5}, {50, 5}})
        EXPECT_EQ(Tables().GetIntimacyID(2, point), step) << point;
}

TEST(HeroTables, TitleGoalsHaveAnOptionalCondition) {
    LoadTable("DesignTitle", R"(<row id='1' getType='8' getValue='2,10'/> <row id='2' getType='8' getValue='10'/>
                                <row id='3' getType='8' getValue='1,2,3'/>)");
    constexpr auto type = TitleType::Character_Grade_Up;
    EXPECT_EQ(Tables().GetTitleListFromType(type).Map([](const auto& row) { return row->_id; }), (List<int>{3, 2, 1}));
    // Given 0 and 10, the check finds row 2, whose goal of 10 has no condition in front of it. A
    // number that no row carries, such as 11, gives 0.
    EXPECT_EQ(Tables().CheckTitleCondition(type, 0, 10), 2);
    EXPECT_EQ(Tables().CheckTitleCondition(type, 10), 1);
    EXPECT_EQ(Tables().CheckTitleCondition(type, 11), 0);
}

TEST(HeroTables, IndustriesGrowByLevelAndOpenOthers) {
    LoadTable("DesignIndustry", R"(
        <row id='5' openIndustry='3,4,3' formatType='1' functionValue='10000' functionPlus='100'/>
        <row id='6' openIndustry='3' formatType='2' functionValue='9500'/>
        <row id='7' functionValue='10' functionPlus='5'/>)");
    LoadTable("DesignIndustryPromotion", R"(<row type='1' grade='1' itemType='101' itemValue='5'/>
                                            <row type='1' grade='2' itemType='101,102' itemValue='7,1,9'/>
                                            <row type='1' grade='3' itemType='101' itemValue='4,,x'/>)");
    // Industry 5 names 3 twice in openIndustry and is still listed once.
    EXPECT_EQ(Tables().getIndustryOpenList(3), (List<int>{5, 6}));
    // Level 1 is the base, and functionPlus is added for each level after it: 10000 + 5 * 100 =
    // 10500, which is 5 percent above 10000. Industry 6 counts downwards, 10000 - 9500 = 500,
    // given here as the fraction 0.05. Industry 7 is a plain number, 10 + 2 * 5 = 20.
    EXPECT_EQ(Tables().getIndustry(5)->GetIndustryFunctionValue(6, true), 5_m);
    EXPECT_EQ(Tables().getIndustry(6)->GetIndustryFunctionValue(1, false), 0.05_m);
    EXPECT_EQ(Tables().getIndustry(7)->GetIndustryFunctionValue(3, false), 20_m);
    EXPECT_EQ(Tables().getIndustryPromotion(1, 2).Values(), (List<int>{7, 1}));
    // Counts beyond the items are never read.
    EXPECT_EQ(Tables().getIndustryPromotion(1, 3).Values(), (List<int>{4}));
}

TEST(HeroTables, GachaGradesAreDrawnFromTheColumnsBeforeTheFirstGap) {
    LoadTable("DesignCharacterGachaGroup",
              "<row groupId='1' grade1='0' grade2='5' grade3='0' grade5='1000'/><row groupId='1'/>");
    // The absent grade4 ends the columns that take part, while a 0 does not. So grade5='1000' is
    // left out and grade2 holds the whole weight. A row without any grade column gives grade 1.
    const auto& group = Tables().getDesignGachaGroup(1);
    EXPECT_EQ(Tables().GetGradeByCharacterGachaGroup(group[0]), 2);
    EXPECT_EQ(Tables().GetGradeByCharacterGachaGroup(group[1]), 1);
}

}  // namespace
