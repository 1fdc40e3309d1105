#pragma once

#include <chrono>
#include <cstdio>
#include <thread>

#include "support/frames.h"

/// Runs frames at about their real pace until the condition holds. False after half a minute.
inline bool RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 6000 && !condition(); ++frame) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

/// A Socket.IO server on loopback with the namespace "chat", for as long as this object lives.
class ChatPeer {
public:
    ChatPeer() {
        const std::string portFile = _folder.Path() + "/port";
        _process =
            popen(Format("node '{0}' '{1}'", SourcePath("tests/platform/network/chat_peer.js"), portFile).c_str(), "w");
        RunUntil([&] { return TryReadFile(portFile).value_or("").ends_with('\n'); });
        url = Format("http://127.0.0.1:{0}", Trim(ReadFile(portFile)));
    }
    ~ChatPeer() { pclose(_process); }

    std::string url;

private:
    TemporaryFolder _folder;
    std::FILE* _process;
};
