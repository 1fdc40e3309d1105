/*
 * Checks the damage rules one hit at a time, without playing a battle to its end. A test begins a
 * duel, gives buffs or loads table rows, and then calls the damage, healing or hit point functions
 * directly. Buffs stay on the fighters between calls, so later expectations in a test build on the
 * earlier ones. Chances and percentages are in ten-thousandths: 5000 is a half.
 */
#include "duel.h"

namespace {

class DamageTest : public DuelTest {
protected:
    std::int64_t Strike(bool isCritical = false) { return Battle::getDamage({Own(), Foe(), isCritical}); }
};

TEST_F(DamageTest, TheDefenceCurveRisesIsCappedAndThenDrops) {
    SetNeutralBalance();
    // Nothing or less is lifted to 0.01. From 4744 to 4745 the ratio falls from the cap straight
    // to 0.01, a step and not a slope.
    const std::pair<int, Decimal> cases[] = {{-5, 0.01_m},  {0, 0.01_m},   {1000, 0.47905_m},
                                             {1343, 0.7_m}, {4744, 0.7_m}, {4745, 0.01_m}};
    for (const auto& [stat, ratio] : cases)
        EXPECT_EQ(Round(Battle::getBattleDefaultDefenseLoadConfig(stat), 5), ratio) << stat;
    EXPECT_EQ(Battle::getBattleLevelDefense(10, 60), 0.2_m);
    // The result does not follow the gap evenly: two levels ahead give 0.1, nine behind no more
    // than -0.15.
    EXPECT_EQ(Battle::getBattleEnchantLevelDefense(4, 2), 0.1_m);
    EXPECT_EQ(Battle::getBattleEnchantLevelDefense(0, 9), -0.15_m);
}

TEST_F(DamageTest, TheTuningIsReadInItsOwnOrderSoTheFirstBadValueIsTheOneNamed) {
    // Each call builds a new Battle, so the settings are read afresh; an empty string means that
    // nothing was thrown.
    const auto firstBadValue = [] {
        try {
            Battle(BattleType::Battle_PVP).loadConfigValue();
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // The keys are set in the reverse of the order they are read in, so neither the order of
    // setting nor a later key can name the error.
    SetGameConfig("DEFENCE_RANGEBALANCE", "range?");
    SetGameConfig("DEFENCE_LEVELMAX", "level?");
    SetGameConfig("DEFENCE_DEFAULTMIN", "default?");
    EXPECT_TRUE(Contains(firstBadValue(), "default?")) << firstBadValue();
    SetGameConfig("DEFENCE_DEFAULTMIN", "0");
    EXPECT_TRUE(Contains(firstBadValue(), "level?")) << firstBadValue();
}

TEST_F(DamageTest, APhysicalHit) {
    Begin({1}, {3});
    EXPECT_EQ(Strike(), 521);  // 1000 / (3500 - 1000 ^ 1.05) = 47.905 % is warded off.
    // A critical hit is half as much again: 521 x 1.5 = 781.5, cut to 781.
    EXPECT_EQ(Strike(true), 781);
    // Taking 120 % off the defence leaves none, but does not turn it into extra damage: the hit is
    // the plain 1000.
    Give(Own(), BuffKind::decrease_enemy_defense, 12000);
    EXPECT_EQ(Strike(), 1000);
    Give(Foe(), BuffKind::decrease_enemy_attack, 1255);
    EXPECT_EQ(Strike(), 875);  // The 125.5 taken off loses its fraction.
    Give(Foe(), BuffKind::decrease_fightType2Attack, 5000);
    EXPECT_EQ(Strike(), 437);  // Here it is the result that loses it.
    Give(Foe(), BuffKind::dodge, 5000);
    EXPECT_EQ(Strike(), 437) << "a draw equal to the chance does not dodge";
    Give(Foe(), BuffKind::dodge, 5001);
    EXPECT_EQ(Strike(), 0);
    EXPECT_TRUE(Foe().State()._isDodge);
}

TEST_F(DamageTest, AMagicHitIgnoresDefenceAndVariesWithTheDraw) {
    Begin({2}, {3});
    // The factor falls evenly from 1.1 at a draw of 0 to 0.9 at 10000.
    for (const auto& [draw, damage] : {std::pair{0, 1100}, {5000, 1000}, {10000, 900}}) {
        SetDraws(draw);
        EXPECT_EQ(Strike(), damage) << draw;
    }
}

TEST_F(DamageTest, AttributesAddToAHitOrReplaceIt) {
    LoadTable("DesignBattleAttribute", "<row id='1'/><row id='2'/>");
    LoadTable("DesignAttributeStat", "<row id='1' group='1' attributeType='1' attributeAttack='200'/>");
    Begin({1}, {3});
    // The 200 of the attribute become 300 by the factor 1.5, and the defence halves them to 150.
    Give(Own(), BuffKind::attribute1_mul_attk, 15000);
    Give(Foe(), BuffKind::attribute1_sum_def, 5000);
    EXPECT_EQ(Strike(), 521 + 150);
    Give(Own(), BuffKind::change_attck_attribute, 2, 1);
    EXPECT_EQ(Strike(), 1200);
}

TEST_F(DamageTest, AnAttributeWithoutARowIsSkippedAndSaidSo) {
    // Id 2 is missing between 1 and 3; the gap must not stop row 1 from adding its 200.
    LoadTable("DesignBattleAttribute", "<row id='1'/><row id='3'/>");
    LoadTable("DesignAttributeStat", "<row id='1' group='1' attributeType='1' attributeAttack='200'/>");
    Begin({1}, {3});
    const CapturedLog log;
    EXPECT_EQ(Strike(), 521 + 200);
    EXPECT_TRUE(log.lines.Contains("No Data - GetBattleAttribute - 2")) << Join(log.lines, "\n");
}

TEST_F(DamageTest, AnEdgeOfAFightTypeMatchesUnderEveryWeakKind) {
    // Row 1 adds 20 % and row 3 takes 5 % off, and they are summed: 1000 x 1.15 = 1150. Row 2 does
    // not match, or its 90 % would show.
    LoadTable("DesignAdvantage", R"(
        <row id='1' strongType='1' strongValue='2' weakType='6' weakValue='4' damageValue='2000'/>
        <row id='2' strongType='7' strongValue='2' weakType='1' weakValue='4' damageValue='9000'/>
        <row id='3' strongType='1' strongValue='4' weakType='1' weakValue='2' declineValue='500'/>)");
    Begin({1}, {2});
    EXPECT_EQ(Strike(), 1150);
}

TEST_F(DamageTest, ReductionsBeyondAWholeMakeTheDamageNegative) {
    LoadTable("DesignSkill",
              "<row id='9' level='1' characterFunctionType='34' characterFunctionCondition='0' "
              "characterFunctionValue='12000'/>");
    Begin({2}, {1});
    // 1000 x (1 - 1.2) = -200; the result is not held at 0.
    EXPECT_EQ(Battle::getDamage({Foe(), Own()}), -200);
    // Static damage passes the reduction by and just loses its fraction.
    EXPECT_EQ(Battle::getStaticDamage({Foe(), Own()}, 2.5_m), 2);
}

TEST_F(DamageTest, ChargesBlockBeforeShieldsAndReflectionsSeeWhatIsLeft) {
    Begin({1}, {2});
    Foe()._pos.x = Own()._pos.x + 50;
    Give(Foe(), BuffKind::protection_count, 1);
    Give(Foe(), BuffKind::protection, 898);
    Give(Foe(), BuffKind::reflection, 51, 1000);
    Give(Foe(), BuffKind::reflection_heal, 50, 1000);
    EXPECT_EQ(Strike(), 0);
    // The charge took the first hit whole and left the shield full, so now 1000 - 898 = 102 gets
    // through. A tenth of that, 10.2, is reflected as 11.
    EXPECT_EQ(Strike(), 102);
    EXPECT_EQ(Own()._curHp, 10000 - 11);
    ASSERT_EQ(battle->_listData.Count(), 1) << "a range equal to the distance does not reach";
    EXPECT_EQ(battle->_listData[0]->_value1, 25);
}

TEST_F(DamageTest, DamageOverTimeMeetsShieldsFirstAndModifiersAfter) {
    Begin({1}, {2});
    Give(Own(), DeBuffKind::bleed, 120);
    Give(Own(), BuffKind::protection, 50);
    Give(Own(), BuffKind::decrease_bleed, 2000);
    Give(Own(), DeBuffKind::poison, 100);
    Give(Own(), DeBuffKind::increase_poison, 2500);
    Give(Own(), BuffKind::decrease_poison, 12000);
    Own().checkDotDamage(*battle);
    // Bleed: 120 - 50 = 70, less 20 % is 56; with the modifier first it would be 46. Poison: the
    // decrease counts as 100 % at most, so 100 + 25 - 100 = 25.
    EXPECT_EQ(Own()._curHp, 10000 - 56 - 25);
    EXPECT_EQ(battle->_listData.Map([](const auto& record) { return record->_value1; }), (List<std::int64_t>{6, 7}));
}

TEST_F(DamageTest, HealingOverTimeIsRoundedUpBeforeTheLimitsThatIgnoreHealing) {
    Begin({1}, {2});
    Own()._curHp = 5000;
    Give(Own(), BuffKind::dotHeal, 10.2_m);
    // Unrounded, 10.2 would lie under this limit and be ignored.
    Give(Own(), DeBuffKind::ignore_heal_amount, 10.5_m);
    Own().checkDotHeal(*battle);
    EXPECT_EQ(Own()._curHp, 5011) << "a heal of 11 is above the limit";
    ASSERT_EQ(battle->_listData.Count(), 1);
    EXPECT_EQ(battle->_listData[0]->_value1, 40);
    // A heal is recorded as a negative change.
    EXPECT_EQ(battle->_listData[0]->_objectList[0]->_changeHpAmount, -11);
}

TEST_F(DamageTest, AChangeOfHitPointsShowsInOneSnapshotOnly) {
    Begin({4}, {5});
    Give(Foe(), BuffKind::ignore_damage_amount, 30);
    EXPECT_EQ(Foe().changeHp(-30, 1, &Own()), 0);
    EXPECT_EQ(Foe().changeHp(-300.7_m, 1, &Own()), 300);
    const auto first = BattleObject::Copy(Foe());
    // The fighter had 250 hit points, so 50 of the 300 went beyond them. Copying also clears the
    // sums, which is why the next copy shows 0.
    EXPECT_EQ(std::pair(first->_changeHpAmountOver, first->_changeHpAmountNotOver), std::pair(300L, 250L));
    EXPECT_EQ(BattleObject::Copy(Foe())->_changeHpAmountOver, 0);
    // The blow fell at time 1, and the fighter counts as dead only after that moment, so it can
    // still act within the same tick.
    EXPECT_FALSE(Foe().isDeath(1));
    EXPECT_TRUE(Foe().isDeath(1.1_m));
}

}  // namespace
