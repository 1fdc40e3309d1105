/*
 * Checks what single fight functions do to hit points, buffs and positions. Most tests teach one
 * function, begin a battle, change a few fields by hand and then cast, comparing the slots and
 * amounts in the skill's record. In those amounts damage is positive and healing negative. A few
 * leave out the cast, and call the fighter's movement and reach checks directly or let the battle
 * play on.
 */
#include "battle/engine/functions/base_fight_function.h"
#include "duel.h"

namespace {

using FightFunctionTest = DuelTest;
using Changes = List<std::pair<int, std::int64_t>>;

TEST_F(FightFunctionTest, TargetsAndTheirDamage) {
    // The enemies stand at 1010, 1060, 1110 and 1160; the third is wounded and the last is the mage.
    const std::pair<const char*, Changes> cases[] = {
        {"type='1' value='5000' targetCount='2' targetPriority='1'", {{3, 500}, {2, 500}}},
        {"type='1' value='9000' targetCount='3' targetPriority='3,1' divide='1'", {{2, 300}, {3, 300}, {1, 300}}},
        {"type='1' value='1000' targetCount='2' targetPriority='5' targetFightTypePriority='5,4'",
         {{3, 100}, {0, 100}}},
        {"type='1' value='1000' targetCount='5' targetPriority='3' rangeType='2' range='30'", {{2, 100}, {1, 100}}},
        {"type='1' value='1000' targetCount='5' targetPriority='3' rangeType='3' range='30'", {{2, 100}, {3, 100}}},
        {"type='1' value='1000' targetCount='5' targetFillter='[1:4]'", {{3, 100}}},
        {"type='1' value='1000' targetCount='5' attackDistance='1'", {}},
        {"type='1' value='1000' targetCount='0'", {}},
        {"type='8' value='3,1000' targetCount='1'", {{0, 300}}},
        {"type='13' value='5000,1010' targetCount='3'", {{0, 101}, {1, 152}, {2, 228}}},
        {"type='18' value='10000' targetCount='2'", {{0, 1000}, {1, 0}}},
        {"type='19' value='1' targetCount='1' targetPriority='3'", {{2, 1}}},
        {"type='16' value='5000' targetCount='2' targetPriority='3'", {{2, -2000}, {0, 0}}},
        {"type='6' value='2555' targetPriority='4'", {{0, -255}}},
        {"type='9' value='' targetCount='1'", {{0, 0}}},
    };
    for (const auto& [function, changes] : cases) {
        Teach(function);
        Begin({1}, {1, 1, 1, 2});
        // Each case has a new battle, so the wound has to be made again after Begin.
        Foe(2)._curHp = 3000;
        EXPECT_EQ(Cast(), changes) << function;
    }
}

TEST_F(FightFunctionTest, OnlyABuffRowOfBrokenGroupsIsNoSkill) {
    // Buffs whose values do not come in whole groups, and a kind that does nothing.
    for (const char* function : {"type='4' value='3,0,1'", "type='12'"}) {
        Teach(function);
        Begin({1}, {1});
        // The list is read straight after Begin, with nothing cast: a row that is refused leaves
        // the fighter without the skill.
        EXPECT_TRUE(Own().State()._battleSkillList.empty()) << function;
    }
    // Any other kind asks nothing of its row as it is made: its values are read as it acts.
    for (const char* function : {"type='1'", "type='8' value='3'", "type='7' value='1,1'", "type='13'", "type='19'",
                                 "type='2' value='0,0,1,1'", "type='3' value='0,0,1'", "type='301' value='1,0'",
                                 "type='301' value='77,0,1'"}) {
        Teach(function);
        Begin({1}, {1});
        EXPECT_FALSE(Own().State()._battleSkillList.empty()) << function;
    }
}

// A value of 1000 takes a tenth off at each further target. The first takes the full 1000 in spite
// of its resistance. The second takes 900 halved by its own, so 450, and the third a tenth less
// than that, 405. Against a draw of 5000, a defense_pierce of 4999 just fails to stop the attack
// and 5000 just stops it, so the fourth is not hit.
TEST_F(FightFunctionTest, PiercingIsWeakenedAndStopped) {
    Teach("type='5' value='1000' targetCount='4'");
    Begin({1}, {1, 1, 1, 1});
    Give(Foe(0), BuffKind::decrease_pierce, 5000);
    Give(Foe(1), BuffKind::decrease_pierce, 5000);
    Give(Foe(1), BuffKind::defense_pierce, 4999);
    Give(Foe(2), BuffKind::defense_pierce, 5000);
    EXPECT_EQ(Cast(), (Changes{{0, 1000}, {1, 450}, {2, 405}}));
}

// Half of the 1000 damage would be healed, and the caster's decrease_heal takes a fifth off, which
// leaves 400. That cut lowers the ally's share too, though the ally has no such debuff.
TEST_F(FightFunctionTest, AVampireHealsItselfAndTheMostWounded) {
    Teach("type='7' value='5000,10000,2' targetCount='1'");
    Begin({1, 2, 2}, {1});
    Own(0)._curHp = Own(2)._curHp = 5000;
    Give(Own(), DeBuffKind::decrease_heal, 2000);
    EXPECT_EQ(Cast(), (Changes{{0, 1000}, {0, 0}, {2, -400}}));
    // The record shows 0 for the caster's own healing, so the gain has to be read from its hit
    // points.
    EXPECT_EQ(Own()._curHp, 5400);
}

TEST_F(FightFunctionTest, AnImmunityMakesLaterEntriesTakeTheGroupBeforeTheirOwn) {
    Teach("type='4' value='3,0,5,0,111,0,4,0,5,0,222,0' targetPriority='4'");
    Begin({1}, {1});
    // Kind 20003 wards off buff 3, the first of the two groups. Buff 4 still comes through, but
    // with the 111 of the first group and not the 222 of its own.
    Give(Own(), static_cast<DeBuffKind>(20003), 1);
    Cast();
    ASSERT_EQ(Own().Unit()._reserveBuffList.Keys(), List<int>{4});
    EXPECT_EQ(Own().Unit()._reserveBuffList.At(4)[0]._value1, 111);
}

// The buff raises the maximum by a fifth for 0.2 seconds, which is two ticks. A fighter at 5000
// goes to 6000 with it and back to 5000 as it ends. The activeCount of 1 keeps the skill from
// starting it again.
TEST_F(FightFunctionTest, HitPointsFollowTheirMaximumInAndOut) {
    Teach("type='4' value='27,0,0.2,0,12000,0' targetPriority='4'",
          "condition='0' conditionValue='0' delay='0' activeCount='1'");
    Begin({1}, {1});
    Own()._curHp = 5000;
    for (const int hp : {6000, 6000, 5000, 5000}) {
        battle->Play();
        EXPECT_EQ(Own()._curHp, hp) << battle->_time.ToString();
    }
}

// Resistances are ten-thousandths taken off: 2500 turns a stun of 2 seconds into 1.5, and 3000
// turns a push of 10 over 0.5 seconds into 7 over 0.35. A full dodge leaves no stun in reserve at
// all.
TEST_F(FightFunctionTest, ResistancesShortenStunsAndKnockBacks) {
    Teach("type='3' value='0,0,2,0' targetCount='2'");
    Begin({1}, {1, 1});
    Give(Foe(0), BuffKind::decrease_sturn, 2500);
    Give(Foe(1), BuffKind::dodge, 10000);
    Cast();
    EXPECT_EQ(Foe(0).Unit()._reserveDeBuffList.At(999)[0]._remainTime, 1.5_m);
    EXPECT_TRUE(Foe(1).Unit()._reserveDeBuffList.empty());

    Teach("type='2' value='4.2,0.1,10,0.5,0' targetCount='1'");
    Begin({1}, {1});
    Give(Foe(), BuffKind::decrease_knockback, 3000);
    Cast();
    EXPECT_EQ(std::pair(Foe().State()._knockBackDistance, Foe().State()._remainKnockBackTime), std::pair(7, 0.35_m));
    EXPECT_EQ(std::pair(Own().State()._knockBackDistance, Own().State()._isKnockBackOwner), std::pair(5, true));

    Teach("type='11' targetCount='1'");
    Begin({1}, {1});
    Cast();
    EXPECT_EQ(Foe().State()._pullDistance, 990 - 291);
}

TEST_F(FightFunctionTest, TheEdgeOfTheFieldCutsAJump) {
    Begin({1}, {1});
    // The columns are the fighter, its place, the jump wanted, the jump made and the place
    // reached. Places are held between 41 and 1240, so a fighter at 40 that wants to go back 30 is
    // moved forward by 1. Jumps count along the fighter's own facing: for side 2 a negative one
    // leads to a higher x.
    const std::tuple<BattleObject&, int, int, int, int> cases[] = {{Own(), 40, -30, 1, 41},
                                                                   {Own(), 100, -100, -59, 41},
                                                                   {Own(), 1200, 90, 40, 1240},
                                                                   {Foe(), 1235, -50, -5, 1240},
                                                                   {Foe(), 60, 50, 19, 41}};
    for (const auto& [fighter, from, wanted, made, to] : cases) {
        fighter._pos.x = from;
        EXPECT_EQ(fighter.jumpPosition(wanted), made) << from;
        EXPECT_EQ(fighter._pos.x, to) << from;
    }

    Foe().Unit()._sizeRatio = 5;
    Foe()._pos.x = Own()._pos.x = 600;
    EXPECT_FALSE(Own().isAttackBoundary(Foe(), 1, false)) << "a reach wholly inside a wider enemy misses it";
}

TEST_F(FightFunctionTest, ReachIsExactAtAnyNumberOfPlaces) {
    Begin({1}, {1});
    // Both are 40 wide and reach 20 ahead: they meet 60 apart, and touch 40 apart.
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        {"100", "160", true, false},
        {"100", "160.000001", false, false},
        {"100.0000000", "160.0000000", true, false},
        {"100", "160.0000001", false, false},
        {"100", "140", true, true},
        {"100", "140.0000001", true, false},
        {"5000000000", "5000000060", true, false},
        {"5000000000", "5000000060.5", false, false},
    };
    for (const auto& [own, foe, reaches, touches] : cases) {
        // Positions are parsed from text so that each keeps its number of decimal places: 100 and
        // 100.0000000 are equal but not written alike. Each pair is then asked from both sides, as
        // the two fighters face opposite ways.
        Own()._pos.x = Decimal::Parse(own);
        Foe()._pos.x = Decimal::Parse(foe);
        EXPECT_EQ(Own().isAttackBoundary(Foe(), 1, false), reaches) << own << " " << foe;
        EXPECT_EQ(Foe().isAttackBoundary(Own(), 1, false), reaches) << own << " " << foe;
        EXPECT_EQ(Own().isMoveEnemyBoundary(Foe(), 1), touches) << own << " " << foe;
        EXPECT_EQ(Foe().isMoveEnemyBoundary(Own(), 1), touches) << own << " " << foe;
    }
}

