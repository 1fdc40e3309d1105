#pragma once

#include "net/web/endpoint.h"
#include "protocol/devtools/developer_records.h"

// The developers' requests, under "test/". Each changes the account, or the content around it, in one step. They
// share a few shapes of answer, and each shape is a base below; a request is its class name, its path and its records.

/// What the answers of each shape do to the account.
namespace DeveloperReplies {

void LogRefusal();
void TakeRoster(const List<GetCharacterPramOutPutData>& heroes);
void TakeMonsters(List<GetMonsterPramOutPutData>& monsters);
void TakeItems(const List<Shared<Item>>& items);
void TakeSuppressorRow(const TestSuppressorData& row);
void TakeEventEssence(const TestAddEventEssenceParamOutput& answer);
void TakeRaidAnswer(bool isActive);
/// Drops every queued request and logs in again, which reads the whole account afresh.
void Restart();

}  // namespace DeveloperReplies

/// What every developer request does: a refused one is only logged before the common failure handling.
template <class Input = WWWParamInput, class Output = WWWParamOutput>
class DeveloperTest : public Endpoint<Input, Output> {
protected:
    using Endpoint<Input, Output>::Endpoint;

    bool OnFailure(WWWState) override;
    /// The refusal's own line says it all.
    bool LogsUnhandledFailure(WWWState) const override { return false; }
};

template <class Input, class Output>
bool DeveloperTest<Input, Output>::OnFailure(WWWState) {
    DeveloperReplies::LogRefusal();
    return false;
}

/// The answer is the whole roster of heroes.
template <class Input>
class HeroRosterTest : public DeveloperTest<Input, TestCharParamOutput> {
protected:
    using DeveloperTest<Input, TestCharParamOutput>::DeveloperTest;
    void OnSuccess() override { DeveloperReplies::TakeRoster(this->_outputParam._listData); }
};

/// The answer is the whole collection of monsters.
template <class Input>
class MonsterCollectionTest : public DeveloperTest<Input, TestMonParamOutput> {
protected:
    using DeveloperTest<Input, TestMonParamOutput>::DeveloperTest;
    void OnSuccess() override { DeveloperReplies::TakeMonsters(this->_outputParam._listData); }
};

/// The answer is the new totals of the items given.
template <class Input>
class ItemTest : public DeveloperTest<Input, TestAddItemParamOutput> {
protected:
    using DeveloperTest<Input, TestAddItemParamOutput>::DeveloperTest;
    void OnSuccess() override { DeveloperReplies::TakeItems(this->_outputParam._listData); }
};

/// The answer is the stability of every area that changed.
template <class Input>
class SuppressorRowsTest : public DeveloperTest<Input, TestSuppressorListParamOutput> {
protected:
    using DeveloperTest<Input, TestSuppressorListParamOutput>::DeveloperTest;
    void OnSuccess() override {
        for (const TestSuppressorData& row : this->_outputParam._datas) DeveloperReplies::TakeSuppressorRow(row);
    }
};

/// The answer says whether a raid ran to be changed; the raid schedules are read again when one did.
template <class Input = WWWParamInput>
class RaidTest : public DeveloperTest<Input, TestRaidParamOutput> {
protected:
    using DeveloperTest<Input, TestRaidParamOutput>::DeveloperTest;
    void OnSuccess() override { DeveloperReplies::TakeRaidAnswer(this->_outputParam._IsActive); }
};

/// The change reaches too far to be applied here: the game starts again from the title.
template <class Input = WWWParamInput>
class RestartTest : public DeveloperTest<Input> {
protected:
    using DeveloperTest<Input>::DeveloperTest;
    void OnSuccess() override { DeveloperReplies::Restart(); }
};

// Missions, stories and tutorials. The tutorial reset is the account's own (`app/account/guidance_endpoints.h`).

/// Forgets a mission group, or every mission; or completes a group, with or without its rewards.
class WWWMissionReset final : public DeveloperTest<MissionResetParamInput, MissionResetParamOutput> {
public:
    WWWMissionReset() : DeveloperTest("test/missionReset/") {}

private:
    void OnSuccess() override;
};

/// Makes a story scene unseen again.
class WWWScenarioReset final : public DeveloperTest<ScenarioResetParamInput, ScenarioResetParamOutput> {
public:
    WWWScenarioReset() : DeveloperTest("test/scenarioReset/") {}

private:
    void OnSuccess() override;
};

// Heroes, monsters and items.

