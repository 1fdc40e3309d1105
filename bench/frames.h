#pragma once

#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/widgets/draw_order.h"

/// Measures everything before rasterising: the engine's frame, the draw list, and the comparison with the last one.
/// Frees the services after.
inline void MeasureFrames(benchmark::State& state) {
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
