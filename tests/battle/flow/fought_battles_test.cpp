#include "app/global.h"
#include "battle/engine/setup/battle_types.h"
#include "battle/engine/setup/rebuild_battle.h"
#include "battle/flow/requests/check_battle.h"
#include "battle/flow/requests/mode_battles.h"
#include "battle/flow/requests/occupation_battles.h"
#include "battle/flow/requests/world_battles.h"
#include "features/guild/guild_boss_endpoints.h"
#include "features/modes/library_manager.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/other_world/lord_endpoints.h"
#include "features/other_world/other_world_endpoints.h"
#include "features/raid/raid_endpoints.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "state/records/agit.h"
#include "support/game/account.h"
#include "ui/popup/popup_manager.h"

namespace {

/// Battles fought by the stand-in, which the client is to replay to the same end.
class FoughtBattle : public VeteranTest {
public:
    FoughtBattle() {
        _standIn.Tell({"battles", "replay"});
        GameData& account = GameData::Instance();
        account._newBossSchedule = MakeShared<GetGuildTabNewBossPramOutPutData>();
        account._newBossSchedule->_bossId = 117;
        account._dimensionFragmentEventID = 11;
        LibraryManager::Instance()._libraryId = 1;
        _party = Inventory::Instance()._characterList.Keys();
        _party.resize(5);
        _standIn.Tell({"city-found", "1"});
    }

    /// The dungeon of an area comes under attack; answers its index.
    /// The boss that the stand-in fights is the guild's own, summoned by a senior.
    void SummonGuildBoss() {
        _standIn.Tell({"guild-join", "5"});
        _standIn.Tell({"guild-rage", "100"});
        SendRequest<WWWStartGuildNewBossBattle>();
        Settle();
    }

    /// The raid's boss is up and the guild's catapult fires, which opens the round that the battle is fought in.
    void FireCatapult() {
        _standIn.Tell({"guild-join", "5"});
        _standIn.Tell({"raid-spawn"});
        _standIn.Tell({"raid-points", "1", "100000"});
        SendRequest<WWWCompleteConstruct>([](auto& input) {
            input._raidScheduleIdx = 2;
            input._raidGroupId = 1;
            input._raidSubGroupId = 1;
        });
        Settle();
    }

    std::int64_t StartAttack(int worldId) {
        _standIn.Tell({"attack", std::to_string(worldId)});
        FeatureRequests::Send(FeatureRequests::GetWorld);
        Settle();
        const auto area = Inventory::Instance().GetWorld(worldId);
        return area ? area->_dungeonIdx : 0;
    }

    /// An invitation sanctum on an area, to be taken by battle; answers its index.
    std::int64_t FindInviteSanctum(int worldId) {
        return ParseLong(_standIn.Tell({"find-invite-sanctum", std::to_string(worldId)}));
    }

    /// Only an open book's open page is fought.
    void OpenFirstBook() { _standIn.Tell({"library-pages", "1", "0"}); }

    /// The first other world's city, founded, with four registered heroes, a defended tile and a fortress on tile
    /// 108 whose next battle is its boss when `isBoss`.
    void EnterCity(bool isBoss = false) {
        for (const char* tile : {"102", "108"}) _standIn.Tell({"city-reveal", tile, "defended"});
        _standIn.Tell({"city-fortress", "108", "1", "30"});
        if (isBoss) _standIn.Tell({"city-fortress-stage", "108", "3", "boss"});
        SendRequest<WWWGetCityInfo>();
        Settle();
        GameData& account = GameData::Instance();
        const auto city = Inventory::Instance().GetCityInfo(1);
        ASSERT_TRUE(city);
        account._otherWorldID = 1;
        account._otherWorldIdx = city->_worldIdx;
        account._otherWorldCityID = 1;
        account._otherWorldCityIdx = city->_worldIdx;
        for (const auto make : {FeatureRequests::GetTile, FeatureRequests::GetFortress, FeatureRequests::GetOtherTown})
            FeatureRequests::Send(make);
        Settle();
        _party.resize(4);
        SendRequest<WWWDeployRegistration>([&](auto& input) {
            input._worldId = input._cityId = 1;
            input._registrationIdx = city->_registrationIdx;
            input._registrationId = Inventory::Instance().GetOtherTownParam()->_registrationData->_registrationId;
            input._characterList = _party;
        });
        Settle();
    }

