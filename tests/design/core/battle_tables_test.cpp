/*
 * Checks how battle design tables are read and queried: each test loads a few XML rows under a
 * table's name and then asks the table manager, or a row it returns, for the result. The tables
 * are global and outlast a single load, so a test that needs a fresh start calls ClearData before
 * loading. Random draws are made certain by rows that leave just one possible result.
 */
#include <gtest/gtest.h>

#include "design/core/battle/design_artifact_type.h"
#include "design/core/battle/design_battle_attribute.h"
#include "design/core/battle/design_fight_function.h"
#include "design/core/battle/design_match_ai.h"
#include "design/core/battle/design_skill.h"
#include "design/core/battle/design_skill_refine.h"
#include "design/table_manager.h"
#include "model/monster.h"
#include "support/rules/tables.h"

namespace {

TEST(BattleTables, AUnitPassesAFilterWithAnyOneOfItsValues) {
    LoadTable("DesignMonster",
              "<row id='1' type='5' attribute='1' albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>");
    // The bracketed groups are alternatives. Row 1 passes through [4:1] alone, since row 2 shows
    // that [3:2] does not match this unit; a plain 0 lets no unit through.
    LoadTable("DesignFightFunction", R"(
        <row id='1' targetFillter='[3:2][4:1]'/> <row id='2' targetFillter='[3:2][4:3]'/>
        <row id='3' targetFillter='[3:1][3:4,5]'/> <row id='4' targetFillter='[8:0]'/> <row id='5' targetFillter='0'/>)");
    Monster unit;
    unit._designId = 1;
    for (const auto& [id, passes] : {std::pair{1, true}, {2, false}, {3, true}, {4, false}, {5, false}})
        EXPECT_EQ(Tables().GetDesignFightFunction(id)->OnTargetFilter(unit), passes) << id;
}

TEST(BattleTables, ARepeatedFightFunctionIsLoggedAndPassedOver) {
    // Has to exist before the load, because the message is written while the rows are read.
    CapturedLog log;
    LoadTable("DesignFightFunction", "<row id='7' value='1.5,,2' attackDistance='2' divide='2'/><row id='7'/>");
    const auto function = Tables().GetDesignFightFunction(7);
    // The first row wins, so its values survive the repeat. The empty piece between the commas is
    // skipped, and the two flags treat the same text "2" differently.
    EXPECT_EQ(function->_valueList, (List<float>{1.5f, 2.0f}));
    EXPECT_TRUE(function->_isAttackDistance);
    EXPECT_FALSE(function->_isDivide);
    EXPECT_TRUE(log.lines.Contains("Same Data - CalcData - 7"));
}

TEST(BattleTables, BrokenRowsStopTheLoad) {
    // Among the faults are a trailing comma, level seeds that are all zero, lists of unequal
    // length (two ids but one grade) and an item type given twice.
    const std::pair<const char*, const char*> cases[] = {
        {"DesignFightFunction", "<row targetFillter='00'/>"},
        {"DesignFightFunction", "<row targetPriority='256'/>"},
        {"DesignSkillEffect", "<row ignoreOtherEffect='3,'/>"},
        {"DesignSkillRefine", "<row levelSeed='0,0'/>"},
        {"DesignMatchAi", "<row characterId='1,2' characterGrade='1' characterLevel='1,1'/>"},
        {"DesignIndustryPromotion", "<row itemType='1,1' itemValue='1,1'/>"},
    };
    for (const auto& [table, row] : cases) {
        // Clears what the case before left behind, so that the exception can come only from this
        // row.
        TableManager::ClearData();
        EXPECT_THROW(LoadTable(table, row), Error) << row;
    }
}

// A reload into the same table keeps the highest attribute id it has read; the title's new tables begin again.
TEST(BattleTables, TheHighestAttributeIdLastsAsLongAsItsTable) {
    // Fetches the table on every call, because a reference kept from before ClearData would not
    // lead to the new one.
    const auto highest = [] { return TableManager::Get<DesignBattleAttribute>().lastBattleAttributeIdx(); };
    LoadTable("DesignBattleAttribute", "<row id='5'/><row id='2'/><row id='9'/>");
    EXPECT_EQ(highest(), 9);
    LoadTable("DesignBattleAttribute", "<row id='1'/><row id='2'/>");
    EXPECT_EQ(highest(), 9);
    TableManager::ClearData();
    LoadTable("DesignBattleAttribute", "<row id='1'/><row id='2'/>");
    EXPECT_EQ(highest(), 2);
}

TEST(BattleTables, SeedSlotsWrapAtTen) {
    LoadTable("DesignFightRandomSeed", "<row id='0' character4='44'/>");
    // Slot 13 wraps to 3, and slots count from 0, so it reads character4. A row that does not
    // exist gives 0.
    EXPECT_EQ(Tables().GetFightRandomSeed(0, 13), 44);
    EXPECT_EQ(Tables().GetFightRandomSeed(1, 3), 0);
}

TEST(BattleTables, SkillLevelsKnowTheirHighest) {
    // The highest level stands in the middle, so taking the last row read would give 2 instead of
    // 3.
    LoadTable("DesignSkill", "<row id='7' level='1'/><row id='7' level='3'/><row id='7' level='2'/>");
    EXPECT_EQ(Tables().GetLevel1Skill(7)->_coolTime, 1.0f);
    EXPECT_EQ(Tables().GetLevelMaxSkill(7)->_level, 3);
    EXPECT_FALSE(Tables().GetLevelMaxSkill(7)->GetNextLevel());
    // A level above the highest is brought down to it, while an unknown skill gives null.
    EXPECT_EQ(Tables().GetRandSpecialSkill(7, 9)->_level, 3);
    EXPECT_FALSE(Tables().GetRandSpecialSkill(8, 1));
}

TEST(BattleTables, SkillsApplyByBattleTypeAndEnemy) {
    LoadTable("DesignSkill", "<row id='1' level='1' battleType='3,5' condition='14,20' conditionValue='1001,5'/>");
    const auto skill = Tables().GetLevel1Skill(1);
    EXPECT_TRUE(skill->IsValidBattleType(5));
    EXPECT_FALSE(skill->IsValidBattleType(4));
    // One matching enemy is enough, and an empty enemy list passes as well.
    EXPECT_TRUE(skill->CheckAdditionSkill({1001, 1002}));
    EXPECT_FALSE(skill->CheckAdditionSkill({1002}));
    EXPECT_TRUE(skill->CheckAdditionSkill({}));
}

TEST(BattleTables, OnlyFixedPointKindsAreDivided) {
    // For the divided kinds 1500 becomes 0.15, a division by 10000; the others return the number
    // as it is.
    for (const auto& [kind, value] : {std::pair{102, 0.15_m}, {711, 0.15_m}, {24, 1500_m}, {33, 1500_m}, {704, 1500_m}})
        EXPECT_EQ((DesignSkillFunctionData{kind, 0, 1500}.getValue()), value) << kind;
}

TEST(BattleTables, DrawsLeaveOutWhatTheCallerAlreadyHas) {
    // Row 1 has by far the larger seed, but its skill 10 is excluded below, so row 2 must be
    // drawn. Its level seeds 0, 0, 1 leave index 2 as the only possible level.
    LoadTable("DesignSkillRefine", R"(<row id='1' type='1' skillId='10' seed='99' levelSeed='1'/>
                                      <row id='2' type='1' skillId='20' seed='1' levelSeed='0,0,1'/>)");
    Shared<DesignSkillRefineData> refine;
    int level = -1;
    EXPECT_TRUE(Tables().GetRandomSpecialSkill(1, 10, refine, level));
    EXPECT_EQ(refine->_skillId, 20);
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(Tables().GetRandomSpecialSkill(2, 0, refine, level));

    LoadTable("DesignMatchAi", "<row id='1' type='1'/><row id='2' type='1'/>");
    // With id 1 excluded only id 2 can be drawn; with both excluded the result is null.
    EXPECT_EQ(Tables().GetRandomMatchAiTypeList(1, {1})->_id, 2);
    EXPECT_FALSE(Tables().GetRandomMatchAiTypeList(1, {1, 2}));
}

TEST(BattleTables, ArtifactTypesAdmitHeroesAndFavourJobGroups) {
    // The bonus is found in two steps: hero 1 has job 4, and job 4 belongs to group 6, which the
    // first artifact type favours. Hero 2 has no row and gets no bonus.
    LoadTable("DesignCharacter", "<row id='1' job='4' albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>");
    LoadTable("DesignCharacterJob", "<row id='4' group='6'/>");
    LoadTable("DesignArtifactType",
              "<row id='1' ableCharacter='0' bonusCharacterJobGroup='6'/><row id='2' ableCharacter='0,12'/>");
    // A list of just 0 admits this hero, but a 0 beside another id does not open the list to
    // everyone.
    EXPECT_TRUE(Tables().GetArtifactType(1)->CheckAbleCharacter(1));
    EXPECT_FALSE(Tables().GetArtifactType(2)->CheckAbleCharacter(1));
    EXPECT_TRUE(Tables().GetArtifactType(1)->CheckBonusCharacter(1));
    EXPECT_FALSE(Tables().GetArtifactType(1)->CheckBonusCharacter(2));
}

}  // namespace
