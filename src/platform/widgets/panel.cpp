/*
 * Resolves layers and clip views, measures the content below a node, and pulls a node back until
 * that content covers its panel's view. `Constrain` measures with `BoundsOfChildren` and turns the
 * result of `ConstrainOffset` into a shift. It applies the shift whole, or leaves the target in
 * `_springing`, from which `OnLateUpdate` repeats the step until the rest is within tolerance.
 */
#include "platform/widgets/panel.h"

#include "platform/engine/engine.h"

REGISTER_COMPONENT(Panel);

namespace {

constexpr float kConstrainStrength = 13;
constexpr float kConstrainTolerance = 0.1f;

void AddChildBounds(const Node& parent, const Affine& toSpace, std::optional<Rect>& bounds) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const Node& child = parent.Child(index);
        if (!child.IsActive()) continue;
        const Affine transform = toSpace * child.LocalTransform();
        const Panel* panel = child.TryGet<Panel>();
        const Widget* widget = child.TryGet<Widget>();
        const bool clips = panel && panel->Clips();
        const Rect own = clips ? panel->View() : widget && widget->IsEnabled() ? widget->Extent() : Rect{};
        // The first box seeds the union with itself, since starting from an empty rectangle would
        // draw the origin into the result.
        if (!own.IsEmpty()) bounds = transform.Bounds(own).Union(bounds.value_or(transform.Bounds(own)));
        // What a clipping panel holds may reach past its view, so only the view counts and the
        // walk ends there.
        if (!clips) AddChildBounds(child, transform, bounds);
    }
}

/// Goes by local transforms, so that it holds while an opening popup is scaled to nothing.
Affine TransformBetween(const Node& node, const Node& space) {
    if (&node == &space) return {};
    // The climb reached the root without meeting `space`, so the way down goes through the world
    // transform of `space`.
    if (!node.Parent()) return space.WorldTransform().Inverse() * node.LocalTransform();
    return TransformBetween(*node.Parent(), space) * node.LocalTransform();
}

}  // namespace

int Panel::Depth() const {
    if (HasOwnDepth()) return _panelDepth;
    const Panel* above = GetNode().Parent() ? GetNode().Parent()->TryGetInParents<Panel>() : nullptr;
    return above ? above->Depth() : 0;
}

void Panel::Raise(Node& root, int amount) {
    Panel& top = root.GetOrAdd<Panel>();
    if (!top.HasOwnDepth()) top.SetDepth(0);
    for (Panel* panel : root.GetAllInChildren<Panel>()) {
        if (panel->HasOwnDepth()) panel->_panelDepth += amount;
    }
}

int Panel::TopDepth(const Node& root) {
    const Panel* nearest = root.TryGetInParents<Panel>();
    int top = nearest ? nearest->Depth() : 0;
    for (const Panel* panel : root.GetAllInChildren<Panel>()) top = std::max(top, panel->_panelDepth);
    return top;
}

Rect Panel::View() const {
    if (!_clipRegion) return GetNode().WorldTransform().Inverse().Bounds(Rect::Screen());
    return {_clipRegion->min + _clipOffset, _clipRegion->max + _clipOffset};
}

Vec2 Panel::ConstrainOffset(const Rect& bounds) const {
    const Rect view = View();
    const Vec2 toMin = view.min - bounds.min;
    const Vec2 toMax = view.max - bounds.max;
    // With a view from 0 to 100, x bounds of 20 to 220 give -20, -30 to 170 give 0, and the
    // narrower -50 to 20 give 50, which puts their left edge at 0.
    return {std::min(toMin.x, std::max(toMax.x, 0.0f)), std::max(toMax.y, std::min(toMin.y, 0.0f))};
}

bool Panel::Constrain(Node& target, bool atOnce) {
    const std::optional<Rect> bounds = BoundsOfChildren(target, GetNode());
    const Vec2 offset = bounds ? ConstrainOffset(*bounds) : Vec2{};
    const bool isOutside = offset.Length() > kConstrainTolerance;
    _springing = isOutside && !atOnce ? &target : nullptr;
    if (!isOutside) return false;
    // The offset is in the panel's space but a position counts in the parent's, so `target` must
    // have a parent.
    const Vec2 shift = TransformBetween(*target.Parent(), GetNode()).Inverse().ApplyToVector(offset);
    target.SetPosition(target.Position() + shift * (atOnce ? 1 : SpringStep(kConstrainStrength)));
    return true;
}

void Panel::OnLateUpdate() {
    if (_springing) Constrain(*_springing, false);
}

std::optional<Rect> BoundsOfChildren(const Node& root, const Node& space) {
    std::optional<Rect> bounds;
    AddChildBounds(root, TransformBetween(root, space), bounds);
    return bounds;
}

Vec2 PositionIn(const Node& node, const Node& space) { return TransformBetween(node, space).origin; }

// The exponential keeps the glide independent of the frame rate: two half-length frames leave the
// same remainder as one whole. Strength 13 over 1/60 s covers about 0.19.
float SpringStep(float strength) { return 1 - std::exp(-strength * Time().unscaledDelta); }
