#include <benchmark/benchmark.h>

#include <random>

#include "bench/frames.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_boss.h"
#include "features/guild/popup_guild_siege_weapon.h"
#include "features/raid/popup_raid_boss_ranking.h"
#include "features/raid/raid_manager.h"
#include "net/content/res_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "state/game_data.h"
#include "ui/rigs/object_rig.h"

// The guild boss and raid screens that redraw themselves once a second while open, and the lists that they build.
// A named namespace keeps the helpers apart from their namesakes in the other benchmarks of a unity build.
namespace raid_bench {

constexpr int kGuildId = 77;
constexpr int kPlayer = 7;
constexpr int kScheduleIdx = 3;
constexpr int kTenMinutes = 600;

void LoadContent() {
    LoadSampleContent();
    GameData::Instance()._userId = kPlayer;
    GameData::Instance()._guildId = kGuildId;
}

struct TreeCount {
    int nodes = 0;
    int skeletons = 0;
};

void CountTree(const Node& node, TreeCount& count) {
    ++count.nodes;
    if (node.TryGet<ObjectRig>() || node.TryGet<Skeleton>()) ++count.skeletons;
    for (const Node* child : node.Children()) CountTree(*child, count);
}

TreeCount CountScreen(const Node& screen) {
    TreeCount count;
    CountTree(screen, count);
    return count;
}

/// One second of frames, the longest that a frame may be, in which a screen's once-a-second redraw runs once.
void RunOneSecond() {
    for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 3);
}

/// Times a screen's seconds, then runs on to ten minutes in all and reports what the scene gained over them.
void MeasureSeconds(benchmark::State& state, const Node& screen) {
    RunOneSecond();
    const TreeCount before = CountScreen(screen);
    std::int64_t seconds = 0;
    for (auto _ : state) {
        RunOneSecond();
        ++seconds;
    }
    for (; seconds < kTenMinutes; ++seconds) RunOneSecond();
    const TreeCount after = CountScreen(screen);
    state.counters["seconds"] = static_cast<double>(seconds);
    state.counters["nodesGained"] = after.nodes - before.nodes;
    state.counters["rigsGained"] = after.skeletons - before.skeletons;
    ShutDownServices();
}

GetGuildPramOutPutData BenchGuild() {
    GetGuildPramOutPutData guild;
    guild._guildId = kGuildId;
    guild._guildName = "Iron Oath";
    guild._joinWay = 1;
    guild._member = 30;
    guild._guildAttendChangeDateDouble = Util::gettimeof64bit(Util::GetCurrentTime());
    return guild;
}

PopupGuild& OpenHub() {
    auto& hub = Instantiate("Popup/Popup_Guild", nullptr).Add<PopupGuild>();
    hub.UpdateInformation(BenchGuild(), GuildPosition::senior);
    return hub;
}

void HoldRaidInBattle() {
    const DateTime now = Util::GetCurrentTime();
    RaidManager& raids = RaidManager::Instance();
    RaidSchedule schedule;
    schedule._idx = kScheduleIdx;
    schedule._groupId = 1;
    schedule._subGroupCount = 3;
    schedule._bossState = RaidSchedule::eBossState::Battle;
    schedule._strStartTime = now.AddHours(-2).ToString();
    schedule._strEndTime = now.AddHours(20).ToString();
    schedule._curHp = 1'234'567'890;
    schedule._maxHp = 2'000'000'000;
    schedule._configBossCondition = 180;
    raids.SetRaidSchedule(schedule);
    for (int subGroup = 1; subGroup <= 3; ++subGroup) {
        RaidGuild weapon;
        weapon._guildId = kGuildId;
        weapon._guildName = "Iron Oath";
        weapon._raidScheduleIdx = kScheduleIdx;
        weapon._raidGroupId = 1;
        weapon._raidSubGroupId = subGroup;
        weapon._maxConstructPoint = 10000;
        weapon._curConstructPoint = subGroup == 2 ? 10000 : 2500 * subGroup;
        weapon._maxBattleCount = 3;
        weapon._strCompletedConstructTime = now.AddHours(-1).ToString();
        // The first weapon is fighting a round, against the boss's own skill.
        if (subGroup == 1) {
            weapon._guildState = RaidGuild::eGuildState::Battle;
            weapon._battleRound = 1;
            weapon._strBattleRoundTime = now.AddMinutes(50).ToString();
            weapon._enemyBuffSkillId = 32;
        }
        raids.SetRaidGuild(weapon);
        RaidUser part;
        part._userId = kPlayer;
        part._raidScheduleIdx = kScheduleIdx;
        part._raidGroupId = 1;
        part._raidSubGroupId = subGroup;
        part._battleRound = weapon._battleRound;
        part._strLastConstructTime = now.AddMinutes(subGroup == 3 ? 0 : -30).ToString();
        raids.SetRaidUser(part);
    }
}