/// A hero of every design.
class WWWTestChar final : public HeroRosterTest<TestCharParamInput> {
public:
    WWWTestChar() : HeroRosterTest("test/testChar/") {}
};
/// Some heroes of one design.
class WWWTestAddCharacter final : public HeroRosterTest<TestAddCharacterParamInput> {
public:
    WWWTestAddCharacter() : HeroRosterTest("test/testAddCharacter/") {}

private:
    void OnSuccess() override;
};
/// A monster of every design.
class WWWTestMon final : public MonsterCollectionTest<TestMonParamInput> {
public:
    WWWTestMon() : MonsterCollectionTest("test/testMon/") {}
};
/// Some monsters of one design.
class WWWTestAddMonster final : public MonsterCollectionTest<TestAddMonsterParamInput> {
public:
    WWWTestAddMonster() : MonsterCollectionTest("test/testAddMonster/") {}
};
/// Plenty of every item that is not equipment.
class WWWTestItem final : public ItemTest<WWWParamInput> {
public:
    WWWTestItem() : ItemTest("test/testItem/") {}
};
/// A number of one item, with an enchant level and magic for equipment.
class WWWTestAddItem final : public ItemTest<TestAddItemParamInput> {
public:
    WWWTestAddItem() : ItemTest("test/testAddItem/") {}
};
/// Fills the purse with gold, event cash and every other currency.
class WWWTestGoldCash final : public DeveloperTest<WWWParamInput, TestGoldCashParamOutput> {
public:
    WWWTestGoldCash() : DeveloperTest("test/testGoldCash/") {}

private:
    void OnSuccess() override;
};
/// Sets the honour points, and with them the honour rank and its limits.
class WWWTestHonorChange final : public DeveloperTest<TestHonorChangeParamInput, TestHonorChangeParamOutput> {
public:
    WWWTestHonorChange() : DeveloperTest("test/testHonorChange/") {}

private:
    void OnSuccess() override;
};
/// Sets or adds battle-pass points.
class WWWTestBattlePassPoint final
    : public DeveloperTest<TestBattlePassPointParamInput, TestBattlePassPointParamOutput> {
public:
    WWWTestBattlePassPoint() : DeveloperTest("test/testBattlePassPoint/") {}

private:
    void OnSuccess() override;
};
/// Mails an item, as if it were a reward.
class WWWTestAddStorage final : public DeveloperTest<TestAddStorageParamInput> {
public:
    WWWTestAddStorage() : DeveloperTest("test/testAddStorage/") {}

private:
    void OnSuccess() override;
};

// Areas, dungeons, essences and the other world.

/// Opens every area.
class WWWTestWorld final : public DeveloperTest<WWWParamInput, TestWorldParamOutput> {
public:
    WWWTestWorld() : DeveloperTest("test/testWorld/") {}

private:
    void OnSuccess() override;
};
/// Closes an area again, giving up its dungeon.
class WWWTestCloseWorld final : public DeveloperTest<TestCloseWorldParamInput, TestCloseWorldParamOutput> {
public:
    WWWTestCloseWorld() : DeveloperTest("test/testCloseWorld/") {}

private:
    void OnSuccess() override;
};
/// Raises every area's intimacy to the full.
class WWWTestIntimacy final : public DeveloperTest<WWWParamInput, TestWorldParamOutput> {
public:
    WWWTestIntimacy() : DeveloperTest("test/testIntimacy/") {}

private:
    void OnSuccess() override;
};
/// Puts a dungeon of a design into an area.
class WWWTestAddDungeon final : public DeveloperTest<TestAddDungeonParamInput, TestAddDungeonParamOutput> {
public:
    WWWTestAddDungeon() : DeveloperTest("test/testAddDungeon/") {}

private:
    void OnSuccess() override;
};
/// Places a companions' sanctum in an area.
class WWWTestAddEventEssence final
    : public DeveloperTest<TestAddEventEssenceParamInput, TestAddEventEssenceParamOutput> {
public:
    WWWTestAddEventEssence() : DeveloperTest("test/testAddEventEssence/") {}

private:
    void OnSuccess() override { DeveloperReplies::TakeEventEssence(_outputParam); }
};
/// Places a companions' treasury in an area, to which others are invited.
class WWWTestAddEventEssenceInvite final
    : public DeveloperTest<TestAddEventEssenceInviteParamInput, TestAddEventEssenceParamOutput> {
public:
    WWWTestAddEventEssenceInvite() : DeveloperTest("test/testAddEventEssenceInvite/") {}

private:
    void OnSuccess() override { DeveloperReplies::TakeEventEssence(_outputParam); }
};
/// Gives the sanctums of an area of the other world to a player.
class WWWTestAttachSanctum final : public DeveloperTest<TestAttachSanctumParamInput, TestAttachSanctumParamOutput> {
public:
    WWWTestAttachSanctum() : DeveloperTest("test/testAttachSanctumChange/") {}

private:
    void OnSuccess() override;
};
/// Opens the tiles of a city of the other world.
class WWWTestTile final : public DeveloperTest<TestTileParamInput, TestTileParamOutput> {
public:
    WWWTestTile() : DeveloperTest("test/testTile/") {}

private:
    void OnSuccess() override;
};
/// Sets one area's stability and its suppressor's material.
class WWWTestSuppressor final : public DeveloperTest<TestSuppressorParamInput, TestSuppressorParamOutput> {
public:
    WWWTestSuppressor() : DeveloperTest("test/testSuppressor/") {}

private:
    void OnSuccess() override;
};
/// The same for every area of a group.
class WWWTestSuppressorGroup final : public SuppressorRowsTest<TestSuppressorGroupParamInput> {
public:
    WWWTestSuppressorGroup() : SuppressorRowsTest("test/testSuppressorGroup/") {}
};
/// Raises every area's stability to the full.
class WWWTestSuppressorAll final : public SuppressorRowsTest<WWWParamInput> {
public:
    WWWTestSuppressorAll() : SuppressorRowsTest("test/testSuppressorAll/") {}
};
/// Lowers every area's stability to nothing.
class WWWTestSuppressorReset final : public SuppressorRowsTest<WWWParamInput> {
public:
    WWWTestSuppressorReset() : SuppressorRowsTest("test/testSuppressorReset/") {}
};
/// Ends every wait before the next battle of a place.
class WWWTestClearBattleTime final : public DeveloperTest<> {
public:
    WWWTestClearBattleTime() : DeveloperTest("test/testClearBattleTime/") {}

private:
    void OnSuccess() override;
};

