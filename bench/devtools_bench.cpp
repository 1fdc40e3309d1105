#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/engine/setup/rebuild_battle.h"
#include "devtools/simulator/simulator_run.h"
#include "state/records/battle_simulation.h"
#include "support/rules/skirmish.h"
#include "support/rules/tables.h"

namespace {

/// At most 1 s: the hundred repeats of a five-against-five test battle that the loader fights from one answer, each
/// from a fresh start row.
void BattleTestHundredRepeats(benchmark::State& state) {
    LoadSkirmishTables();
    Skirmish skirmish;
    skirmish.side1.units = {1, 2, 3, 4, 5};
    skirmish.side2.units = {101, 102, 103, 104, 105};
    BattleSimulationParamOutput answer;
    FightAndAnswer(*skirmish.Begin(), answer);
    for (auto _ : state) {
        for (int run = 1; run <= 100; ++run) {
            const auto battle = RebuildBattle(answer);
            battle->_startFightRandomSeed = -1;
            Battle::getStartFightRandomSeed(battle->_startFightRandomSeed);
            battle->PlayToEnd();
            benchmark::DoNotOptimize(battle->_player1->_win);
        }
    }
    ShutDownServices();
}
BENCHMARK(BattleTestHundredRepeats)->Unit(benchmark::kMillisecond)->Iterations(3);

/// At most 25 s for ten teams of five heroes and a monster at 100 plays, 4,500 battles, fought a frame's budget of
/// 40 ms at a time, as the scene does, so that the window draws at least ten times a second: "longest step" must stay
/// under 100 ms.
void SimulatorTenTeams(benchmark::State& state) {
    LoadSampleTables();
    SimulatorTableManager tables;
    tables.InitData();
    std::string heroes, parties, teams;
    for (int hero = 1; hero <= 12; ++hero)
        heroes += Format(R"(<Row id="c{0}" characterId="{0}" grade="3" level="20"/>)", hero);
    tables.ReadCharacterSettings("<Root>" + heroes + "</Root>");
    tables.ReadMonsterSettings(R"(<Root><Row id="m1" monsterId="101"/><Row id="m2" monsterId="102"/></Root>)");
    for (int party = 1; party <= 10; ++party) {
        parties +=
            Format(R"(<Row id="{0}" slot1="c{1}" slot2="c{2}" slot3="c{3}" slot4="c{4}" slot5="c{5}" slot6="m{6}"/>)",
                   party, 1 + party % 12, 1 + (party + 1) % 12, 1 + (party + 2) % 12, 1 + (party + 3) % 12,
                   1 + (party + 4) % 12, 1 + party % 2);
        teams += Format(R"(<Row teamId="{0}" party="{0}"/>)", party);
    }
    tables.ReadParties("<Root>" + parties + "</Root>");
    tables.ReadMatchings("<Root>" + teams + "</Root>");
    for (auto _ : state) {
        SimulatorRun run(tables, 100);
        std::chrono::duration<double, std::milli> longest{0};
        while (!run.IsDone()) {
            const auto start = std::chrono::steady_clock::now();
            const auto deadline = start + std::chrono::milliseconds(40);
            while (!run.Step(1) && std::chrono::steady_clock::now() < deadline) {
            }
            longest =
                std::max<std::chrono::duration<double, std::milli>>(longest, std::chrono::steady_clock::now() - start);
        }
        state.counters["longest step ms"] = longest.count();
        state.counters["pairings"] = static_cast<double>(run.Results().Count());
    }
    ShutDownServices();
}
BENCHMARK(SimulatorTenTeams)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
