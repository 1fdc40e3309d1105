#include <benchmark/benchmark.h>

#include <ctime>

#include "app/scene_director.h"
#include "battle/flow/fighter/battle_game_object.h"
#include "battle/flow/scene/battle_scene.h"
#include "bench/frames.h"
#include "design/table_loader.h"
#include "net/content/res_manager.h"
#include "platform/widgets/draw_order.h"
#include "support/game/staged_battle.h"

namespace {

constexpr float kFrame = 1.0f / 60;

/// The processor time of this thread, which leaves out the time that other programs take on a busy machine.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Opens the battle scene on a live battle and waits out its opening.
void EnterLiveBattle(const StagedBattle& staged) {
    staged.Stage();
    Engine::Instance().LoadScene("Battle");
    RunSeconds(0.1f);
    SceneDirector::GetCurScene<BattleScene>()->EnterScene();
    RunSeconds(2);
}

/// Everything before rasterising: the scene's frame with its playback, fighters and effects, the draw list and its
/// comparison with the last one. Five heroes against five monsters that take long to fall; the battle is staged
/// anew whenever it is over. At most 3 ms.
void BattleFrameOfTenFighters(benchmark::State& state) {
    ResManager::UsePackedContent();
    TableLoader::LoadAll();
    StagedBattle staged;
    staged.heroes = {1, 2, 3, 4, 5};
    staged.monsters = {110, 112, 113, 114, 116};
    EnterLiveBattle(staged);
    DrawList list, last;
    int fighters = 0;
    int battles = 1;
    double slowest = 0;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        Engine::Instance().RunFrame(kFrame);
        DrawScene(list);
        benchmark::DoNotOptimize(list == last);
        std::swap(list, last);
        slowest = std::max(slowest, ThreadMilliseconds() - start);
        if (Global::Instance()._battleSimulationData && !Global::Instance()._battleSimulationData->_isEnd) continue;
        state.PauseTiming();
        fighters = Engine::Instance().SceneRoot().GetAllInChildren<BattleGameObject>().Count();
        EnterLiveBattle(staged);
        ++battles;
        state.ResumeTiming();
    }
    state.counters["fighters"] = static_cast<double>(
        std::max<int>(fighters, Engine::Instance().SceneRoot().GetAllInChildren<BattleGameObject>().Count()));
    state.counters["commands"] = last.Commands().Count();
    state.counters["battles"] = battles;
    state.counters["slowest_ms"] = slowest;
    ShutDownServices();
}
BENCHMARK(BattleFrameOfTenFighters)->Unit(benchmark::kMillisecond);

}  // namespace
