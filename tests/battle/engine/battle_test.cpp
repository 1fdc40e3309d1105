/*
 * Plays whole battles and checks their records, results, rewards and lifetimes. The DuelTest
 * fixture sets up small fights from lists of design ids, and a test may then overwrite time, hit
 * points or honour before playing on. The sample battles instead fill a BattleContext, create a
 * Battle by type and initialize it themselves. The last test also sends a fought battle through
 * JSON, rebuilds it and plays it again, expecting the same number of records and the same hit
 * points left.
 */
#include "battle/engine/setup/battle_types.h"
#include "battle/engine/setup/rebuild_battle.h"
#include "design/feature/modes/design_corridor.h"
#include "duel.h"
#include "state/records/battle_simulation.h"

namespace {

using BattleTest = DuelTest;
using enum BattleType;

TEST_F(BattleTest, AShortBattleWorkedOutByHand) {
    // The edges start 699 apart and close by 20 a tick, so both are in reach at 3.4 s.
    Begin({4}, {5});
    battle->_version = 2;
    battle->PlayToEnd();

    // Each record becomes one line of text, so the order of events is checked together with their
    // times and values. For an attack the number is what the first target has left; for a move it
    // is the actor's own position, cut to a whole number.
    const auto story = battle->_listData.Map([](const auto& record) {
        const BattleObject& actor = *record->_actionObject;
        const char* side = actor._isPlayer1 ? "left" : "right";
        if (record->_type1 == record->ACTION_TYPE_1_ATTACK)
            return Format("{0} {1} hits to {2}", record->_time, side, record->_objectList[0]->_curHp);
        const bool goes = record->_type2 == record->ACTION_TYPE_1_MOVE_TYPE_2_GO;
        return Format("{0} {1} {2} {3}", record->_time, side, goes ? "goes" : "stops", ToInt32(actor._pos.x));
    });
    // Both sides start with 250 hit points. The left takes 100 once a second and the right takes
    // 60 every half second, so both reach -50 at 5.4. The first move is already in the positions
    // at 0.0; 33 more steps of 10 bring 281 to 611 and 1000 to 670.
    EXPECT_THAT(story, testing::ElementsAre("0.0 left goes 281", "0.0 right goes 1000", "3.4 left hits to 150",
                                            "3.4 right hits to 190", "3.4 left stops 611", "3.4 right stops 670",
                                            "3.9 right hits to 130", "4.4 left hits to 50", "4.4 right hits to 70",
                                            "4.9 right hits to 10", "5.4 left hits to -50", "5.4 right hits to -50"));
    // The last blows fall at 5.4 and the battle ends one tick of 0.1 later.
    EXPECT_EQ(battle->_time, 5.5_m);
    EXPECT_EQ(battle->_player1->_win, BattlePlayer::kDraw) << "the fallen strike back within their last tick";

    BattleDamageMeter& meter = *battle->_battleDamageMeter;
    // The maxima are worked out here from the finished battle, before _enemyMaxValueNotOver is
    // read.
    meter.CalcMaxValue();
    EXPECT_EQ(meter.GetData(true, 0)->_attack, 300);
    // Three hits of 100 make an attack of 300, but the target had 250 hit points to lose, so the
    // last 50 are left out here.
    EXPECT_EQ(meter.GetData(true, 0)->_damageNotOver, 250);
    EXPECT_EQ(meter._enemyMaxValueNotOver, 250);
}

TEST_F(BattleTest, WhoWins) {
    constexpr auto kDraw = BattlePlayer::kDraw, kWin = BattlePlayer::kWin, kLoss = BattlePlayer::kLoss;
    // The columns are type, time, own and foe hit points, and the result for player 1. At 90 the
    // time is up and the rules of the type decide: equal hit points draw in Battle_PVP but lose in
    // Battle_PVP_TEST, and in Battle_Other_Fortress even 6 against 5 loses. At 1 a side without
    // hit points decides it.
    const std::tuple<BattleType, int, int, int, int> cases[] = {
        {Battle_PVP, 90, 5, 5, kDraw},          {Battle_PVP_TEST, 90, 5, 5, kLoss},
        {Battle_PVP_TEST, 90, 6, 5, kWin},      {Battle_Other_Fortress, 90, 6, 5, kLoss},
        {Battle_Other_Fortress, 1, 0, 0, kWin}, {Battle_PVP, 1, 0, 1, kLoss},
    };
    for (const auto& [type, time, own, foe, result] : cases) {
        Begin({1}, {1}, type);
        // Time and hit points are written straight into the battle, so a single call to Play
        // reaches the decision without a fight.
        battle->_time = time;
        Own()._curHp = own;
        Foe()._curHp = foe;
        ASSERT_TRUE(battle->Play());
        EXPECT_EQ(battle->_player1->_win, result) << static_cast<int>(type) << " at " << time;
    }
}

TEST_F(BattleTest, SidesLineUpByFightTypeAndThenByHitPoints) {
    Begin({2, 4, 1, 3}, {1, 1, 1, 1, 1, 1, 1, 1});
    // The fighters were given as 2, 4, 1, 3, so this order can come from the sorting alone.
    EXPECT_EQ(battle->_initPlayer1ObjectList.Map([](const auto& fighter) { return fighter->Unit()._designId; }),
              (List<int>{3, 1, 4, 2}));
    EXPECT_EQ(Own(3)._pos.x, 121);
    EXPECT_EQ(Foe(0)._pos.x, 1100);
}

TEST_F(BattleTest, HonourRankAndTickets) {
    LoadTable("DesignHonor",
              "<row id='1' point='100' campSearchRange='0,0'/><row id='2' point='200' getIndustryPoint='7' "
              "campSearchRange='0,0'/><row id='3' point='900' getIndustryPoint='99' campSearchRange='0,0'/>");
    LoadTable("DesignHonorPoint",
              "<row id='1' type='1' pointGapMin='-9' pointGapMax='9' getPoint='30'/><row id='2' type='2' "
              "pointGapMin='-9' pointGapMax='9' getPoint='-50'/>");
    LoadTable("DesignRankingMode", "<row rank='1' rankAccumulatePoint='9000' winValue='1' loseValue='2'/>");
    SetGameConfig("RANKING_WINTICKET", "3");
    // The tables and settings above must be in place before the global data is calculated from
    // them, and that before the battle uses it.
    Tables().CalcGlobalData();

    // With nobody on the right, player 1 wins without a blow.
    Begin({1}, {});
    BattlePlayer& winner = *battle->_player1;
    BattlePlayer& loser = *battle->_player2;
    winner._curHonorPoint = winner._maxHonorPoint = 90;
    loser._curHonorPoint = loser._maxHonorPoint = 10;
    battle->PlayToEnd();
    EXPECT_EQ(winner._battleReward->_getHonorPoint, 30);
    // 90 + 30 = 120 honour points lie above the 100 of row 1 and within the 200 of row 2, whose
    // getIndustryPoint is 7.
    EXPECT_EQ(winner._battleReward->_getIndustryPoint, 7);
    EXPECT_EQ(winner._battleReward->_getExpeditionTicket, 3);
    EXPECT_EQ(winner._battleReward->_getRankPoint, 0) << "no points to divide by";
    // The table takes 50, but a side cannot lose more than it has, here 10.
    EXPECT_EQ(loser._battleReward->_getHonorPoint, -10);
    EXPECT_EQ(loser._battleReward->_getIndustryPoint, 0) << "a total below 0 is not the top level";

    SetGameConfig("RANKING_HONORSHIELD", "2");
    // 120 points put the loser in row 2, the level the shield is set to, so the 50 are not taken.
    loser._curHonorPoint = 120;
    loser.getHonorPoint(Battle_PVP);
    EXPECT_EQ(loser._battleReward->_getHonorPoint, 0);

    EXPECT_EQ(BattlePlayer::getRankPoint(BattlePlayer::kWin, 1000, 1000), 12);
    // The product is -16.67 and is cut towards zero; rounding to the nearest would give -17.
    EXPECT_EQ(BattlePlayer::getRankPoint(BattlePlayer::kLoss, 1000, 1200), -16);  // 25 x -1/3 x 2.
}

TEST_F(BattleTest, AUnitOutlivesItsBattleWithoutItsBuffs) {
    Begin({1}, {1});
    Give(Own(), BuffKind::dodge, 10000);
    // Side and fighter are held on their own, so both stay alive when the battle is released
    // below. What leads back to the battle must then throw instead of reaching a destroyed object.
    const auto side = battle->_player1;
    const auto fighter = side->_battleObjectList[0];
    battle = nullptr;
    EXPECT_EQ(fighter->Unit().GetActiveBuffCount(), 0);
    EXPECT_THROW(fighter->GetBattle(), Error);
    EXPECT_THROW(side->Enemy(), Error);
}

TEST(SampleBattles, ACubeOrCorridorWhoseMonsterHasNoRowIsNoStage) {
    const CapturedLog log;
    LoadSampleTables();
    // The corridor row itself stays and just its monster id leads nowhere, so the set-up fails at
    // the monster and not at the stage.
    Tables().GetCorridor(1)->_monsterId = 999999;
    for (const auto& [type, stageId] : {std::pair{Battle_DimensionCorridor, 1}, {Battle_Occupy_Dungeon, 1}}) {
        BattleContext context;
        context._playerContext1.Add(Character::Create(1, 3, 10));
        // For these types the second side's _userId carries the stage id.
        context._playerContext2._userId = stageId;
        context._playerContext2.Add(Character::Create(2, 3, 10));
        const auto battle = Battle::Create(type);
        // A dungeon's own defenders join the fighter it was given. Without a stage the set-up stops where it is: the
        // given fighter stays, never set up, so the side has no hit points and cannot fight.
        const bool hasStage = type != Battle_DimensionCorridor;
        EXPECT_EQ(battle->Initialize(context), hasStage);
        const List<Shared<BattleObject>>& defenders = battle->_player2->_battleObjectList;
        ASSERT_FALSE(defenders.empty());
        EXPECT_EQ(defenders.Count() > 1, hasStage);
        EXPECT_EQ(defenders.All([](const auto& fighter) { return fighter->_curHp > 0; }), hasStage);
    }
}

TEST(SampleBattles, EveryStageTypeIsFoughtAndRebuiltAlike) {
    const CapturedLog log;
    LoadSampleTables();
    const std::tuple<BattleType, int, BattleParams> stages[] = {{Battle_Occupy_Essence, 1, {}},
                                                                {Battle_Catch_Monster, 101, {0, 50}},
                                                                {Battle_Occupy_Dungeon, 1, {}},
                                                                {Battle_Open_Region, 4, {}},
                                                                {Battle_Expedition, 1, {}},
                                                                {Battle_DimensionTower, 1101, {}},
                                                                {Battle_DimensionCube, 11, {}},
                                                                {Battle_DimensionCube, 102, {}},
                                                                {Battle_Other_Open_Region, 101, {}},
                                                                {Battle_Occupy_EventEssence, 1, {}},
                                                                {Battle_DimensionFragment, 1101, {}},
                                                                {Battle_DimensionCorridor, 1, {}},
                                                                {Battle_Library, 101, {}},
                                                                {Battle_NewBossMonster, 117, {5000, 1, 1, 0}},
                                                                {Battle_Raid_Boss, 117, {5000, 90000}}};
    for (const auto& [type, stageId, params] : stages) {
        SCOPED_TRACE(static_cast<int>(type));
        BattleContext context;
        for (int id = 1; id <= 3; ++id) context._playerContext1.Add(Character::Create(id, 3, 10));
        // The industry data makes the attackers differ from their plain tables, so the rebuilt
        // battle matches only if this data is carried over too.
        context._playerContext1._industryDataList =
            FromJson<List<GetIndustryPramOutPutData>>(R"([{"_industryIdx":4,"_isEnable":1,"_level":3}])");
        context._playerContext2._userId = stageId;
        context._playerContext2._name = "Essence";
        const auto server = Battle::Create(type);
        ASSERT_TRUE(server->Initialize(context));
        // Set up from what each side brings, a boss stands as it came; only the server's state of it changes that.
        if (type == Battle_NewBossMonster || type == Battle_Raid_Boss) {
            const BattleObject& boss = *server->_player2->_battleObjectList[0];
            EXPECT_GT(boss._curHp, 0);
            EXPECT_EQ(boss._curHp, boss._maxHp);
        }
        // This must come after Initialize, which creates the boss, and before the fight. It is
        // called for each type, with empty parameters where the stage has none.
        server->SetUpBoss(params);
        BattleSimulationParamOutput answer;
        FightAndAnswer(*server, answer);

        // Going through JSON text and back leaves the client nothing but what the answer really
        // carries; no object is shared with the server.
        const auto client = RebuildBattle(FromJson<BattleSimulationParamOutput>(ToJson(answer)));
        // The raid boss takes its maximum from param2, which proves that the parameters reached
        // the client.
        if (type == Battle_Raid_Boss) EXPECT_EQ(client->_player2->_battleObjectList[0]->_maxHp, params.param2);
        client->PlayToEnd();
        EXPECT_EQ(client->_listData.Count(), answer._listDataCount);
        // The starting fighters are no snapshots: the records' serial numbers run from 1, as the server's do.
        if (!client->_listData.empty()) {
            const BattleActionFormat& first = *client->_listData[0];
            int firstSerial = first._actionObject->_refCount;
            // Either the actor or a target may have been copied first for this record, so the
            // lowest number among them is taken.
            for (const auto& target : first._objectList) firstSerial = std::min(firstSerial, target->_refCount);
            EXPECT_EQ(firstSerial, 1);
        }
        EXPECT_TRUE(client->_initPlayer1ObjectList.All([](const auto& fighter) { return fighter->_isPlayer1; }));
        EXPECT_FALSE(client->_initPlayer2ObjectList.Any([](const auto& fighter) { return fighter->_isPlayer1; }));
        // Equal record counts could still hide different damage, so the hit points left on both
        // sides are compared as well.
        EXPECT_EQ(client->_player1->getTotalHp(), server->_player1->getTotalHp());
        EXPECT_EQ(client->_player2->getTotalHp(), server->_player2->getTotalHp());
    }
}

}  // namespace
