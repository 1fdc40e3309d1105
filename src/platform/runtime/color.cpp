/*
 * Reads and writes colors as hexadecimal text; opacity can be read but is not written.
 */
#include "platform/runtime/color.h"

#include <charconv>

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

std::optional<Color> Color::TryParseHex(std::string_view text) {
    text.remove_prefix(text.starts_with('#'));
    std::uint32_t bits = 0;
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // With eight digits the last two are opacity: "FF000080" gives red with alpha 128 / 255, about
    // 0.5.
    return text.size() == 6 ? Rgb(bits) : Rgb(bits >> 8, (bits & 255) / 255.0f);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); };
    return Format("{0:X2}{1:X2}{2:X2}", byte(r), byte(g), byte(b));
}