    /// Names the city, the tile and, when it holds one, its fortress, as the set-up does.
    template <class Input>
    static void NameTile(Input& input, int tileId) {
        const auto city = Inventory::Instance().GetCityInfo(1);
        const auto tile = Inventory::Instance().GetOtherWorldTile(tileId);
        input._worldId = input._cityId = 1;
        input._worldIdx = input._cityIdx = city ? city->_worldIdx : 0;
        input._tileIdx = tile ? tile->_idx : 0;
        input._tileId = tileId;
        input._lordIdx = city ? city->_lordIdx : 0;
        if constexpr (requires { input._fortressIdx; }) {
            input._fortressIdx = tile ? tile->_fortIdx : 0;
            input._fortressId = tile ? tile->_fortId : 0;
        }
    }

    template <class T>
    void Fight(std::function<void(decltype(T::_inputParam)&)> fill) {
        Global::Instance()._battleData = nullptr;
        SendRequest<T>([&](auto& input) {
            input._charIdxList = _party;
            fill(input);
        });
        Settle();
        Run(0.5f);
    }

    /// The battle record replays to the server's end, action for action.
    void ExpectReplayAgrees(BattleType type) {
        const auto record = Global::Instance()._battleData;
        ASSERT_TRUE(record);
        EXPECT_EQ(record->_battleType, type);
        ASSERT_FALSE(record->_initPlayer2ObjectList.empty());
        const auto battle = RebuildBattle(*record);
        ASSERT_TRUE(battle);
        battle->PlayToEnd();
        EXPECT_EQ(battle->_player1->_win, record->_win);
        EXPECT_EQ(battle->_listData.Count(), record->_listDataCount);
    }

    /// Leaves a battle for the battle loader, as the party popup does, and runs the loader to its end.
    template <class T = WWWBattleDimensionCube>
    void LoadBattle() {
        auto& www = WebConnector::Instance().Add<T>();
        www._inputParam._charIdxList = _party;
        if constexpr (std::is_same_v<T, WWWBattleDimensionCube>) {
            www._inputParam._dayOfWeek = 1;
            www._inputParam._level = 1;
        }
        Global::Instance()._battleWWWData = www;
        TakePosts();
        const Handle<Node> loader = FeatureRequests::StartBattleLoader();
        for (int frame = 0; frame < 20 && loader; ++frame) Run(0.5f);
    }
    /// Whether the battle scene, when left, would report a difference.
    bool SendsCheck() {
        WWWCheckBattle::SendPending();
        Settle();
        return TakePosts().Any([](const std::string& path) { return path.ends_with("checkBattle/"); });
    }

