/*
 * Times a grid of 500 cards, 2,000 widgets besides the grid itself, first as frames of a standing
 * layout and then as building and destroying it. Both cases take their layout from the same XML
 * text.
 */
#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "platform/widgets/widgets.h"

namespace {

/// 500 cards of four visible widgets each, at depths that need sorting.
Layout CrowdedLayout() {
    return Layout(XmlDocument(R"xml(<Grid cell="50,34" columns="25">
        <Texture name="Card" plain="true" repeat="500" touch="true">
            <Label name="Count" text="$(i)" fontSize="12" depth="2"/>
            <Texture name="Icon" plain="true" size="24" depth="1"/>
            <Label name="Level" text="Lv" fontSize="12" anchor="topLeft" depth="2"/>
        </Texture></Grid>)xml",
                              "Crowded.layout"));
}

/// A frame of the crowded layout.
void FrameOf2000Widgets(benchmark::State& state) {
    CrowdedLayout().Instantiate(nullptr);
    MeasureFrames(state);
}
BENCHMARK(FrameOf2000Widgets)->Unit(benchmark::kMillisecond);

void Instantiate2000Widgets(benchmark::State& state) {
    // Made once before the loop, so that reading the XML is not part of the time.
    const Layout layout = CrowdedLayout();
    for (auto _ : state) {
        // Destroyed within the round, so cards do not pile up from one round to the next.
        layout.Instantiate(nullptr).DestroyNow();
        Engine::Instance().RunFrame(1.0f / 60);
    }
    ShutDownServices();
}
BENCHMARK(Instantiate2000Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
