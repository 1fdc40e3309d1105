#pragma once

#include "platform/widgets/widget.h"

/// A layer of the picture: the depth, the alpha and the clip region of everything below it.
class Panel : public Component {
public:
    /// Absolute. A panel that was given none draws in the layer of the panel above it.
    int Depth() const;
    bool HasOwnDepth() const { return _panelDepth != kInheritedDepth; }
    void SetDepth(int depth) { _panelDepth = depth; }
    /// Puts a subtree on a layer: its root, which gets a panel if need be, and every panel below with a depth of its
    /// own go up by `amount`.
    static void Raise(Node& root, int amount);
    /// The highest panel depth in a subtree.
    static int TopDepth(const Node& root);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    bool Clips() const { return _clipRegion.has_value(); }
    void SetClipRegion(std::optional<Rect> region) { _clipRegion = region; }
    Vec2 ClipOffset() const { return _clipOffset; }
    void SetClipOffset(Vec2 offset) { _clipOffset = offset; }
    /// What shows, in the node's own space: the clip region moved by its offset, or else the whole screen.
    Rect View() const;
    Vec2 ViewSize() const { return View().Size(); }

    /// The shift that makes `bounds` cover the view. On an axis where they are smaller, it brings them to the view's
    /// left or top edge.
    Vec2 ConstrainOffset(const Rect& bounds) const;
    /// Shifts `target`, a node below this one, by the constrain offset of its widgets. False when it was in place.
    bool Constrain(Node& target, bool atOnce);

    STORED(Component, _panelDepth)

private:
    void OnLateUpdate() override;

    int _panelDepth = kInheritedDepth;
    float _alpha = 1;
    std::optional<Rect> _clipRegion;
    Vec2 _clipOffset;
    Handle<Node> _springing;
};

/// The box around the active widgets below `root`, in the space of `space`. Nothing when there are none.
std::optional<Rect> BoundsOfChildren(const Node& root, const Node& space);
/// The origin of `node` in the space of `space`.
Vec2 PositionIn(const Node& node, const Node& space);

/// The share of its remaining way that a spring covers in this frame.
float SpringStep(float strength);
