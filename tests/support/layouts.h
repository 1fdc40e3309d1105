#pragma once

#include "platform/widgets/widgets.h"
#include "support/assets.h"
#include "support/frames.h"

/// Instantiates a layout given as text, as a root of the scene.
inline Node& BuildLayout(std::string xml) {
    AddAsset("Test.layout", std::move(xml));
    return Instantiate("Test", nullptr);
}

/// Posts the event and runs the frame that handles it.
inline void SendInput(InputEvent event) {
    InputState::Instance().Post(std::move(event));
    RunFrames();
}

inline void TapAt(Vec2 point) {
    SendInput({InputEvent::Kind::PointerDown, point});
    SendInput({InputEvent::Kind::PointerUp, point});
}

inline void Tap(const Node& node) { TapAt(node.WorldPosition().Flat()); }

/// Drags in ten frames, and rests before letting go unless `flings`.
inline void DragBy(Vec2 from, Vec2 way, bool flings = false) {
    SendInput({InputEvent::Kind::PointerDown, from});
    for (int step = 1; step <= 10; ++step) SendInput({InputEvent::Kind::PointerMove, from + way * step / 10});
    if (!flings) RunSeconds(1);
    SendInput({InputEvent::Kind::PointerUp, from + way});
}

/// The sprites that a button shows while the pointer is over it and while it presses it.
inline std::pair<std::string, std::string> HoverAndPressedSprites(Node& button) {
    const Vec2 point = button.WorldPosition().Flat();
    SendInput({InputEvent::Kind::PointerMove, point});
    const std::string hover(button.Get<Sprite>().look().sprite);
    SendInput({InputEvent::Kind::PointerDown, point});
    const std::string pressed(button.Get<Sprite>().look().sprite);
    Pointer::Instance().CancelPress();
    RunFrames();
    return {hover, pressed};
}

inline void PrintTo(Vec2 value, std::ostream* out) { *out << value.x << "," << value.y; }
inline void PrintTo(Vec3 value, std::ostream* out) { *out << value.x << "," << value.y << "," << value.z; }
inline void PrintTo(const Rect& value, std::ostream* out) {
    *out << value.min.x << "," << value.min.y << " to " << value.max.x << "," << value.max.y;
}
