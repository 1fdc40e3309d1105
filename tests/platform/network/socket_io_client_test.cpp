/*
 * Runs a client against a local chat peer and gathers what its callbacks report in one list, so
 * the order of events is tested along with their content. Nothing arrives unless RunUntil pumps
 * the program, so each step waits for a state or a count before the next. The second test follows
 * the state that all clients share.
 */
#include "platform/network/socket_io/socket_io_client.h"

#include "support/chat_peer.h"

namespace {

TEST(SocketIoClient, ConnectsEmitsWithAcknowledgementAndReconnects) {
    const ChatPeer peer;
    List<std::string> heard;
    const auto note = [&](const std::string& what) { heard.Add(what); };
    SocketIoClient& client = Node::Create("Socket").Add<SocketIoClient>(peer.url + "/chat");
    client.onConnect = [&] { note("connect"); };
    client.onDisconnect = [&] { note("disconnect"); };
    client.onReconnect = [&](int attempt) { note(Format("reconnect {0}", attempt)); };
    client.On("msg", note);

    // Emitted before any connection stands, so it must be held until then. The three entries
    // awaited are "connect", the peer's "string" and the acknowledgement.
    client.Emit("msg", "sent before the connection ★", note);
    ASSERT_TRUE(RunUntil([&] { return heard.Count() == 3; }));
    client.Emit("drop", "");
    ASSERT_TRUE(RunUntil([&] { return client.IsReconnecting(); }));
    // Emitted while the client is still reconnecting. The count goes from 3 to 8 by "disconnect",
    // "connect", "reconnect 1", "object" and the acknowledgement.
    client.EmitJson("msg", R"({"a":1})", note);
    ASSERT_TRUE(RunUntil([&] { return heard.Count() == 8; }));
    // It joins the namespace again with nothing but the address.
    client.Emit("whoami", "", note);
    ASSERT_TRUE(RunUntil([&] { return heard.Count() == 9; }));

    EXPECT_THAT(heard,
                testing::ElementsAre("connect", "string", R"({"echo":"sent before the connection ★"})", "disconnect",
                                     "connect", "reconnect 1", "object", R"({"echo":{"a":1}})", "{}"));
}

// The manager that the clients share stands ready to reconnect unless a client stands connected or was sent away.
TEST(SocketIoClient, TheManagerReconnectsUnlessAClientStandsOrWasSentAway) {
    const ChatPeer peer;
    EXPECT_TRUE(SocketIoClient::IsManagerReconnecting()) << "before any client";
    Node& node = Node::Create("Socket");
    SocketIoClient& client = node.Add<SocketIoClient>(peer.url + "/chat");
    ASSERT_TRUE(RunUntil([&] { return client.IsConnected(); }));
    EXPECT_FALSE(SocketIoClient::IsManagerReconnecting()) << "while a client stands connected";
    client.Emit("drop", "");
    ASSERT_TRUE(RunUntil([&] { return !client.IsConnected(); }));
    EXPECT_TRUE(SocketIoClient::IsManagerReconnecting()) << "while the client tries again";
    ASSERT_TRUE(RunUntil([&] { return client.IsConnected(); }));
    client.Emit("leave", "");
    ASSERT_TRUE(RunUntil([&] { return !client.IsConnected(); }));
    EXPECT_FALSE(SocketIoClient::IsManagerReconnecting()) << "once the server has sent the client away";
    // The state is static and outlives each client, so the clean-up has to bring back the answer
    // given before the first one.
    SocketIoClient::CleanUpAll();
    RunFrames();
    EXPECT_TRUE(SocketIoClient::IsManagerReconnecting()) << "after the last client";
}

}  // namespace
