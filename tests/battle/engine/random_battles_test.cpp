// Battles between random parties with random skills. THORNMARCH_RANDOM_BATTLES=10000 makes it a long run.

#include <random>

#include "battle/engine/setup/rebuild_battle.h"
#include "design/core/heroes/design_character.h"
#include "design/core/monsters/design_monster.h"
#include "state/records/battle_simulation.h"
#include "support/rules/battle_digest.h"
#include "support/rules/skirmish.h"
#include "support/rules/tables.h"

namespace {

// The fixture's rows are taken to have the ids 1 to 41, so the random ones get 42 to 61. Rows
// added to that file need this count raised, or ids would clash.
constexpr int kFixtureFunctionCount = 41;
constexpr int kRandomFunctionCount = 20;
constexpr int kRandomSkillCount = 30;
constexpr int kFirstRandomSkill = 101;
// In a long run only the first 200 battles are also rebuilt from their answer. The others are just
// fought to their end.
constexpr int kRebuiltBattleCount = 200;

// Makes rules and parties from one seeded stream of numbers. LoadRules comes before Make, and each
// draw moves the stream on, so adding, dropping or reordering a draw changes all that follows for
// that seed and with it the digests at the end.
class RandomBattleMaker {
public:
    explicit RandomBattleMaker(int seed) : _numbers(seed + 1) {}

    /// The fixture's functions, and others whose targets and values are nonsense.
    void LoadRules() {
        // Static, so the file is read once however many seeds are run.
        static const std::string kFixture =
            ReadFile(SourcePath("tests/battle/engine/recorded/tables/DesignFightFunction.xml"));
        // The root tags go because the random rows are appended to the bare rows.
        std::string functions = Replace(Replace(kFixture, "<Root>", ""), "</Root>", "");
        for (int i = 1; i <= kRandomFunctionCount; ++i) functions += FunctionRow(kFixtureFunctionCount + i);
        LoadTable("DesignFightFunction", functions);
        std::string skills;
        for (int i = 0; i < kRandomSkillCount; ++i) skills += SkillRow(kFirstRandomSkill + i);
        LoadTable("DesignSkill", skills);

        // Not as skills of the side: summons get those too, and would summon in their turn without end.
        for (int n = 1; n <= 5; ++n) {
            // These are the same ten ids that MakeSide picks from. Each call overwrites all ten,
            // so no skill list of an earlier seed is left over.
            Tables().GetDesignCharacter(n)->_skillList = SkillSlots();
            TableManager::Get<DesignMonster>().GetMonster(100 + n)->_skillList = SkillSlots();
        }
    }

