#include <csignal>
#include <cstdio>
#include <thread>

#include "net/chat/socket_io.h"
#include "platform/runtime/xml.h"
#include "support/chat_peer.h"
#include "support/game/stand_in_client.h"

namespace {

/// Runs a command and returns what it printed.
std::string Output(const std::string& command) {
    std::string printed;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) printed += buffer;
    if (pipe) pclose(pipe);
    return printed;
}

std::string Fetch(const StandInProcess& standIn, std::string_view path) {
    const HttpRequest request({.url = Format("http://127.0.0.1:{0}/{1}", standIn.Port(), path)});
    HttpClient::WaitUntilIdle();
    return request.Body();
}

ConnectParamOutPut LogIn(const StandInProcess& standIn) {
    const HttpRequest login(FramedRequest(standIn, "connect/", R"({"_userKey":"guest"})"));
    HttpClient::WaitUntilIdle();
    if (!login.Succeeded()) throw Error(login.ErrorText());
    ConnectParamOutPut profile;
    ReadJson(MessageHelper::GetMessage(login.Body(), true).data.Root(), profile);
    return profile;
}

std::string ChatAddress(const StandInProcess& standIn) {
    const std::string config = Fetch(standIn, "config/Connect.xml");
    const std::size_t at = config.find("http://127.0.0.1:", config.find("SOCKET_IO_CHAT_IP"));
    return config.substr(at, config.find('\'', at) - at);
}

std::string ChatClient(const StandInProcess& standIn, std::string_view mode = "") {
    return Format("node '{0}' '{1}' {2} 2>&1", SourcePath("tests/standin/chat_client.js"), ChatAddress(standIn), mode);
}

/// A client that joins the world channel and then stops reading, as one that hangs, until it is told to go on.
class StalledClient {
public:
    explicit StalledClient(const StandInProcess& standIn) : _pipe(popen(ChatClient(standIn, "stall").c_str(), "r")) {
        char line[512];
        if (_pipe && std::fgets(line, sizeof line, _pipe)) static_cast<void>(std::sscanf(line, "stalled %d", &_pid));
    }
    StalledClient(const StalledClient&) = delete;
    StalledClient& operator=(const StalledClient&) = delete;
    ~StalledClient() {
        if (_pid > 0) kill(_pid, SIGTERM);
        if (_pipe) pclose(_pipe);
    }

    bool IsStalled() const { return _pid > 0; }
    /// Lets it read again, and returns what it says then: how the connection closed, or that it is still open.
    std::string Resume() {
        kill(std::exchange(_pid, 0), SIGUSR2);
        std::string said;
        char line[512];
        while (std::fgets(line, sizeof line, _pipe)) said += line;
        return said;
    }

private:
    std::FILE* _pipe;
    int _pid = 0;
};

// The client of the tests' Socket.IO package speaks to it, as the game's own client does.
TEST(ChatServer, StampsTheSenderAndAnswersEveryEmit) {
    const StandInProcess standIn;
    const auto talk = [&] { return Output(ChatClient(standIn)); };
    // The join says nothing of who joins: a connection speaks for the login that came last, and none before one.
    EXPECT_EQ(talk(), "error Log in first\n");
    const std::string code = LogIn(standIn)._userInfo._userCode;
    ASSERT_EQ(code.size(), 8);
    const std::string heard = talk();
    const std::string longest(100, 'x');
    EXPECT_EQ(heard, Format("channel 1 guild null\n"
                            "ack {{\"prevChannel\":\"0\",\"prevGuildChannel\":null,\"afterChannel\":\"1\","
                            "\"afterGuildChannel\":null}}\n"
                            "ack {{\"ok\":false,\"message\":\"Not a member\"}}\n"
                            // A lord who has not yet chosen a name has none, whatever the line says.
                            // Only the start of the transfer code, which is half of what moves an account.
                            "msg from : 1 undefined code {1}**** \"{0}\" forced false const \"\" channel 1\n"
                            "ack {{\"ok\":true}}\n"
                            "ack {{\"ok\":false,\"message\":\"Refused\"}}\n"
                            "ack {{\"ok\":false,\"message\":\"Refused\"}}\n",
                            longest, code.substr(0, 4)));
}

// A connection speaks for the session of its login only while that lasts: a new login of the same account ends it.
TEST(ChatServer, ClosesAConnectionWhoseRequestKeyANewLoginReplaced) {
    const StandInProcess standIn;
    LogIn(standIn);
    std::FILE* client = popen(ChatClient(standIn, "linger").c_str(), "r");
    ASSERT_NE(client, nullptr);
    std::string heard;
    char line[512];
    while (!heard.ends_with("joined\n") && std::fgets(line, sizeof line, client)) heard += line;
    LogIn(standIn);
    while (std::fgets(line, sizeof line, client)) heard += line;
    pclose(client);
    EXPECT_EQ(heard, "channel 1 guild null\njoined\nclosed: transport close\n");
}

