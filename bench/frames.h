#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "design/table_loader.h"
#include "net/content/res_manager.h"
#include "platform/engine/engine.h"
#include "platform/graphics/draw_list.h"
#include "platform/widgets/draw_order.h"

/// The sample content as the game ships it, packed, with every table loaded; what the loading logs goes unheard.
inline void LoadSampleContent() {
    const LogListener unheardProgress([](LogLevel, std::string_view) {});
    ResManager::UsePackedContent();
    TableLoader::LoadAll();
}

/// The heap in use, to tell whether a step allocates.
inline std::size_t HeapBytesInUse() { return mallinfo2().uordblks; }

/// Runs the engine's frames, 60 a second, for so long.
inline void RunSeconds(float seconds) {
    constexpr float kFrame = 1.0f / 60;
    for (float run = 0; run < seconds; run += kFrame) Engine::Instance().RunFrame(kFrame);
}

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
