#pragma once

#include "platform/runtime/runtime.h"

/// The underlined link of the hero screen's location line. The name is a design text and keeps any markup of its own.
std::string LinkMarkup(std::uint8_t kind, std::int64_t value, std::string_view placeName);
/// The kind and the value of a link, or nothing when it names no kind.
std::optional<std::pair<std::uint8_t, std::int64_t>> ParseLink(std::string_view url);
