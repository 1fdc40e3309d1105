#pragma once

#include "platform/widgets/widgets.h"

/// Reports a sideways swipe anywhere on the screen, once for each touch, or a turn of the wheel. Any popup silences it.
class SlideTouchInput : public Component {
public:
    enum class Direction { Left, Right };
    using SlideTouchInputDelegate = std::function<void(Direction)>;

    void SetDelegate(SlideTouchInputDelegate del) { _callback = std::move(del); }
    void Move(bool isLeft);

private:
    void OnUpdate() override;

    SlideTouchInputDelegate _callback;
    /// Where the touch began, until it has made its swipe.
    std::optional<float> _touchBeganX;
};
