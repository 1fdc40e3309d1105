#pragma once

#include <variant>

#include "platform/engine/geometry.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text_layout.h"

// A command's `transform` leads from its own space to the screen's: 1280 x 720 units, origin at the centre, y up.

/// `Sliced` on art without a border is `Simple`.
enum class SpriteMode { Simple, Sliced, Tiled, Filled };
/// From the left, from the bottom, or clockwise from the top.
enum class FillDirection { Horizontal, Vertical, Radial };

/// Fills `box` with a sprite, with an image or, when it has neither, with the plain tint.
struct DrawSprite {
    Shared<SpriteArt> art;
    Shared<Image> image;
    Affine transform;
    Rect box;
    Color tint;
    SpriteMode mode = SpriteMode::Simple;
    /// The size at which a tiled picture repeats; with none, that of its art or image.
    Vec2 tile;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool invertsFill = false;
    bool flipsX = false;
    bool flipsY = false;
    /// Drained of colour, as for something disabled.
    bool isGrey = false;
    /// Tinted from the first colour at its top to the second at its foot.
    std::optional<std::array<Color, 2>> gradient;

    bool operator==(const DrawSprite&) const = default;
};

enum class TextEffect { None, Shadow, Outline };

/// Layouts are compared by identity, so keep one for as long as its text and format stay.
struct DrawText {
    Shared<TextLayout> layout;
    Affine transform;
    /// Where the top left corner of the layout's box lies.
    Vec2 topLeft;
    /// Its opacity also applies to colours from markup, and to the effect.
    Color color;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.8f};

    bool operator==(const DrawText&) const = default;
};

/// Confines what follows to a rectangle of the screen, or frees it again.
struct DrawClip {
    std::optional<Rect> area;

    bool operator==(const DrawClip&) const = default;
};

/// One frame's picture, from back to front. Equal lists give equal pictures, so an unchanged one is not drawn again.
class DrawList {
public:
    using Command = std::variant<DrawSprite, DrawText, DrawClip>;

    void Add(DrawSprite sprite);
    void Add(DrawText text);
    /// Replaces the clip rectangle; setting the same one again adds nothing.
    void SetClip(const std::optional<Rect>& area);
    void Clear();

    const List<Command>& Commands() const { return _commands; }
    bool operator==(const DrawList&) const = default;

private:
    List<Command> _commands;
    std::optional<Rect> _clip;
};

/// The part of the screen that a sprite or a text can touch, before any clipping; nothing for a clip.
std::optional<Rect> ReachOf(const DrawList::Command& command);

/// Where two pictures can differ: a few rectangles of the screen, none when they look the same. Only the commands that
/// changed count, so a marker that moved over a still map damages the places it left and took.
List<Rect> DamageBetween(const DrawList& before, const DrawList& after);
