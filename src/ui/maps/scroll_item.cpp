/*
 * Turns presses, drags and wheel notches into movement of a target. A drag moves the target at
 * once and builds up momentum; the wheel only feeds `_scroll`, which the late update adds to the
 * momentum. Once the press ends, the late update spends the momentum as a glide, and `Constrain`
 * ends it at the edge by a jump or a spring. A `PinchZoom` on the same node blocks presses and
 * movement while it scales. `DragScrollItem` hands its own events to such a map.
 */
#include "ui/maps/scroll_item.h"

#include "platform/animation/tween.h"
#include "ui/maps/pinch_zoom.h"

namespace {

// Momentum is stated in camera units, and kept here in the picture's.
constexpr float kRestingMomentum = 0.0001f * Camera::kUnit;
constexpr float kWheelShare = 0.05f * Camera::kUnit;
constexpr float kDragShare = 0.67f * 0.01f;
constexpr float kDampingStrength = 9;
constexpr float kWheelFadeStrength = 20;
constexpr float kSpringBackStrength = 13;
/// A momentum is the way covered in one frame at this rate.
constexpr float kMomentumRate = 60;
constexpr float kEdgeTolerance = 0.5f;

Vec2 Rounded(Vec2 point) { return {std::nearbyint(point.x), std::nearbyint(point.y)}; }

}  // namespace

REGISTER_COMPONENT(ScrollItem);
REGISTER_COMPONENT(DragScrollItem);

void ScrollItem::OnPress(bool pressed) {
    // A pinch drops the press without `Release`, so no spring starts in the middle of it, and
    // dragging needs a new press afterwards.
    if (IsZooming()) _isPressed = false;
    if (IsZooming() || !IsRunning() || !_target || pressed == _isPressed) return;
    if (!pressed) return Release();
    _isPressed = true;
    _hasDragStarted = false;
    CancelMovement();
    CancelSpring();
}

void ScrollItem::Release() {
    _isPressed = false;
    if (_dragEffect == DragEffect::MomentumAndSpring) Constrain(false);
}

void ScrollItem::OnDrag(Vec2 delta) {
    if (!_isPressed || !_target) return;
    // The first event carries the whole way that made the press a drag, and the map would jump.
    if (!std::exchange(_hasDragStarted, true)) return;

    const Affine axes = _target->WorldTransform();
    // The factors belong to the target's own axes, so the movement is turned into them and back.
    // On an unturned target, a delta of (10, 4) with factors (1, 0) moves it by (10, 0).
    const Vec2 own = axes.Inverse().ApplyToVector(delta);
    const Vec2 offset = axes.ApplyToVector({own.x * _dragMovement.x, own.y * _dragMovement.y});
    // With the default amount of 35, a drag of 10 units adds 10 * 0.0067 * 35, about 2.3.
    if (_dragEffect != DragEffect::None) _momentum += offset * (kDragShare * _momentumAmount);
    Move(offset);
    // With `MomentumAndSpring` the map may be dragged past the edge until `Release` brings it
    // back.
    if (_dragEffect != DragEffect::MomentumAndSpring) Constrain(true);
}

void ScrollItem::OnWheel(float notches) { OnScroll(notches); }

void ScrollItem::OnScroll(float delta) {
    // The late update subtracts `_scroll` from the momentum, so the two minus signs cancel out and
    // a positive delta pushes along `_scrollMomentum`.
    if (IsRunning()) _scroll -= _scrollMomentum * (delta * kWheelShare);
}

void ScrollItem::OnLateUpdate() {
    if (!_target) return;
    _momentum -= _scroll;
    _scroll = _scroll * (1 - SpringStep(kWheelFadeStrength));
    // A map at rest leaves here and is not constrained, so whoever moves or scales it otherwise
    // has to call `Constrain`.
    if (_momentum.Length() < kRestingMomentum) return;
    if (_isPressed) {
        // The momentum fades under a resting finger, so holding still before letting go shortens
        // or prevents the glide.
        DampMomentum();
    } else {
        Glide();
    }
}

void ScrollItem::Glide() {
    Move(DampMomentum());
    // Inside the bounds, a spring left from an earlier edge would pull against the glide.
    if (!Constrain(_dragEffect == DragEffect::None)) CancelSpring();
    DampMomentum();
    if (_momentum.Length() < kRestingMomentum) CancelMovement();
}

