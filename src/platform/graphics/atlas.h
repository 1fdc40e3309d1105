#pragma once

#include "platform/engine/geometry.h"
#include "platform/packages/asset.h"
#include "platform/runtime/xml.h"

/// The built-in icon set. A sprite's name may end in a tint: "broadsword#C9D1DB", "broadsword#gold".
inline constexpr std::string_view kIconAtlas = "Common/Icons";
/// The theme's built-in frames, panels, buttons and backing shapes. It falls back to the icons.
inline constexpr std::string_view kThemeAtlas = "Common/Frames";

/// The margins of a sliced sprite, which keep their size while its middle stretches.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom == 0; }
};

/// One piece of vector art. The host rasterises it at the size at which it is shown.
struct SpriteArt {
    std::string name;
    /// Its natural size.
    Vec2 size;
    SpriteBorder border;
    /// An icon keeps its proportions in a box of another shape.
    bool keepsAspect = false;
    /// SVG elements in a box of `size`, with y down.
    std::string shapes;
};

/// A named set of sprites (".atlas"); see docs/art.md.
class Atlas : public Asset {
public:
    explicit Atlas(XmlDocument document);

    /// None when neither this atlas nor its fallback has the name. One name always gives the same object.
    Shared<SpriteArt> Find(std::string_view name) { return Resolve(name, 0); }
    /// The names that it defines itself.
    List<std::string> Names() const { return _definitions.Keys(); }
    /// Builds every sprite, so that a missing icon, shape or colour throws now.
    void Check();

private:
    XmlElement Definition(std::string_view name) const;
    Shared<SpriteArt> Resolve(std::string_view name, int depth);
    SpriteArt Build(XmlElement definition, std::string_view tint, int depth);
    SpriteArt ComposeIcon(XmlElement definition, std::string_view tint, int depth);
    SpriteArt Ingredient(XmlElement definition, std::string_view name, std::string_view tint, int depth);

    XmlDocument _document;
    std::string _fallback;
    OrderedMap<std::string, XmlElement> _definitions;
    List<XmlElement> _patterns;
    OrderedMap<std::string, Shared<SpriteArt>> _built;
};

/// None when the atlas or the sprite is missing; the caller reports it.
Shared<SpriteArt> FindSprite(std::string_view atlasPath, std::string_view name);

/// The atlas text of an icon set in Iconify's JSON format.
std::string IconSetToAtlas(std::string_view json);
