#include "devtools/debug_console.h"

#include "devtools/login_tools.h"
#include "platform/engine/input.h"
#include "platform/services/host.h"

void DebugConsole::Start() {
    if (Host::Instance().Facts().isDevelopment) PersistentComponent<DebugConsole>();
}

bool DebugConsole::IsOpen() const { return _panel->IsActive(); }

void DebugConsole::SetOpen(bool isOpen) { _panel->SetActive(isOpen); }

void DebugConsole::OnCreate() {
    _panel = Instantiate("Common/DebugConsole", &GetNode());
    _lines = _panel->Find<TextList>("Lines");
    _lines->SetHistory(kHistory);
    _lines->GetLabel().SetMarkup(false);
    _panel->SetActive(false);
}

void DebugConsole::OnUpdate() {
    if (InputState::Instance().WasPressed(Key::Console)) SetOpen(!IsOpen());
    // A hidden console only keeps what it hears: laying out hundreds of lines of requests at every line would take
    // most of a frame.
    if (!IsOpen()) return;
    List<std::string> heard;
    {
        const std::lock_guard lock(_pendingLock);
        heard.swap(_pending);
    }
    // Lines reach the list a frame later, so that what the list itself may log cannot feed back into it at once.
    _lines->Add(heard);
}

void DebugConsole::Hear(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    const std::lock_guard lock(_pendingLock);
    _pending.Add(prefix + std::string(line));
    if (_pending.Count() > kHistory) _pending.RemoveAt(0);
}

void LoginTools::StartDebugConsole() { DebugConsole::Start(); }
