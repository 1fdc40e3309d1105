#include "standin/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/runtime/numbers.h"

namespace {

std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes) crc = kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, std::string_view type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type) + data;
    out += body;
    PutBigEndian(out, Crc32(body));
}

/// A zlib stream of stored blocks.
std::string Stored(const std::string& raw) {
    constexpr std::size_t kBlock = 65535;
    std::string out("\x78\x01", 2);
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
        const std::size_t size = std::min(kBlock, raw.size() - at);
        out += static_cast<char>(at + size >= raw.size() ? 1 : 0);
        out += static_cast<char>(size & 0xFF);
        out += static_cast<char>(size >> 8);
        out += static_cast<char>(~size & 0xFF);
        out += static_cast<char>((~size >> 8) & 0xFF);
        out.append(raw, at, size);
        if (raw.empty()) break;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

/// `from` moved towards `to` by `share` (0 to 1), channel by channel.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t mixed = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const int a = static_cast<int>((from >> shift) & 0xFF);
        const int b = static_cast<int>((to >> shift) & 0xFF);
        mixed |= static_cast<std::uint32_t>(std::clamp(a + RoundToInt((b - a) * share), 0, 255)) << shift;
    }
    return mixed;
}

/// A number that looks random but is fixed by the point.
std::uint32_t Scatter(int x, int y) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return hash ^ (hash >> 16);
}

/// The keep that stands on the near ridge, in units of the picture: its dark stone, with battlements and one lit
/// window, or nothing where it does not stand.
std::optional<std::uint32_t> KeepAt(double u, double v, double ground) {
    constexpr std::uint32_t kStone = 0x10161Fu;
    constexpr std::uint32_t kWindow = 0xF0C86Eu;
    constexpr double kLeft = 0.76;
    constexpr double kWidth = 0.06;
    constexpr double kHeight = 0.2;
    const double across = (u - kLeft) / kWidth;
    const double top = ground - kHeight;
    if (across < 0 || across >= 1 || v < top - 0.04 || v >= ground) return std::nullopt;
    // Four merlons and three gaps across the top.
    if (v < top && FloorToInt(across * 7) % 2 == 1) return std::nullopt;
    const bool isWindow = across > 0.4 && across < 0.6 && v > top + 0.05 && v < top + 0.1;
    return isWindow ? kWindow : kStone;
}

/// Capitals, figures and a few signs five dots wide and seven high, a row to a byte with the left dot highest.
struct Glyph {
    char letter;
    std::array<std::uint8_t, 7> rows;
};

constexpr std::array<Glyph, 42> kGlyphs{{
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'\'', {0x0C, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
}};

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
/// Each letter takes its five dots and one of space.
constexpr int kGlyphAdvance = kGlyphWidth + 1;

const Glyph* GlyphOf(char letter) {
    const char capital = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.letter == capital) return &glyph;
    }
    return nullptr;
}

/// A title lettered in one or two lines, each centred on `centre`, in dots of `dot` pixels, from `top` down. The dots
/// are not drawn as squares: each letter is the stroke, a dot wide and round at its ends, that runs through the centres
/// of its dots, from each to its neighbours across, down and (where no neighbour across or down makes the turn) on the
/// slant, and its edge is smoothed over the pixels that it cuts.
struct Lettering {
    std::vector<std::string_view> lines;
    int dot = 1;
    int centre = 0;
    int top = 0;

    /// How much of the pixel (`x`, `y`) the letters cover, from 0 to 1.
    double Coverage(int x, int y) const {
        if (dot < 1 || y < top - dot) return 0;
        // The pixel's centre in dots from the lettering's top.
        const double down = (y + 0.5 - top) / dot;
        const int line = FloorToInt(down / (kGlyphHeight + 1));
        if (line < 0 || line >= static_cast<int>(lines.size())) return 0;
        const std::string_view text = lines[static_cast<std::size_t>(line)];
        const int left = centre - static_cast<int>(text.size()) * kGlyphAdvance * dot / 2;
        const double across = (x + 0.5 - left) / dot;
        const int index = FloorToInt(across / kGlyphAdvance);
        if (index < 0 || index >= static_cast<int>(text.size())) return 0;
        const Glyph* glyph = GlyphOf(text[static_cast<std::size_t>(index)]);
        if (!glyph) return 0;
        const double u = across - index * kGlyphAdvance;
        const double v = down - line * (kGlyphHeight + 1);
        const auto inked = [&](int column, int row) {
            if (column < 0 || column >= kGlyphWidth || row < 0 || row >= kGlyphHeight) return false;
            return ((glyph->rows[static_cast<std::size_t>(row)] >> (kGlyphWidth - 1 - column)) & 1) != 0;
        };
        // The distance, in dots, from the pixel to the segment from the centre of one dot to that of another.
        const auto distance = [&](int c0, int r0, int c1, int r1) {
            const double ax = c0 + 0.5, ay = r0 + 0.5, dx = c1 - c0, dy = r1 - r0;
            const double length = dx * dx + dy * dy;
            const double t = length > 0 ? std::clamp(((u - ax) * dx + (v - ay) * dy) / length, 0.0, 1.0) : 0.0;
            return std::hypot(u - ax - t * dx, v - ay - t * dy);
        };
        double nearest = 2;
        const int column = FloorToInt(u), row = FloorToInt(v);
        for (int c = column - 1; c <= column + 1; ++c) {
            for (int r = row - 1; r <= row + 1; ++r) {
                if (!inked(c, r)) continue;
                nearest = std::min(nearest, distance(c, r, c, r));
                if (inked(c + 1, r)) nearest = std::min(nearest, distance(c, r, c + 1, r));
                if (inked(c, r + 1)) nearest = std::min(nearest, distance(c, r, c, r + 1));
                if (inked(c + 1, r + 1) && !inked(c + 1, r) && !inked(c, r + 1))
                    nearest = std::min(nearest, distance(c, r, c + 1, r + 1));
                if (inked(c - 1, r + 1) && !inked(c - 1, r) && !inked(c, r + 1))
                    nearest = std::min(nearest, distance(c, r, c - 1, r + 1));
            }
        }
        constexpr double kHalfStroke = 0.5;
        return std::clamp((kHalfStroke - nearest) * dot + 0.5, 0.0, 1.0);
    }
};

