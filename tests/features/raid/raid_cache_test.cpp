/*
 * Checks the rules by which RaidManager keeps raid records and by which the records work out their
 * own state. The fixture fixes the server time, loads one raid row and offers small builders whose
 * defaults agree with each other: guild 5, group 1, sub group 1. Tests change one or two fields of
 * such a record, store it where a lookup is involved, and compare the answer. Some of the answers
 * join several sources, such as a weapon's tries, which need the player's stored part, or its
 * points, which need the schedule, the raid row and the clock.
 */
#include "design/feature/guild/design_raid.h"
#include "features/raid/raid_manager.h"
#include "state/game_data.h"
#include "support/rules/tables.h"

namespace {

// SetUp makes this the server time, and the tests write their times as offsets from it, so results
// that depend on the clock come out exact.
const DateTime kNow(2026, 6, 10, 21, 0);

// The records hold their times as strings, so offsets from kNow pass through here.
std::string At(DateTime time) { return time.ToString(); }

RaidUserReward Reward(int idx, bool isProcess) {
    RaidUserReward reward;
    reward._raidScheduleIdx = idx;
    reward._isProcess = isProcess;
    return reward;
}

// Each pair is a rank and then a guild id.
List<GetRaidBossRankingParamOutputData> Guilds(std::initializer_list<std::pair<int, int>> ranksAndGuilds) {
    List<GetRaidBossRankingParamOutputData> rows;
    for (const auto& [rank, guild] : ranksAndGuilds) {
        auto& row = rows.emplace_back();
        row._rank = rank;
        row._guildId = guild;
    }
    return rows;
}

List<GetRaidBossGuildRankingParamOutputData> Members(std::initializer_list<int> ranks) {
    List<GetRaidBossGuildRankingParamOutputData> rows;
    for (const int rank : ranks) rows.emplace_back()._rank = rank;
    return rows;
}

class RaidCache : public testing::Test {
protected:
    void SetUp() override {
        LoadSampleTables();
        // The three constructReward lists run in parallel: the second tier needs 200 points and
        // gives 30 of item 205. The givePoint list is read by grade, 7 for grade 1 and 20 for
        // grade 2, and autoIncrease is points per second.
        LoadTable("DesignRaid",
                  "<row id='1' name='9170002' needType='1' givePoint='7,20' autoIncrease='3' constructCoolTime='60' "
                  "constructRewardPoint='100,200,300' constructRewardType='1,205,6012' "
                  "constructRewardValue='3000,30,1'/>");
        SetServerTime(kNow);
        // The manager is a single instance that outlives the fixture, so it is set up again before
        // each test.
        _raids.Init();
        GameData::Instance()._guildId = 5;
    }

    // A raid in battle at full hit points that began 90 seconds ago and has an hour left; tests
    // vary it from there.
    static RaidSchedule Schedule(int idx) {
        RaidSchedule schedule;
        schedule._idx = idx;
        schedule._strStartTime = At(kNow.AddSeconds(-90));
        schedule._strEndTime = At(kNow.AddHours(1));
        schedule._bossState = RaidSchedule::eBossState::Battle;
        schedule._curHp = schedule._maxHp = 1000;
        return schedule;
    }
    static RaidGuild Weapon(int idx, int subGroup = 1) {
        RaidGuild weapon;
        weapon._guildId = 5;
        weapon._raidScheduleIdx = idx;
        weapon._raidGroupId = 1;
        weapon._raidSubGroupId = subGroup;
        weapon._maxConstructPoint = 1000;
        weapon._maxBattleCount = 3;
        return weapon;
    }
    static RaidUser Part(int idx, int round, int fought = 0) {
        RaidUser part;
        part._userId = 7;
        part._raidScheduleIdx = idx;
        part._raidGroupId = 1;
        part._raidSubGroupId = 1;
        part._battleRound = round;
        part._battleCount = fought;
        return part;
    }
    // Puts all the items into one group, one entry for each id, so a repeated id makes a further
    // entry.
    static List<RaidGuild::ConsumeData> Materials(std::initializer_list<int> designIds) {
        List<RaidGuild::ConsumeData> groups(1);
        for (const int id : designIds) {
            auto item = MakeShared<Item>();
            item->_designId = id;
            item->_count = 5;  // one entry counts once, whatever its amount
            groups[0]._listData.Add(item);
        }
        return groups;
    }

