/*
 * Turns the wheel, the keys and the first pointer's swipes into calls of Move, which informs the
 * delegate. FollowTouch measures from where the touch began, and `_isTouch` keeps one touch from
 * reporting twice.
 */
#include "ui/controls/slide_touch_input.h"

#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(SlideTouchInput);

void SlideTouchInput::Move(bool isLeft) {
    // Set for the wheel and keys too, so a turn during a touch uses up that touch's swipe.
    _isTouch = true;
    if (_callback) _callback(isLeft ? Direction::Left : Direction::Right);
}

void SlideTouchInput::OnUpdate() {
    if (Popups().CheckOpenPopup()) return;

    const InputState& input = InputState::Instance();
    if (input.Wheel() > 0 || input.WasPressed(Key::W)) Move(true);
    if (input.Wheel() < 0 || input.WasPressed(Key::E)) Move(false);
    for (const Touch& touch : input.Touches()) {
        if (touch.pointer == 0) FollowTouch(touch);
    }
}

void SlideTouchInput::FollowTouch(const Touch& touch) {
    // If the width is 1000, the finger has to travel more than 200.
    constexpr float kSwipeDistance = 0.2f * kScreenWidth;
    switch (touch.phase) {
    case Touch::Phase::Began:
        _touchBegan = touch.position;
        _touchMove = {};
        _isTouch = false;
        break;
    case Touch::Phase::Moved:
        if (_isTouch) break;
        _touchMove = touch.position;
        if (_touchMove.x < _touchBegan.x - kSwipeDistance)
            Move(true);
        else if (_touchMove.x > _touchBegan.x + kSwipeDistance)
            Move(false);
        break;
    case Touch::Phase::Ended:
        _touchBegan = _touchMove = {};
        _isTouch = false;
        break;
    case Touch::Phase::Stationary: break;
    }
}
