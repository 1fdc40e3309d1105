/*
 * Checks the chat at three depths. ChatRules applies the rules to lines built by hand, with no
 * chat server; ChatConfigured loads connection settings from a local server but starts nothing;
 * ChatOnline also starts the chat and waits for a channel. The tests share one ChatManager, which
 * holds the block list, the kept lines and the connection state. Long waits are shortened by
 * handing CountDisconnection the seconds to add.
 */
#include "features/chat/chat_manager.h"

#include <httplib.h>

#include "app/global.h"
#include "app/scene_director.h"

#include "features/chat/popup_block.h"
#include "features/chat/popup_chatting.h"
#include "features/friends/leader_card.h"
#include "features/friends/popup_friends.h"
#include "foundation/option.h"
#include "platform/widgets/input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "support/game/account.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kBlockedUser = 9002;
constexpr int kHeraldRow = 3;  // A system line: "{1} found {10}.", with the herald's tag.

ChatData Line(int type, int channel, int guildId = 0, int userId = 9001) {
    ChatData chat;
    chat._designChatId = 1;
    chat._type = type;
    chat._channel = channel;
    chat._guildId = guildId;
    chat._userId = userId;
    chat._conditionValue.Set(0, "hello");
    return chat;
}

class ChatRules : public ScreenTest {};

TEST_F(ChatRules, LastSeenCountsWholeMinutes) {
    const DateTime now = DateTime::Parse("2026-06-10 12:00:00");
    // Minutes are cut to whole ones, and each limit still belongs to the nearer wording: 60.9
    // counts as 60 and stays within the hour, 61 gives 61 / 60 = 1 h, 1440 is still 24 h, and
    // 11520, eight full days, is the last to be counted. A time ahead of now, -5, also reads as
    // within the hour.
    const struct {
        double minutesAgo;
        const char* text;
    } cases[] = {{-5, "Seen within the hour"}, {60, "Seen within the hour"},   {60.9, "Seen within the hour"},
                 {61, "Seen 1 h ago"},         {1440, "Seen 24 h ago"},        {1441, "Seen 1 d ago"},
                 {11520, "Seen 8 d ago"},      {11521, "Away for over a week"}};
    for (const auto& [minutesAgo, text] : cases) {
        EXPECT_EQ(LeaderCard::LastSeenText(now.AddMinutes(-minutesAgo), now), text) << minutesAgo;
    }
}

// Twenty honour rows, each suggesting three below and three above.
TEST_F(ChatRules, SuggestionsSpanTheNeighbouringHonours) {
    const struct {
        int honorPoint, low, high;
    } cases[] = {{50, 0, 999}, {8000, 4501, 13599}, {16000, 10501, 1000000}, {20500, 13601, 1000000}};
    for (const auto& [honorPoint, low, high] : cases) {
        EXPECT_EQ(Tables().GetFriendRecommendPoints(honorPoint), std::pair(low, high)) << honorPoint;
    }
}

TEST_F(ChatRules, ATabShowsItsOwnLinesUnlessBlockedOrSwitchedOff) {
    ChatBlockInfo blocked;
    blocked._userId = kBlockedUser;
    ChatManager::Instance().AddBlockUserList({blocked});
    ChatData forced = Line(1, 1, 0, kBlockedUser);
    forced._bForced = true;
    ChatData herald = Line(3, 1);
    herald._designChatId = kHeraldRow;
    // Type 1 belongs to tab 1 and type 2 to tab 2. Forcing a line lifts the block but not the tab.
    // The type 3 line shows on both tabs, yet only with system lines switched on, a switch that
    // the type 1 line ignores.
    const struct {
        ChatData chat;
        int tab;
        bool systemChat, shown;
    } cases[] = {{Line(1, 1), 1, true, true}, {Line(1, 1), 2, true, false},
                 {Line(2, 1), 2, true, true}, {Line(1, 1, 0, kBlockedUser), 1, true, false},
                 {forced, 1, true, true},     {forced, 2, true, false},
                 {herald, 1, true, true},     {herald, 2, true, true},
                 {herald, 2, false, false},   {Line(1, 1), 1, false, true}};
    for (const auto& [chat, tab, systemChat, shown] : cases) {
        EXPECT_EQ(chat.CheckChatData(tab, systemChat), shown) << chat._type << " " << chat._userId << " on " << tab;
    }
    EXPECT_FALSE(ChatManager::Instance().IsMaxBlock());
}

