// Texts with colour, weight and link tags, from the tables and from other players.
#include "platform/graphics/markup.h"
#include "fuzz/fuzz.h"

void FuzzOne(std::string_view input) {
    std::string plain;
    for (const TextSpan& span : ParseMarkup(input)) plain += span.text;
    // Text without markup is never longer than the text with it, and stripping is done once.
    if (plain.size() > input.size() || StripMarkup(input) != plain) std::abort();
}
