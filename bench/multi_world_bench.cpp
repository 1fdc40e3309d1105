#include <benchmark/benchmark.h>

#include "battle/engine/battle.h"
#include "battle/flow/popup_battle_result_damage_meter.h"
#include "bench/frames.h"
#include "design/table_loader.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/multi_world/popup_multi_world_battle.h"
#include "foundation/message_helper.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "model/character.h"
#include "net/content/res_manager.h"
#include "platform/runtime/compression.h"
#include "protocol/multi_world/multi_world_records.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/rules/skirmish.h"
#include "support/rules/unit_tables.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace multi_world_bench {

constexpr int kGroup = 1;
constexpr int kHeroes = 5000;
constexpr int kSampleHeroes = 13;
constexpr int kFirstStage = 11;

/// The full state of the sample group, with every one of 5,000 heroes wounded in it.
GetMultiWorldParamOutput FullState() {
    GetMultiWorldParamOutput state;
    state.strGetServerTime = Util::GetCurrentTime().ToString("yyyy-MM-dd HH:mm:ss");
    MultiWorld& group = state._list.emplace_back();
    group._common._groupId = kGroup;
    group._common.strLastResetTime = state.strGetServerTime;
    for (int idx = 1; idx <= kHeroes; ++idx) {
        MultiWorldCharacter& hero = group.charList.emplace_back();
        hero._groupId = kGroup;
        hero._charIdx = idx;
        hero.hpRatio = idx % 10001;
        hero.strUpdateTime = state.strGetServerTime;
    }
    return state;
}

/// The floor for the next one, which may take twice as long.
void MultiWorldFullStateBareParse(benchmark::State& state) {
    const std::string payload =
        MessageHelper::MakeMessage(ToJson(FullState()), true, true).substr(MessageHelper::HeaderSize);
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonDocument(Decompress(Crypto::AES::Decrypt(payload), MessageHelper::kMaxBytes)));
    }
}
BENCHMARK(MultiWorldFullStateBareParse)->Unit(benchmark::kMillisecond);

/// Within the budget of any reply: the full state of a group that 5,000 heroes have fought in, framed as the server
/// sends it, read into its records.
void MultiWorldFullStateDecoded(benchmark::State& state) {
    const std::string bytes = MessageHelper::MakeMessage(ToJson(FullState()), true, true);
    for (auto _ : state) {
        GetMultiWorldParamOutput reply;
        ReadJson(MessageHelper::GetMessage(bytes, true).data.Root(), reply);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(MultiWorldFullStateDecoded)->Unit(benchmark::kMillisecond);

/// At most 5 ms: storing that state, with the snapshot of the 5,000 heroes' health; then one hero's health, which is
/// read for every card, at a hash's cost.
void MultiWorldSnapshotOf5000Heroes(benchmark::State& state) {
    LoadSampleContent();
    const GetMultiWorldParamOutput reply = FullState();
    MultiWorldManager& manager = MultiWorldManager::Instance();
    for (auto _ : state) manager.SetMultiWorldList(reply._list, reply._getServerTime());
    float ratio = 0;
    for (int idx = 1; idx <= kHeroes; ++idx) ratio += manager.GetCharacterHPRatio(kGroup, idx);
    state.counters["ratio"] = ratio / kHeroes;
    ShutDownServices();
}
BENCHMARK(MultiWorldSnapshotOf5000Heroes)->Unit(benchmark::kMillisecond);

/// At most 50 ms, as for any list of heroes: the party of a stage opened over 5,000 heroes, each with its health in
/// the group, with a saved party of five.
void MultiWorldPartyOver5000Heroes(benchmark::State& state) {
    LoadSampleContent();
    const GetMultiWorldParamOutput reply = FullState();
    MultiWorldManager::Instance().SetMultiWorldList(reply._list, reply._getServerTime());
    std::string saved;
    for (int idx = 1; idx <= kHeroes; ++idx) {
        const auto hero = Character::Create(1 + idx % kSampleHeroes, 1 + idx % 6, 1 + idx % 30);
        hero->_idx = idx;
        Inventory::Instance()._characterList.Set(idx, hero);
        if (idx <= 5) saved += Format("{0},", idx);
    }
    Option::SetOption(Option::OptionType::MultiWorldBattleCharList, saved);
    GameData::Instance()._multiWorldGroupId = kGroup;
    int chosen = 0;
    for (auto _ : state) {
        auto& party = Popups().Show<PopupMultiWorldBattle>(PopupAnimation::None, false);
        party.InitPopup(kGroup, kFirstStage);
        Engine::Instance().RunFrame(0);
        state.PauseTiming();
        chosen = party.SelectList().Count();
        party.CloseNow();
        Engine::Instance().RunFrame(0);
        state.ResumeTiming();
    }
    state.counters["party"] = chosen;
    ShutDownServices();
}
BENCHMARK(MultiWorldPartyOver5000Heroes)->Unit(benchmark::kMillisecond);

/// At most 3 ms, the battle frame: one frame's slice of the simulation that a skipped battle runs for its report,
/// between eight heroes and eight monsters.
void MultiWorldReportSlice(benchmark::State& state) {
    LoadSkirmishTables();
    Skirmish skirmish;
    for (int i = 0; i < 8; ++i) skirmish.side1.units.Add(111 + i % 5);
    skirmish.side2 = skirmish.side1;
    auto battle = skirmish.Begin();
    for (auto _ : state) {
        for (int step = 0; step < DamageMeterReport::kStepsPerFrame; ++step) {
            if (battle->Play()) {
                state.PauseTiming();
                battle = skirmish.Begin();
                state.ResumeTiming();
            }
        }
    }
    ShutDownServices();
}
BENCHMARK(MultiWorldReportSlice)->Unit(benchmark::kMicrosecond);

}  // namespace multi_world_bench
}  // namespace