TEST_F(ChatRules, TheShownTextComesFromTheTemplate) {
    ChatData typed = Line(1, 1);
    typed._conditionValue.Set(0, "you scoundrel [b]");
    ChatData notice;
    notice._constString = "Welcome";
    ChatData herald;
    herald._designChatId = kHeraldRow;
    herald._conditionValue.Set(1, "Isolde [b]");
    herald._conditionValue.Set(10, "3001");
    ChatData noItem = herald;
    noItem._conditionValue.Set(10, "honey");
    ChatData noRow;
    noRow._designChatId = 999;
    // The nine letters of the masked word become nine asterisks and the markup stays. The herald's
    // {1} is filled from value 1 as it stands, while {10} holds an item id, 3001, that turns into
    // the item's name. An id that is no number, or a missing template row, gives an empty text.
    const struct {
        ChatData chat;
        const char* text;
    } cases[] = {{typed, "you ********* [b]"},
                 {notice, "Welcome"},
                 {herald, "[F2C14E]Herald · [-]Isolde [b] found Wild Honey."},
                 {noItem, ""},
                 {noRow, ""}};
    const ExpectedFaults logged;
    for (const auto& [chat, text] : cases) EXPECT_EQ(chat.GetMsg(), text) << text;
    ChatData coded;
    coded._conditionValue.Set(2, "AB12CD34");
    EXPECT_EQ(coded.GetConditionString(ChatData::ConditionValue::userCode), "AB12****");
}

TEST_F(ChatRules, FourSendsInTwoSecondsAreTheMost) {
    const DateTime now = DateTime::Parse("2026-06-10 12:00:00");
    // Four sends less than two seconds old are enough to be over. One exactly 2 seconds old no
    // longer counts, which leaves three; in the list of five only 1 and 0.5 are recent enough.
    const struct {
        List<double> secondsAgo;
        bool isOver;
    } cases[] = {{{}, false},
                 {{1.9, 1.5, 1, 0.5}, true},
                 {{2, 1.5, 1, 0.5}, false},
                 {{5, 4, 3, 1, 0.5}, false},
                 {{3, 1.9, 1.5, 1, 0.5, 0}, true}};
    for (const auto& [secondsAgo, isOver] : cases) {
        LimitedSizeList<DateTime> sends(6);
        for (const double ago : secondsAgo) sends.Push(now.AddSeconds(-ago));
        EXPECT_EQ(PopupChatting::IsOverChat(sends, now), isOver) << secondsAgo.Count();
    }
}

// In tests a Latin glyph is half the font size wide: 10 at size 20, so 44 fit in the line's 445.
TEST_F(ChatRules, TheOneLineChatCutsAfterTheFirstCharacterThatDoesNotFit) {
    Label& label = Node::Create("Line").Add<Label>();
    label.SetFontSize(20);
    const std::string fits(44, 'a');
    EXPECT_EQ(ChatManager::FitLine(fits, label), fits);
    // The b brings the line to 450, past 445, and is still kept; the dots replace only what
    // follows it.
    EXPECT_EQ(ChatManager::FitLine(fits + "bc", label), fits + "b...");
    EXPECT_EQ(ChatManager::FitLine("", label), "");
}

// Lifting a block redraws the list where the player had scrolled it to, not from its top.
TEST_F(ChatRules, TheBlockListKeepsItsPlaceWhenRedrawn) {
    List<ChatBlockInfo> blocked;
    for (int i = 0; i < ChatManager::_maxBlockCount; ++i) {
        ChatBlockInfo entry;
        entry._userId = 9100 + i;
        entry._blockUserName = Format("Player {0}", i);
        entry._strBlockTime = Format("2026-06-{0:00} 12:00:00", i % 28 + 1);
        blocked.Add(entry);
    }
    ChatManager::Instance().AddBlockUserList(blocked);
    auto& popup = Popups().Show<PopupBlock>(PopupAnimation::None, false);
    popup.InitPopup();
    RunSeconds(0.1f);
    auto& scroll = popup.Find<ScrollView>("BlockListRoot/ScrollView");
    // Without overflow there would be nothing to scroll, and the comparison at the end would prove
    // nothing.
    ASSERT_GT(scroll.Overflow().y, 0);
    scroll.SetScrollAmount({0, 0.5f});
    const Vec2 scrolled = scroll.Position();
    ChatManager::Instance().RemoveBlockUser(9100 + ChatManager::_maxBlockCount - 1);
    popup.UpdateInfo();
    RunSeconds(0.1f);
    EXPECT_EQ(scroll.Position(), scrolled);
}

