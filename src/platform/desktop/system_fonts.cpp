#include "platform/desktop/system_fonts.h"

#include <fontconfig/fontconfig.h>

namespace {

/// In the order of `Font`. Where one is not installed, the system picks the nearest.
constexpr std::array kFontPatterns{"Lato,sans-serif:medium", "Lato,sans-serif:bold", "Vollkorn,serif:semibold",
                                   "Noto Sans CJK KR,sans-serif:lang=ko", "Noto Serif CJK KR,serif:bold"};
/// The figures' face draws its digits taller than the heading's capitals; at this share of the size they stand level.
constexpr float kFiguresScale = 0.9f;
/// Large enough that whole pixels measure finely.
constexpr float kMeasuringSize = 256;
/// Sizes are whole points, so a quarter of the usual 72 dots an inch gives steps of a quarter pixel.
constexpr int kStepsPerPixel = 4;
constexpr int kDotsPerInch = 72 / kStepsPerPixel;
constexpr int kMeasuringSteps = static_cast<int>(kMeasuringSize) * kStepsPerPixel;

/// Where the system keeps the face that `name` asks for.
struct FontFile {
    std::string path;
    int index = 0;
};

FontFile FindSystemFont(const char* name) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)), &FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);

    FcChar8* path = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw Error(Format("No font is installed for \"{0}\"", name));
    }
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(path), index};
}

SdlPointer<TTF_Font> OpenFont(const FontFile& file, int size) {
    auto font =
        Own(TTF_OpenFontIndexDPI(file.path.c_str(), size, file.index, kDotsPerInch, kDotsPerInch), "open a font");
    // Glyphs placed between pixels keep a line as wide as it was measured, at any size.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

}  // namespace

SystemFonts::SystemFonts() {
    if (TTF_Init() != 0) throw Error(Format("Cannot set up fonts: {0}", SDL_GetError()));
    // Finding and opening a face reads the system's font list and the face's file, which takes a frame's worth of
    // time: it is done here, as the game starts, and not in the frame of the first screen that shows the face. One
    // that cannot be opened is tried again, and reported, where it is needed.
    for (std::size_t index = 0; index < _faces.size(); ++index) {
        try {
            Open(static_cast<Font>(index));
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): tried again, and reported, where needed.
        }
    }
}

SystemFonts::~SystemFonts() {
    _faces = {};
    TTF_Quit();
}

SystemFonts::Face& SystemFonts::Open(Font font) {
    Face& face = FaceOf(font);
    if (face.font && face.measuring) return face;
    const FontFile file = FindSystemFont(kFontPatterns[static_cast<int>(font)]);
    face.measuring = OpenFont(file, kMeasuringSteps);
    face.font = OpenFont(file, kMeasuringSteps);
    face.size = kMeasuringSteps;
    return face;
}

float SystemFonts::ScaleOf(Font font) { return font == Font::Figures ? kFiguresScale : 1.0f; }

TTF_Font* SystemFonts::Sized(Font font, float pixelSize) {
    Face& face = Open(font);
    pixelSize *= ScaleOf(font);
    const int size = std::max(kStepsPerPixel, RoundToInt(pixelSize * kStepsPerPixel));
    if (std::exchange(face.size, size) != size) TTF_SetFontSizeDPI(face.font.get(), size, kDotsPerInch, kDotsPerInch);
    return face.font.get();
}

bool SystemFonts::HasGlyph(Font font, char32_t character) {
    auto& known = FaceOf(font).hasGlyph;
    if (const bool* hasGlyph = known.Find(character)) return *hasGlyph;
    return known.Add(character, TTF_GlyphIsProvided32(Open(font).measuring.get(), character) != 0);
}

float SystemFonts::Advance(Font font, char32_t previous, char32_t character) {
    // The fallback's glyphs are many, and are not kerned.
    if (font == Font::Fallback) previous = 0;
    auto& known = FaceOf(font).advances;
    if (const float* advance = known.Find({previous, character})) return *advance;
    // A pair is shaped once: the glyph before it alone is measured once for all the pairs it begins.
    const float pair = previous ? Measure(font, {previous, character}) : Alone(font, character);
    return known.Add({previous, character}, (pair - Alone(font, previous)) * ScaleOf(font));
}

float SystemFonts::Alone(Font font, char32_t character) {
    auto& known = FaceOf(font).alone;
    if (const float* width = known.Find(character)) return *width;
    return known.Add(character, Measure(font, std::u32string(character ? 1 : 0, character)));
}

float SystemFonts::Measure(Font font, const std::u32string& text) {
    // The bars keep overhanging glyphs out of the measure, and cancel out in a difference.
    int width = 0;
    TTF_SizeUTF8(Open(font).measuring.get(), EncodeUtf8(U'|' + text + U'|').c_str(), &width, nullptr);
    return width / kMeasuringSize;
}

SystemFonts::Lettering SystemFonts::Render(Font font, float pixelSize, const std::string& text) {
    TTF_Font* sized = Sized(font, pixelSize);
    return {SdlPointer<SDL_Surface>(TTF_RenderUTF8_Blended(sized, text.c_str(), {255, 255, 255, 255})),
            TTF_FontAscent(sized)};
}
