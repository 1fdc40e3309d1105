/*
 * Builds vector sprites on demand from the XML definitions of an atlas. `Resolve` splits a tint
 * off the name, finds the definition and hands it to `Build`, which shades an icon, composes or
 * copies other sprites, or reads inline shapes. Ingredients lead back into `Resolve`, here or in a
 * built-in atlas, with a depth that grows at each step so that circles end. Finished art is kept
 * under its full name, tint included, while colours are written into the shapes as they are built.
 */
#include "platform/graphics/atlas.h"

#include "platform/graphics/theme.h"
#include "platform/runtime/json.h"

namespace {

/// How far sprites may be made of sprites, which also ends a circle of them.
constexpr int kMaxSpriteDepth = 16;
constexpr float kIconSide = 64;
constexpr float kIconSetSide = 512;
/// The share of its backing shape that an icon takes.
constexpr float kIconOnBacking = 0.66f;
constexpr std::string_view kUntinted = "FFFFFF";

Shared<Asset> DecodeAtlas(std::string bytes, const std::string& fileName) {
    return MakeShared<Atlas>(XmlDocument(std::move(bytes), fileName));
}

const AssetType kAtlasType(".atlas", &DecodeAtlas);

/// One number stands for all, and two stand for the first pair and for the second.
std::array<float, 4> ReadMeasures(XmlElement element, std::string_view attribute) {
    const List<std::string> pieces = Split(Replace(element.Required(attribute), ",", " "), ' ', EmptyPieces::Drop);
    std::array<float, 4> measures{};
    for (int index = 0; index < 4; ++index) {
        // The pieces repeat in turn, so "4 8" gives 4, 8, 4, 8, and a fifth piece is never read.
        const auto number = pieces.empty() ? std::nullopt : TryParseDouble(pieces[index % pieces.Count()]);
        // Negated so that NaN, which fails every comparison, is refused too.
        if (!number || !(*number >= 0)) element.Fail(Format("\"{0}\" must hold numbers of 0 or more", attribute));
        measures[index] = static_cast<float>(*number);
    }
    return measures;
}

Vec2 ReadSpriteSize(XmlElement definition, Vec2 fallback) {
    if (!definition.Attribute("size")) return fallback;
    const std::array<float, 4> measures = ReadMeasures(definition, "size");
    if (measures[0] < 1 || measures[1] < 1) definition.Fail("the size must be at least 1");
    return {measures[0], measures[1]};
}

/// Replaces "$gold", "$gold-20" and "$tint" by the colours that they name.
std::string PaintShapes(XmlElement definition, std::string_view shapes, std::string_view tint) {
    const Shared<Theme> theme = Theme::Current();
    std::string painted;
    for (std::size_t mark; (mark = shapes.find('$')) != shapes.npos;) {
        // A colour's name runs to the next quote, semicolon or space, or to the end of the text,
        // so "$gold-20" is looked up whole as "gold-20".
        const std::size_t end = std::min(shapes.find_first_of("\"'; ", mark), shapes.size());
        std::string name(shapes.substr(mark + 1, end - mark - 1));
        // Only the word "tint" is replaced and a shade after it stays: with the tint "gold",
        // "$tint-18" becomes "gold-18"; with none, "FFFFFF-18".
        if (name.starts_with("tint")) name.replace(0, 4, tint.empty() ? kUntinted : tint);
        const std::optional<Color> color = theme->FindColor(name);
        if (!color) definition.Fail(Format("\"{0}\" is no colour", name));
        painted.append(shapes.substr(0, mark)).append("#" + color->ToHex());
        shapes.remove_prefix(end);
    }
    return painted.append(shapes);
}

/// The art's shapes, stretched over an area that is given with y down.
std::string PlaceShapes(const SpriteArt& art, Rect area) {
    return Format("<g transform='translate({0} {1}) scale({2} {3})'>{4}</g>", area.min.x, area.min.y,
                  area.Width() / art.size.x, area.Height() / art.size.y, art.shapes);
}

SpriteArt Resized(SpriteArt art, Vec2 size) {
    if (size == art.size) return art;
    const Vec2 factor{size.x / art.size.x, size.y / art.size.y};
    const SpriteBorder border = art.border;
    art.border = {border.left * factor.x, border.top * factor.y, border.right * factor.x, border.bottom * factor.y};
    // `PlaceShapes` divides by the art's old size, so this has to come before the new size is set.
    // Going from 512 to 64 gives a scale of 0.125.
    art.shapes = PlaceShapes(art, {{}, size});
    art.size = size;
    return art;
}

/// An icon of the set, shaded from top to bottom.
SpriteArt ShadeIcon(XmlElement icon, std::string_view tint) {
    // The icon's name keeps the gradient apart from others in a composed sprite.
    const std::string shapes = Format(
        "<linearGradient id='{0}' gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='0' y2='{1}'>"
        "<stop offset='0.15' stop-color='$tint+14'/><stop offset='1' stop-color='$tint-18'/></linearGradient>"
        "<g fill='url(#{0})'>{2}</g>",
        icon.Required("name"), kIconSetSide, icon.InnerXml());
    // The shapes are painted as a whole, which fills in the `$tint` stops of the gradient as well
    // as any "$" colours in the icon itself.
    const SpriteArt art{"", {kIconSetSide, kIconSetSide}, {}, true, PaintShapes(icon, shapes, tint)};
    return Resized(art, {kIconSide, kIconSide});
}

SpriteArt ReadInlineArt(XmlElement definition, std::string_view tint) {
    SpriteArt art{"", ReadSpriteSize(definition, {kIconSide, kIconSide})};
    art.shapes = PaintShapes(definition, definition.InnerXml(), tint);
    if (art.shapes.empty()) definition.Fail("a sprite needs an icon, another sprite to be like, or shapes");
    if (definition.Attribute("border")) {
        const auto [left, top, right, bottom] = ReadMeasures(definition, "border");
        // Opposite margins must leave something between them to stretch: on a sprite 64 wide, a
        // border of "32" takes 32 + 32 and is refused.
        if (left + right >= art.size.x || top + bottom >= art.size.y) definition.Fail("the border leaves no middle");
        art.border = {left, top, right, bottom};
    }
    return art;
}

}  // namespace