/// At most 1 ms for the boss tab's second, with its countdowns and action points, and no growth over ten minutes.
void BossTabEverySecond(benchmark::State& state) {
    LoadContent();
    PopupGuild& hub = OpenHub();
    GetGuildTabNewBossPramOutPutData boss;
    boss._guildId = kGuildId;
    boss._schedule = 1;
    boss._state = GetGuildTabNewBossPramOutPutData::State::Battle;
    boss._timeDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddMinutes(-10));
    boss._bossId = 117;
    boss._lv = 3;
    boss._hp = 6000;
    boss._rage = 120;
    boss._battleTimeValue = 1440;
    GetGuildTabNewBossUserPramOutPutData user;
    user._schedule = 1;
    user._count = 2;
    user._rage = 40;
    user._attack = 18'000;
    user._timeDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddMinutes(-25));
    hub.UpdateBoss(false, boss, user, 4, 12);
    MeasureSeconds(state, hub.GetNode());
}
BENCHMARK(BossTabEverySecond)->Unit(benchmark::kMillisecond);

/// At most 1 ms for the raid tab's second: the boss's hit points, a round's countdown with the boss's skill card and
/// three siege weapons; no growth over ten minutes.
void RaidTabEverySecond(benchmark::State& state) {
    LoadContent();
    HoldRaidInBattle();
    PopupGuild& hub = OpenHub();
    hub.OpenRaidBoss();
    MeasureSeconds(state, hub.GetNode());
}
BENCHMARK(RaidTabEverySecond)->Unit(benchmark::kMillisecond);

/// At most 1 ms for the siege weapon's second, which recomputes the contribution and redraws the slots.
void SiegeWeaponEverySecond(benchmark::State& state) {
    LoadContent();
    HoldRaidInBattle();
    auto& weapon = Instantiate("Popup/Popup_GuildSiegeWeapon", nullptr).Add<PopupGuildSiegeWeapon>();
    weapon.InitPopup(kScheduleIdx, 3);
    MeasureSeconds(state, weapon.GetNode());
}
BENCHMARK(SiegeWeaponEverySecond)->Unit(benchmark::kMillisecond);

GetGuildNewBossBattleRecordPramOutPutData BattleRecord(int count) {
    GetGuildNewBossBattleRecordPramOutPutData record;
    record._userId = kPlayer;
    record._schedule = 1;
    record._count = count;
    record._guildId = kGuildId;
    record._char1 = 1, record._char1Atk = 4000 + count, record._char1Dam = 900, record._char1Heal = 0;
    record._char2 = 2, record._char2Atk = 2500, record._char2Dam = 1200, record._char2Heal = 300;
    record._char3 = 3, record._char3Atk = 1800, record._char3Dam = 400, record._char3Heal = 1500;
    record._char4 = -102, record._char4Atk = 1200, record._char4Dam = 700, record._char4Heal = 0;
    record._char5 = 5, record._char5Atk = 900, record._char5Dam = 200, record._char5Heal = 0;
    record._boss = 117;
    record._lv = 3;
    record._bossAtk = 3300;
    record._bossDam = 10'400;
    record._attackPoint = 52;
    return record;
}

/// Paging through the damage meter's battles, six figures each, leaves no figure behind: each page replaces them.
void DamageMeterPages(benchmark::State& state) {
    LoadContent();
    auto& meter = Instantiate("Popup/Popup_GuildBoss_BattleResult_DamageMeter", nullptr)
                      .Add<PopupGuildBossBattleResultDamageMeter>();
    meter.InitPopup({BattleRecord(1), BattleRecord(2), BattleRecord(3)});
    Engine::Instance().RunFrame(1.0f / 60);
    const TreeCount before = CountScreen(meter.GetNode());
    int page = 0;
    for (auto _ : state) {
        // Up twice to the last battle, down twice to the first.
        meter.Message(meter.Find<Button>(page++ % 4 < 2 ? "RightInfo/Condition/Up" : "RightInfo/Condition/Down"));
        Engine::Instance().RunFrame(1.0f / 60);
    }
    while (page % 4 != 0)
        meter.Message(meter.Find<Button>(page++ % 4 < 2 ? "RightInfo/Condition/Up" : "RightInfo/Condition/Down"));
    Engine::Instance().RunFrame(1.0f / 60);
    const TreeCount after = CountScreen(meter.GetNode());
    state.counters["nodesGained"] = after.nodes - before.nodes;
    state.counters["rigsGained"] = after.skeletons - before.skeletons;
    state.counters["rigs"] = after.skeletons;
    ShutDownServices();
}
BENCHMARK(DamageMeterPages)->Unit(benchmark::kMillisecond);

