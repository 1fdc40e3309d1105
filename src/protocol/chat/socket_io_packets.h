#pragma once

#include "platform/runtime/runtime.h"

namespace SocketIOEngine {

/// What travels on the chat socket. Every value is a text, and one that is not set is null.
namespace Packet {

struct Chat : Record {
    std::optional<std::string> name;
    /// The chat message as JSON text.
    std::optional<std::string> data;
    RECORD(Record, name, data)
};

struct MoveChannel : Record {
    std::optional<std::string> prevChannel;
    std::optional<std::string> prevGuildChannel;
    std::optional<std::string> afterChannel;
    std::optional<std::string> afterGuildChannel;
    RECORD(Record, prevChannel, prevGuildChannel, afterChannel, afterGuildChannel)
};

}  // namespace Packet

}  // namespace SocketIOEngine
