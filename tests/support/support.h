#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"

/// A path in the source tree, such as "tests/platform/runtime/decimal_vectors.tsv".
inline std::string SourcePath(const std::string& relative) { return ProgramFolder() + "/../source/" + relative; }

/// Collects the faults that a test provokes on purpose. Any other fault fails its test.
struct ExpectedFaults {
    List<std::string> faults;
    FaultListener listener{[this](std::string_view fault) { faults.emplace_back(fault); }};
};

/// Collects the log.
struct CapturedLog {
    List<std::string> lines;
    LogListener listener{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

inline void PrintTo(Decimal value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(DateTime value, std::ostream* out) { *out << value.ToIso8601(); }
