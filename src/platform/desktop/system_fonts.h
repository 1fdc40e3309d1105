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
    int FaceOf(Font font, char32_t character) override;
    float Advance(Font font, char32_t previous, char32_t character) override;

    /// In white, shaped in the direction given. Text of no width has no surface.
    Lettering Render(Font font, int face, float pixelSize, const std::string& text, bool isRightToLeft = false);
    /// Whether that face of the font has a glyph of its own for `character`, and does not draw a box.
    bool Provides(Font font, int face, char32_t character);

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
        /// Found for the scripts that the fallback's own face lacks, and shaped by script.
        bool isForScripts = false;
    };
    /// Where the system keeps a face.
    struct FontFile {
        std::string path;
        int index = 0;
        bool operator==(const FontFile&) const = default;
    };
    /// Opens the font's own face where it is not open yet.
    Face& Open(Font font);
    Face& FaceAt(Font font, int face);
    /// The face that the system draws `character` with, among those of the fallback; 0 where none has it.
    int FindFallbackFace(char32_t character);
    /// What share of the size asked for a face is drawn at.
    static float ScaleOf(Font font);
    TTF_Font* Sized(Face& face, float pixelSize);
    bool Has(Face& face, char32_t character);
    float Alone(Face& face, char32_t character);
    static float Measure(Face& face, const std::u32string& text);

    std::array<Face, 5> _faces;
    /// The fallback's faces after its own, as they were found, and where they are kept.
    List<std::unique_ptr<Face>> _scriptFaces;
    List<FontFile> _scriptFiles;
    OrderedMap<char32_t, int> _fallbackFaces;
};