    List<std::int64_t> _party;
};

TEST_F(FoughtBattle, EveryModeAndBossReplaysAsTheServerFoughtIt) {
    using enum BattleType;
    struct Case {
        const char* name;
        BattleType type;
        std::function<void(FoughtBattle&)> fight;
    };
    const Case cases[] = {
        {"tower", Battle_DimensionTower,
         [](FoughtBattle& test) {
             GameData::Instance()._curDimensionEventID = 1;
             test.Fight<WWWBattleDimension>([](auto& in) { in._dimensionId = 1101; });
         }},
        {"cube", Battle_DimensionCube,
         [](FoughtBattle& test) {
             test.Fight<WWWBattleDimensionCube>([](auto& in) {
                 in._dayOfWeek = 1;
                 in._level = 1;
             });
         }},
        {"event cube", Battle_DimensionCube,
         [](FoughtBattle& test) { test.Fight<WWWBattleDimensionEventCube>([](auto& in) { in._level = 1; }); }},
        {"fragment", Battle_DimensionFragment,
         [](FoughtBattle& test) { test.Fight<WWWBattleDimensionFragment>([](auto& in) { in._stage = 1; }); }},
        {"corridor", Battle_DimensionCorridor,
         [](FoughtBattle& test) { test.Fight<WWWBattleCorridor>([](auto& in) { in._corridorId = 1; }); }},
        {"library", Battle_Library,
         [](FoughtBattle& test) {
             test.OpenFirstBook();
             test.Fight<WWWBattleLibrary>([](auto& in) { in._stage = 1; });
         }},
        {"multi world", Battle_MultiWorld,
         [](FoughtBattle& test) {
             test.Fight<WWWBattleMultiWorld>([](auto& in) {
                 // The group is fought on the state that was fetched on the way in, by a party of its size.
                 MultiWorldManager::Instance()._getServerTime = Util::GetCurrentTime();
                 in._charIdxList.resize(std::min<std::size_t>(in._charIdxList.size(), 5));
                 in._groupId = 1;
                 in._road = 1;
                 in._stage = 1;
             });
         }},
        {"other-world tile", Battle_Other_Open_Region,
         [](FoughtBattle& test) {
             test.EnterCity();
             test.Fight<WWWBattleOtherOpenRegion>([](auto& in) { NameTile(in, 102); });
         }},
        {"fortress", Battle_Other_Fortress,
         [](FoughtBattle& test) {
             test.EnterCity();
             test.Fight<WWWBattleFortress>([](auto& in) {
                 NameTile(in, 108);
                 in._battleType = Battle_Other_Fortress;
             });
         }},
        {"fortress boss", Battle_Other_Fortress_Boss,
         [](FoughtBattle& test) {
             test.EnterCity(true);
             test.Fight<WWWBattleFortress>([](auto& in) {
                 NameTile(in, 108);
                 in._battleType = Battle_Other_Fortress_Boss;
                 in._isboss = true;
             });
         }},
        {"guild boss", Battle_NewBossMonster,
         [](FoughtBattle& test) {
             test.SummonGuildBoss();
             test.Fight<WWWBattleNewBossMonster>([](auto& in) {
                 in._schedule = 1;
                 in._lv = 1;
             });
         }},
        {"raid boss", Battle_Raid_Boss,
         [](FoughtBattle& test) {
             test.FireCatapult();
             test.Fight<WWWBattleRaidBoss>([](auto& in) {
                 in._raidScheduleIdx = 2;
                 in._raidGroupId = 1;
                 in._raidSubGroupId = 1;
             });
         }},
        {"sanctum", Battle_Occupy_EventEssence,
         [](FoughtBattle& test) {
             const std::int64_t sanctumIdx = test.FindInviteSanctum(3);
             test.Fight<WWWBattleOccupyEventEssence>([&](auto& in) { in._eventEssenceIdx = sanctumIdx; });
         }},
        {"dungeon defended", Battle_DungeonEventAttacked,
         [](FoughtBattle& test) {
             // The stand-in fights the attack's own monsters, whatever list is sent.
             const std::int64_t dungeonIdx = test.StartAttack(5);
             ASSERT_GT(dungeonIdx, 0);
             test.Fight<WWWBattleDungeonEventAttacked>([&](auto& in) {
                 in._dungeonIdx = dungeonIdx;
                 in._enemyMonsterIDList = {120};
             });
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        row.fight(*this);
        ExpectReplayAgrees(row.type);
    }
}

TEST_F(FoughtBattle, AnEssenceIsFoughtForOnceFound) {
    _standIn.Tell({"find-essence", "2"});
    FeatureRequests::Send(FeatureRequests::GetWorld);
    Settle();
    Fight<WWWBattleOccupyEssence>([](auto& in) {
        in._worldId = 2;
        in._worldIdx = Inventory::Instance().GetWorld(2)->_idx;
    });
    ExpectReplayAgrees(BattleType::Battle_Occupy_Essence);
}

TEST_F(FoughtBattle, ASkipPaysForEachBattleAndReportsTheAccount) {
    GameData::Instance()._curDimensionEventID = 1;
    _standIn.Tell({"tower-floor", "1", "1"});
    SendRequest<WWWBattleDimensionSkip>([](auto& input) {
        input._dimensionId = 1101;
        input._skipCount = 3;
    });
    Settle();
    // The veteran's gold, and 200 for each battle on the floor.
    EXPECT_EQ(GameData::Instance()._gold(), 2'500'000 + 3 * 200);
    EXPECT_FALSE(Global::Instance()._battleData);
}

TEST_F(FoughtBattle, TheLoaderSendsThePendingBattleAndReplaysItWithoutDispute) {
    LoadBattle();
    EXPECT_EQ(TakePosts(), List<std::string>{"content/battle/battleDimensionCube/"});
    const auto& global = Global::Instance();
    ASSERT_TRUE(global._battleSimulationData);
    EXPECT_EQ(global._battleSimulationData->_player1->_win, global._battleData->_win);
    EXPECT_FALSE(global._battleDataFromServer);
    EXPECT_FALSE(SendsCheck());
}

TEST_F(FoughtBattle, TheLoaderLeavesABattleThatTheScreenSendsToTheScreen) {
    LoadBattle<WWWBattleMultiWorld>();
    EXPECT_TRUE(TakePosts().empty());
    EXPECT_FALSE(Global::Instance()._battleSimulationData);
}

TEST_F(FoughtBattle, AResultTheClientDoesNotReachIsFoughtAgainByTheServer) {
    _standIn.Tell({"battles", "replay", "wrong"});
    LoadBattle();
    EXPECT_EQ(TakePosts(), (List<std::string>{"content/battle/battleDimensionCube/", "content/battle/serverBattle/"}));
    const auto& global = Global::Instance();
    const auto& rerun = global._battleDataFromServer;
    ASSERT_TRUE(rerun);
    EXPECT_FALSE(rerun->_listData.empty());
    // The server's actions replace the client's, for the scene to show.
    EXPECT_EQ(global._battleData->_listData, rerun->_listData);
    EXPECT_EQ(global._battleSimulationData->_listData, rerun->_listData);
    EXPECT_EQ(global._invalidBattleCount, 1);
    EXPECT_TRUE(SendsCheck());
}

TEST_F(FoughtBattle, AnAnswerOfNoKnownTypeFailsTheLoad) {
    _standIn.Tell({"fail-once", "battleDimensionCube", "json", R"({"_result":1,"_battleType":77,"_win":1})"});
    LoadBattle();
    // The answer was applied; the battle it describes cannot be built.
    EXPECT_EQ(ToInt(Global::Instance()._battleData->_battleType), 77);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::CheckNet));
    EXPECT_FALSE(Global::Instance()._battleSimulationData);
}

// A cube's, a corridor's and the raid's records are told apart by the battle that the loader took the answer for:
// a raid's record that answers a cube is fought as a cube, under the record's own type.
TEST_F(FoughtBattle, ACubeCorridorOrRaidRecordIsFoughtAsTheBattleItAnswers) {
    _standIn.Tell({"fail-once", "battleDimensionCube", "json", R"({"_result":1,"_battleType":102,"_win":1})"});
    LoadBattle();
    const auto& battle = Global::Instance()._battleSimulationData;
    ASSERT_TRUE(battle);
    EXPECT_FALSE(dynamic_cast<const BattleRaidBoss*>(battle.Get()));
    EXPECT_EQ(battle->_battleType, BattleType::Battle_Raid_Boss);
}

}  // namespace
