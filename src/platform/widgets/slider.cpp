/*
 * Turns the pointer's place on the foreground into a stepped value and shows it as a fill and a
 * thumb position. Presses and drags go through `FollowPointer` to `SetValue`, which reports
 * changes. Creation and a new step count use `SetValueSilently`, so they run no handlers.
 */
#include "platform/widgets/slider.h"

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after snapping, so dragging about within one step reports nothing.
    if (_value != before) onChange.Run(*this);
}

void Slider::SetValueSilently(float value) {
    const float intervals = static_cast<float>(_steps) - 1;
    // Five steps make four intervals: 0.6 becomes round(2.4) / 4 = 0.5. A single step would divide
    // by zero, so it is left unsnapped.
    _value = _steps > 1 ? std::round(Clamp01(value) * intervals) / intervals : Clamp01(value);
    Show();
}

void Slider::SetSteps(int steps) {
    _steps = steps;
    SetValueSilently(_value);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    Show();
}

void Slider::ListStoredFields(StoredFields& fields) {
    AddStoredFields(fields, "value, steps, direction, foreground, thumb",
                    {_value, _steps, _direction, _foreground, _thumb});
    onChange.ListOwners(fields);
}

void Slider::OnPress(bool isDown) { isDown ? FollowPointer() : onRelease.Run(*this); }

void Slider::FollowPointer() {
    if (!IsInteractive() || !_foreground) return;
    const Rect track = _foreground->WorldBounds();
    const Vec2 point = Pointer::Instance().LastPoint() - track.min;
    const float share = IsVertical() ? point.y / track.Height() : point.x / track.Width();
    // A point beyond the track gives a share outside 0 to 1, which `SetValue` clamps.
    SetValue(IsReversed() ? 1 - share : share);
}

void Slider::Show() {
    if (!_foreground) return;
    _foreground->SetMode(SpriteMode::Filled);
    _foreground->SetFillDirection(IsVertical() ? FillDirection::Vertical : FillDirection::Horizontal, IsReversed());
    _foreground->SetFillAmount(_value);
    if (!_thumb) return;
    // This is the track in the space of the foreground's parent, so the thumb lines up when it has
    // the same parent. It moves on one axis and keeps its place on the other.
    const Rect track = _foreground->GetNode().LocalTransform().Bounds(_foreground->Bounds());
    const Vec2 end = Lerp(track.min, track.max, IsReversed() ? 1 - _value : _value);
    IsVertical() ? _thumb->SetY(end.y) : _thumb->SetX(end.x);
}