List<GetRaidBossGuildRankingParamOutputData> ShuffledMembers(int count) {
    List<GetRaidBossGuildRankingParamOutputData> rows;
    for (int i = 0; i < count; ++i) {
        GetRaidBossGuildRankingParamOutputData& row = rows.emplace_back();
        row._rank = i + 1;
        row._guildId = kGuildId;
        row._userId = 1000 + i;
        row._userName = Format("Warden {0}", i);
        row._point = 500'000 - i * 37;
    }
    std::mt19937 shuffle(11);
    std::shuffle(rows.begin(), rows.end(), shuffle);
    return rows;
}

/// At most 1 ms to store a member ranking of five hundred rows that came in no order, which is kept by places.
void RaidMemberRankingOfFiveHundred(benchmark::State& state) {
    LoadContent();
    const auto rows = ShuffledMembers(500);
    RaidManager& raids = RaidManager::Instance();
    for (auto _ : state) raids.SetRaidGuildPointRank(RaidManager::RankType::battlePoint, kScheduleIdx, kGuildId, rows);
    const auto& kept = raids.GetRaidGuildPointRank(RaidManager::RankType::battlePoint, kScheduleIdx, kGuildId);
    state.counters["first"] = kept.empty() ? 0 : kept[0]._rank;
    state.counters["kept"] = static_cast<double>(kept.Count());
    ShutDownServices();
}
BENCHMARK(RaidMemberRankingOfFiveHundred)->Unit(benchmark::kMillisecond);

/// At most 5 ms to build the raid ranking's guild tab of two hundred rows.
void RaidRankingOfTwoHundredRows(benchmark::State& state) {
    LoadContent();
    HoldRaidInBattle();
    List<GetRaidBossRankingParamOutputData> rows;
    for (int i = 0; i < 200; ++i) {
        GetRaidBossRankingParamOutputData& row = rows.emplace_back();
        row._rank = i + 1;
        row._guildId = i == 40 ? kGuildId : 1000 + i;
        row._guildName = Format("Banner {0}", i);
        row._battlePoint = 9'000'000 - i * 1000;
    }
    RaidManager::Instance().SetRaidRank(kScheduleIdx, rows);
    PopupRaidBossRanking::GetRankTime(PopupRaidBossRanking::eTab::currentScheduleRank) = Util::GetCurrentTime();
    auto& ranking = Instantiate("Popup/Popup_Guild_RaidBoss_Ranking", nullptr).Add<PopupRaidBossRanking>();
    ranking.InitPopup(kScheduleIdx);
    for (auto _ : state) {
        ranking.UpdateData(PopupRaidBossRanking::eTab::currentScheduleRank);
        state.PauseTiming();
        Engine::Instance().RunFrame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["built"] = ranking.Find("Ranking_Group/ScrollView/Grid").ChildCount();
    PopupRaidBossRanking::ClearGetRankTime();
    ShutDownServices();
}
BENCHMARK(RaidRankingOfTwoHundredRows)->Unit(benchmark::kMillisecond);

/// At most 5 ms to build the guild boss's damage ranking of a full guild, every row of it.
void BossRankingOfAFullGuild(benchmark::State& state) {
    LoadContent();
    List<GetGuildNewBossRankingPramOutPutData> rows;
    for (int i = 0; i < TableManager::GameConfigInt("GUILD_MAXMEMBER"); ++i) {
        GetGuildNewBossRankingPramOutPutData& row = rows.emplace_back();
        row._rank = i + 1;
        row._userId = i == 10 ? kPlayer : 1000 + i;
        row._userName = Format("Warden {0}", i);
        row._attack = 4'000'000 - i * 900;
    }
    auto& ranking = Instantiate("Popup/Popup_GuildBossRanking", nullptr).Add<PopupGuildBossRanking>();
    for (auto _ : state) {
        ranking.InitPopup(rows);
        // The rows replaced are freed between frames, as after each answer.
        state.PauseTiming();
        Engine::Instance().RunFrame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["built"] = ranking.Find("ScrollView/Grid").ChildCount();
    ShutDownServices();
}
BENCHMARK(BossRankingOfAFullGuild)->Unit(benchmark::kMillisecond);

}  // namespace raid_bench
