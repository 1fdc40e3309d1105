// The packets of the chat socket after their type, as the client reads an event or an acknowledgement, and the chat
// line that a "chat" event carries.
#include "fuzz/fuzz.h"
#include "platform/network/socket_io/socket_io_client.h"
#include "protocol/chat/chat_records.h"
#include "protocol/chat/socket_io_packets.h"

void FuzzOne(std::string_view input) {
    Tolerate([&] {
        for (const std::string& payload : SocketIoClient::ReadArguments(input).payloads) {
            Tolerate([&] {
                const auto packet = FromJson<SocketIOEngine::Packet::Chat>(payload);
                if (packet.data) FromJson<ChatData>(*packet.data);
            });
        }
    });
}
