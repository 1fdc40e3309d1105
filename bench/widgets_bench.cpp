#include <benchmark/benchmark.h>

#include "platform/widgets/draw_order.h"
#include "platform/widgets/widgets.h"

namespace {

/// 500 cards of four visible widgets each, at depths that need sorting.
Layout CrowdedLayout() {
    return Layout(XmlDocument(R"xml(<Grid cell="50,34" columns="25">
        <Texture name="Card" repeat="500" touch="true">
            <Label name="Count" text="$(i)" fontSize="12" depth="2"/>
            <Texture name="Icon" size="24" depth="1"/>
            <Label name="Level" text="Lv" fontSize="12" anchor="topLeft" depth="2"/>
        </Texture></Grid>)xml",
                              "Crowded.layout"));
}

/// Everything before rasterising: the engine's frame, the draw list, and the comparison with the last one.
void FrameOf2000Widgets(benchmark::State& state) {
    CrowdedLayout().Instantiate(nullptr);
    DrawList list, last;
    for (auto _ : state) {
        Engine::Instance().RunFrame(1.0f / 60);
        DrawScene(list);
        benchmark::DoNotOptimize(list == last);
        std::swap(list, last);
    }
    state.counters["commands"] = last.Commands().Count();
    ShutDownServices();
}
BENCHMARK(FrameOf2000Widgets)->Unit(benchmark::kMillisecond);

void Instantiate2000Widgets(benchmark::State& state) {
    const Layout layout = CrowdedLayout();
    for (auto _ : state) {
        layout.Instantiate(nullptr).DestroyNow();
        Engine::Instance().RunFrame(1.0f / 60);
    }
    ShutDownServices();
}
BENCHMARK(Instantiate2000Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
