#pragma once

#include "platform/runtime/runtime.h"

/// `Fallback` stands in for glyphs that the others lack, such as Korean, Chinese, Japanese, Hebrew and Arabic.
/// `Figures` draws the heading's digits: its own are old-style, where a 1 reads as a small capital I and a 0 as an o.
enum class Font { Text, Bold, Heading, Fallback, Figures };

/// Measures glyphs, as fractions of the font size. The host provides real measures; this base, which tests get, has
/// Latin glyphs half a size wide and all others in the fallback font, one size wide.
class FontMetrics {
public:
    /// Every font is set on the same lines, so that mixed text shares a baseline.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.95f;

    static FontMetrics& Instance() { return Service<FontMetrics>(); }
    virtual ~FontMetrics() = default;

    virtual bool HasGlyph(Font font, char32_t character) { return font == Font::Fallback || character < 0x250; }
    /// The font that draws `character` in text set in `font`.
    Font DrawnIn(Font font, char32_t character) {
        if (font == Font::Heading && character >= '0' && character <= '9') return Font::Figures;
        return HasGlyph(font, character) ? font : Font::Fallback;
    }
    /// Which of the faces that draw `font` draws `character`: the fallback has one for each script that the system's
    /// fonts cover. 0 is the font's own face.
    virtual int FaceOf(Font font, char32_t character) { return 0; }
    /// How far the pen moves for `character` when it follows `previous`, which is 0 at the start of a run.
    virtual float Advance(Font font, char32_t previous, char32_t character) {
        return font == Font::Fallback ? 1.0f : 0.5f;
    }
};
