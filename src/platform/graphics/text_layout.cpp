#include "platform/graphics/text_layout.h"

#include <fribidi/fribidi.h>

namespace {

constexpr float kSmallestFontSize = 10;
constexpr char32_t kEllipsis = U'…';
/// Forgives rounding, so that a text fits a box that was made to its own measure.
constexpr float kFitTolerance = 0.01f;

struct Glyph {
    char32_t character;
    Font font;
    int face;
    int span;
    /// As a fraction of the font size.
    float advance;
    /// The embedding level of the character, odd where it reads from right to left, and that of its paragraph.
    FriBidiLevel level = 0;
    FriBidiLevel paragraphLevel = 0;
    /// Among the text's glyphs as they are read; -1 for one that the layout adds.
    int index = -1;
};

using GlyphLine = List<Glyph>;

struct BrokenText {
    List<GlyphLine> lines;
    bool splitsWord = false;
};

Glyph MeasureGlyph(char32_t character, Font font, int span, const GlyphLine& before) {
    FontMetrics& metrics = FontMetrics::Instance();
    if (character == '\n') return {character, font, 0, span, 0};
    font = metrics.DrawnIn(font, character);
    const int face = metrics.FaceOf(font, character);
    char32_t previous = 0;
    if (!before.empty()) {
        const Glyph& last = before.back();
        if (last.font == font && last.face == face && last.span == span && last.character != '\n') {
            previous = last.character;
        }
    }
    return {character, font, face, span, metrics.Advance(font, previous, character)};
}

/// Whether a character may read from right to left, or changes the direction of those around it.
bool MayTurnDirection(char32_t character) {
    return (character >= 0x0590 && character < 0x0900) || (character >= 0x200E && character <= 0x202E) ||
           (character >= 0x2066 && character <= 0x2069) || (character >= 0xFB1D && character < 0xFE00) ||
           (character >= 0xFE70 && character < 0xFF00) || (character >= 0x10800 && character < 0x11000) ||
           (character >= 0x1E800 && character < 0x1F000);
}

/// Gives each glyph its embedding level, paragraph by paragraph. A paragraph reads in the direction of its first
/// letter, and from left to right when it has none.
void ResolveLevels(GlyphLine& glyphs) {
    if (!glyphs.Any([](const Glyph& glyph) { return MayTurnDirection(glyph.character); })) return;
    for (auto start = glyphs.begin(); start != glyphs.end();) {
        const auto end = std::find_if(start, glyphs.end(), [](const Glyph& glyph) { return glyph.character == '\n'; });
        const auto length = static_cast<FriBidiStrIndex>(end - start);
        List<FriBidiChar> characters;
        for (auto glyph = start; glyph != end; ++glyph) characters.Add(glyph->character);
        List<FriBidiCharType> types(characters.Count());
        List<FriBidiBracketType> brackets(characters.Count());
        List<FriBidiLevel> levels(characters.Count());
        fribidi_get_bidi_types(characters.data(), length, types.data());
        fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
        FriBidiParType direction = FRIBIDI_PAR_ON;
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) > 0) {
            const FriBidiLevel paragraph = FRIBIDI_DIR_TO_LEVEL(direction);
            for (FriBidiStrIndex n = 0; n < length; ++n) {
                start[n].level = levels[n];
                start[n].paragraphLevel = paragraph;
            }
        }
        start = end == glyphs.end() ? end : end + 1;
    }
}

GlyphLine MeasureGlyphs(const List<TextSpan>& spans, Font font) {
    GlyphLine glyphs;
    for (int span = 0; span < spans.Count(); ++span) {
        const Font spanFont = spans[span].marks.isBold && font == Font::Text ? Font::Bold : font;
        for (char32_t character : DecodeUtf8(spans[span].text)) {
            if (character == '\t') character = ' ';
            if (character < ' ' && character != '\n') continue;
            glyphs.Add(MeasureGlyph(character, spanFont, span, glyphs));
            glyphs.back().index = glyphs.Count() - 1;
        }
    }
    ResolveLevels(glyphs);
    return glyphs;
}

float WidthOf(const GlyphLine& line) {
    float width = 0;
    for (const Glyph& glyph : line) width += glyph.advance;
    return width;
}

/// Chinese and Japanese have no spaces, and break between any two characters except before closing punctuation.
bool MayBreakBetween(char32_t before, char32_t after) {
    const auto isIdeographic = [](char32_t c) { return (c >= 0x2E80 && c < 0xA000) || (c >= 0xFF00 && c < 0xFFF0); };
    if (before == ' ') return true;
    if (!isIdeographic(before) && !isIdeographic(after)) return false;
    return std::u32string_view(U"、。，．！？：；）」』.,!?").find(after) == std::u32string_view::npos;
}

