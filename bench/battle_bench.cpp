#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "state/inventory.h"
#include "support/rules/skirmish.h"
#include "support/rules/unit_tables.h"

namespace {

/// A hero that the player owns, with eight pieces, a magic option, a set, a skin and a title. At most 1 µs.
void HeroBattleStat(benchmark::State& state, std::int64_t (AliveObject::*stat)() const) {
    LoadHeroTables();
    const auto hero = MakeEquippedHero();
    Inventory::Instance()._characterList.Add(hero->_idx, hero);
    for (auto _ : state) benchmark::DoNotOptimize(((*hero).*stat)());
    ShutDownServices();
}
BENCHMARK_CAPTURE(HeroBattleStat, Hp, &AliveObject::getBattleHp);
BENCHMARK_CAPTURE(HeroBattleStat, Attack, &AliveObject::getBattleAttack);

/// All 900 ticks between that many fighters with three skills each, set-up included. At most 8 ms for ten.
void FullLengthBattle(benchmark::State& state) {
    LoadSkirmishTables();
    Skirmish skirmish;
    for (int i = 0; i < state.range(0) / 2; ++i) skirmish.side1.units.Add(111 + i % 5);
    skirmish.side2 = skirmish.side1;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const auto battle = skirmish.Begin();
        const std::int64_t before = AllocationsSoFar();
        battle->PlayToEnd();
        allocations = AllocationsSoFar() - before;
        if (battle->_time != battle->_timeLimit) state.SkipWithError("The battle ended early");
        state.counters["records"] = battle->_listData.Count();
    }
    // Those of the last battle's ticks, which reuse the memory of the records and snapshots of the battle before.
    state.counters["allocations"] = static_cast<double>(allocations);
    ShutDownServices();
}
BENCHMARK(FullLengthBattle)->Arg(2)->Arg(4)->Arg(10)->Arg(16)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
