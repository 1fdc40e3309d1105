#pragma once

#include "platform/widgets/widgets.h"
#include "ui/messages/wording.h"

/// The toasts of the current scene: lines that come up, stay a moment and leave by themselves.
class InstanceMsg : public Component {
public:
    NESTED_ENUM(Position, int, Top, Center, Bottom);
    static constexpr int BaseDepth = 30000;

    static InstanceMsg& Instance();

    void AddMsg(const Wording& msg, Position pos, float duration);
    /// The depth of the next toast.
    int GetLastDepth() const;
    /// Of the newest toast, or null.
    Panel* getLastPanel() const;
};

inline void ToastTop(const Wording& msg, float duration = 1) {
    InstanceMsg::Instance().AddMsg(msg, InstanceMsg::Position::Top, duration);
}
inline void ToastCenter(const Wording& msg, float duration = 1) {
    InstanceMsg::Instance().AddMsg(msg, InstanceMsg::Position::Center, duration);
}
inline void ToastBottom(const Wording& msg, float duration = 1) {
    InstanceMsg::Instance().AddMsg(msg, InstanceMsg::Position::Bottom, duration);
}
