/*
 * Holds a color as four floats whose arithmetic treats opacity like the other channels and does
 * not clamp, so results may leave the range until ToHex clamps them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        // Each byte is shifted down, then masked: 0xFF8000 gives 255, 128 and 0, so 1, about 0.502
        // and 0.
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static constexpr Color White() { return {}; }
    // Opacity is left out and keeps its default of 1.
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f}; }
    /// "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> TryParseHex(std::string_view text);

    /// "RRGGBB".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    // Compares exact floats: Rgb(0x808080) is 128 / 255 and differs from Grey().
    bool operator==(const Color&) const = default;
};