// With no chat server address no socket is made, and the socket client, which reconnects by default, holds the chat
// for five minutes between builds, each of which logs the missing address.
TEST_F(ChatRules, AChatWithoutAnAddressIsBuiltAgainEveryFiveMinutes) {
    Global::Instance().InitConnectConfig(
        "<Root><Row Name='SOCKET_IO_CHAT_FLAG' Value='1'/><Row Name='SOCKET_IO_CHAT_IP' Value=''/></Root>");
    ChatManager& chat = ChatManager::Instance();
    // Captured before Init, so that the first build's message is counted.
    const CapturedLog log;
    const auto builds = [&] {
        return std::ranges::count(log.lines,
                                  "SocketIO(SocketIOEngine::SocketIO_Chat)::Initialize() serverUrl.Length < 1");
    };
    chat.Init();
    ASSERT_EQ(builds(), 1);
    EXPECT_FALSE(chat.IsConnect());
    EXPECT_TRUE(chat.IsReconnect());
    // 299 seconds and the half second run after them stay under 300; the 2 added below pass it,
    // and the chat is built a second time.
    chat.CountDisconnection(299);
    RunSeconds(0.5f);
    EXPECT_EQ(builds(), 1);
    chat.CountDisconnection(2);
    RunSeconds(0.5f);
    EXPECT_EQ(builds(), 2);
    chat.Clear();
}