// Collections and modes.

/// Forgets every collection and every collection reward taken.
class WWWTestResetCollection final : public DeveloperTest<> {
public:
    WWWTestResetCollection() : DeveloperTest("test/testResetCollection/") {}

private:
    void OnSuccess() override;
};
/// Refills the dimension cube's points and forgets the days completed.
class WWWTestResetDimensionCube final : public DeveloperTest<WWWParamInput, TestResetDimensionCubeParamOutput> {
public:
    WWWTestResetDimensionCube() : DeveloperTest("test/testResetDimensionCube/") {}

private:
    void OnSuccess() override;
};
/// Resets or clears the stages of a dimension fragment.
class WWWTestResetFragment final : public DeveloperTest<ResetFragmentParamInput> {
public:
    WWWTestResetFragment() : DeveloperTest("test/resetFragment/") {}

private:
    void OnSuccess() override;
};
/// Resets or clears the stages of a book of the library.
class WWWTestResetLibrary final : public DeveloperTest<ResetLibraryParamInput> {
public:
    WWWTestResetLibrary() : DeveloperTest("test/resetLibrary/") {}

private:
    void OnSuccess() override;
};
/// Sets an industry's union value, or resets the unions.
class WWWTestUnion final : public DeveloperTest<TestUnionParamInput, TestUnionParamOutput> {
public:
    WWWTestUnion() : DeveloperTest("test/testUnion/") {}

private:
    void OnSuccess() override;
};

// Friends.

/// Makes twenty players friends of the account.
class WWWTestAddFriend20 final : public DeveloperTest<TestAddFriend20Req> {
public:
    WWWTestAddFriend20() : DeveloperTest("test/testAddFriend20/") {}

private:
    void OnSuccess() override;
};
/// Makes every friend's leader free to borrow again.
class WWWTestResetFriendBattleTime final : public DeveloperTest<> {
public:
    WWWTestResetFriendBattleTime() : DeveloperTest("test/testResetFriendBattleTime/") {}

private:
    void OnSuccess() override;
};

// Raids: the numbered ones name their raid, the others change the current one.

class WWWTestRaidApReset final : public RaidTest<TestRaidApResetParamInput> {
public:
    WWWTestRaidApReset() : RaidTest("test/testRaidApReset/") {}
};
class WWWTestRaidPoint final : public RaidTest<TestRaidPointParamInput> {
public:
    WWWTestRaidPoint() : RaidTest("test/testRaidPoint/") {}
};
class WWWTestRaidUserRemainSpawnClear final : public RaidTest<TestRaidUserRemainSpawnClearParamInput> {
public:
    WWWTestRaidUserRemainSpawnClear() : RaidTest("test/testRaidUserRemainSpawnClear/") {}
};
class WWWTestRaidEndTime final : public RaidTest<> {
public:
    WWWTestRaidEndTime() : RaidTest("test/testRaidEndTime/") {}
};
class WWWTestRaidHp final : public RaidTest<> {
public:
    WWWTestRaidHp() : RaidTest("test/testRaidHp/") {}
};
class WWWTestRaidSpawn final : public RaidTest<> {
public:
    WWWTestRaidSpawn() : RaidTest("test/testRaidSpawn/") {}
};