    RaidManager& _raids = RaidManager::Instance();
};

TEST_F(RaidCache, SchedulesAreCountedBackFromTheNewestAndNoIndexIsNeverStored) {
    // The order of storing does not matter: zero steps back gives 9, one gives 8, two give 7, and
    // a third finds nothing.
    for (const int idx : {8, 0, 9, 7}) _raids.SetRaidSchedule(Schedule(idx));
    EXPECT_EQ(_raids.GetCurRaidSchedule(0)->_idx, 9);
    EXPECT_EQ(_raids.GetPrevRaidSchedule()->_idx, 8);
    EXPECT_EQ(_raids.GetCurRaidSchedule(2)->_idx, 7);
    EXPECT_FALSE(_raids.GetCurRaidSchedule(3));
    EXPECT_FALSE(_raids.GetRaidSchedule(0));
}

TEST_F(RaidCache, AnOlderBattleRoundNeverReplacesANewerOne) {
    _raids.SetRaidUser(Part(3, 4, 2));
    // This part arrives later but is of round 3, so the stored round 4 stays.
    _raids.SetRaidUser(Part(3, 3, 0));
    EXPECT_EQ(_raids.GetRaidUser(3, 1)->_battleRound, 4);
    _raids.SetRaidUser(Part(3, 4, 3));  // the same round replaces
    EXPECT_EQ(_raids.GetRaidUser(3, 1)->_battleCount, 3);
    _raids.SetRaidUser(Part(3, 5, 0));
    EXPECT_EQ(_raids.GetRaidUser(3, 1)->_battleRound, 5);

    // Tries of an older round than the weapon's count as none.
    RaidGuild weapon = Weapon(3);
    // The stored part is of round 5, so its tries do not count against a weapon in round 6.
    weapon._battleRound = 6;
    // Starting at -1 shows whether the call wrote both values.
    int tries = -1, most = -1;
    EXPECT_TRUE(weapon.IsValidBattleCount(tries, most));
    EXPECT_EQ(tries, 0);
    EXPECT_EQ(most, 3);
    // With the rounds equal, three tries of three are used up; the call refuses but still reports
    // the count.
    weapon._battleRound = 5;
    _raids.SetRaidUser(Part(3, 5, 3));
    EXPECT_FALSE(weapon.IsValidBattleCount(tries, most));
    EXPECT_EQ(tries, 3);
}

TEST_F(RaidCache, TheBossStateIsReadFromHitPointsKillerAndTimes) {
    using S = RaidSchedule::eBossState;
    // Each case changes a fresh schedule, so nothing carries over from one to the next.
    const auto with = [](auto change) {
        RaidSchedule schedule = Schedule(1);
        change(schedule);
        return schedule.GetBossState();
    };
    EXPECT_EQ(with([](RaidSchedule& s) { s._bossState = S::None; }), S::Explore);
    EXPECT_EQ(with([](RaidSchedule& s) { s._bossState = S::Explore; }), S::Explore);
    // The server's own Dead or Fled is not taken as it stands.
    EXPECT_EQ(with([](RaidSchedule& s) { s._bossState = S::Dead, s._curHp = 1; }), S::Battle);
    // No hit points, a killer's guild or a kill time is each enough for Dead, though the state
    // field still says Battle.
    EXPECT_EQ(with([](RaidSchedule& s) { s._curHp = 0; }), S::Dead);
    EXPECT_EQ(with([](RaidSchedule& s) { s._killedGuildId = 2; }), S::Dead);
    EXPECT_EQ(with([](RaidSchedule& s) { s._strKilledTime = At(kNow.AddMinutes(-1)); }), S::Dead);
    // Dates up to the first of January 2000 mean none.
    EXPECT_EQ(with([](RaidSchedule& s) { s._strKilledTime = "2000-01-01 00:00:00"; }), S::Battle);
    // The end passed a second ago with the boss still alive, which makes it Fled rather than Dead.
    EXPECT_EQ(with([](RaidSchedule& s) { s._strEndTime = At(kNow.AddSeconds(-1)); }), S::Fled);
}

TEST_F(RaidCache, TheRankingSettlesFiveMinutesAfterTheKillOrTheEnd) {
    RaidSchedule schedule = Schedule(4);
    // IsUserReward needs both a settled ranking and a stored reward not yet processed. Four
    // minutes after the kill the first is missing, after six both hold, and the processed reward
    // stored last takes the second away.
    _raids.SetRaidUserReward(Reward(4, false));
    _raids.SetRaidSchedule(schedule);
    schedule._strKilledTime = At(kNow.AddMinutes(-4));
    EXPECT_FALSE(schedule._isRankProcess());
    EXPECT_FALSE(schedule.IsUserReward());
    schedule._strKilledTime = At(kNow.AddMinutes(-6));
    EXPECT_TRUE(schedule._isRankProcess());
    EXPECT_TRUE(schedule.IsUserReward());
    _raids.SetRaidUserReward(Reward(4, true));
    EXPECT_FALSE(schedule.IsUserReward());
}

TEST_F(RaidCache, ConstructPointsGrowFromTheLaterOfStartAndCompletion) {
    _raids.SetRaidSchedule(Schedule(2));
    RaidGuild weapon = Weapon(2);
    const RaidSchedule& schedule = *_raids.GetRaidSchedule(2);
    EXPECT_EQ(weapon.GetIncreaseConstructPoint(schedule), 270);  // 90 s at 3 a second
    // Completion 30 seconds ago is later than the start 90 seconds ago, so 30 x 3 = 90.
    weapon._strCompletedConstructTime = At(kNow.AddSeconds(-30));
    EXPECT_EQ(weapon.GetIncreaseConstructPoint(schedule), 90);
    weapon._curConstructPoint = 810;
    EXPECT_EQ(weapon.GetCurrenctConstructPoint(schedule), 900);
    // The extra 150 joins the current 900: 1050 of 1000 is 105 percent.
    EXPECT_DOUBLE_EQ(weapon.GetCurConstructPointRatio(schedule, 150), 105);  // not capped
    // The share is a plain division, also by a maximum of 0.
    weapon._maxConstructPoint = 0;
    EXPECT_EQ(weapon.GetCurConstructPointRatio(schedule, 5000), std::numeric_limits<double>::infinity());
    _raids.SetRaidGuild(weapon);
    EXPECT_TRUE(_raids.IsCompleteSubGroup(2));
}

TEST_F(RaidCache, AWeaponIsInBattleOnlyUntilItsRoundEnds) {
    RaidGuild weapon = Weapon(1);
    weapon._guildState = RaidGuild::eGuildState::Battle;
    weapon._strBattleRoundTime = At(kNow.AddSeconds(-1));
    EXPECT_EQ(weapon.GetRaidState(), RaidGuild::eGuildState::Construct);
    weapon._strBattleRoundTime = At(kNow.AddSeconds(1));
    EXPECT_EQ(weapon.GetRaidState(), RaidGuild::eGuildState::Battle);
    // The round still has a second to run, so it is the lack of a row alone that turns the answer
    // to Construct.
    weapon._raidSubGroupId = 99;  // no raid row
    EXPECT_EQ(weapon.GetRaidState(), RaidGuild::eGuildState::Construct);
}

TEST_F(RaidCache, AContributionIsTheMonstersStrengthTimesTheMaterialsRoundedUp) {
    const RaidGuild weapon = Weapon(1);
    // The limit counts entries: the cases below accept ten and refuse eleven.
    SetGameConfig("raidConstructMaxItem", "10");
    std::int64_t points = -1;
    // 1001 is grade 1 of the needed kind: 7 points. Strength 5000 halves them, and 3.5 rounds up.
    EXPECT_TRUE(weapon.GetConstructPoint(5000, Materials({1001}), points));
    EXPECT_EQ(points, 4);
    // Strength is measured against 10000, so 15000 multiplies the points by 1.5.
    EXPECT_TRUE(weapon.GetConstructPoint(15000, Materials({1001, 1001, 1001, 1001, 1001}), points));
    EXPECT_EQ(points, 53);  // 35 x 1.5 = 52.5
    const struct {
        List<RaidGuild::ConsumeData> groups;
        bool accepted;
    } cases[] = {
        {Materials({1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001}), true},
        {Materials({1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001}), false},
        {Materials({1001, 1002}), false},  // one of another kind refuses the whole list
    };
    // At strength 10000 the ten materials give their plain 10 x 7 = 70, and a refusal sets the
    // points to 0 instead of leaving the last result.
    for (const auto& [groups, accepted] : cases) {
        EXPECT_EQ(weapon.GetConstructPoint(10000, groups, points), accepted) << groups[0]._listData.Count();
        EXPECT_EQ(points, accepted ? 70 : 0);
    }
    std::int64_t give = 0;
    int count = 0;
    // The sum stops at the second entry, which is of another kind, so the third is not counted
    // although it would fit.
    EXPECT_FALSE(weapon.GetConstructGivePoint(Materials({1001, 1002, 1001}), give, count));
    EXPECT_EQ(give, 7);
    EXPECT_EQ(count, 1);  // what was summed before it stopped
    // Grades count from 1, and one outside the two listed values gives 0.
    EXPECT_EQ(weapon.GetGivePoint(0), 0);
    EXPECT_EQ(weapon.GetGivePoint(2), 20);
    EXPECT_EQ(weapon.GetGivePoint(3), 0);
}

TEST_F(RaidCache, CriticalRatioGrowsWithTheRankUpToItsCap) {
    SetGameConfig("raidWeaponCritRateBase", "30");
    SetGameConfig("raidWeaponCritRateRankValue", "5");
    // The ratio is the rank divided by 5, truncated and held between 0 and 30: 12 gives 2, 500
    // would give 100 but stops at 30, 3 gives 0, and -20 does not go below 0.
    for (const auto& [rank, ratio] : {std::pair{12, 2}, {500, 30}, {3, 0}, {-20, 0}})
        EXPECT_EQ(RaidGuild::GetConstrcutCriticalRatio(rank), ratio) << rank;
    // A rank value of 0 yields a ratio of 0 rather than a division by it.
    SetGameConfig("raidWeaponCritRateRankValue", "0");
    EXPECT_EQ(RaidGuild::GetConstrcutCriticalRatio(12), 0);
}

TEST_F(RaidCache, ConstructionRewardsListTheTiersReachedOrAllWithTheirNeeds) {
    const auto row = Tables().GetDesignRaid(1);
    // 250 points reach the tiers at 100 and 200 but not the one at 300.
    const auto reached = RaidUser::GetConstructReward(row.Get(), 250, false);
    ASSERT_EQ(reached.Count(), 2);
    EXPECT_EQ(reached[1]->_designId, 205);
    EXPECT_EQ(reached[1]->_count, 30);
    // With the last argument true the unreached tiers are listed too, and _magicClientId carries
    // the points such a tier needs, or 0 once it is reached.
    const auto all = RaidUser::GetConstructReward(row.Get(), 200, true);
    ASSERT_EQ(all.Count(), 3);
    EXPECT_EQ(all[1]->_magicClientId, 0);  // a tier whose need equals the points is reached
    EXPECT_EQ(all[2]->_magicClientId, 300);
    // Without points the list is empty, even when all tiers are asked for.
    EXPECT_TRUE(RaidUser::GetConstructReward(row.Get(), 0, true).empty());
    EXPECT_TRUE(RaidUser::GetConstructReward(nullptr, 250, true).empty());
}

TEST_F(RaidCache, RankingsAreKeptPerScheduleAndKind) {
    // The row of rank 0 is dropped and the others are sorted by rank, so guild 6 comes first.
    _raids.SetRaidRank(9, Guilds({{2, 5}, {1, 6}, {0, 7}}));
    const auto rows = _raids.GetRaidRank(9);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0]->_guildId, 6);
    EXPECT_EQ(_raids.GetRaidRank(9, 5)->_rank, 2);
    _raids.SetRaidRank(9, Guilds({{1, 8}}));
    EXPECT_FALSE(_raids.GetRaidRank(9, 5));  // a new list replaces the old
    EXPECT_TRUE(_raids.GetRaidRank(8).empty());

    using T = RaidManager::RankType;
    // Member lists are kept by kind, schedule and guild together, so the same schedule and guild
    // under battlePoint stay empty.
    _raids.SetRaidGuildPointRank(T::constructPoint, 9, 5, Members({3, 1, 2}));
    const auto& members = _raids.GetRaidGuildPointRank(T::constructPoint, 9, 5);
    ASSERT_EQ(members.Count(), 3);
    EXPECT_EQ(members[0]._rank, 1);
    EXPECT_EQ(members[2]._rank, 3);
    EXPECT_TRUE(_raids.GetRaidGuildPointRank(T::battlePoint, 9, 5).empty());
}

}  // namespace
