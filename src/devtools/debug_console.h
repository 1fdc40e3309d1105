#pragma once

#include <mutex>

#include "platform/runtime/log_echo.h"
#include "platform/widgets/widgets.h"

/// The client's log over the game, for a developer: the console key shows and hides it, and it scrolls back through
/// the lines written since it started. It exists only once `Start` has made it.
class DebugConsole : public ViewComponent {
public:
    /// Makes the console, hidden, in a developer run; elsewhere nothing.
    static void Start();

    bool IsOpen() const;
    void SetOpen(bool isOpen);

private:
    static constexpr int kHistory = 400;

    void OnCreate() override;
    void OnUpdate() override;
    void Hear(LogLevel level, std::string_view line);

    Handle<Node> _panel;
    Handle<TextList> _lines;
    std::mutex _pendingLock;
    List<std::string> _pending;
    LogEcho _echo{[this](LogLevel level, std::string_view line) { Hear(level, line); }};
};
