#pragma once

#include "platform/widgets/handlers.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/touch.h"

/// A value from 0 to 1, shown by how much of `foreground` is filled. With a touch box on its node the player can set
/// it; without one it is a progress bar.
class Slider : public DragSurface {
public:
    NESTED_ENUM(Direction, int, Right, Left, Up, Down);

    /// Also runs when code changes the value.
    Handlers<Slider&> onChange;
    /// The player has let go of it.
    Handlers<Slider&> onRelease;

    float Value() const { return _value; }
    /// Clamped, and moved to the nearest step. NaN is 0.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The number of values that it can take, both ends included. Below 2, any value.
    void SetSteps(int steps);
    void SetDirection(Direction direction);
    Picture& Foreground() const { return *_foreground; }

    bool TakesDrag(Vec2) const override { return IsInteractive(); }
    bool TakesWheel() const override { return false; }
    void ListStoredFields(StoredFields& fields) override;

private:
    void OnCreate() override { SetValueSilently(_value); }
    void OnPress(bool isDown) override;
    void OnDrag(Vec2) override { FollowPointer(); }
    bool IsInteractive() const { return GetNode().TryGet<TouchBox>() != nullptr; }
    bool IsVertical() const { return _direction == Direction::Up || _direction == Direction::Down; }
    bool IsReversed() const { return _direction == Direction::Left || _direction == Direction::Down; }
    void FollowPointer();
    void Show();

    float _value = 0;
    int _steps = 0;
    Direction _direction = Direction::Right;
    Handle<Picture> _foreground;
    Handle<Node> _thumb;
};
