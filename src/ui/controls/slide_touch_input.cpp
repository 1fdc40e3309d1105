#include "ui/controls/slide_touch_input.h"

#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(SlideTouchInput);

void SlideTouchInput::Move(bool isLeft) {
    _touchBeganX.reset();
    if (_callback) _callback(isLeft ? Direction::Left : Direction::Right);
}

void SlideTouchInput::OnUpdate() {
    constexpr float kSwipeDistance = 0.2f * kScreenWidth;
    if (Popups().CheckOpenPopup()) return _touchBeganX.reset();

    const InputState& input = InputState::Instance();
    if (input.Wheel() != 0) Move(input.Wheel() > 0);
    if (input.Touches().empty()) return;

    const Touch& touch = input.Touches().front();
    if (touch.phase == Touch::Phase::Began) _touchBeganX = touch.position.x;
    if (!_touchBeganX) return;
    if (const float travel = touch.position.x - *_touchBeganX; std::abs(travel) > kSwipeDistance) Move(travel < 0);
}
