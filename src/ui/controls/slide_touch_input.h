#pragma once

#include "platform/widgets/widgets.h"

/// Reports a sideways swipe anywhere on the screen, once for each touch, or a turn of the wheel or the keys W and E.
/// Any popup silences it.
class SlideTouchInput : public Component {
public:
    enum class Direction { Left, Right };
    using SlideTouchInputDelegate = std::function<void(Direction)>;

    void SetDelegate(SlideTouchInputDelegate del) { _callback = std::move(del); }
    void Move(bool isLeft);

private:
    void OnUpdate() override;
    void FollowTouch(const Touch& touch);

    SlideTouchInputDelegate _callback;
    /// This touch has made its swipe.
    bool _isTouch = false;
    Vec2 _touchBegan;
    Vec2 _touchMove;
};
