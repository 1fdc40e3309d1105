#pragma once

#include "platform/runtime/runtime.h"

/// The chat's connection and its recent lines.
class ChatManager {
public:
    static ChatManager& Instance() { return Service<ChatManager>(); }

    void Clear() { NotBuilt::Quietly(); }

    /// Every request names it.
    int _channel = 0;
};
