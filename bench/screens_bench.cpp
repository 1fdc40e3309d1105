#include <benchmark/benchmark.h>

#include <cstdio>

#include "tools/drive/screen_frames.h"
#include "tools/drive/script.h"

namespace {
namespace screens_bench {

constexpr double kFrameBudgetSeconds = 0.003;
constexpr int kWalks = 3;
constexpr int kShownScreens = 15;

/// The walk over every popup and scene on the veteran account, as its scenario plays it.
const std::string kEveryScreen = THORNMARCH_SCENARIOS "/interface/every_popup.scenario";

/// At most 3 ms: each screen's slowest frame before rasterising, over the frames of its first half second, in every
/// screen that the walk puts up on the veteran account. The least of three walks for each screen; the slowest are
/// listed.
void EveryScreenFrame(benchmark::State& state) {
    // Of each screen, the walk in which its slowest frame was the least.
    OrderedMap<std::string, ScreenFrames::Screen> best;
    for (auto _ : state) {
        for (int walk = 0; walk < kWalks; ++walk) {
            const ScreenFrames frames;
            Driver driver({});
            PlayScript(driver, kEveryScreen);
            driver.Stop();
            for (const ScreenFrames::Screen& screen : frames.Screens()) {
                const ScreenFrames::Screen* before = best.Find(screen.name);
                if (!before || screen.Worst() < before->Worst()) best.Set(screen.name, screen);
            }
        }
    }
    const auto worst = [&](const std::string& name) { return best.Get(name).Worst(); };
    List<std::string> names = best.Keys();
    names.SortByDescending(worst);
    const int over = names.CountIf([&](const std::string& name) { return worst(name) > kFrameBudgetSeconds; });
    std::printf("%-40s %-10s %-10s %s\n", "slowest screens", "worst ms", "median ms", "frames over 3 ms");
    for (int index = 0; index < std::min(names.Count(), std::max(kShownScreens, over)); ++index) {
        const ScreenFrames::Screen& screen = best.Get(names[index]);
        std::string slowFrames;
        for (int frame = 0; frame < screen.frameSeconds.Count(); ++frame) {
            if (screen.frameSeconds[frame] > kFrameBudgetSeconds)
                slowFrames += Format(" #{0}: {1:F1}", frame + 1, screen.frameSeconds[frame] * 1000);
        }
        std::printf("%-40s %-10.2f %-10.2f%s\n", screen.name.c_str(), screen.Worst() * 1000, screen.Median() * 1000,
                    slowFrames.c_str());
    }
    state.counters["screens"] = names.Count();
    state.counters["worst_ms"] = names.empty() ? 0 : worst(names.front()) * 1000;
    state.counters["over_3ms"] = over;
    if (over > 0) state.SkipWithError(Format("{0} screens take over 3 ms a frame", over).c_str());
}
BENCHMARK(EveryScreenFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace screens_bench
}  // namespace