Vec2 ScrollItem::DampMomentum() {
    const Vec2 lost = _momentum * SpringStep(kDampingStrength);
    _momentum -= lost;
    // The way depends only on the momentum lost: losing 9 gives 60 units in sum, whether in one
    // frame or in many.
    return lost * (kMomentumRate / kDampingStrength);
}

void ScrollItem::Move(Vec2 worldDelta) {
    if (IsZooming()) return;
    const Vec2 exact = _target->Position().Flat() + _remainder + ParentTransform().Inverse().ApplyToVector(worldDelta);
    // Whole units keep a map sharp while it moves.
    const Vec2 shown = Region() ? Rounded(exact) : exact;
    // From 10 with a remainder of 0.3, a step of 0.4 gives 10.7: the target shows at 11 and -0.3
    // is kept. Without this, slow movement would be rounded away.
    _remainder = exact - shown;
    _target->SetPosition({shown, _target->Position().z});
}

void ScrollItem::MoveRelative(Vec3 relative) {
    Panel* region = Region();
    if (!region) return;
    GetNode().SetPosition(GetNode().Position() + relative);
    region->SetClipOffset(region->ClipOffset() - relative.Flat());
}

Rect ScrollItem::GetBounds() const {
    const Panel* region = Region();
    if (!region || !_target) return {};
    const Widget* extent = _contentRect ? _contentRect.Get() : _target->TryGet<Widget>();
    if (!extent) return BoundsOfChildren(*_target, region->GetNode()).value_or(Rect{});
    return (region->GetNode().WorldTransform().Inverse() * extent->GetNode().WorldTransform()).Bounds(extent->Bounds());
}

Vec2 ScrollItem::ConstrainOffset() const {
    const Panel* region = Region();
    if (!region || !_target) return {};
    const Affine toParent = ParentTransform().Inverse() * region->GetNode().WorldTransform();
    // `Constrain` adds the result to the target's position, so it has to be in the space of the
    // target's parent, not the panel's.
    return toParent.ApplyToVector(region->ConstrainOffset(GetBounds()));
}

bool ScrollItem::Constrain(bool atOnce) {
    const Vec2 offset = _restrictWithinPanel ? ConstrainOffset() : Vec2{};
    if (offset.Length() <= kEdgeTolerance) return false;
    const Vec3 inside = _target->Position() + offset;
    if (atOnce) {
        CancelSpring();
        _target->SetPosition(inside);
    } else {
        SpringPosition::Begin(*_target, inside, kSpringBackStrength);
    }
    // Momentum left over would carry the target out again, against the spring.
    CancelMovement();
    return true;
}

void ScrollItem::CancelMovement() {
    if (_target) _target->SetPosition({Rounded(_target->Position().Flat()), std::nearbyint(_target->Position().z)});
    _remainder = _momentum = _scroll = {};
}

void ScrollItem::CancelSpring() {
    // `_target` must be set, which the callers check beforehand.
    if (auto* spring = _target->TryGet<SpringPosition>()) spring->SetEnabled(false);
}

bool ScrollItem::IsZooming() const {
    const auto* zoom = GetNode().TryGet<PinchZoom>();
    return zoom && zoom->IsScaling();
}

Panel* ScrollItem::Region() const {
    if (_panelRegion) return _panelRegion.Get();
    // The search starts at the target's parent, so a panel on the target itself is passed over.
    return _target && _target->Parent() ? _target->Parent()->TryGetInParents<Panel>() : nullptr;
}

Affine ScrollItem::ParentTransform() const {
    return _target->Parent() ? _target->Parent()->WorldTransform() : Affine{};
}

ScrollItem* DragScrollItem::Receiver() const {
    // A map above would otherwise take each event twice and outrun the finger.
    return _scrollItem && !GetNode().IsWithin(_scrollItem->GetNode()) ? _scrollItem.Get() : nullptr;
}

void DragScrollItem::OnPress(bool pressed) {
    if (ScrollItem* map = Receiver()) map->OnPress(pressed);
}

void DragScrollItem::OnDrag(Vec2 delta) {
    if (ScrollItem* map = Receiver()) map->OnDrag(delta);
}

void DragScrollItem::OnWheel(float notches) {
    if (ScrollItem* map = Receiver()) map->OnScroll(notches);
}
