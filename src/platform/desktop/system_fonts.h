#pragma once

#include "platform/desktop/sdl.h"
#include "platform/graphics/font.h"

/// The game's typefaces, found among the system's fonts. All are opened as the fonts are set up.
class SystemFonts : public FontMetrics {
public:
    struct Lettering {
        SdlPointer<SDL_Surface> surface;
        /// From the top of the surface.
        int baseline = 0;
    };

    SystemFonts();
    ~SystemFonts() override;

    bool HasGlyph(Font font, char32_t character) override;
    float Advance(Font font, char32_t previous, char32_t character) override;

    /// In white. Text of no width has no surface.
    Lettering Render(Font font, float pixelSize, const std::string& text);

private:
    struct Face {
        /// At the size last drawn.
        SdlPointer<TTF_Font> font;
        int size = 0;
        /// The same face, always at the measuring size: a switch of size empties a face's glyph cache, so drawing at
        /// other sizes would have every later measure load its glyphs again.
        SdlPointer<TTF_Font> measuring;
        OrderedMap<char32_t, bool> hasGlyph;
        /// A glyph measured on its own (0: nothing), and after another.
        OrderedMap<char32_t, float> alone;
        OrderedMap<std::pair<char32_t, char32_t>, float> advances;
    };
    Face& FaceOf(Font font) { return _faces[static_cast<int>(font)]; }
    /// Opens the face where it is not open yet.
    Face& Open(Font font);
    /// What share of the size asked for a face is drawn at.
    static float ScaleOf(Font font);
    TTF_Font* Sized(Font font, float pixelSize);
    float Alone(Font font, char32_t character);
    float Measure(Font font, const std::u32string& text);

    std::array<Face, 5> _faces;
};