TEST_F(FightFunctionTest, SummonsKeepClearOfTheEnemyAndToTheirNumber) {
    Teach("type='301' value='4,50,2' targetPriority='4'", "condition='0' conditionValue='0' delay='0' coolTime='0'");
    Begin({1}, {1});
    Own()._pos.x = 100;
    EXPECT_EQ(Cast(), (Changes{{1, 0}}));
    Foe()._pos.x = 180;
    // With the enemy at 180 the second summon stands at 139, which is 41 away and so just clear of
    // the 40 at which two such fighters touch.
    EXPECT_EQ(Cast(), (Changes{{2, 0}}));
    // The third value of the function allows two summons, so a third cast does nothing. The
    // coolTime of 0 is what lets the casts follow each other at once.
    EXPECT_EQ(Cast(), Changes{});
    EXPECT_EQ(std::pair(Own(1)._pos.x, Own(2)._pos.x), std::pair(149_m, 139_m));
    // The summons are left out of the side's total, which is still that of the first monster.
    EXPECT_EQ(battle->_player1->getTotalHp(), 10000);

    // Without an enemy the summon would still fire, but such a battle is over before anyone acts.
    Begin({1}, {});
    EXPECT_TRUE(Own().State()._battleSkillList[0]->getFightFunctionList()[0]->isConditionCheck());
    EXPECT_TRUE(battle->Play());
    EXPECT_EQ(battle->_player1->_battleObjectList.Count(), 1);
}