    Skirmish Make() {
        using enum BattleType;
        // A braced list is evaluated from left to right, which keeps the order of the draws the
        // same with each compiler. Plain function arguments would not promise that.
        return {MakeSide(), MakeSide(), OneOf({Battle_PVP, Battle_PVP_TEST, Battle_Other_Fortress, Battle_MultiWorld}),
                Below(100), Below(3)};
    }

private:
    // The standard fixes the output of mt19937 but not that of its distributions, so a plain
    // remainder is what gives the same battles with each library. The bound must be above zero.
    int Below(int bound) { return static_cast<int>(_numbers() % bound); }

    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Below(static_cast<int>(choices.size()))];
    }

    std::string FunctionRow(int id) {
        std::string row = Format("<row id='{0}' type='{1}'", id,
                                 OneOf({4, 4, 4, 9, 9, 1 + Below(19), 101 + Below(13), 201 + Below(4)}));
        for (const char* column : {"targetTeam", "attackDistance", "divide"})
            row += Format(" {0}='{1}'", column, Below(2));
        row += Format(" rangeType='{0}' range='200'", Below(5));
        row += Format(" targetCount='{0}'", Below(6));
        row += Format(" targetPriority='{0}' value='", OneOf({Below(10), 104, 105}));
        // Counts of 6 and 24 give whole groups for buffs, while the others leave groups broken or
        // the value empty.
        for (int count = OneOf({0, 1, 3, 5, 6, 7, 8, 24}); count > 0; --count) {
            row += Format("{0},",
                          OneOf({0, Below(4), Below(56), Below(56), 20000 + Below(30), Below(12000), -Below(200)}));
        }
        // The first value of a consecutive attack is its number of hits, and a great many only make the test slow.
        return Replace(row, "type='8'", "type='1'") + "'/>";
    }

    std::string SkillRow(int id) {
        std::string row = Format(
            "<row id='{0}' level='1' battleType='0' activeCondition='0' activeConditionValue='0' fightFunctionId='",
            id);
        // One to three functions, from the fixture's and the random ones alike.
        for (int count = 1 + Below(3); count > 0; --count)
            row += Format("{0},", 1 + Below(kFixtureFunctionCount + kRandomFunctionCount));
        row += Format("' condition='{0}'", OneOf({0, 0, Below(38), OneOf({121, 123, 130, 131, 134, 135})}));
        row += Format(" conditionValue='{0}'", OneOf({1, 3, 101, 5000}));
        row += Format(" coolTime='{0}'", OneOf({1, 4, 9, 999}));
        // May name the skill itself.
        row += Format(" resetTarget='{0}'", kFirstRandomSkill + Below(kRandomSkillCount));
        for (const char* column :
             {"delay", "activeCount", "hitCount", "attackCountUp", "attackSpeedOn", "resetAttackSpeed"}) {
            row += Format(" {0}='{1}'", column, Below(3));
        }
        return row + "/>";
    }

    List<int> SkillSlots() {
        List<int> slots;
        // From none to five skills, and the same one may come twice.
        for (int count = Below(6); count > 0; --count) slots.Add(kFirstRandomSkill + Below(kRandomSkillCount));
        return slots;
    }

    Skirmish::Side MakeSide() {
        Skirmish::Side side;
        for (int count = 1 + Below(6); count > 0; --count) side.units.Add(OneOf({1 + Below(5), 101 + Below(5)}));
        return side;
    }

    std::mt19937 _numbers;
};

TEST(RandomBattles, AllEndAndComeOutTheSameFromTheServersAnswer) {
    const LogListener silence([](LogLevel, std::string_view) {});
    const char* wanted = std::getenv("THORNMARCH_RANDOM_BATTLES");
    LoadSkirmishTables();
    // Twelve battles unless the environment asks for more.
    for (int seed = 0; seed < (wanted ? ParseInt(wanted) : 12); ++seed) {
        SCOPED_TRACE(Format("battle {0}", seed));
        RandomBattleMaker maker(seed);
        maker.LoadRules();
        BattleSimulationParamOutput answer;
        answer._userId = 1;
        const auto server = maker.Make().Begin();
        ASSERT_NO_THROW(FightAndAnswer(*server, answer));
        if (seed >= kRebuiltBattleCount) continue;

        // The answer goes through JSON and back, so the second battle has only what survives being
        // sent. It must still give as many records, the same result for side 1 and the same hit
        // points left on side 2.
        const auto client = RebuildBattle(FromJson<BattleSimulationParamOutput>(ToJson(answer)));
        client->PlayToEnd();
        ASSERT_EQ(client->_listData.Count(), answer._listDataCount);
        ASSERT_EQ(client->_player1->_win, answer._win);
        ASSERT_EQ(client->_player2->getTotalHp(), server->_player2->getTotalHp());
    }
}

TEST(RandomBattles, EndWithTheSameRecordsResultsAndMeter) {
    const LogListener silence([](LogLevel, std::string_view) {});
    LoadSkirmishTables();
    // The place in the list is the seed.
    const std::string_view digests[] = {"4a07306609b05c3f", "797f9d361f311ed3", "1d3ab75d2f0d1fd0", "91befc7825e64b81",
                                        "33ec8815876f8078", "df0cc164c8b23243", "e95cf53ca2a3e858", "46cf4b3c80318c19",
                                        "8dd4db9b6ed96a40", "13e6ef6344731ee9", "c556377e56cc504e", "9cac352be2bb12f0"};
    for (int seed = 0; seed < std::ssize(digests); ++seed) {
        RandomBattleMaker maker(seed);
        maker.LoadRules();
        const auto battle = maker.Make().Begin();
        battle->PlayToEnd();
        EXPECT_EQ(BattleDigest(*battle), digests[seed]) << "battle " << seed;
    }
}

}  // namespace