// A line waits, for a few seconds at most, for a client on its way back into its channel, as one whose transport was
// lost: said at once, it would reach nobody. With nobody on the way it goes out at once, and a client that joins a
// moment later does not hear it.
TEST(ChatServer, ALineWaitsForAClientOnItsWayBack) {
    const StandInProcess standIn;
    LogIn(standIn);
    std::FILE* client = popen(ChatClient(standIn, "return").c_str(), "r");
    ASSERT_NE(client, nullptr);
    std::string heard;
    char line[512];
    while (!heard.ends_with("joined\n") && std::fgets(line, sizeof line, client)) heard += line;
    standIn.Tell({"chat-drop"});
    standIn.Tell({"chat-say", "9003", "Still here?"});
    while (std::fgets(line, sizeof line, client)) heard += line;
    pclose(client);
    EXPECT_THAT(heard, testing::HasSubstr("dropped: transport close\n"));
    EXPECT_THAT(heard, testing::HasSubstr("back\n"));
    EXPECT_THAT(heard, testing::HasSubstr("\"Still here?\""));

    standIn.Tell({"chat-say", "9004", "Lost in the fog"});
    EXPECT_EQ(Output(ChatClient(standIn, "return")), "channel 1 guild null\njoined\n");
}

// A chat command answers once the server has done it and written out what that sent: the game's client, which reads at
// each frame, is sent away by the first frame after the answer, as a scenario's next step expects. Over a few rounds,
// since a notice that went out late would come in time now and then.
TEST(ChatServer, AClientIsSentAwayByTheFrameAfterTheCommandsAnswer) {
    using namespace SocketIOEngine;
    const StandInProcess standIn;
    LogIn(standIn);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Node& node = Node::Create("Chat");
        SocketIO_Chat& chat = node.Add<SocketIO_Chat>();
        chat.Initialize(ChatAddress(standIn), "chat");
        bool isInChannel = false;
        chat.SetRecvReceiver(SocketIO::EventType::SubscribeChannel, [&](const std::string&) { isInChannel = true; });
        chat.SendJson(SocketIO::EventType::SubscribeChannel, ToJson(Packet::MoveChannel()));
        ASSERT_TRUE(RunUntil([&] { return isInChannel; }));
        standIn.Tell({"chat-disconnect"});
        RunFrames();
        EXPECT_FALSE(chat.IsConnected());
        node.Destroy();
    }
}

// A flood is held to a pace far above a player's typing, over all the connections of the player, and the sender may
// speak again once the window has passed.
TEST(ChatServer, HoldsASenderToAPace) {
    const StandInProcess standIn;
    LogIn(standIn);
    const std::string said = Output(ChatClient(standIn, "flood 2000"));
    int heard = 0;
    ASSERT_EQ(std::sscanf(said.c_str(), "heard %d of 2000", &heard), 1) << said;
    // Twenty lines in two seconds; a slow machine that takes longer over the flood lets a few more through.
    EXPECT_GE(heard, 20);
    EXPECT_LE(heard, 60);
    EXPECT_THAT(said, testing::HasSubstr(R"({"ok":false,"message":"Too fast"})"));
    EXPECT_THAT(said, testing::EndsWith("later: ack {\"ok\":true}\n"));
}

// What waits for a client that has stopped reading is bounded: past the bound the client is dropped, long before its
// pong is due.
TEST(ChatServer, DropsAClientThatStopsReading) {
    const StandInProcess standIn;
    LogIn(standIn);
    StalledClient client(standIn);
    ASSERT_TRUE(client.IsStalled());
    // Far more than the system's own buffers hold, in lines of the server's own, which no pace holds back.
    const std::string word(50000, 'w');
    for (int line = 0; line < 400; ++line) standIn.Tell({"chat-push", "1", "0 " + word});
    EXPECT_EQ(client.Resume(), "closed: transport close\n");
}

// A client that lets a ping go unanswered for the ping's timeout is dropped. The pings follow the stand-in's clock,
// which a test moves, so the timeout is counted on it.
TEST(ChatServer, DropsAClientThatMissesItsPong) {
    const StandInProcess standIn;
    LogIn(standIn);
    StalledClient client(standIn);
    ASSERT_TRUE(client.IsStalled());
    standIn.Tell({"chat-time", "2030-01-01T00:00:00"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    standIn.Tell({"chat-time", "2030-01-01T00:00:21"});
    // A leap of the clock still leaves the client a few seconds by the wall clock to answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    EXPECT_EQ(client.Resume(), "closed: transport close\n");
}

}  // namespace
