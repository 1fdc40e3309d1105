#pragma once

// Included once by each fuzz target, which defines `FuzzOne`. Broken input may throw `Error`, as the game expects;
// any other exception, a crash, a sanitizer's report and a fault that the game would report are findings. A target
// keeps nothing from one input to the next.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/runtime/runtime.h"

void FuzzOne(std::string_view input);

/// Runs `action`, passing over the errors that broken data is allowed to raise.
template <class Action>
void Tolerate(Action&& action) {
    try {
        action();
    } catch (const Error&) {  // NOLINT(bugprone-empty-catch): broken data may throw Error; that is no finding.
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const LogListener quiet([](LogLevel, std::string_view) {});
    static const FaultListener faults([](std::string_view fault) {
        std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(fault.size()), fault.data());
        std::abort();
    });
    FuzzOne({reinterpret_cast<const char*>(data), size});
    ShutDownServices();
    return 0;
}
