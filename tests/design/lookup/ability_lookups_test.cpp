/*
 * Checks the texts that describe abilities, from a single number up to the full description of an
 * item or a worn set. A text id leads to a pattern, the function row decides how the value is
 * formatted and what the condition names, and the item or hero text joins such lines with colours
 * and links. Most tests build a tiny set of texts and tables and compare whole strings, so spaces
 * and line breaks count too. The last two run over the sample tables and look for texts that are
 * empty, unfilled or wrongly filled.
 */
#include <gtest/gtest.h>

#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character_function.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "model/item.h"
#include "support/rules/tables.h"

namespace {

// Fixes the last two arguments so that the tests vary just the kind, the condition and the value.
std::string AbilityText(int kind, int condition, int value) {
    return Tables().GetAbilityLanguage(kind, condition, value, 0, false);
}

// Sets nothing but the design id; a test that needs an enchant level or a magic option adds it
// afterwards.
Shared<Item> OwnedItem(int designId) {
    const auto item = MakeShared<Item>();
    item->_designId = designId;
    return item;
}

/// A set of one sword and two rings, and a magic option of two lines.
void LoadWardenSet() {
    // The ids are what the name and description columns of the tables below refer to, so the texts
    // have to match those numbers.
    const std::pair<int, const char*> texts[] = {{1, "Attack {0}"},  {2, "Speed {0}%"},   {10, "Sword"},
                                                 {11, "Ring"},       {12, "Warden"},      {103431, "For {0}"},
                                                 {103432, "heroes"}, {103434, "{0} set"}, {103435, "{0}: {1}"}};
    for (const auto& [id, text] : texts) SetText(id, text);
    // Words stand in for colour codes, so an expected string shows which role was used: title,
    // active or inactive.
    SetGameConfig("setItemColor", "TITLE,ON,OFF");
    LoadTable("DesignCharacterFunction",
              "<row id='21' description='1'/><row id='102' formatType='1' description='2'/>");
    LoadTable("DesignItem", R"(
        <row id='10' name='10' setGroup='5' equipLimitType='1' albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>
        <row id='11' name='11' setGroup='5' characterFunctionType='21,102' characterFunctionCondition='0,0'
             characterFunctionValue='4,10250' albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>)");
    // The three columns run in parallel: kind 21 with value 1, then kind 102 with 10500, which
    // reads as 5 percent.
    LoadTable("DesignItemPlusOptionClient", "<row id='1' cft='21,102' cfc='0,0' cfv='1,10500'/>");
    // The position of a bonus is the number of worn pieces it needs. One piece gives nothing,
    // hence the leading 0, two give 7 and three give 9.
    LoadTable("DesignSetItem",
              "<row id='5' name='12' includeItems='10,11,11' functionType='0,21,21' functionCondition='0,0,0' "
              "functionValue='0,7,9'/>");
    // Runs last, when the texts, the colours and all the tables of the set are in place.
    Tables().CalcGlobalData();
}

TEST(AbilityTexts, TheFormatTypeDecidesTheNumber) {
    SetText(1, "<{0}>");
    LoadTable("DesignCharacterFunction", R"(
        <row id='21' description='1'/> <row id='22' formatType='1' description='1'/> <row id='23' formatType='2' description='1'/>
        <row id='24' formatType='3' description='1'/> <row id='25' formatType='4' description='1'/> <row id='26' formatType='7' description='1'/>)");
    // Without a formatType the value is shown as it is. Type 1 shows the excess over 10000 in
    // percent, (10550 - 10000) / 100 = 5.5, and type 2 the shortfall, (10000 - 9700) / 100 = 3.
    // Type 3 divides by 100, and type 4 does the same with a minus sign.
    EXPECT_EQ(AbilityText(21, 0, 15), "<15>");
    EXPECT_EQ(AbilityText(22, 0, 10550), "<5.5>");
    EXPECT_EQ(AbilityText(23, 0, 9700), "<3>");
    EXPECT_EQ(AbilityText(24, 0, 250), "<2.5>");
    EXPECT_EQ(AbilityText(25, 0, 250), "<-2.5>");
    // An unknown format leaves the number empty but keeps the text around it. A kind without a row
    // gives no text at all.
    EXPECT_EQ(AbilityText(26, 0, 250), "<>");
    EXPECT_EQ(AbilityText(27, 0, 250), "");
}

TEST(AbilityTexts, TheKindDecidesWhatTheConditionNames) {
    SetText(1, "{0}|{1}");
    SetText(2, "{0}");
    SetText(3, "Name");
    LoadTable("DesignCharacterFunction",
              R"(<row id='151' description='1'/> <row id='361' description='1'/> <row id='411' description='1'/>
                                            <row id='190' description='1'/> <row id='191' description='2'/> <row id='161' description='2'/>)");
    // The same row goes into three tables, so condition 1 finds "Name" whichever of them a kind
    // uses.
    for (const char* table : {"DesignMonsterType", "DesignAttribute", "DesignBattleAttribute"})
        LoadTable(table, "<row id='1' name='3'/>");

    // The kind also decides the order: 151 puts the name first, 361 and 190 put the value first.
    EXPECT_EQ(AbilityText(151, 1, 5), "Name|5");
    EXPECT_EQ(AbilityText(361, 1, 5), "5|Name");
    EXPECT_EQ(AbilityText(190, 1, 5), "5|Name");
    // No row has the condition 2, yet 191 still gives its value. For 361 a name that cannot be
    // found empties the whole text.
    EXPECT_EQ(AbilityText(191, 2, 5), "5");
    EXPECT_EQ(AbilityText(161, 0, 5), "5");
    EXPECT_EQ(AbilityText(361, 2, 5), "");
    EXPECT_EQ(AbilityText(411, 4, 5), "");
}

TEST(AbilityTexts, AnItemWithoutItsEnchantRowStillShowsLimitMagicAndSet) {
    LoadWardenSet();
    const auto sword = OwnedItem(10);
    // No enchant rows are loaded, so the lookup for level 3 fails. The rest of the description has
    // to follow all the same.
    sword->_enchantLevel = 3;
    sword->_magicId = sword->_magicClientId = 1;
    // The sword has no functions of its own, so the text goes from the wearer limit to the magic
    // lines and then to the set. Without a wearer every piece and bonus is shown as inactive.
    EXPECT_EQ(Tables().GetEquipAbilityLanguage(sword, false),
              "For heroes\n\n \n"
              "[5bcfff]Attack 1 [-]\n[5bcfff]Speed 5%[-] \n"
              "[TITLE][u][url=0,5]Warden set[/url][/u][-]\n"
              "[OFF] - Sword[-]\n[OFF] - Ring[-]\n[OFF] - Ring[-]\n\n"
              "[OFF]2: Attack 7[-]\n[OFF]3: Attack 9[-]\n");
    // Colouring works line by line: a line that is just a colour tag stays as it is, and other
    // text gets wrapped.
    EXPECT_EQ(Tables().ToAbilityLanguageColorMagic("[FF0000]\nx"), "[FF0000]\n[5bcfff]x[-]");
}

TEST(AbilityTexts, AHeroShowsSumsAndTheWornPartOfASet) {
    LoadWardenSet();
    const auto hero = MakeShared<Character>();
    // Two copies of the ring fill the two ring places of the set, and the sword is the missing
    // piece.
    hero->_itemSlot1 = OwnedItem(11);
    hero->_ringSlot1 = OwnedItem(11);
    // Equal kinds are summed over the worn items: 4 + 4 = 8, and twice 2.5 percent makes 5. The
    // set is printed once, with two pieces active, so the bonus for two is on and the one for
    // three is off. The 7 of that bonus is not part of the 8. The missing sword becomes a link.
    EXPECT_EQ(Tables().GetEquipAbilityLanguage(hero),
              "Attack 8 \nSpeed 5%\n"
              "[TITLE][u][url=0,5]Warden set[/url][/u][-]\n"
              "[OFF] - [u][url=1,10]Sword[/url][/u][-]\n[ON] - Ring[-]\n[ON] - Ring[-]\n\n"
              "[ON]2: Attack 7[-]\n[OFF]3: Attack 9[-]\n");
}

TEST(AbilityTexts, AHerosSumLooksUpTheKindOfAMagicOptionOnce) {
    LoadWardenSet();
    // Takes the place of option 1 with a kind that has no function row. A failed lookup leaves a
    // log line, which makes the lookups countable.
    LoadTable("DesignItemPlusOptionClient", "<row id='1' cft='55' cfc='0' cfv='3'/>");
    const auto hero = MakeShared<Character>();
    hero->_itemSlot1 = OwnedItem(10);
    hero->_itemSlot1->_magicId = hero->_itemSlot1->_magicClientId = 1;
    // Has to exist before the call, as the text itself is discarded and the log is what gets
    // compared.
    const CapturedLog log;
    Tables().GetEquipAbilityLanguage(hero);
    EXPECT_EQ(
        log.lines.Where([](const std::string& line) { return line == "No Data - GetDesignCharacterFunction - 55"; })
            .Count(),
        2);
}

TEST(AbilityTexts, EverySampleSkillAndItemReadsAsFinishedText) {
    LoadSampleTables();
    // A brace left in the text means that a placeholder was not filled.
    const auto isFinished = [](const std::string& text) { return !text.empty() && !Contains(text, "{"); };
    for (const auto& skill : TableOf<DesignSkill>()._rows) {
        // A battle text that takes no values of its skill is worded where it is shown: a tower season's buff names
        // the end of its period.
        const std::string battleText = Tables().String(skill->_fightFunctionDescription);
        if (skill->_fightFunctionDescriptionValueList.empty() && Contains(battleText, "{0}")) continue;
        EXPECT_PRED1(isFinished, skill->FunctionDescription()) << skill->_index;
    }
    for (const auto& item : TableOf<DesignItem>()._rows) {
        // An item without functions may rightly have nothing to say, so it is not held to the
        // rule.
        if (item->_functionList.empty()) continue;
        EXPECT_PRED1(isFinished, Tables().GetEquipAbilityLanguage(OwnedItem(item->_index), false)) << item->_index;
    }
    // The condition 1 need not fit each kind, so the text may be empty here; what counts is that
    // no kind throws.
    for (const auto& rule : TableOf<DesignCharacterFunction>()._rows)
        EXPECT_NO_THROW(AbilityText(rule->_index, 1, 100)) << rule->_index;
}

TEST(AbilityTexts, EverySampleSeasonBuffReadsWithTheEndOfItsPeriod) {
    // A season's buff text is filled with the end of the buff period, so a skill whose text takes its own values
    // would read "Has a 2027-01-01 00:00% chance".
    LoadSampleTables();
    const std::string end = "2027-01-01 00:00";
    for (const auto& season : TableOf<DesignDimensionSeason>()._rows) {
        for (const int skillId : season->_eventBuffId) {
            // 0 marks an unused buff place.
            if (skillId == 0) continue;
            const auto skill = Tables().GetLevel1Skill(skillId);
            // Ends the test at a missing skill, since the lines below read its fields.
            ASSERT_TRUE(skill) << skillId;
            EXPECT_TRUE(skill->_fightFunctionDescriptionValueList.empty()) << skillId;
            const std::string text = Format(Tables().String(skill->_fightFunctionDescription), end);
            // The end must appear, no placeholder may remain, and a percent sign right behind the
            // date would show that the date went into a place meant for a number.
            EXPECT_TRUE(Contains(text, end) && !Contains(text, "{") && !Contains(text, end + "%")) << text;
        }
    }
}

}  // namespace
