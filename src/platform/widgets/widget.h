#pragma once

#include "platform/engine/component.h"

class DrawList;
class Widget;

/// The depth of a widget or panel that has none of its own and takes the one above it in the tree.
constexpr int kInheritedDepth = std::numeric_limits<int>::min();

/// What a drawable takes from the nodes above it.
struct DrawContext {
    Affine transform;
    float alpha = 1;
    /// In the picture's units.
    std::optional<Rect> clip;
};

/// Anything with a place in the picture's order: panel depth, widget depth, sort offset, z from far to near, and last
/// the order of the tree. Figures and effects derive from it.
class Drawable : public Component {
public:
    /// Sorts just above `widget`, or below it for a negative offset, wherever that goes.
    void SortAt(Widget& widget, int offset = 1);
    /// Sorts at an absolute place, after the tree. With `kInheritedDepth` for the panel, within the layer it lies in.
    void SortAt(int panelDepth, int depth = 0);
    /// Sorts where its node is, as it does at first.
    void SortInPlace(int offset = 0);

    /// The context's alpha already includes that of the node's widget.
    virtual void Draw(DrawList& list, const DrawContext& context) {}

    STORED(Component, _sortAnchor, _sortOffset)

protected:
    /// Widgets ignore z, so that only figures are ordered by it.
    virtual bool SortsByZ() const { return true; }

private:
    friend class DrawOrder;

    Handle<Widget> _sortAnchor;
    int _sortOffset = 0;
    std::optional<std::pair<int, int>> _absoluteDepths;
    /// Where the last walk that met it listed it.
    int _itemIndex = 0;
};

/// A box on a node. A plain one draws nothing, but its alpha and depth apply to everything below it.
class Widget : public Drawable {
public:
    virtual Vec2 Size() const { return _size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { _size = size; }
    void SetWidth(float width) { _size.x = width; }
    void SetHeight(float height) { _size.y = height; }
    /// Where the node's origin lies in the box, from 0,0 (bottom left) to 1,1 (top right).
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    /// In the node's own space.
    Rect Bounds() const;
    Rect WorldBounds() const { return GetNode().WorldTransform().Bounds(Bounds()); }
    /// The room that it takes in a scroll view, in the node's own space.
    virtual Rect Extent() const { return Bounds(); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// A palette name or "#RRGGBB".
    void SetColor(std::string_view color) { _color = ParseColor(color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = Clamp01(alpha); }

    int Depth() const;
    void SetDepth(int depth) { _depth = depth; }

    STORED(Drawable, _color, _depth)

protected:
    bool SortsByZ() const override { return false; }

private:
    friend class DrawOrder;

    Vec2 _size{100, 100};
    Vec2 _pivot{0.5f, 0.5f};
    Color _color;
    int _depth = kInheritedDepth;
};
