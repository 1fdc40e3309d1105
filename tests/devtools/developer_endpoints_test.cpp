#include "devtools/developer_endpoints.h"
#include "design/core/missions/design_mission.h"
#include "design/table_manager.h"
#include "features/heroes/roster_endpoints.h"
#include "features/modes/library_manager.h"
#include "features/world/map/world_endpoints.h"
#include "platform/network/http.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dimension.h"
#include "state/records/mission.h"
#include "state/records/other_world.h"
#include "state/records/storage.h"
#include "state/records/suppressor.h"
#include "state/records/world.h"
#include "support/game/addresses.h"
#include "support/game/online.h"

namespace {

constexpr int kSword = 1001;
constexpr int kPotion = 6007;

/// A logged-in client, against a stand-in in developer mode unless a test says otherwise.
class DeveloperRequests : public OnlineTest {
protected:
    DeveloperRequests() { LogIn(); }

    int StatusOf(std::string_view path) const {
        const HttpRequest request({.url = Format("http://127.0.0.1:{0}/{1}", _standIn.Port(), path),
                                   .method = HttpMethod::Post,
                                   .body = "{}"});
        HttpClient::WaitUntilIdle();
        return request.Status();
    }
};

TEST_F(DeveloperRequests, OnlyAServerInDeveloperModeAnswersTheTestPaths) {
    // Refused before anything is decoded, whatever the path, the built tutorial reset included.
    for (const std::string_view path : {"test/tutorialReset/", "test/testGoldCash/", "test/unknown/"})
        EXPECT_EQ(StatusOf(path), 403) << path;
    // An ordinary path must not be refused in the same state, which shows that the 403 depends on
    // the path. Any other status will do.
    EXPECT_NE(StatusOf("content/account/getTutorial/"), 403);

    // The path is one of those refused above, so the mode is the one thing that has changed.
    _standIn.Tell({"developer-mode"});
    EXPECT_NE(StatusOf("test/tutorialReset/"), 403);
}

TEST_F(DeveloperRequests, ItemsAndCurrenciesArriveInOneStep) {
    _standIn.Tell({"developer-mode"});
    Inventory& inventory = Inventory::Instance();
    SendRequest<WWWTestAddItem>([](auto& input) {
        input._designItemId = kPotion;
        input._count = 5'000'000'000;  // more than 32 bits hold
    });
    // A second request of one kind within 400 ms would be taken for a double tap.
    Run(0.5f);
    SendRequest<WWWTestAddItem>([](auto& input) {
        input._designItemId = kSword;
        // Two swords with an enchant level become two entries in the item list, as the count below
        // expects, while the potions are read back as one total.
        input._count = 2;
        input._enchant = 7;
    });
    Run(0.5f);
    SendRequest<WWWTestGoldCash>();
    Settle();

    // At least, not exactly, so potions that the account held before do not matter. A count cut to
    // 32 bits would fall far short of this.
    EXPECT_GE(inventory.GetItemCount(kPotion), 5'000'000'000);
    EXPECT_EQ(inventory._itemList.CountIf(
                  [](const Shared<Item>& item) { return item->_designId == kSword && item->_enchantLevel == 7; }),
              2);
    EXPECT_EQ(GameData::Instance()._gold(), 100'000'000);
    EXPECT_EQ(GameData::Instance()._eventCash(), 1'000'000);
    EXPECT_EQ(GameData::Instance()._currency->GetCurrency(1), 100'000);
}

TEST_F(DeveloperRequests, AStorySceneBecomesUnseen) {
    _standIn.Tell({"developer-mode"});
    Inventory& inventory = Inventory::Instance();
    // Two scenes are marked as seen so that the reset of 38 can be shown to leave 39 alone.
    inventory.AddScenario(38);
    inventory.AddScenario(39);
    SendRequest<WWWScenarioReset>([](auto& input) { input._group = 38; });
    Settle();
    EXPECT_FALSE(inventory.IsScenarioComplete(38));
    EXPECT_TRUE(inventory.IsScenarioComplete(39));
}

}  // namespace

namespace {

TEST_F(DeveloperRequests, BattleWaitsAndCollectionsAreForgotten) {
    _standIn.Tell({"developer-mode"});
    // Both lists are filled on the client first; otherwise they could be empty at the end without
    // either reply having done anything. The two requests are of different kinds, so no pause is
    // needed between them.
    Inventory::Instance()._waitBattleTimeList.Add(MakeShared<WaitBattleTimeData>());
    GameData::Instance()._collectionRewards = {4, 5};
    SendRequest<WWWTestClearBattleTime>();
    SendRequest<WWWTestResetCollection>();
    Settle();
    EXPECT_TRUE(Inventory::Instance()._waitBattleTimeList.empty());
    EXPECT_TRUE(GameData::Instance()._collectionRewards.empty());
}

}  // namespace

namespace {

constexpr int kDailyMissions = 1;
constexpr int kFirstHero = 1;
constexpr int kFragmentEvent = 11;
constexpr int kLibrary = 1;

/// The same requests with the developer mode on, and a second of time between two of one kind.
class DeveloperChanges : public DeveloperRequests {
protected:
    // Runs after the base constructor has logged in. The heroes and areas are fetched here because
    // the tests below count heroes and look up areas in the inventory.
    DeveloperChanges() {
        _standIn.Tell({"developer-mode"});
        SendRequest<WWWGetCharacter>();
        SendRequest<WWWGetWorld>();
        Settle();
    }

    // Sends one request, lets its reply arrive, then runs on for longer than the 400 ms within
    // which a second request of the same kind would pass for a double tap. Tests can therefore
    // send the same type in a loop.
    template <class T, class Fill>
    void SendAndSettle(Fill fill) {
        SendRequest<T>(fill);
        Settle();
        Run(0.5f);
    }
};

TEST_F(DeveloperChanges, AMissionGroupIsCompletedWithoutItsRewardsAndEveryMissionIsForgotten) {
    Inventory& inventory = Inventory::Instance();
    // Puts the group record itself into the inventory, marked by _isGroup, so that its id is taken
    // as a group's and not as a mission's.
    GetMissionPramOutPutData held;
    held._isGroup = true;
    held._missionID = kDailyMissions;
    inventory.AddMission({held});
    SendAndSettle<WWWMissionReset>([](auto& input) {
        input._isTestComplete = true;
        input._missionID = kDailyMissions;
        input._isNoReward = true;
    });
    const auto group = Tables().GetMissionGroup(kDailyMissions);
    // Without this check an empty group would let the loop below pass with nothing compared.
    ASSERT_FALSE(group->_designMissionList.empty());
    for (const auto& [id, design] : group->_designMissionList) {
        const auto mission = inventory.GetMission(id);
        ASSERT_TRUE(mission) << id;
        // A completed mission has its current value equal to its maximum, both taken from the
        // design, and _isReward still false because the request asked for no reward.
        EXPECT_EQ(mission->_curValue, design->_missionValue);
        EXPECT_EQ(mission->_maxValue, design->_missionValue);
        EXPECT_FALSE(mission->_isReward);
    }
    // The second argument makes the lookup go to the groups, where the same number may mean
    // something else than among the missions.
    EXPECT_TRUE(inventory.GetMission(kDailyMissions, true)) << "the group stays";

    // As the panel sends it: every mission and group.
    SendAndSettle<WWWMissionReset>([](auto& input) { input._missionID = -1; });
    EXPECT_TRUE(inventory._missionList.empty());
    EXPECT_TRUE(inventory._missionGroupList.empty());
}

TEST_F(DeveloperChanges, TheRosterIsTheServersAndARefusedHeroChangesNothing) {
    Inventory& inventory = Inventory::Instance();
    // Counts are compared with this starting value because the login has already brought heroes.
    const int before = inventory._characterList.Count();
    SendAndSettle<WWWTestAddCharacter>([](auto& input) {
        input._designCharacterId = kFirstHero;
        input._grade = 2;
        input._level = 7;
        input._count = 2;
    });
    ASSERT_EQ(inventory._characterList.Count(), before + 2);
    EXPECT_EQ(inventory._characterList.Values().CountIf([](const Shared<Character>& hero) {
        return hero->_designId == kFirstHero && hero->_grade == 2 && hero->_level == 7;
    }),
              2);

    // A design that no table has, and a count of none, are refused before anything is made.
    for (const auto& [design, count] : {std::pair{999'999, 1}, std::pair{kFirstHero, 0}}) {
        // Each round breaks one thing: the unknown design 999999 comes with a good count of 1, and
        // the known hero comes with a count of 0. The roster must stay at the size that the
        // accepted request left, not fall back to the starting size.
        SendAndSettle<WWWTestAddCharacter>([&](auto& input) {
            input._designCharacterId = design;
            input._grade = input._level = 1;
            input._count = static_cast<std::uint8_t>(count);
        });
        EXPECT_EQ(inventory._characterList.Count(), before + 2) << design << " " << count;
    }
}

TEST(DeveloperReplies, AMonstersFirstMeetingOfZeroIsTheZeroTime) {
    // The handler changes the records in place, so the same list is read afterwards. A stored 0
    // must become the default time and not the epoch, while 1 becomes one millisecond after the
    // epoch.
    List<GetMonsterPramOutPutData> monsters(2);
    monsters[0]._idx = 1;
    monsters[1]._idx = 2;
    monsters[1]._firstmetTimeDouble = 1;
    DeveloperReplies::TakeMonsters(monsters);
    EXPECT_EQ(monsters[0]._firstmetTime, DateTime());
    EXPECT_EQ(monsters[1]._firstmetTime, DateTime::FromEpochMilliseconds(1));
}

TEST_F(DeveloperChanges, AStabilityRowReachesOnlyHeldAreasAndTheirSuppressors) {
    Inventory& inventory = Inventory::Instance();
    const Shared<World> area = inventory.GetWorld(World::kStartWorldId);
    ASSERT_TRUE(area);
    // With no suppressor linked, the first row can reach only the area. The second half links
    // suppressor 77 to the area and sends the row again with level 4.
    area->_suppressorIdx = 0;
    TestSuppressorData row;
    row._worldId = World::kStartWorldId;
    row._stabilityLevel = 3;
    row._stabilityPoint = 40;
    row._setMaterial = 6007;
    DeveloperReplies::TakeSuppressorRow(row);
    EXPECT_EQ(area->_stabilityLevel, 3);
    EXPECT_EQ(area->_stabilityPoint, 40);

    SuppressorData suppressor;
    suppressor._idx = 77;
    // The record is looked up by its _idx, so it needs the same 77 that the area is given on the
    // next line.
    inventory.SetSuppressorData(suppressor);
    area->_suppressorIdx = 77;
    row._stabilityLevel = 4;
    DeveloperReplies::TakeSuppressorRow(row);
    EXPECT_EQ(inventory.GetSuppressor(77)->_stabilityLevel, 4);
    // The material was set on the row before the first call and has not been touched since; it
    // shows that the row's other values travel to the suppressor along with the level.
    EXPECT_EQ(inventory.GetSuppressor(77)->_setMaterial, 6007);

    row._worldId = 999;  // not held: skipped
    EXPECT_NO_THROW(DeveloperReplies::TakeSuppressorRow(row));
}

TEST_F(DeveloperChanges, AFragmentOrLibraryResetKeepsClearedStagesAndForgetsTheOnesAsked) {
    GameData& account = GameData::Instance();
    LibraryManager& library = LibraryManager::Instance();
    // Puts the account back to the same held stages before each case. The focus 3 and the scenario
    // 9 differ from the expected 1 and 0, so a reset that forgot them would be noticed.
    const auto hold = [&](List<std::int16_t> stages) {
        account._dimensionFragmentInfo.Clear();
        for (const std::int16_t stage : stages)
            account._dimensionFragmentInfo.Set(stage, MakeShared<GetDimensionFragmentPramOutPutData>());
        account._focusDimensionFragmentStage = 3;
        account._dimensionFragmentAfterScenario = 9;
    };
    // One request and the stages that it should leave out of the held 1 and 2.
    struct Case {
        bool isClear;
        std::int16_t stage;
        List<std::int16_t> left;
    };
    // A clear of stage 2 keeps both stages. Without the clear flag, stage 0 empties the list,
    // stage 2 leaves 1, and stage 3, which is not held, leaves both. The focus goes back to 1 and
    // the scenario to 0 in all four cases.
    for (const Case& each : {Case{true, 2, {1, 2}}, Case{false, 0, {}}, Case{false, 2, {1}}, Case{false, 3, {1, 2}}}) {
        hold({1, 2});
        SendAndSettle<WWWTestResetFragment>([&](auto& input) {
            input._fragmentEventID = kFragmentEvent;
            input._stage = each.stage;
            input._isClear = each.isClear;
        });
        EXPECT_EQ(account._dimensionFragmentInfo.Keys(), each.left) << each.isClear << " " << each.stage;
        EXPECT_EQ(account._focusDimensionFragmentStage, 1);
        EXPECT_EQ(account._dimensionFragmentAfterScenario, 0);

        // The library follows the same rules as the fragments but keeps its state in its own
        // manager, so it is filled anew here and goes through the same case.
        library._libraryInfo.Clear();
        for (const std::int16_t stage : {1, 2}) library._libraryInfo.Set(stage, {});
        library._focusLibraryStage = 3;
        library._libraryAfterScenario = 9;
        SendAndSettle<WWWTestResetLibrary>([&](auto& input) {
            input._libraryID = kLibrary;
            input._stage = each.stage;
            input._isClear = each.isClear;
        });
        EXPECT_EQ(library._libraryInfo.Keys(), each.left) << "library " << each.isClear << " " << each.stage;
        EXPECT_EQ(library._focusLibraryStage, 1);
        EXPECT_EQ(library._libraryAfterScenario, 0);
    }
}

TEST_F(DeveloperChanges, AMailedItemIsFetchedIntoTheMailbox) {
    Inventory& inventory = Inventory::Instance();
    SendAndSettle<WWWTestAddStorage>([](auto& input) {
        input._itemId = kPotion;
        input._itemCount = 3;
        input._mailBoxId = 11;
    });
    // The mail comes in by a fetch that follows the reply to the request, so the test settles once
    // more before it looks in the mailbox.
    Settle();
    // Three potions in one request make one mail, not three.
    EXPECT_EQ(inventory._storageList.CountIf([](const Shared<Storage>& mail) { return mail->_itemId == kPotion; }), 1);
}

TEST_F(DeveloperChanges, AClosedAreaTakesItsDungeonWith) {
    Inventory& inventory = Inventory::Instance();
    // Picks an area that can take a dungeon: not the starting area, and with neither a dungeon nor
    // a character on it. The test stops at the check below if the account holds none.
    const auto free = inventory.GetWorldList().Where([](const Shared<World>& area) {
        return area->_worldId != World::kStartWorldId && area->_dungeonIdx == 0 && area->_charIdx == 0;
    });
    ASSERT_FALSE(free.empty());
    const int areaId = free.back()->_worldId;
    SendAndSettle<WWWTestAddDungeon>([&](auto& input) {
        input._worldId = areaId;
        input._dungeonId = 1;
    });
    // The dungeon's number is read while the area is still held, because closing removes the area
    // through which it could be found.
    const std::int64_t dungeon = inventory.GetWorld(areaId)->_dungeonIdx;
    ASSERT_GT(dungeon, 0);
    SendAndSettle<WWWTestCloseWorld>([&](auto& input) { input._worldId = areaId; });
    EXPECT_FALSE(inventory.GetWorld(areaId));
    EXPECT_FALSE(inventory.GetDungeon(dungeon));
}

// The connect configuration sends a request elsewhere by the name of its record: its action's, but for the few that
// the server names otherwise.
TEST(DeveloperAddresses, EachRequestGoesByItsOwnRecord) {
    WebConnector& queue = WebConnector::Instance();
    // The types in the angle brackets are expected to go by their action's record. The three in
    // the braces have names of their own, so each is added to the queue by hand and paired with
    // the name expected for it. A new developer request belongs in one of the two groups.
    ExpectEachGoesByItsActionsRecord<
        WWWMissionReset, WWWScenarioReset, WWWTestChar, WWWTestAddCharacter, WWWTestMon, WWWTestAddMonster, WWWTestItem,
        WWWTestAddItem, WWWTestGoldCash, WWWTestHonorChange, WWWTestBattlePassPoint, WWWTestAddStorage, WWWTestWorld,
        WWWTestCloseWorld, WWWTestIntimacy, WWWTestAddDungeon, WWWTestAddEventEssence, WWWTestAddEventEssenceInvite,
        WWWTestAttachSanctum, WWWTestTile, WWWTestSuppressor, WWWTestSuppressorGroup, WWWTestSuppressorAll,
        WWWTestSuppressorReset, WWWTestClearBattleTime, WWWTestResetCollection, WWWTestResetDimensionCube, WWWTestUnion,
        WWWTestResetFriendBattleTime, WWWTestRaidApReset, WWWTestRaidPoint, WWWTestRaidUserRemainSpawnClear,
        WWWTestRaidEndTime, WWWTestRaidHp, WWWTestRaidSpawn, WWWTestInvenMax, WWWTestPopularMonster, WWWTestResetChar,
        WWWTestResetCharBook, WWWTestResetCube, WWWTestResetItem, WWWTestResetMon, WWWTestApYesterday,
        WWWTestDimensionSeason, WWWTestGuildAgitActive, WWWTestGuildAgitLevel, WWWTestGuildAgitPoint,
        WWWTestGuildAttendCount, WWWTestGuildBossLevel, WWWTestGuildBossRage, WWWTestGuildBossTime, WWWTestGuildMedal,
        WWWTestMultiWorld, WWWTestPvpPoint, WWWTestTurn, WWWTestUpdateLastLogoutTime>({
        {&queue.Add<WWWTestResetFragment>(), "ResetFragmentParamInput"},
        {&queue.Add<WWWTestResetLibrary>(), "ResetLibraryParamInput"},
        {&queue.Add<WWWTestAddFriend20>(), "TestAddFriend20Req"},
    });
}

}  // namespace
