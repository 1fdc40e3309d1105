/*
 * Runs the benchmarks the command line selects, holding an empty log listener until exit.
 */
#include <benchmark/benchmark.h>

#include "platform/runtime/runtime.h"

int main(int argc, char** argv) {
    const LogListener silence([](LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ShutDownServices();
}
