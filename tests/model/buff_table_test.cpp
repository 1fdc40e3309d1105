/*
 * Pins how a BuffTable picks, times and ends its entries, first on bare tables and then through
 * units whose stats read them. Add files an entry under a key, CountDown moves the table's time
 * on, Query answers for a kind and TakeEnded hands over what has ended. Query and CountActive are
 * not plain reads: they re-arm interval entries that were due, so the order of calls is part of
 * what a test checks. The tests of kept stats change the tables by Add, by time or by writing
 * through Groups(), and the kept value has to follow.
 */
#include "model/buff_table.h"

#include "model/character.h"
#include "model_test.h"

namespace {

using BuffTableTest = ModelTest;
using Decimals = List<Decimal>;

TEST_F(BuffTableTest, OneEntryWinsInEachGroupAndGroupsComeInKeyOrder) {
    BuffTable<BuffKind> table;
    table.Add(2003, {._fightFunctionId = 1, ._type = 2003, ._value1 = 10});
    table.Add(3, {._fightFunctionId = 2, ._type = 3, ._value1 = 20, ._value2 = 9});
    table.Add(3, {._fightFunctionId = 3, ._type = 3, ._value1 = 30});
    table.Add(3, {._fightFunctionId = 4, ._type = 3, ._value1 = 30});
    // A timed entry with no time left is out of the contest; otherwise its 99 would win the group.
    table.Add(3, {._type = 3, ._isRemainTime = true, ._value1 = 99});
    table.Add(20003, {._type = 20003, ._value1 = 1});

    List<int> acted;
    EXPECT_EQ(table.Query(BuffKind::attack_mul, &acted, 1).values, (Decimals{30, 10}));
    // Functions 3 and 4 tie at 30 and the one added first wins. The ids come in the same order as
    // the values: group 3, then group 2003.
    EXPECT_EQ(acted, (List<int>{3, 1}));
    // The last argument picks the value column, and the contest is held on that column: function 2
    // wins group 3 here with 9, though it lost on the first column.
    EXPECT_EQ(table.Query(BuffKind::attack_mul, nullptr, 2).values, (Decimals{9, 0}));
    // Groups are counted, not entries: 3, 2003 and 20003 each count once.
    EXPECT_EQ(table.CountActive(), 3);
}

TEST_F(BuffTableTest, DamageOverTimeStacksAndTheLongestStunWins) {
    BuffTable<DeBuffKind> table;
    // Poison is not a contest. The three entries share one key, yet each value is returned, in the
    // order of adding.
    for (const int value : {5, 7, 6}) table.Add(7, {._type = 7, ._value1 = value});
    table.Add(999, {._type = 999, ._isRemainTime = true, ._remainTime = 1, ._value1 = 8});
    // For a stun the time left decides, so 2.5 beats 1 even though its value of 1 is below 8.
    table.Add(999, {._type = 999, ._isRemainTime = true, ._remainTime = 2.5_m, ._value1 = 1});
    EXPECT_EQ(table.Query(DeBuffKind::poison, nullptr, 1).values, (Decimals{5, 7, 6}));
    EXPECT_EQ(table.Query(DeBuffKind::sturn, nullptr, 1).values, Decimals{1});
}

TEST_F(BuffTableTest, AQueryUsesUpAnIntervalEvenForAnEntryThatLoses) {
    BuffTable<BuffKind> table;
    table.Add(40, {._type = 40, ._isInterval = true, ._interval = 2, ._value1 = 10});
    table.Add(40, {._type = 40, ._isInterval = true, ._interval = 2, ._refInterval = 1, ._value1 = 20});
    const auto ask = [&] { return table.Query(BuffKind::dotHeal, nullptr, 1).values; };

    // The stronger entry wins the group although it is still waiting, so the answer is empty. The
    // weaker one, which was due, has still spent its turn and goes back to 2.
    EXPECT_EQ(ask(), Decimals{}) << "the weaker is due while the stronger waits";
    EXPECT_EQ(table.Groups()[0].entries[0]._refInterval, 2);
    table.CountDown(1);
    // One unit later the stronger entry is at 0 and answers, while the weaker still has 1 to wait.
    // The next query finds both waiting.
    EXPECT_EQ(ask(), Decimals{20});
    EXPECT_EQ(ask(), Decimals{});
}

TEST_F(BuffTableTest, ACountUsesUpTheTurnOfAnIntervalEntryOnce) {
    BuffTable<DeBuffKind> table;
    table.Add(7, {._type = 7, ._isInterval = true, ._interval = 2, ._value1 = 5});
    table.Add(999, {._type = 999, ._isRemainTime = true, ._remainTime = 10, ._value1 = 1});
    EXPECT_EQ(table.CountActive(), 2) << "the poison is due";
    EXPECT_EQ(table.CountActive(), 1) << "and now waits";
    EXPECT_EQ(table.CountActive(), 1);
    table.CountDown(1);
    EXPECT_EQ(table.CountActive(), 1);
    table.CountDown(1);
    EXPECT_EQ(table.CountActive(), 2) << "due again";
    EXPECT_EQ(table.CountActive(), 1);

    // Two units make the poison due again, and this time Query spends the turn, so the count that
    // follows finds only the stun. Both calls draw on the same turn.
    table.CountDown(2);
    EXPECT_EQ(table.Query(DeBuffKind::poison, nullptr, 1).values, Decimals{5});
    EXPECT_EQ(table.CountActive(), 1) << "the query took the turn";
    table.Add(7, {._type = 7, ._isInterval = true, ._interval = 2, ._value1 = 6});
    EXPECT_EQ(table.CountActive(), 2) << "the new entry is due at once";
    EXPECT_EQ(table.CountActive(), 1);
}

TEST_F(BuffTableTest, ShieldsAreUsedUpInKeyOrderAndThenEnd) {
    Monster unit;
    Give(unit, BuffKind::protection, 400, 1);
    Give(unit, BuffKind::protection, 500);
    // Group 0 comes first: its 500 goes entirely, and the other 300 comes out of the 400 in group
    // 1, which leaves 100.
    unit.decreaseBuffValue(BuffKind::protection, 800);
    EXPECT_EQ(unit.getBuffEndList().Count(), 1);
    EXPECT_EQ(unit.getBuffList(BuffKind::protection).values, Decimals{100});

    unit._buffList.Add(26, {._type = 26, ._isRemainTime = true});
    EXPECT_EQ(unit.getBuffEndList().Count(), 2) << "expired and used up at once";
}

TEST_F(BuffTableTest, AKeptStatFollowsEveryChangeAndVolatileGroupsAreAskedEachTime) {
    const auto hero = Character::Create(1);
    hero->KeepStats(true);
    EXPECT_EQ(hero->getAttackSpeed(), 1.25_m);
    Give(*hero, DeBuffKind::attack_speed_mul, 15000);
    EXPECT_EQ(hero->getAttackSpeed(), 10000) << "an added debuff";

    // This write does not go through Add, so the kept interval has to notice a change made
    // directly to an entry.
    hero->_deBuffList.Groups()[0].entries[0]._value1 = 0;
    EXPECT_EQ(hero->getAttackSpeed(), 1.25_m) << "an entry written in place";
    hero->_buffList.Add(1, {._type = 1, ._isRemainTime = true, ._remainTime = 0.15_m, ._value1 = 12500});
    const Decimal quicker = hero->getAttackSpeed();
    EXPECT_LT(quicker, 1.25_m);
    // Of the 0.15 there is 0.05 left, so the buff still counts; the second step takes it past its
    // end.
    hero->_buffList.CountDown(0.1_m);
    EXPECT_EQ(hero->getAttackSpeed(), quicker);
    hero->_buffList.CountDown(0.1_m);
    EXPECT_EQ(hero->getAttackSpeed(), 1.25_m) << "a buff that has run out";

    const int key = static_cast<int>(BuffKind::attack_speed_mul) + kBuffGroupStep;
    // A separate group with an interval entry: reading the stat spends the turn, so two calls in a
    // row give different results. A value kept from the first call would be wrong for the second.
    hero->_buffList.Add(key, {._type = key, ._isInterval = true, ._interval = 1, ._value1 = 12500});
    EXPECT_EQ(hero->getAttackSpeed(), quicker) << "due, and re-armed";
    EXPECT_EQ(hero->getAttackSpeed(), 1.25_m) << "waiting for its turn";
    EXPECT_EQ(hero->getAttackSpeed(), 1.25_m);
    hero->_buffList.CountDown(1);
    EXPECT_EQ(hero->getAttackSpeed(), quicker) << "its turn has come round";
    EXPECT_EQ(hero->getBuffEndList().Count(), 1);
}

TEST_F(BuffTableTest, AKeptStatOutlivesChangesOfKindsThatItDoesNotRead) {
    const auto hero = Character::Create(1);
    hero->KeepStats(true);
    const int distance = hero->getAttackDistance();
    const Decimal interval = hero->getAttackSpeed();
    Give(*hero, DeBuffKind::attack_mul, 15000);
    hero->_buffList.Add(static_cast<int>(BuffKind::attack_mul), {._type = 3, ._value1 = 12000});
    // KeptAttackDistance shows what is stored without working it out again. Calling
    // getAttackDistance here would hide whether the value had been dropped.
    EXPECT_EQ(hero->KeptAttackDistance(), distance) << "nothing that it reads has changed";

    Give(*hero, DeBuffKind::attack_distance_mul, 5000);
    EXPECT_EQ(hero->KeptAttackDistance(), std::nullopt);
    EXPECT_LT(hero->getAttackDistance(), distance);
    // The interval is worked out from the attack speed, which alone reads the speed's buffs.
    const int speedUp = static_cast<int>(BuffKind::attack_speed_mul);
    hero->_buffList.Add(speedUp, {._type = speedUp, ._value1 = 12500});
    EXPECT_LT(hero->getAttackSpeed(), interval);
    // Groups stand in key order, so the last one is the speed group just added and the attack
    // group before it stays.
    hero->_buffList.Groups().back().entries.clear();
    EXPECT_EQ(hero->getAttackSpeed(), interval) << "an entry removed in place";
}

TEST_F(BuffTableTest, EachKeptAttributeStatFollowsTheBuffsOfItsOwnAttribute) {
    const auto hero = Character::Create(1);
    hero->KeepStats(true);
    const int firstAttack = hero->getAttributeAttk(1), secondAttack = hero->getAttributeAttk(2);
    const int secondDefence = hero->getAttributeDef(2);
    const auto add = [&](auto& table, auto kind, int value) {
        const int key = static_cast<int>(kind);
        table.Add(key, {._type = key, ._value1 = value});
    };
    // NthKind counts from 1: given the kind of attribute 1 and the number 2, it yields the kind of
    // attribute 2, so attribute 1 must stay as it was.
    add(hero->_buffList, NthKind(BuffKind::attribute1_sum_attk, 2), 40);
    EXPECT_EQ(hero->getAttributeAttk(1), firstAttack);
    EXPECT_EQ(hero->getAttributeAttk(2), secondAttack + 40);
    add(hero->_deBuffList, NthKind(DeBuffKind::attribute1_sum_def, 2), 25);
    EXPECT_EQ(hero->getAttributeDef(2), secondDefence - 25) << "may go below 0";
    hero->_buffList.Groups().back().entries.clear();
    EXPECT_EQ(hero->getAttributeAttk(2), secondAttack) << "an entry removed in place";
}

TEST_F(BuffTableTest, AGroupThatEmptiesAnswersNothingUntilItHoldsAnEntryAgain) {
    BuffTable<DeBuffKind> table;
    const auto stuns = [&] { return table.Query(DeBuffKind::sturn, nullptr, 1).values; };
    table.Add(999, {._type = 999, ._isRemainTime = true, ._remainTime = 0.1_m, ._value1 = 1});
    EXPECT_EQ(stuns(), Decimals{1});
    // The time reaches exactly 0, which already ends the entry.
    table.CountDown(0.1_m);
    EXPECT_EQ(table.TakeEnded().Count(), 1);
    EXPECT_EQ(stuns(), Decimals{});
    table.Add(999, {._type = 999, ._value1 = 2});
    EXPECT_EQ(stuns(), Decimals{2});

    // Emptying the group in place leaves the group itself standing, so the next line can still
    // reach it at index 0.
    table.Groups()[0].entries.clear();
    EXPECT_EQ(stuns(), Decimals{});
    table.Groups()[0].entries.Add({._type = 999, ._value1 = 3});
    EXPECT_EQ(stuns(), Decimals{3}) << "an entry written in place";
    EXPECT_EQ(table.QueryKey(999, nullptr, 1).values, Decimals{3});
}

TEST_F(BuffTableTest, TimesRunOnTheTablesClockAndReadAsCountedDown) {
    BuffTable<DeBuffKind> table;
    const auto stuns = [&] { return table.Query(DeBuffKind::sturn, nullptr, 1).values; };
    table.Add(999, {._type = 999, ._isRemainTime = true, ._remainTime = 0.3_m, ._value1 = 1});
    table.CountDown(0.1_m);
    table.Add(999, {._type = 999, ._isRemainTime = true, ._remainTime = 0.25_m, ._value1 = 2});
    EXPECT_EQ(stuns(), Decimals{2}) << "0.25 left against 0.2";
    table.CountDown(0.1_m);
    // Reading through Groups() gives times as they stand now: 0.3 less two steps is 0.1, while the
    // later entry has lost only one step, 0.25 - 0.1 = 0.15.
    EXPECT_EQ(table.Groups()[0].entries[0]._remainTime, 0.1_m);
    EXPECT_EQ(table.Groups()[0].entries[1]._remainTime, 0.15_m);
    table.CountDown(0.1_m);
    EXPECT_EQ(table.TakeEnded().Count(), 1);
    EXPECT_EQ(stuns(), Decimals{2});

    // The new entry has 1 left against 0.05, so it wins. Its time must not be charged for the 0.3
    // that the table had already run.
    table.Groups()[0].entries.Add({._type = 999, ._isRemainTime = true, ._remainTime = 1, ._value1 = 3});
    EXPECT_EQ(stuns(), Decimals{3}) << "an entry written in place takes its time from now";
    // A step of more places than millionths is followed entry by entry.
    table.CountDown(0.0500000001_m);
    EXPECT_EQ(table.TakeEnded().Count(), 1);
    // The last entry has 0.9499999999 left before this step and 0.0499999999 after it, so nothing
    // ends until the next one.
    table.CountDown(0.9_m);
    EXPECT_EQ(table.TakeEnded().Count(), 0);
    table.CountDown(0.1_m);
    EXPECT_EQ(table.TakeEnded().Count(), 1);

    BuffTable<DeBuffKind> dots;
    dots.Add(7, {._type = 7, ._isInterval = true, ._interval = 0.3_m, ._value1 = 5});
    const auto poison = [&] { return dots.Query(DeBuffKind::poison, nullptr, 1).values; };
    List<int> turns;
    for (int tick = 0; tick < 7; ++tick, dots.CountDown(0.1_m)) {
        if (!poison().empty()) turns.Add(tick);
    }
    // Three steps of 0.1 add up to exactly 0.3, so the poison is due at each third tick with no
    // drift.
    EXPECT_EQ(turns, (List<int>{0, 3, 6}));
}

}  // namespace
