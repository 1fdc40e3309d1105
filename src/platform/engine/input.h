#pragma once

#include "platform/engine/geometry.h"
#include "platform/runtime/runtime.h"

/// `Console` opens the developer's console, in a developer run. The letters that the game reads as keys are `W` and
/// `E`; a text field takes them, as all letters, from the typed text.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Paste, Console, W, E };

/// What the host reports. Positions are in the picture's units, and the left mouse button is pointer 0.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text, Composition };

    Kind kind;
    Vec2 position;
    int pointer = 0;
    /// Positive away from the user.
    float wheel = 0;
    Key key = Key::Back;
    std::string text;
    /// A key press that a text field took, which the game does not see.
    bool isTaken = false;
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int pointer = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

/// This frame's input, as events and as state to poll.
class InputState {
public:
    static InputState& Instance() { return Service<InputState>(); }

    /// Queues an event. A press and its release never fall in the same frame, so polling sees both.
    void Post(InputEvent event) { _queue.Add(std::move(event)); }
    bool HasQueuedEvents() const { return !_queue.empty(); }
    void BeginFrame();

    const List<InputEvent>& Events() const { return _events; }
    const List<Touch>& Touches() const { return _touches; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    /// The notches that the wheel turned in this frame.
    float Wheel() const;
    /// Not when a text field took the press.
    bool WasPressed(Key key) const;
    /// The event of this frame at `index` of `Events()` goes to a text field, and no further.
    void Take(std::size_t index) { _events[index].isTaken = true; }

    /// Set while a text input has the focus, so that the host can run the input method there.
    std::optional<Rect> textInputArea;

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);

    List<InputEvent> _queue;
    List<InputEvent> _events;
    List<Touch> _touches;
    Vec2 _pointerPosition;
};