// `_document` is declared before `_fallback` and so is set first; the fallback has to be read from
// the member, as the parameter has been moved from by then.
Atlas::Atlas(XmlDocument document) : _document(std::move(document)), _fallback(_document.Root().String("fallback")) {
    for (const XmlElement& element : _document.Root().Children()) {
        if (element.Name() != "Sprite" && element.Name() != "Icon") element.Fail("an atlas holds only sprites");
        const std::string name = element.Required("name");
        if (!_definitions.TryAdd(name, element)) element.Fail(Format("the sprite \"{0}\" is repeated", name));
        // A pattern is also kept in `_definitions` under its literal name, star included, so
        // repeated patterns are caught and `Check` builds them too.
        if (name.ends_with('*')) _patterns.Add(element);
    }
}

void Atlas::Check() {
    if (!_fallback.empty() && !FindAsset<Atlas>(_fallback)) _document.Root().Fail("there is no atlas " + _fallback);
    for (const auto& [name, definition] : _definitions) {
        // Icons are not built here by themselves, only where a sprite uses them.
        if (definition.Name() == "Sprite") Find(name);
    }
}

// An exact name wins over a pattern. "button*" matches what starts with "button", including
// "button" itself.
XmlElement Atlas::Definition(std::string_view name) const {
    if (const XmlElement* exact = _definitions.Find(name)) return *exact;
    return _patterns.Find([&](XmlElement pattern) {
        const std::string_view prefix = *pattern.Attribute("name");
        return name.starts_with(prefix.substr(0, prefix.size() - 1));
    });
}

Shared<SpriteArt> Atlas::Resolve(std::string_view name, int depth) {
    if (const Shared<SpriteArt>* built = _built.Find(name)) return *built;
    // A sprite enters `_built` only when it is finished, so a circle never meets its own
    // half-built art; this limit is what ends it. Atlases that fall back on each other are stopped
    // the same way.
    if (depth > kMaxSpriteDepth) _document.Root().Fail(Format("the sprite \"{0}\" leads back to itself", name));

    // "broadsword#gold" gives the definition "broadsword" and the tint "gold". Without a "#", the
    // mark is the name's length and the tint comes out empty.
    const std::size_t mark = std::min(name.find('#'), name.size());
    if (const XmlElement definition = Definition(name.substr(0, mark))) {
        auto art = MakeShared<SpriteArt>(Build(definition, name.substr(std::min(mark + 1, name.size())), depth));
        art->name = name;
        return _built.Set(name, art);
    }
    const Shared<Atlas> fallback = _fallback.empty() ? nullptr : FindAsset<Atlas>(_fallback);
    // The full name goes on, tint included, and the art is kept by the atlas that built it, not by
    // this one.
    return fallback ? fallback->Resolve(name, depth + 1) : nullptr;
}

