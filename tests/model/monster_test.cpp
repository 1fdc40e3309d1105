/*
 * Pins a monster's stats, overrides and enchant previews, and the condition that changes with the
 * date, the dungeon and the party. The fixture loads three monsters that differ in attribute, and
 * a condition cycle of 14 days.
 */
#include "model/monster.h"

#include "design/core/monsters/design_monster_condition_penalty.h"
#include "model_test.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"

namespace {

class MonsterTest : public ModelTest {
protected:
    MonsterTest() {
        LoadDatedTable("DesignMonster", R"(
            <row id='101' rewardMonster='101' attackType='2' hp='1000' attack='1' attack_m='80' defense='30' skill1='1'
                 attribute='1' attributeStat='1' likeType='1,7' likeValue='2,102' dislikeType='6' dislikeValue='4'/>
            <row id='102' attribute='2'/>
            <row id='103' attribute='3' camp='4'/>)");
        LoadTable("DesignMonsterEnchant",
                  "<row monsterId='101' grade='1' plusHp='100' plusAttack='1' plusAttack_m='8'/><row monsterId='101' "
                  "grade='2'/>");
        std::string days;
        // Each day holds its own number, so the condition a test reads back is also the position
        // in the cycle.
        for (int day = 1; day <= 14; ++day) days += Format(" day{0}='{0}'", day);
        LoadTable("DesignMonsterCondition", "<row id='1'" + days + "/>");
        SetGameConfig("MONSTER_CONDITIONCHANGETIME", "24");
        SetGameConfig("MONSTER_CONDITIONCHANGEDAY", "1");
    }
};

TEST_F(MonsterTest, StatsOverridesAndTheUnion) {
    const auto monster = Monster::Create(101, 1);
    Give(*monster, BuffKind::increase_hp_mul, 12000);
    Give(*monster, DeBuffKind::decrease_hp_mul, 5000);
    Bring(*monster, {}, {37});
    EXPECT_EQ(monster->getHp(), 688);       // (1000 + 100 + 30) x 1.2 x 0.5, and the union's 10 last.
    // The enchant's 100 is left out as well: (1000 + 30) x 1.2 = 1236.
    EXPECT_EQ(monster->getHpBase(), 1236);  // With the skill and the buff, but not the debuff.
    // Attack type 2 reads the magic column: 80 + 8 from the enchant + 10 from the union.
    EXPECT_EQ(monster->getAttack(), 98);
    EXPECT_EQ(monster->GetConstructMultiplePointSort(), 1100 + 88 + 30);

    // This clears the buffs and the union, so the numbers below hold only the override, the
    // enchant and the skill: 5000 + 100 + 30.
    monster->Init();
    monster->_hp_swap = 5000;
    monster->_att_swap = 700;
    EXPECT_EQ(monster->getHp(), 5130);
    EXPECT_EQ(monster->getAttack(), 88) << "a magic monster has no use for the physical override";
    // Battle hit points prefer this second override to the 5000: 9000 + 130.
    monster->_hp_swap_unused_hp_balance = 9000;
    EXPECT_EQ(monster->getBattleHp(), 9130);

    // Five levels are asked for, but the table ends at 2. That row adds no hit points and the
    // overrides are not carried over, so 1000 + 30 remains.
    const auto next = monster->getNextEnchantMonster(5);
    EXPECT_EQ(next->_enchantLevel, 2);
    EXPECT_EQ(next->getHp(), 1030);
    EXPECT_FALSE(next->getNextEnchantMonster(1));
}

TEST_F(MonsterTest, OnlyAttributeDefenceGoesBelowZero) {
    LoadTable("DesignAttributeStat",
              "<row id='1' group='1' attributeType='2' attributeAttack='10' attributeDefense='10'/>");
    const auto monster = Monster::Create(101);
    Give(*monster, NthKind(DeBuffKind::attribute1_sum_attk, 2), 15);
    Give(*monster, NthKind(DeBuffKind::attribute1_sum_def, 2), 15);
    // 10 - 15 is held at 0 for attack, while defence keeps its -5.
    EXPECT_EQ(monster->getAttributeAttk(2), 0);
    EXPECT_EQ(monster->getAttributeDef(2), -5);
}

TEST_F(MonsterTest, TheConditionStepsThroughItsCycle) {
    // One minute before midnight: the first case is only two minutes later and still moves on a
    // step, because calendar days are counted and not spans of 24 hours.
    const DateTime met(2024, 12, 23, 23, 59);
    const std::tuple<const char*, DateTime, int> cases[] = {
        {"1", DateTime(2024, 12, 24, 0, 1), 2},
        {"1", DateTime(2025, 1, 6), 1},
        {"1", DateTime(2024, 12, 20), 1},  // The device's clock is behind the server's.
        {"2", DateTime(2024, 12, 30), 2},
        {"2", DateTime(2025, 1, 6), 8},  // From week 52 to week 1 the keys differ by 49.
        {"3", DateTime(2024, 12, 26), 1},
    };
    // Term 1 counts days and term 2 week keys, both modulo 14 and from 1. Fourteen days lead back
    // to 1, and a key difference of 49 leaves 7, which gives 8.
    for (const auto& [term, now, condition] : cases) {
        SetGameConfig("MONSTER_CONDITIONTERM", term);
        SetServerTime(now);
        EXPECT_EQ(Monster::GetMonsterCondition(1, met), condition) << term << " " << now.ToIso8601();
    }
}

TEST_F(MonsterTest, ADungeonAndItsOtherMonstersShiftTheCondition) {
    LoadTable("DesignMonsterConditionPenalty", "<row id='1'/><row id='2'/><row id='3'/><row id='4'/><row id='5'/>");
    LoadTable("DesignMonsterConditionFeedback",
              "<row id='1' rangeValue='-1' feedbackValue='-1'/><row id='2' rangeValue='0'/><row id='3' rangeValue='2' "
              "feedbackValue='2'/>");
    LoadTable("DesignAttribute", "<row id='1' winAttribute='2'/><row id='3' winAttribute='1'/>");
    LoadTable("DesignDungeon",
              "<row id='1' attribute='1' dungeonType='1' techtreePosition='1'/><row id='3' attribute='3' "
              "dungeonType='3' techtreePosition='3'/>");
    // One number serves as design id, list key and index, so the calls below can name monsters by
    // it.
    for (const int id : {101, 102, 103}) {
        auto& held = Inventory::Instance()._monsterList.Add(id, Monster::Create(id));
        held->_idx = id;
        held->_conditionId = 1;
    }
    const auto conditionIn = [](int dungeonId, const List<std::int64_t>& monsters) {
        const auto dungeon = MakeShared<Dungeon>();
        dungeon->_dungeonId = dungeonId;
        // The monster asked about is 101 each time, with its stored condition 1. Only the dungeon
        // and the list of monsters vary, so the different answers come from them alone.
        return Inventory::Instance().GetMonsterData(101)->GetDesignMonsterConditionPenalty(dungeon, monsters)->_index;
    };
    EXPECT_EQ(conditionIn(1, {101, 0, 0}), 2);
    EXPECT_EQ(conditionIn(1, {101, 102, 103}), 3);
    EXPECT_EQ(conditionIn(1, {102, 102}), 5);
    EXPECT_EQ(conditionIn(3, {102}), 2);
    EXPECT_EQ(conditionIn(3, {103}), 1);
}

}  // namespace
