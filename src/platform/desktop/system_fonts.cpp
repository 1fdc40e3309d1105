#include "platform/desktop/system_fonts.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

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

/// The pattern by which the fallback finds a face for a script that its own face lacks.
constexpr const char* kScriptPattern = "sans-serif";

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// Where the system keeps the face that `wanted` asks for, if it has one.
std::optional<std::pair<std::string, int>> Match(FcPattern& wanted) {
    FcConfigSubstitute(nullptr, &wanted, FcMatchPattern);
    FcDefaultSubstitute(&wanted);
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, &wanted, &result), &FcPatternDestroy);
    FcChar8* path = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return std::pair{std::string(reinterpret_cast<const char*>(path)), index};
}

Pattern ParsePattern(const char* name) {
    return {FcNameParse(reinterpret_cast<const FcChar8*>(name)), &FcPatternDestroy};
}

/// The writing system of the first character in `text` that has one of its own; unknown where none has.
hb_script_t ScriptOf(std::u32string_view text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (const char32_t character : text) {
        const hb_script_t script = hb_unicode_script(unicode, character);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) return script;
    }
    return HB_SCRIPT_UNKNOWN;
}

/// The shaper joins and orders a script's letters only when told which script it is: it does not guess.
void ShapeAs(TTF_Font& font, hb_script_t script, bool isRightToLeft) {
    std::array<char, 5> tag{};
    hb_tag_to_string(hb_script_to_iso15924_tag(script), tag.data());
    TTF_SetFontScriptName(&font, script == HB_SCRIPT_UNKNOWN ? "Zzzz" : tag.data());
    TTF_SetFontDirection(&font, isRightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

SdlPointer<TTF_Font> OpenFont(const std::string& path, int index, int size) {
    auto font = Own(TTF_OpenFontIndexDPI(path.c_str(), size, index, kDotsPerInch, kDotsPerInch), "open a font");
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
    _scriptFaces.clear();
    TTF_Quit();
}

SystemFonts::Face& SystemFonts::Open(Font font) {
    Face& face = _faces[static_cast<int>(font)];
    if (face.font && face.measuring) return face;
    const char* name = kFontPatterns[static_cast<int>(font)];
    const auto file = Match(*ParsePattern(name));
    if (!file) throw Error(Format("No font is installed for \"{0}\"", name));
    face.measuring = OpenFont(file->first, file->second, kMeasuringSteps);
    face.font = OpenFont(file->first, file->second, kMeasuringSteps);
    face.size = kMeasuringSteps;
    return face;
}

SystemFonts::Face& SystemFonts::FaceAt(Font font, int face) { return face == 0 ? Open(font) : *_scriptFaces[face - 1]; }

int SystemFonts::FaceOf(Font font, char32_t character) {
    if (font != Font::Fallback || Has(Open(font), character)) return 0;
    if (const int* face = _fallbackFaces.Find(character)) return *face;
    int face = 0;
    Contain("finding a font", [&] { face = FindFallbackFace(character); });
    return _fallbackFaces.Add(character, face);
}

int SystemFonts::FindFallbackFace(char32_t character) {
    const Pattern wanted = ParsePattern(kScriptPattern);
    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> characters(FcCharSetCreate(), &FcCharSetDestroy);
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    const auto found = Match(*wanted);
    if (!found) return 0;
    const FontFile file{found->first, found->second};
    int face = _scriptFiles.IndexOf(file) + 1;
    if (face == 0) {
        auto opened = std::make_unique<Face>();
        opened->measuring = OpenFont(file.path, file.index, kMeasuringSteps);
        opened->font = OpenFont(file.path, file.index, kMeasuringSteps);
        opened->size = kMeasuringSteps;
        opened->isForScripts = true;
        _scriptFaces.Add(std::move(opened));
        _scriptFiles.Add(file);
        face = _scriptFaces.Count();
    }
    // The system offers its nearest face even where none draws the character.
    return Has(*_scriptFaces[face - 1], character) ? face : 0;
}

float SystemFonts::ScaleOf(Font font) { return font == Font::Figures ? kFiguresScale : 1.0f; }

TTF_Font* SystemFonts::Sized(Face& face, float pixelSize) {
    const int size = std::max(kStepsPerPixel, RoundToInt(pixelSize * kStepsPerPixel));
    if (std::exchange(face.size, size) != size) TTF_SetFontSizeDPI(face.font.get(), size, kDotsPerInch, kDotsPerInch);
    return face.font.get();
}

bool SystemFonts::Has(Face& face, char32_t character) {
    if (const bool* hasGlyph = face.hasGlyph.Find(character)) return *hasGlyph;
    return face.hasGlyph.Add(character, TTF_GlyphIsProvided32(face.measuring.get(), character) != 0);
}

bool SystemFonts::HasGlyph(Font font, char32_t character) {
    return Has(Open(font), character) || (font == Font::Fallback && FaceOf(font, character) != 0);
}

bool SystemFonts::Provides(Font font, int face, char32_t character) { return Has(FaceAt(font, face), character); }

float SystemFonts::Advance(Font font, char32_t previous, char32_t character) {
    const int faceIndex = FaceOf(font, character);
    // The fallback's own glyphs are many, and are not kerned; a script's face shapes a glyph by its neighbours.
    if (font == Font::Fallback && (faceIndex == 0 || (previous && FaceOf(font, previous) != faceIndex))) previous = 0;
    Face& face = FaceAt(font, faceIndex);
    if (const float* advance = face.advances.Find({previous, character})) return *advance;
    // A pair is shaped once: the glyph before it alone is measured once for all the pairs it begins.
    const float pair = previous ? Measure(face, {previous, character}) : Alone(face, character);
    return face.advances.Add({previous, character}, (pair - Alone(face, previous)) * ScaleOf(font));
}

float SystemFonts::Alone(Face& face, char32_t character) {
    if (const float* width = face.alone.Find(character)) return *width;
    return face.alone.Add(character, Measure(face, std::u32string(character ? 1 : 0, character)));
}

float SystemFonts::Measure(Face& face, const std::u32string& text) {
    if (face.isForScripts) {
        const hb_script_t script = ScriptOf(text);
        ShapeAs(*face.measuring, script, hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL);
    }
    // The bars keep overhanging glyphs out of the measure, and cancel out in a difference.
    int width = 0;
    TTF_SizeUTF8(face.measuring.get(), EncodeUtf8(U'|' + text + U'|').c_str(), &width, nullptr);
    return width / kMeasuringSize;
}

SystemFonts::Lettering SystemFonts::Render(Font font, int face, float pixelSize, const std::string& text,
                                           bool isRightToLeft) {
    Face& drawn = FaceAt(font, face);
    TTF_Font* sized = Sized(drawn, pixelSize * ScaleOf(font));
    // The game's own faces keep the shaper's plain rules, by which their text was always set.
    ShapeAs(*sized, drawn.isForScripts ? ScriptOf(DecodeUtf8(text)) : HB_SCRIPT_UNKNOWN, isRightToLeft);
    return {SdlPointer<SDL_Surface>(TTF_RenderUTF8_Blended(sized, text.c_str(), {255, 255, 255, 255})),
            TTF_FontAscent(sized)};
}