/// Online, with the stand-in's connection settings, which say where its chat server listens.
class ChatConfigured : public VeteranTest {
protected:
    ChatConfigured() {
        httplib::Client client("127.0.0.1", _standIn.Port());
        Global::Instance().InitConnectConfig(client.Get("/config/Connect.xml")->body);
    }
    // Waits for the channel as well as the connection, since 0 means that none has been given yet.
    // The default 300 tries cover 15 game seconds and at least 3 real ones. Running out is not
    // reported, so callers check IsConnect afterwards.
    void RunUntilConnected(int tries = 300) {
        for (int i = 0; i < tries && (!_chat.IsConnect() || _chat._chatChannel == 0); ++i) RunRealTime(0.05f);
    }
    // Game time can pass faster than the clock, while the socket and the server answer in real
    // time; the sleep gives them a chance to.
    void RunRealTime(float seconds) {
        Run(seconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // Bound before the constructor bodies run, which lets ChatOnline call Init through it.
    ChatManager& _chat = ChatManager::Instance();
};

class ChatOnline : public ChatConfigured {
protected:
    // A constructor cannot use a fatal assertion, so each test of this fixture begins by asserting
    // the connection itself.
    ChatOnline() {
        _chat.Init();
        RunUntilConnected();
    }
};

TEST_F(ChatOnline, LinesAreFiledByChannelAndGuildAndTheNewestHundredKept) {
    ASSERT_TRUE(_chat.IsConnect());
    ASSERT_EQ(_chat._chatChannel, 1);
    const int welcomes = _chat._chatList.Count();
    _chat._chatGuildChannel = 77;
    _chat.AddChat(Line(1, 0));
    _chat.AddChat(Line(1, 1));
    _chat.AddChat(Line(1, 2));
    _chat.AddChat(Line(2, 1, 77));
    _chat.AddChat(Line(2, 1, 78));
    _chat.AddChat(Line(3, 5));
    _chat.AddChat(Line(9, 1));
    // The counts follow from this sorting: channel 0 and the own channel 1 are kept and 2 is
    // dropped; guild 77 is kept and 78 dropped; the type 3 line enters both lists whatever its
    // channel; type 9 enters neither.
    EXPECT_EQ(_chat._chatList.Count() - welcomes, 3);
    EXPECT_EQ(_chat._guildChatList.Count(), 2);
    for (int i = 0; i < 120; ++i) _chat.AddChat(Line(1, 1));
    EXPECT_EQ(_chat._chatList.Count(), ChatManager::kKeptLines);
}

// The manager keeps the newest hundred, but an open window goes on drawing every line that arrives.
TEST_F(ChatOnline, AnOpenWindowDrawsEveryLineThatArrives) {
    ASSERT_TRUE(_chat.IsConnect());
    auto& window = Popups().Show<PopupChatting>(PopupAnimation::None, false);
    window.InitPopup(ChatManager::kWorldTab);
    const int drawn = window.ShownLineCount();
    for (int i = 0; i < 120; ++i) _chat.AddChat(Line(1, 1));
    EXPECT_EQ(window.ShownLineCount(), drawn + 120);
    // Redrawing the tab starts over from the manager's list, so lines the manager has let go leave
    // the window too.
    window.UpdateCurTab();
    EXPECT_EQ(window.ShownLineCount(), ChatManager::kKeptLines);
}

// What the player types goes out when the field submits it, with the Enter key, and by no button beside the field.
TEST_F(ChatOnline, ATypedLineGoesOutOnlyWhenTheFieldSubmitsIt) {
    ASSERT_TRUE(_chat.IsConnect());
    auto& window = Popups().Show<PopupChatting>(PopupAnimation::None, false);
    window.InitPopup(ChatManager::kWorldTab);
    Settle();
    auto& input = window.Find<Input>("Input");
    const int lines = _chat._chatList.Count();
    // Ends early when a line arrives; when none does, all 40 rounds run, giving an unwanted send
    // time to show up.
    const auto runAWhile = [&] {
        for (int i = 0; i < 40 && _chat._chatList.Count() == lines; ++i) RunRealTime(0.05f);
    };
    input.SetText("Greetings to all");
    // The buttons of the field's row: the window's layout keeps them all under the window's node.
    const Rect field = input.GetLabel().WorldBounds();
    // Handles rather than pointers, because a tap may remove another button of the row; its handle
    // then tests false and is skipped.
    std::vector<Handle<Node>> beside;
    for (Button* button : window.GetNode().GetAllInChildren<Button>()) {
        const float y = button->GetNode().WorldPosition().y;
        if (y > field.min.y && y < field.max.y) beside.emplace_back(&button->GetNode());
    }
    ASSERT_FALSE(beside.empty()) << "the system-line switch shares the row";
    for (const Handle<Node>& button : beside) {
        if (!button) continue;
        Tap(*button);
        Settle();
    }
    runAWhile();
    EXPECT_EQ(input.Text(), "Greetings to all");
    EXPECT_EQ(_chat._chatList.Count(), lines);

    input.SetFocus(true);
    SendInput({.kind = InputEvent::Kind::KeyDown, .key = Key::Enter});
    EXPECT_EQ(input.Text(), "");
    runAWhile();
    ASSERT_EQ(_chat._chatList.Count(), lines + 1);
    EXPECT_EQ(_chat._chatList.back().GetMsg(), "Greetings to all");
}

TEST_F(ChatOnline, AConnectionThatIsSentAwayIsRebuiltAfterAMinute) {
    ASSERT_TRUE(_chat.IsConnect());
    _standIn.Tell({"chat-disconnect"});
    for (int i = 0; i < 100 && _chat.IsConnect(); ++i) RunRealTime(0.05f);
    ASSERT_FALSE(_chat.IsConnect());
    // Sent away by the server, the socket does not try again by itself, and the manager counts one
    // minute: 59.5 + 0.1 stays below 60, and the next 0.6 passes it.
    EXPECT_FALSE(_chat.IsReconnect());
    _chat.CountDisconnection(59.5);
    RunRealTime(0.1f);
    EXPECT_FALSE(_chat.IsConnect());
    _chat.CountDisconnection(0.6);
    RunUntilConnected();
    EXPECT_TRUE(_chat.IsConnect());
}

TEST_F(ChatOnline, ALostTransportIsLeftToTheSocketForFiveMinutes) {
    ASSERT_TRUE(_chat.IsConnect());
    EXPECT_FALSE(_chat.IsReconnect()) << "a connection that stands is not reconnecting";
    // Refusing comes before the drop; the other way round the socket could reconnect at once and
    // the long wait would not be seen.
    _standIn.Tell({"chat-refuse", "on"});
    _standIn.Tell({"chat-drop"});
    for (int i = 0; i < 100 && _chat.IsConnect(); ++i) RunRealTime(0.05f);
    ASSERT_FALSE(_chat.IsConnect());
    EXPECT_TRUE(_chat.IsReconnect());
    _chat.CountDisconnection(299);
    EXPECT_TRUE(_chat.IsReconnect());
    // 299 + 2 passes 300, and the socket is closed within this call, without a frame being run.
    _chat.CountDisconnection(2);
    EXPECT_FALSE(_chat.IsReconnect());  // Closed, to be built again a moment later.
    _standIn.Tell({"chat-refuse", "off"});
    RunUntilConnected();
    EXPECT_TRUE(_chat.IsConnect());
    EXPECT_EQ(_chat._chatChannel, 1);
}

// The chat connects on entering the world after a login; the other world, were it entered first, only redraws its
// line.
TEST_F(ChatConfigured, OnlyTheWorldConnectsTheChat) {
    GameData::Instance()._otherWorldID = 1;
    Engine::Instance().LoadScene("OtherWorld");
    Run(0.5f);
    ASSERT_TRUE(SceneDirector::IsScene("OtherWorld"));
    // This wait is meant to run out, hence only 40 tries. ChatOnline could not show it, having
    // connected in its constructor.
    RunUntilConnected(40);
    EXPECT_FALSE(_chat.IsConnect());
    EXPECT_EQ(_chat._chatChannel, 0);

    GameData::Instance()._otherWorldID = 0;
    Engine::Instance().LoadScene("World");
    Run(0.5f);
    ASSERT_TRUE(SceneDirector::IsScene("World"));
    RunUntilConnected();
    EXPECT_TRUE(_chat.IsConnect());
}

}  // namespace
