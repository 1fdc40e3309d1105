/*
 * Times four chat and friends paths: cutting a long line to fit a label, redrawing the chat
 * window, rebuilding friend rows, and sending one chat line through a local chat server to fifty
 * sockets. Each benchmark makes its data and widgets before its timed loop and calls
 * `ShutDownServices` after it, so neither step counts in the figure. The two popup cases time a
 * refresh together with one engine frame.
 */
#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/table_loader.h"
#include "features/chat/chat_manager.h"
#include "features/chat/popup_chatting.h"
#include "features/friends/popup_friends.h"
#include "net/content/res_manager.h"
#include "platform/network/socket_io/socket_io_client.h"
#include "platform/runtime/files.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "standin/accounts.h"
#include "standin/chat_server.h"
#include "standin/handler.h"

namespace {

ChatData OtherLordsLine(int number) {
    ChatData chat;
    chat._designChatId = 1;
    chat._type = ChatManager::kWorldTab;
    chat._userId = 9001 + number % 8;
    chat._leaderCharId = 1 + number % 12;
    chat._leaderCharGrade = 3;
    chat._conditionValue.Set(0, Format("Line {0}: well met, lords of the east and of the west", number));
    chat._conditionValue.Set(1, "Isolde");
    chat._conditionValue.Set(2, "AB12CD34");
    return chat;
}

/// At most 0.3 ms: the cut is found by halving, never by measuring each character.
void LineChatFitsALongLine(benchmark::State& state) {
    Label& label = Node::Create("Line").Add<Label>();
    label.SetFontSize(17);
    std::string text;
    // Whole words are added until the text reaches 500 characters. With word0 to word72 it has
    // 501, and the resize below cuts it to exactly 500.
    for (int i = 0; text.size() < 500; ++i) text += Format("word{0} ", i);
    text.resize(500);
    // `DoNotOptimize` keeps the compiler from dropping a call whose result is otherwise unused.
    for (auto _ : state) benchmark::DoNotOptimize(ChatManager::FitLine(text, label));
    ShutDownServices();
}
BENCHMARK(LineChatFitsALongLine)->Unit(benchmark::kMicrosecond);

/// At most 30 ms for the hundred lines that a channel keeps.
void ChatWindowDrawsItsLines(benchmark::State& state) {
    LoadSampleContent();
    ChatManager& chat = ChatManager::Instance();
    // The lines go straight into the manager's list, so the window has a full history without any
    // connection.
    for (int i = 0; i < ChatManager::kKeptLines; ++i) chat._chatList.Push(OtherLordsLine(i));
    Node& window = Instantiate("Popup/Popup_Chatting", nullptr);
    auto& popup = window.Add<PopupChatting>();
    popup.InitPopup(ChatManager::kWorldTab);
    for (auto _ : state) {
        popup.UpdateCurTab();
        Engine::Instance().RunFrame(1.0f / 60);
    }
    // Shows how many lines were really drawn, since a quick time for an empty window would mean
    // nothing.
    state.counters["lines"] = popup.ShownLineCount();
    ShutDownServices();
}
BENCHMARK(ChatWindowDrawsItsLines)->Unit(benchmark::kMillisecond);

/// At most 40 ms for a hundred rows.
void FriendsRebuildTheirRows(benchmark::State& state) {
    LoadSampleContent();
    List<LeaderInfo> suggested;
    for (int i = 0; i < 100; ++i) {
        LeaderInfo& lord = suggested.emplace_back();
        lord._userId = 20000 + i;
        lord._userName = Format("Lord {0}", i);
        lord._characterId = 1 + i % 12;
        lord._grade = 3;
        lord._honorPoint = 100 * i;
    }
    // The manager must hold the hundred suggestions before the popup opens on the tab that lists
    // them.
    FriendsManager::Instance().Replace(FriendsType::recommend, {}, suggested);
    Node& window = Instantiate("Popup/Popup_Friends", nullptr);
    auto& popup = window.Add<PopupFriends>();
    popup.InitPopup(PopupFriends::Tab::TabRecommend);
    for (auto _ : state) {
        popup.UpdateFriendList();
        Engine::Instance().RunFrame(1.0f / 60);
    }
    ShutDownServices();
}
BENCHMARK(FriendsRebuildTheirRows)->Unit(benchmark::kMillisecond);

}  // namespace

/// At most 5 ms from a line's arrival at the chat server to its delivery to fifty sockets.
void ChatServerFansALineOut(benchmark::State& state) {
    constexpr int kSockets = 50;
    LoadSampleContent();
    const TemporaryFolder folder;
    ProvideService<Accounts>(folder.Path() + "/accounts");
    const int port = ChatServer::Start();
    {
        // The lock is held for the account and its session only. The block ends before any frame
        // runs.
        const std::lock_guard lock(RulesLock());
        Accounts::Instance().OpenSession(Accounts::Instance().Create());
    }
    // The message handlers keep a reference to this counter, so it must outlive every frame that
    // can deliver a message.
    int heard = 0;
    List<SocketIoClient*> clients;
    for (int i = 0; i < kSockets; ++i) {
        auto& client = Node::Create("Socket").Add<SocketIoClient>(Format("http://127.0.0.1:{0}/chat", port));
        // The capture refers to the component itself, not to the loop's local name, so it stays
        // valid after this iteration. Subscribing waits for the connection.
        client.onConnect = [&client] {
            client.EmitJson("SubscribeChannel", R"({"prevChannel":"0","afterChannel":"1"})");
        };
        client.On("msg", [&heard](const std::string&) { ++heard; });
        clients.Add(&client);
    }
    const auto runUntil = [](const std::function<bool()>& done) {
        // The condition is checked before each frame, and the limit of 20,000 frames ends the wait
        // if a line or a connection never comes.
        for (int frame = 0; frame < 20000 && !done(); ++frame) Engine::Instance().RunFrame(0);
    };
    runUntil([&] { return clients.All([](const SocketIoClient* client) { return client->IsConnected(); }); });
    for (auto _ : state) {
        // Without this reset the second round would start at 50 and end before its own line
        // arrived.
        heard = 0;
        {
            // The lock is released before the frames below run, so it is not held while waiting
            // for delivery.
            const std::lock_guard lock(RulesLock());
            StandInCommand::Execute({"chat-say", "9001", "Well met"});
        }
        runUntil([&] { return heard >= kSockets; });
    }
    // This is the last round's count: below 50, the wait ended at its frame limit.
    state.counters["sockets"] = heard;
    ShutDownServices();
}
BENCHMARK(ChatServerFansALineOut)->Unit(benchmark::kMillisecond);
