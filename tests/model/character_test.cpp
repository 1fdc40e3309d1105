/*
 * Pins how a hero or lord gets its stats: design values, growth, grade, enchants, skills, items,
 * sets and titles first, then industries, unions and buffs in an order that differs from stat to
 * stat. Most tests build a unit from the loaded tables, change fields or attach bonuses, and
 * compare the next getter call with a number worked out by hand. The rest cover what previews,
 * copies and records carry over, and the conversions of defenders, lord skills and items.
 */
#include "model/character.h"

#include "model_test.h"
#include "state/inventory.h"
#include "state/records/character_record.h"
#include "state/records/essence.h"

namespace {

using CharacterTest = ModelTest;

List<int> ValuesOf(const SkillFunctions& functions) {
    return functions.Map([](const auto& function) { return function->_value; });
}

TEST_F(CharacterTest, StatsAddUpEverySource) {
    const auto hero = MakeEquippedHero();
    // Design 1000, growth 4.5, grade 100; enchant 20, title 7, skills 30 + 5, item 45, magic 3, set 500, skin 3.
    EXPECT_EQ(hero->getHpBase(), 1104);
    EXPECT_EQ(hero->getHp(), 1717);
    EXPECT_EQ(hero->getAttack(), 134);   // 100 + 7.5 + 10; 2 + 3 + 5 + 4 + 3.
    EXPECT_EQ(hero->getDefense(), 68);   // 50 + 1.5 + 5; 2 + 5 + 2 + 3.
    EXPECT_EQ(hero->getMobility(), 24);  // 10 + 4.5 + 1; six items and the skin.
    EXPECT_EQ(hero->getAvgStatA(), 639);
    EXPECT_EQ(hero->getAvgStatB(), 10);
}

TEST_F(CharacterTest, AnyChangeOfAFieldShowsInTheNextCall) {
    const auto hero = MakeEquippedHero();
    std::int64_t last = hero->getHp();
    const auto gain = [&] { return -std::exchange(last, hero->getHp()) + last; };

    hero->_skill1EnchantLevel = 1;
    EXPECT_EQ(gain(), 30);
    hero->_itemSlot1->_enchantLevel = 2;
    EXPECT_EQ(gain(), 5);
    hero->_itemSlot1->_magicId = 0;
    EXPECT_EQ(gain(), -3);
    hero->_level = 5;
    EXPECT_EQ(gain(), 3);
    hero->_grade = 3;  // No promotion row, and a third skill.
    // The promotion's 100 is lost and the third skill brings 5.
    EXPECT_EQ(gain(), -95);
    hero->SetHonorVestitureLevel(WorldID::Akeatalos, 0);
    EXPECT_EQ(gain(), -7);
    // The two lists belong together: skill 1 at level 2, worth twice its 30.
    hero->_additionSkillList = {1};
    hero->_additionSkillLevelList = {2};
    EXPECT_EQ(gain(), 60);
    // Init takes away the added skill but keeps the enchant, level, grade and title changes made
    // above, so exactly 60 goes.
    hero->Init();
    EXPECT_EQ(gain(), -60);

    hero->_itemSlot2 = MakeItem(1001, 3);  // A second copy is no second piece, and level 3 has no row.
    EXPECT_EQ(gain(), 0) << "the sets stay until they are reset";
    // Set bonuses are stored rather than looked up on each call, so code that changes an item slot
    // has to call this before the 500 goes away.
    hero->ResetSetItemData();
    EXPECT_EQ(gain(), -500);
}

TEST_F(CharacterTest, ASkillGivesItsFirstMatchAndAMagicOptionEveryOne) {
    const auto hero = MakeEquippedHero();
    // The order is fixed: the hero's skill, the item, both values of the magic option, then the
    // set. The second skill value that getHp adds, 5, is not in this list.
    EXPECT_EQ(ValuesOf(Character::GetSkill(hero, SkillKind::stat_hp)), (List<int>{30, 45, 1, 2, 500}));
    EXPECT_EQ(ValuesOf(Character::GetSkillByItem(hero, SkillKind::stat_hp)), (List<int>{45, 1, 2, 500}));
    // Design data knows nothing of equipment, so only the skill's 30 is left.
    EXPECT_EQ(ValuesOf(Character::GetSkill(hero->getDesignData(), SkillKind::stat_hp)), List<int>{30});

    hero->_specialSkillId = 3;
    EXPECT_EQ(hero->getIncreaseDamageForMonsterType(5), 2500);
    EXPECT_EQ(hero->getIncreaseDamageForMonsterType(0), 0);
}

TEST_F(CharacterTest, EnchantingPastTheTableAddsTheDesignColumns) {
    const auto hero = Character::Create(1, 1, 2);
    hero->_enchantLevel = 4;
    // The table's 20 stays, and the design columns add 2000 on top for the levels beyond it; 30 is
    // the skill.
    EXPECT_EQ(hero->getHp(), 1003 + 20 + 2000 + 30);
    EXPECT_EQ(hero->getDefense(), 51 + 2 + 100);

    const auto lord = Character::Create(2);
    lord->_enchantLevel = 3;
    EXPECT_EQ(lord->getAttack(), 120 + 200);
    EXPECT_EQ(lord->getHp(), 1200);
}

TEST_F(CharacterTest, ALordPastItsLevelTableKeepsItsDesignStats) {
    const auto lord = Character::Create(2);
    const std::int64_t withRow = lord->getHp();
    // No row exists for level 2, so the 200 from the row of level 1 falls away and the design's
    // 1000 remains.
    lord->_level = 2;
    EXPECT_EQ(lord->getHp(), withRow - 200);
}

TEST_F(CharacterTest, BonusesAndBuffsComeInEachStatsOwnOrder) {
    const auto hero = Character::Create(1, 1, 2);  // 1033 hit points, 105 attack.
    Bring(*hero, {1, 2}, {10});
    Give(*hero, BuffKind::increase_hp_mul, 15000);
    Give(*hero, BuffKind::attack_sum, 12.9_m);
    // Group 1 keeps this entry from competing with the one before. Together they add 9, since 9.2
    // loses its fraction.
    Give(*hero, BuffKind::attack_sum, -3.7_m, 1);
    Give(*hero, BuffKind::attack_mul, 11000);
    Give(*hero, BuffKind::attack_mul, 12000, 1);
    Give(*hero, DeBuffKind::attack_mul, 5000);

    EXPECT_EQ(hero->getHp(), 3423);  // (1033 + 103 + 5) x 2, and only then x 1.5.
    // With both flags off, the industries and the union stay out: 1033 x 1.5 = 1549.5, cut to
    // 1549.
    EXPECT_EQ(hero->getHp(false, false), 1549);
    EXPECT_EQ(hero->getAttack(), 84);  // (105 + 9) x 1.3 = 148.2; + 15 + 5; halved.
    EXPECT_EQ(hero->getAttackBase(), 52);

    const auto lord = Character::Create(2);
    Bring(*lord, {3}, {40});
    // (1200 + 100) x 1.5 = 1950; the other order would give 1900.
    EXPECT_EQ(lord->getHp(), 1950);  // The union's 100 comes before the industry's 50 %.
}

TEST_F(CharacterTest, TheFirstIndustryOfAFunctionFixesTheFormatEvenForAnotherJob) {
    const auto hero = Character::Create(3);
    // The order of the ids matters. Industry 4 is for another job and gives nothing, but coming
    // first it makes the 5 of industry 2 a share: 1000 x (1 + 5) = 6000.
    Bring(*hero, {4, 2}, {});
    EXPECT_EQ(hero->getHp(), 6000) << "the flat 5 is read as a share";
}

TEST_F(CharacterTest, ThePlayersIndustriesRaiseOnlyThePlayersHeroes) {
    const auto hero = Character::Create(3);
    hero->_idx = 5;
    Inventory::Instance()._industryList.Add(
        1, MakeShared<Industry>(FromJson<GetIndustryPramOutPutData>(R"({"_industryIdx":1,"_isEnable":1,"_level":1})")));
    // The index alone does not make the hero the player's. It counts as one once it stands in the
    // inventory's list, or when the flag forces the bonus.
    EXPECT_EQ(hero->getHp(), 1000);
    hero->_isForcedIndustryNUnion = true;
    EXPECT_EQ(hero->getHp(), 1100);
    hero->_isForcedIndustryNUnion = false;
    Inventory::Instance()._characterList.Add(5, hero);
    EXPECT_EQ(hero->getHp(), 1100);
    Bring(*hero, {2}, {});
    EXPECT_EQ(hero->getHp(), 1005) << "a list that the hero brings replaces the player's";
}

TEST_F(CharacterTest, BattleValuesRoundHalfToEven) {
    SetGameConfig("ATTACK_BALANCE", "0.5");
    // 52.5 goes down to 52 and 53.5 up to 54, so both land on the even number.
    EXPECT_EQ(Character::Create(1, 1, 2)->getBattleAttack(), 52);  // 105.
    EXPECT_EQ(Character::Create(1, 1, 3)->getBattleAttack(), 54);  // 107.
}

TEST_F(CharacterTest, Speeds) {
    const auto hero = Character::Create(1);
    EXPECT_EQ(hero->getAttackSpeed(), 1.25_m);
    Give(*hero, DeBuffKind::attack_speed_mul, 15000);
    EXPECT_EQ(hero->getAttackSpeed(), 10000);

    hero->_specialSkillId = 3;
    Give(*hero, BuffKind::move_speed_mul, 11000);
    Give(*hero, BuffKind::move_speed_sum, 10);
    EXPECT_EQ(hero->getMoveSpeed(), 143);  // 110 x (1 + 0.2 + 0.1).
    Give(*hero, DeBuffKind::move_speed_mul, 4000);
    // This buff halves the slowdown rather than raising the speed: 40 % becomes 20 %, and 143 x
    // 0.8 = 114.4.
    Give(*hero, BuffKind::decrease_move_speed_debuff, 5000);
    EXPECT_EQ(hero->getMoveSpeed(), 114.4_m);

    const auto guard = Character::Create(3);
    Bring(*guard, {}, {9});
    Give(*guard, DeBuffKind::move_speed_mul, 5000);
    EXPECT_EQ(guard->getMoveSpeed(), 60);  // 50.5 loses its fraction on the way to the union.
}

TEST_F(CharacterTest, Previews) {
    SetGameConfig("transcendEnchantMax", "3");
    const auto hero = Character::Create(1, 1, 2);
    EXPECT_EQ(hero->getNextLevelCharacter()->_level, 3);
    EXPECT_FALSE(hero->getNextLevelCharacter()->isNextLevel());
    EXPECT_EQ(hero->getNextGradeCharacter()->_grade, 2);
    EXPECT_FALSE(hero->getNextGradeCharacter()->isNextGrade()) << "grade 3 has no promotion row";

    hero->_enchantLevel = 2;
    // From enchant level 2 the next step needs grade 9; at grade 8 there is no preview. The
    // configured maximum of 3 then ends the climb.
    hero->_grade = 8;
    EXPECT_FALSE(hero->getNextEnchantCharacter());
    hero->_grade = 9;
    EXPECT_EQ(hero->getNextEnchantCharacter()->_enchantLevel, 3);
    EXPECT_FALSE(hero->getNextEnchantCharacter()->isNextEnchant());
}

TEST_F(CharacterTest, ACopyAndARecordKeepTheHeroButNotItsBattle) {
    const auto hero = MakeEquippedHero();
    hero->_isLock = hero->_isNew = true;
    hero->_sizeRatio = 1.5_m;
    EXPECT_EQ(hero->getSize(), 4);
    Give(*hero, BuffKind::increase_hp_mul, 20000);

    const auto copy = hero->Copy();
    // Going through JSON text checks that the record's fields survive being written and read, not
    // just the conversion in memory.
    const auto received = FromJson<GetCharacterPramOutPutData>(ToJson(hero->ToData())).ToCharacter();
    for (const auto& other : {copy, received}) {
        EXPECT_EQ(other->getHp(), 1717);
        EXPECT_EQ(other->getSize(), 3);
        EXPECT_FALSE(other->_isNew);
        // Items are copied too; a shared item would let a change to one hero alter the other.
        EXPECT_NE(other->_itemSlot1.Get(), hero->_itemSlot1.Get());
    }
    EXPECT_TRUE(copy->_isLock);
    EXPECT_FALSE(received->_isLock);
}

TEST_F(CharacterTest, AnEssenceDefenderBecomesAHeroWithOrWithoutItsTitles) {
    EssenceDefencer defender;
    defender._charId = 1;
    defender._charGrade = 3;
    defender._charLv = 7;
    defender._charEnchantLv = 2;
    defender._honorVestiture2 = 4;
    defender._isBlind = true;

    for (const auto titles : {EssenceDefencer::Titles::Copied, EssenceDefencer::Titles::Left}) {
        const auto hero = defender.ToHero(titles);
        EXPECT_EQ(hero->_designId, 1);
        EXPECT_EQ(hero->_grade, 3);
        EXPECT_EQ(hero->_level, 7);
        EXPECT_EQ(hero->_enchantLevel, 2);
        EXPECT_TRUE(hero->_isCondition);
        EXPECT_FALSE(hero->_isBlind);  // Each screen hides a defender in its own way.
        EXPECT_EQ(hero->_honorVestiture2, titles == EssenceDefencer::Titles::Copied ? 4 : 0);
    }
}

TEST_F(CharacterTest, TheLordsChosenSkillsBecomeSlots) {
    const auto lord = Character::Create(2);
    // The result keeps the order of the request. Id 99 gives 0 and still takes its place, so the
    // later slots do not move up.
    lord->SetActiveSkillList({11, 17, 99, 19, 15});
    EXPECT_EQ(lord->_lordActiveSkillSlot, (List<int>{1, 7, 0, 9, 5}));
}

TEST_F(CharacterTest, AnItemPreviewsOnlyWhatIsNewAtEachLevel) {
    SetText(1001, "Sword");
    SetText(64710, "Next");
    SetText(23, "Defence {0}");
    LoadTable("DesignCharacterFunction", "<row id='23' description='23'/>");
    const std::string defence = Tables().GetAbilityLanguage(23, 0, 2, 0, false);
    // Without this check, an empty ability text would let the comparison below pass for the wrong
    // reason.
    ASSERT_THAT(defence, testing::HasSubstr("Defence"));

    EXPECT_EQ(MakeItem(1001)->GetPreviewAbility(), "Next\n+ 1 : " + defence);
    EXPECT_EQ(MakeItem(1001, 1)->GetPreviewAbility(), "");
    EXPECT_EQ(MakeItem(1001, 7)->getName(), "Sword +7");
}

}  // namespace