SpriteArt Atlas::Build(XmlElement definition, std::string_view tint, int depth) {
    // A tint in the requested name overrides the definition's own.
    if (tint.empty()) tint = definition.Attribute("tint").value_or("");
    if (definition.Name() == "Icon") return ShadeIcon(definition, tint);

    SpriteArt art;
    if (definition.Attribute("icon")) {
        art = ComposeIcon(definition, tint, depth);
    } else if (const auto like = definition.Attribute("like")) {
        art = Ingredient(definition, *like, tint, depth);
    } else {
        art = ReadInlineArt(definition, tint);
    }
    art = Resized(art, ReadSpriteSize(definition, art.size));
    if (definition.Attribute("icon") || definition.Attribute("like")) {
        // Added after resizing, so these shapes are drawn on top and use the coordinates of the
        // final size. Inline art is left out because `ReadInlineArt` has already taken its shapes.
        art.shapes += PaintShapes(definition, definition.InnerXml(), tint);
    }
    art.keepsAspect = definition.Bool("keepAspect", art.keepsAspect);
    return art;
}

SpriteArt Atlas::ComposeIcon(XmlElement definition, std::string_view tint, int depth) {
    SpriteArt icon = Ingredient(definition, definition.Required("icon"), tint, depth);
    const auto back = definition.Attribute("back");
    if (!back) return icon;

    // The tint is for the icon alone; the backing gets none and falls back to its own.
    SpriteArt art = Ingredient(definition, *back, "", depth);
    // On a backing of 100 x 60 with the default share, the icon gets a centred square with sides
    // of 60 * 0.66 = 39.6.
    const float side = std::min(art.size.x, art.size.y) * definition.Float("iconScale", kIconOnBacking);
    art.shapes += PlaceShapes(icon, Rect::Around(art.size / 2, {side, side}));
    // Slicing would stretch the middle, where the icon now lies, so the backing's border is
    // dropped.
    art.border = {};
    art.keepsAspect = true;
    return art;
}

SpriteArt Atlas::Ingredient(XmlElement definition, std::string_view name, std::string_view tint, int depth) {
    const std::string_view bareName = name.substr(0, name.find('#'));
    // A tint that is passed in replaces the one in the name: "broadsword#gold" with "#C9D1DB"
    // becomes "broadsword#C9D1DB". Its own "#" is removed because `Resolve` splits at the first
    // one.
    const std::string tinted = tint.empty() ? std::string(name) : Format("{0}#{1}", bareName, Replace(tint, "#", ""));
    if (!tint.empty() && !Theme::Current()->FindColor(tint)) definition.Fail(Format("\"{0}\" is no colour", tint));
    Shared<SpriteArt> art;
    // A sprite may carry the name of the icon that it is made of.
    if (_definitions.Contains(bareName) && bareName != definition.Attribute("name")) art = Resolve(tinted, depth + 1);
    for (const std::string_view path : {kThemeAtlas, kIconAtlas}) {
        const Shared<Atlas> atlas = art ? nullptr : FindAsset<Atlas>(path);
        if (atlas && atlas.Get() != this) art = atlas->Resolve(tinted, depth + 1);
    }
    if (!art) definition.Fail(Format("there is no icon or sprite \"{0}\"", bareName));
    // A copy, so that callers can resize it and add shapes without changing the art that is kept
    // in `_built`.
    return *art;
}

Shared<SpriteArt> FindSprite(std::string_view atlasPath, std::string_view name) {
    const Shared<Atlas> atlas = FindAsset<Atlas>(atlasPath);
    return atlas ? atlas->Find(name) : nullptr;
}

std::string IconSetToAtlas(std::string_view json) {
    const JsonDocument document(json);
    std::string atlas = "<Atlas>\n";
    document.Root()["icons"].ForEachMember([&](const std::string& name, JsonValue icon) {
        // A fill on the shape itself would win over the one it inherits, and hide the gradient
        // that `ShadeIcon` sets on the group around it.
        const std::string shapes = Replace(icon["body"].AsString(), " fill=\"currentColor\"", "");
        atlas += Format("<Icon name=\"{0}\">{1}</Icon>\n", EscapeXml(name), shapes);
    });
    return atlas + "</Atlas>\n";
}
