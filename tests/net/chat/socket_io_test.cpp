/*
 * Drives a chat client against a local peer: each test connects, registers receivers, sends one
 * packet and runs the loop until the peer's answer reaches a receiver.
 */
#include "net/chat/socket_io.h"

#include "support/chat_peer.h"

namespace {

TEST(ChatSocket, DeliversEachEventToItsLatestReceiverOnly) {
    using namespace SocketIOEngine;
    const ChatPeer peer;
    SocketIO_Chat& chat = Node::Create("Chat").Add<SocketIO_Chat>();
    chat.Initialize(peer.url, "chat");
    List<std::string> heard;
    // Must never fire: the next call for the same event takes its place, and "replaced" in the
    // list would show that both were kept.
    chat.SetRecvReceiver(SocketIO::EventType::msg, [&](const std::string&) { heard.Add("replaced"); });
    chat.SetRecvReceiver(SocketIO::EventType::msg, [&](const std::string& payload) {
        heard.Add(payload);
        // Disconnecting from inside a receiver has to work, as the chat is still delivering the
        // event at that moment.
        chat.DisConnect();
    });
    Packet::Chat packet;
    packet.name = "Maren";
    chat.SendJson(SocketIO::EventType::msg, ToJson(packet));

    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    // The field left unset travels as null rather than being dropped.
    EXPECT_THAT(heard, testing::ElementsAre(R"({"echo":{"data":null,"name":"Maren"}})"));
    EXPECT_FALSE(chat.IsConnected());
}

// The chat joins its namespace with nothing but the address: no key, no name. (The peer answers a subscription with
// what the client joined with.)
TEST(ChatSocket, JoinsWithNothingButTheAddress) {
    using namespace SocketIOEngine;
    const ChatPeer peer;
    SocketIO_Chat& chat = Node::Create("Chat").Add<SocketIO_Chat>();
    chat.Initialize(peer.url, "chat");
    std::string joinedWith;
    chat.SetRecvReceiver(SocketIO::EventType::SubscribeChannel,
                         [&](const std::string& payload) { joinedWith = payload; });
    chat.SendJson(SocketIO::EventType::SubscribeChannel, ToJson(Packet::MoveChannel()));
    ASSERT_TRUE(RunUntil([&] { return !joinedWith.empty(); }));
    EXPECT_EQ(joinedWith, "{}");
    chat.DisConnect();
}

}  // namespace
