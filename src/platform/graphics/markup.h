#pragma once

#include "platform/runtime/color.h"
#include "platform/runtime/runtime.h"

/// What markup says about a stretch of text.
struct TextMarks {
    /// Replaces the label's own colour.
    std::optional<Color> color;
    bool isBold = false;
    bool isUnderlined = false;
    bool isStruck = false;
    std::string link;

    bool operator==(const TextMarks&) const = default;
};

struct TextSpan {
    std::string text;
    TextMarks marks;
};

/// Reads [RRGGBB], [RRGGBBAA], [-], [b], [u], [s] and [url=…] with their closing tags. Tags may nest or stay open;
/// any other bracket is text.
List<TextSpan> ParseMarkup(std::string_view text);
std::string StripMarkup(std::string_view text);