TEST_F(FightFunctionTest, WhenASkillFires) {
    // Ticks are tenths of a second. With a coolTime of 1 and an activeCount of 2 the skill fires
    // at 0.1 and 1.1 and is then spent. A condition value that is no number keeps it from firing.
    const std::pair<const char*, List<int>> cases[] = {
        {"condition='0' conditionValue='0' delay='0' coolTime='1' activeCount='2'", {1, 11}},
        {"condition='0' conditionValue='0' delay='2' coolTime='0.4'", {20, 24, 28}},  // The delay holds only once.
        {"condition='18' conditionValue='1.5' delay='0' coolTime='999'", {15, 25}},
        {"condition='3' conditionValue='10000' delay='0' coolTime='2'", {1, 21}},
        {"condition='17,13' conditionValue='77,2' delay='0' coolTime='9'", {1}},
        {"condition='0' conditionValue='soon' delay='0'", {}},
    };
    for (const auto& [skill, ticks] : cases) {
        Teach("type='6' value='1' targetPriority='4'", skill);
        Begin({1}, {2});
        while (battle->_time < 3) battle->Play();
        // The fifth value of a record is the id of the fight function behind it, and 7 is the one
        // that Teach writes.
        const auto firings = battle->_listData.Where([](const auto& record) { return record->_value5 == 7; });
        EXPECT_EQ(firings.Map([](const auto& record) { return ToInt32(record->_time * 10); }), ticks) << skill;
    }
}

}  // namespace
