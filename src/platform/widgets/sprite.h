#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/widgets/widget.h"

constexpr const char* EnumDeclaration(SpriteMode) { return "Simple, Sliced, Tiled, Filled"; }
constexpr const char* EnumDeclaration(FillDirection) { return "Horizontal, Vertical, Radial"; }

/// What sprites and textures share: how a picture fills the box.
class Picture : public Widget {
public:
    void SetMode(SpriteMode mode) { _mode = mode; }
    float FillAmount() const { return _fill; }
    /// From 0 to 1. It shows in `SpriteMode::Filled`.
    void SetFillAmount(float amount) { _fill = Clamp01(amount); }
    void SetFillDirection(FillDirection direction, bool inverted = false);
    void SetFlip(bool flipX, bool flipY = false);
    void SetGrey(bool isGrey) { _grey = isGrey; }
    /// The size at which a tiled picture repeats, as a row of stars does at the size of one star; with none, the
    /// picture repeats at the size of its art.
    void SetTileSize(Vec2 tile) { _tile = tile; }

    virtual Vec2 NaturalSize() const = 0;
    void UseNaturalSize() { SetSize(NaturalSize()); }

    STORED(Widget, _mode, _tile, _fill, _fillDirection, _invertFill, _flipX, _flipY, _grey)

protected:
    DrawSprite Command(const DrawContext& context) const;

private:
    SpriteMode _mode = SpriteMode::Sliced;
    Vec2 _tile;
    float _fill = 1;
    FillDirection _fillDirection = FillDirection::Horizontal;
    bool _invertFill = false;
    bool _flipX = false;
    bool _flipY = false;
    bool _grey = false;
};

/// A named picture of an atlas. An empty name draws nothing; a name that the atlas lacks is a fault when it is drawn.
class Sprite : public Picture {
public:
    /// A passing change of appearance, which leaves the sprite's own name and colour alone.
    struct Look {
        std::string_view sprite;
        Color tint;
        bool isGrey = false;
    };

    /// Asked as it is drawn. A button shows its state through it.
    std::function<Look()> look;

    const std::string& AtlasPath() const { return _atlas; }
    const std::string& SpriteName() const { return _sprite; }
    void SetAtlas(std::string_view atlasPath) { SetSprite(atlasPath, _sprite); }
    void SetSprite(std::string_view name) { SetSprite(_atlas, name); }
    void SetSprite(std::string_view atlasPath, std::string_view name);
    /// Tints the picture from `top` down to `bottom`, over its own colour.
    void SetGradient(Color top, Color bottom) { _gradient = std::array{top, bottom}; }
    void ClearGradient() { _gradient.reset(); }

    Vec2 NaturalSize() const override;
    void Draw(DrawList& list, const DrawContext& context) override;

    STORED(Picture, _atlas, _sprite)

private:
    const Shared<SpriteArt>& Art(std::string_view name) const;

    std::string _atlas{kThemeAtlas};
    std::string _sprite;
    std::optional<std::array<Color, 2>> _gradient;
    mutable std::string _artName;
    mutable Shared<SpriteArt> _art;
};

/// An image. Without one it draws nothing, unless it is plain: then it is a rectangle of its colour, as a backdrop or
/// a bar is.
class Texture : public Picture {
public:
    const Shared<Image>& GetImage() const { return _image; }
    void SetImage(Shared<Image> image) { _image = std::move(image); }
    bool IsPlain() const { return _plain; }
    void SetPlain(bool isPlain) { _plain = isPlain; }

    Vec2 NaturalSize() const override;
    void Draw(DrawList& list, const DrawContext& context) override;

    STORED(Picture, _plain)

private:
    Shared<Image> _image;
    bool _plain = false;
};
