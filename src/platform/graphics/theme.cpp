/*
 * Builds a theme from XML and answers colour and style lookups from it. The elements are read
 * once, in document order, so a colour or style can refer only to those above it, and a faulty or
 * repeated entry fails the load. At start-up the file also registers the asset type and installs
 * the hook through which colour names are resolved.
 */
#include "platform/graphics/theme.h"

#include "platform/engine/stored_field.h"

namespace {

Shared<Asset> DecodeTheme(std::string bytes, const std::string& fileName) {
    return MakeShared<Theme>(XmlDocument(std::move(bytes), fileName).Root());
}

const AssetType kThemeType(".theme", &DecodeTheme);

[[maybe_unused]] const bool kLendsItsPalette = [] {
    // Asks for the current theme at each call, so no theme is held on to here.
    findNamedColor = [](std::string_view name) { return Theme::Current()->FindColor(name); };
    return true;
}();

}  // namespace

Shared<Theme> Theme::Current() {
    const Shared<Theme> theme = FindAsset<Theme>(kPath);
    return theme ? theme : MakeShared<Theme>();
}

Theme::Theme(XmlElement root) {
    for (const XmlElement& element : root.Children()) {
        if (element.Name() == "Style") {
            ReadStyle(element);
        } else if (element.Name() == "Color") {
            const std::optional<Color> color = FindColor(element.Required("value"));
            if (!color) element.Fail("the value is no colour");
            if (!_palette.TryAdd(element.Required("name"), *color)) element.Fail("a repeated colour");
        } else {
            element.Fail("a theme holds only <Color> and <Style>");
        }
    }
}

void Theme::ReadStyle(XmlElement element) {
    Style style;
    for (const std::string& baseName : Split(element.String("base"), ' ', EmptyPieces::Drop)) {
        const Style* base = FindStyle(baseName);
        if (!base) element.Fail(Format("no style \"{0}\" comes before this one", baseName));
        // Later bases overwrite earlier ones, and the element's own attributes, set last,
        // overwrite them all.
        for (const auto& [name, value] : *base) style.Set(name, value);
    }
    for (const auto& [name, value] : element.Attributes()) {
        if (name != "name" && name != "base") style.Set(name, std::string(value));
    }
    if (!_styles.TryAdd(element.Required("name"), std::move(style))) element.Fail("a repeated style");
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
    // The whole text is tried as a name first, so a palette name may itself contain a sign.
    if (const Color* named = _palette.Find(text)) return *named;
    const std::size_t sign = text.find_last_of("+-/");
    if (sign == text.npos) return Color::TryParseHex(text);

    // Splitting at the last sign applies changes from left to right: "gold+20/50" lightens gold by
    // 20 %, then halves its opacity.
    const std::optional<Color> color = FindColor(text.substr(0, sign));
    const std::optional<int> percent = TryParseInt(text.substr(sign + 1));
    if (!color || !percent) return std::nullopt;
    const float amount = Clamp01(*percent / 100.0f);
    if (text[sign] == '/') return color->WithAlpha(color->a * amount);
    // Blending would also shift the opacity towards that of white or black, so the colour's own is
    // put back.
    return Lerp(*color, text[sign] == '+' ? Color::White() : Color::Black(), amount).WithAlpha(color->a);
}

Color Theme::GetColor(std::string_view text) const {
    if (const std::optional<Color> color = FindColor(text)) return *color;
    throw ParseError(Format("\"{0}\" is no colour", text));
}
