#pragma once

#include "platform/runtime/runtime.h"

/// One WebSocket connection for text messages. Nothing happens between calls of `Poll`.
class WebSocket {
public:
    struct Address {
        bool isSecure = false;
        std::string host;
        std::string port;
        std::string target;
    };

    static std::unique_ptr<WebSocket> Open(const Address& address);
    virtual ~WebSocket() = default;

    /// Does what can be done without waiting, and returns the messages that have arrived.
    virtual List<std::string> Poll() = 0;
    virtual void Send(std::string message) = 0;
    /// True once it has failed or been closed.
    virtual bool HasEnded() const = 0;
};
