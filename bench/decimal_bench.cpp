/*
 * Times one Decimal multiplication and one division; DoNotOptimize on the operands and the result
 * keeps the compiler from computing them beforehand or dropping them.
 */
#include <benchmark/benchmark.h>

#include "platform/runtime/decimal.h"

namespace {

template <class Operation>
void DecimalByRate(benchmark::State& state, Operation operation) {
    Decimal value = 12345.67890123456789012345678_m;
    Decimal rate = 1.0375_m;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(rate);
        benchmark::DoNotOptimize(operation(value, rate));
    }
}
BENCHMARK_CAPTURE(DecimalByRate, Multiply, std::multiplies<>());
BENCHMARK_CAPTURE(DecimalByRate, Divide, std::divides<>());

}  // namespace
