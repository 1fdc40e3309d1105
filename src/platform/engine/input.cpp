/*
 * Turns queued host events into one frame's events, touches and pointer position. `BeginFrame`
 * ages the touches, then feeds the queue to `Apply` until an event has to wait; whatever is queued
 * behind that one waits too, so the order is kept. `Wheel` and `WasPressed` read the resulting
 * events.
 */
#include "platform/engine/input.h"

void InputState::BeginFrame() {
    _events.clear();
    _touches.RemoveIf([](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : _touches) touch = {touch.pointer, Touch::Phase::Stationary, touch.position, {}};
    while (!_queue.empty() && Apply(_queue.front())) {
        _events.Add(std::move(_queue.front()));
        _queue.RemoveAt(0);
    }
}

bool InputState::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::KeyDown || event.kind == Kind::Text || event.kind == Kind::Composition) return true;

    const int index = _touches.FindIndex([&](const Touch& touch) { return touch.pointer == event.pointer; });
    if (index >= 0 && event.kind != Kind::Wheel) {
        Touch& touch = _touches[index];
        // A press and release queued together show as `Began` in one frame and `Ended` in the
        // next; the touch is gone in the third.
        if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Ended) return false;
        // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 10.
        touch.delta += event.position - std::exchange(touch.position, event.position);
        touch.phase = event.kind == Kind::PointerUp ? Touch::Phase::Ended : Touch::Phase::Moved;
    } else if (event.kind == Kind::PointerDown) {
        _touches.Add({event.pointer, Touch::Phase::Began, event.position, {}});
    }
    _pointerPosition = event.position;
    return true;
}

float InputState::Wheel() const {
    float notches = 0;
    for (const InputEvent& event : _events) notches += event.wheel;
    return notches;
}

bool InputState::WasPressed(Key key) const {
    return _events.Any([&](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyDown && event.key == key && !event.isTaken;
    });
}