// Whole holdings: the game logs in again after these.

/// Fills every bag to its limit.
class WWWTestInvenMax final : public RestartTest<> {
public:
    WWWTestInvenMax() : RestartTest("test/testInvenMax/") {}
};
/// Sets the monsters that the popularity ranking shows.
class WWWTestPopularMonster final : public RestartTest<TestPopularMonsterParamInput> {
public:
    WWWTestPopularMonster() : RestartTest("test/testPopularMonster/") {}
};
class WWWTestResetChar final : public RestartTest<> {
public:
    WWWTestResetChar() : RestartTest("test/testResetChar/") {}
};
class WWWTestResetCharBook final : public RestartTest<> {
public:
    WWWTestResetCharBook() : RestartTest("test/testResetCharBook/") {}
};
/// Resets the corridor.
class WWWTestResetCube final : public RestartTest<> {
public:
    WWWTestResetCube() : RestartTest("test/testResetCube/") {}
};
class WWWTestResetItem final : public RestartTest<> {
public:
    WWWTestResetItem() : RestartTest("test/testResetItem/") {}
};
class WWWTestResetMon final : public RestartTest<> {
public:
    WWWTestResetMon() : RestartTest("test/testResetMon/") {}
};

// Changes that this client does not hold, or reads again itself when it needs them.

/// Spends an action-point item as if it had been yesterday, so many hours ago.
class WWWTestApYesterday final : public DeveloperTest<TestApYesterdayParamInput> {
public:
    WWWTestApYesterday() : DeveloperTest("test/testApYesterday/") {}
};
class WWWTestDimensionSeason final : public DeveloperTest<TestDimensionSeasonParamInput> {
public:
    WWWTestDimensionSeason() : DeveloperTest("test/TestDimensionSeason/") {}
};
class WWWTestGuildAgitActive final : public DeveloperTest<> {
public:
    WWWTestGuildAgitActive() : DeveloperTest("test/testGuildAgitActive/") {}
};
class WWWTestGuildAgitLevel final : public DeveloperTest<TestGuildAgitLevelParamInput> {
public:
    WWWTestGuildAgitLevel() : DeveloperTest("test/testGuildAgitLevel/") {}
};
class WWWTestGuildAgitPoint final : public DeveloperTest<TestGuildAgitPointParamInput> {
public:
    WWWTestGuildAgitPoint() : DeveloperTest("test/testGuildAgitPoint/") {}
};
class WWWTestGuildAttendCount final : public DeveloperTest<TestGuildAttendCountParamInput> {
public:
    WWWTestGuildAttendCount() : DeveloperTest("test/testGuildAttendCount/") {}
};
class WWWTestGuildBossLevel final : public DeveloperTest<TestGuildBossLevelParamInput> {
public:
    WWWTestGuildBossLevel() : DeveloperTest("test/testGuildBossLevel/") {}
};
class WWWTestGuildBossRage final : public DeveloperTest<> {
public:
    WWWTestGuildBossRage() : DeveloperTest("test/testGuildBossRage/") {}
};
class WWWTestGuildBossTime final : public DeveloperTest<> {
public:
    WWWTestGuildBossTime() : DeveloperTest("test/testGuildBossTime/") {}
};
class WWWTestGuildMedal final : public DeveloperTest<TestGuildMedalParamInput> {
public:
    WWWTestGuildMedal() : DeveloperTest("test/testGuildMedal/") {}
};
class WWWTestMultiWorld final : public DeveloperTest<TestMultiWorldParamInput> {
public:
    WWWTestMultiWorld() : DeveloperTest("test/testMultiWorld/") {}
};
class WWWTestPvpPoint final : public DeveloperTest<TestPvpPointParamInput> {
public:
    WWWTestPvpPoint() : DeveloperTest("test/testPvpPoint/") {}
};
/// Moves the calendar on to a turn.
class WWWTestTurn final : public DeveloperTest<TestTurnParamInput> {
public:
    WWWTestTurn() : DeveloperTest("test/testTurn/") {}
};
/// Moves a player's last logout, the player's own or a friend's.
class WWWTestUpdateLastLogoutTime final : public DeveloperTest<TestUpdateLastLogoutTimeParamInput> {
public:
    WWWTestUpdateLastLogoutTime() : DeveloperTest("test/testUpdateLastLogoutTime/") {}
};