void TrimEnd(GlyphLine& line) {
    while (!line.empty() && line.back().character == ' ') line.pop_back();
}

/// Ends the last line at its last break, and carries the rest over to a new one.
void WrapBefore(char32_t next, BrokenText& text) {
    GlyphLine& line = text.lines.back();
    int cut = line.Count();
    while (cut > 0 && !MayBreakBetween(line[cut - 1].character, next)) next = line[--cut].character;
    if (cut == 0) {
        cut = line.Count();
        text.splitsWord = true;
    }
    GlyphLine rest(line.begin() + cut, line.end());
    line.erase(line.begin() + cut, line.end());
    TrimEnd(line);
    text.lines.Add(std::move(rest));
}

/// `limit` is in font sizes; 0 breaks at line feeds only.
BrokenText BreakLines(const GlyphLine& glyphs, float limit) {
    BrokenText text{{GlyphLine{}}};
    float width = 0;
    for (const Glyph& glyph : glyphs) {
        if (glyph.character == '\n') {
            text.lines.Add({});
            width = 0;
            continue;
        }
        if (limit > 0 && width > 0 && glyph.character != ' ' && width + glyph.advance > limit + kFitTolerance) {
            WrapBefore(glyph.character, text);
            width = WidthOf(text.lines.back());
        }
        text.lines.back().Add(glyph);
        width += glyph.advance;
    }
    return text;
}

/// One line is always shown, however low the box.
int LinesThatFit(const TextFormat& format, float size) {
    const int allowed = format.maxLines > 0 ? format.maxLines : std::numeric_limits<int>::max();
    if (format.box.y <= 0) return allowed;
    const float pitch = std::max(1.0f, size * FontMetrics::kLineHeight + format.lineSpacing);
    // The leading above the first line and below the last may stick out.
    const float room = format.box.y + format.lineSpacing + size * (FontMetrics::kLineHeight - 1);
    return std::clamp(FloorToInt(room / pitch + kFitTolerance), 1, allowed);
}

bool IsTooWide(const GlyphLine& line, float limit) {
    if (limit <= 0 || WidthOf(line) <= limit + kFitTolerance) return false;
    GlyphLine trimmed = line;
    TrimEnd(trimmed);
    return WidthOf(trimmed) > limit + kFitTolerance;
}

bool Fits(const BrokenText& text, const TextFormat& format, float size) {
    return !text.splitsWord && text.lines.Count() <= LinesThatFit(format, size) &&
           !text.lines.Any([&](const GlyphLine& line) { return IsTooWide(line, format.box.x / size); });
}

void EndWithEllipsis(GlyphLine& line, Font font, float limit) {
    Glyph ellipsis = MeasureGlyph(kEllipsis, font, line.empty() ? 0 : line.back().span, {});
    // It stands where the line's reading ends.
    if (!line.empty()) ellipsis.level = ellipsis.paragraphLevel = line.back().paragraphLevel;
    float width = WidthOf(line) + ellipsis.advance;
    for (; limit > 0 && !line.empty() && width > limit + kFitTolerance; line.pop_back()) width -= line.back().advance;
    TrimEnd(line);
    line.Add(ellipsis);
}

/// False when everything fitted.
bool CutToFit(List<GlyphLine>& lines, const TextFormat& format, float size) {
    const int kept = std::min(lines.Count(), LinesThatFit(format, size));
    const bool losesText = std::any_of(lines.begin() + kept, lines.end(), [](auto& line) { return !line.empty(); });
    lines.resize(kept);
    bool isCut = false;
    for (GlyphLine& line : lines) {
        if (IsTooWide(line, format.box.x / size) || (losesText && &line == &lines.back())) {
            EndWithEllipsis(line, format.font, format.box.x / size);
            isCut = true;
        }
    }
    return isCut;
}

bool IsRightToLeft(FriBidiLevel level) { return (level & 1) != 0; }