/// `title` lettered as large as fits `room` pixels across, its letters at most an eighth of `height` high but never
/// less than two pixels a dot where that fits: on one line, or broken at the blank nearest its middle where one line
/// would be lettered in single pixels.
Lettering LetterTitle(std::string_view title, int room, int height) {
    const int largest = std::max(2, height / (kGlyphHeight * 8));
    const auto dotFor = [&](std::string_view longest) {
        const int across = room / std::max(1, static_cast<int>(longest.size()) * kGlyphAdvance);
        return std::max(1, std::min(across, largest));
    };
    Lettering lettering;
    lettering.lines = {title};
    lettering.dot = dotFor(title);
    std::size_t split = std::string_view::npos;
    const auto distance = [&](std::size_t from) {
        return from > title.size() / 2 ? from - title.size() / 2 : title.size() / 2 - from;
    };
    for (std::size_t at = title.find(' '); at != std::string_view::npos; at = title.find(' ', at + 1)) {
        if (split == std::string_view::npos || distance(at) < distance(split)) split = at;
    }
    if (lettering.dot == 1 && split != std::string_view::npos) {
        const std::string_view first = title.substr(0, split), second = title.substr(split + 1);
        lettering.lines = {first, second};
        lettering.dot = dotFor(first.size() >= second.size() ? first : second);
    }
    return lettering;
}

}  // namespace

std::string BannerPng(int width, int height, std::uint32_t tint) { return BannerPng(width, height, tint, ""); }

std::string BannerPng(int width, int height, std::uint32_t tint, std::string_view title) {
    constexpr std::uint32_t kNight = 0x151D2Au;
    constexpr std::uint32_t kMoon = 0xF2E6C4u;
    constexpr std::uint32_t kGold = 0xC9A45Au;
    const double w = width;
    const double h = height;
    const double moonX = w * 0.1;
    const double moonY = h * 0.3;
    const double moonRadius = h * 0.11;
    const std::uint32_t farHills = Mix(tint, kNight, 0.55);
    const std::uint32_t nearHills = Mix(tint, kNight, 0.8);
    const int edge = std::max(1, height / 60);
    // The title stands in the sky right of the moon, its middle a little above the far hills' and clear of the marks
    // that the screens lay in a picture's top corners, with a shadow half a dot down and right.
    const int clearOfMoon = FloorToInt(moonX + moonRadius * 2);
    Lettering lettering = LetterTitle(title, width - clearOfMoon - 4 * edge, height);
    const int titleHeight = static_cast<int>(lettering.lines.size()) * (kGlyphHeight + 1) * lettering.dot;
    lettering.centre = clearOfMoon + (width - clearOfMoon) / 2;
    lettering.top = FloorToInt(h * 0.45) - titleHeight / 2;
    const int shadow = std::max(1, lettering.dot / 2);
    const auto scene = [=](int x, int y) {
        const double u = x / w;
        const double farRidge = h * (0.6 + 0.07 * std::sin(u * 7.0 + 0.6) + 0.03 * std::sin(u * 17.0 + 2.1));
        const double nearRidge = h * (0.76 + 0.06 * std::sin(u * 5.0 + 2.4) + 0.025 * std::sin(u * 23.0));
        if (y >= nearRidge) return Mix(nearHills, kNight, std::min(1.0, (y - nearRidge) / (h * 0.3)));
        if (const auto keep = KeepAt(x / w, y / h, nearRidge / h)) return *keep;
        if (y >= farRidge) return farHills;
        const std::uint32_t sky = Mix(kNight, tint, 0.85 * y / farRidge);
        const double fromMoon = std::hypot(x + 0.5 - moonX, y + 0.5 - moonY);
        const double glow = std::max(0.0, 1 - (fromMoon - moonRadius) / (moonRadius * 3));
        // A few stars, scattered by their place, in the dark upper sky.
        const bool isStar = y < farRidge * 0.6 && Scatter(x, y) % 1500 == 0;
        const std::uint32_t night = isStar ? Mix(sky, kMoon, 0.8) : Mix(sky, kMoon, 0.35 * glow * glow);
        // The moon's rim is smoothed over the pixels that it cuts.
        return Mix(night, kMoon, std::clamp(moonRadius + 0.5 - fromMoon, 0.0, 1.0));
    };
    return PlainPng(width, height, [=](int x, int y) {
        if (x < edge || y < edge || x >= width - edge || y >= height - edge) return kGold;
        const std::uint32_t behind = scene(x, y);
        if (title.empty()) return behind;
        const std::uint32_t shaded = Mix(behind, kNight, 0.85 * lettering.Coverage(x - shadow, y - shadow));
        return Mix(shaded, kMoon, lettering.Coverage(x, y));
    });
}

std::string PlainPng(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour) {
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (width * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw += '\0';
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = colour(x, y);
            raw += static_cast<char>((rgb >> 16) & 0xFF);
            raw += static_cast<char>((rgb >> 8) & 0xFF);
            raw += static_cast<char>(rgb & 0xFF);
        }
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Stored(raw));
    PutChunk(png, "IEND", "");
    return png;
}