/// The glyphs of a line from left to right: every stretch at a level or above is turned round, from the highest level
/// down to the lowest odd one. Blanks at the end take the paragraph's level, so that they stay at its end.
List<int> VisualOrder(GlyphLine& line) {
    for (auto glyph = line.rbegin(); glyph != line.rend() && glyph->character == ' '; ++glyph) {
        glyph->level = glyph->paragraphLevel;
    }
    List<int> order;
    FriBidiLevel highest = 0, lowest = std::numeric_limits<FriBidiLevel>::max();
    for (int index = 0; index < line.Count(); ++index) {
        order.Add(index);
        highest = std::max(highest, line[index].level);
        lowest = std::min(lowest, line[index].level);
    }
    for (FriBidiLevel level = highest; level >= (lowest | 1); --level) {
        for (auto start = order.begin(); start != order.end();) {
            const auto isAtLevel = [&](int index) { return line[index].level >= level; };
            start = std::find_if(start, order.end(), isAtLevel);
            const auto end = std::find_if_not(start, order.end(), isAtLevel);
            std::reverse(start, end);
            start = end;
        }
    }
    return order;
}

/// Returns where the pen stands after the line's last character as it is read, and notes where it stands after each
/// glyph of the text (and, under -1, before the first).
Vec2 AddRuns(GlyphLine& line, const List<TextSpan>& spans, float size, Vec2 pen, List<TextRun>& runs,
             OrderedMap<int, Vec2>& carets) {
    Vec2 end = pen;
    const Glyph* previous = nullptr;
    for (const int index : VisualOrder(line)) {
        const Glyph& glyph = line[index];
        const bool isRightToLeft = IsRightToLeft(glyph.level);
        if (!previous || previous->font != glyph.font || previous->face != glyph.face || previous->span != glyph.span ||
            previous->level != glyph.level) {
            runs.Add({"", glyph.font, glyph.face, isRightToLeft, spans[glyph.span].marks, pen});
        }
        // A run keeps its text in reading order, for the shaper.
        std::string& text = runs.back().text;
        text.insert(isRightToLeft ? 0 : text.size(), EncodeUtf8({&glyph.character, 1}));
        runs.back().width += glyph.advance * size;
        const Vec2 left = pen, right = pen + Vec2{glyph.advance * size, 0};
        if (glyph.index == 0) carets.Set(-1, isRightToLeft ? right : left);
        if (glyph.index >= 0) carets.Set(glyph.index, isRightToLeft ? left : right);
        if (index == line.Count() - 1) end = isRightToLeft ? left : right;
        pen.x += glyph.advance * size;
        previous = &glyph;
    }
    return line.empty() ? pen : end;
}

/// The share of the spare room that lies before the text: none, half or all.
template <class Align>
float ShareBefore(Align align) {
    return static_cast<int>(align) / 2.0f;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format) : _fontSize(std::max(1.0f, format.size)) {
    const List<TextSpan> spans = format.hasMarkup ? ParseMarkup(text) : List<TextSpan>{{std::string(text), {}}};
    const GlyphLine glyphs = MeasureGlyphs(spans, format.font);
    const auto breakLines = [&] {
        const bool wraps = format.wraps && LinesThatFit(format, _fontSize) > 1;
        return BreakLines(glyphs, wraps ? format.box.x / _fontSize : 0);
    };
    BrokenText broken = breakLines();
    while (format.shrinks && _fontSize - 1 >= kSmallestFontSize && !Fits(broken, format, _fontSize)) {
        _fontSize -= 1;
        broken = breakLines();
    }
    _isCut = CutToFit(broken.lines, format, _fontSize);
    _lineCount = broken.lines.Count();

    const float pitch = _fontSize * FontMetrics::kLineHeight + format.lineSpacing;
    for (const GlyphLine& line : broken.lines) _size.x = std::max(_size.x, WidthOf(line) * _fontSize);
    _size.y = _lineCount * pitch - format.lineSpacing;
    _box = {format.box.x > 0 ? format.box.x : _size.x, format.box.y > 0 ? format.box.y : _size.y};

    float baseline = -(_box.y - _size.y) * ShareBefore(format.verticalAlign) - _fontSize * FontMetrics::kAscent;
    for (GlyphLine& line : broken.lines) {
        const float left = (_box.x - WidthOf(line) * _fontSize) * ShareBefore(format.align);
        _end = AddRuns(line, spans, _fontSize, {left, baseline}, _runs, _carets);
        baseline -= pitch;
    }
}

Vec2 TextLayout::CaretAfter(int count) const {
    const Vec2* place = _carets.Find(count - 1);
    return place ? *place : _end;
}

std::string TextLayout::LinkAt(Vec2 point) const {
    for (const TextRun& run : _runs) {
        const float top = run.origin.y + _fontSize * FontMetrics::kAscent;
        const Rect area{{run.origin.x, top - _fontSize * FontMetrics::kLineHeight}, {run.origin.x + run.width, top}};
        if (!run.marks.link.empty() && area.Contains(point)) return run.marks.link;
    }
    return "";
}
