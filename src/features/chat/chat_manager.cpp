/*
 * Keeps the chat connected and files its lines. Init opens the socket and registers receivers; a
 * connection makes ConnectAck subscribe the channels, and the answers store the channel numbers,
 * add notices and redraw an open chat window. Received lines and the client's own notices both go
 * through AddChat, which filters them by channel, keeps them and passes them on to the one-line
 * chat and the window. OnUpdate measures how long the connection has been gone, then closes the
 * socket and has Init run again. Sending and filing both test IsConnect, so nothing is sent or
 * kept while the connection is down.
 */
#include "features/chat/chat_manager.h"

#include "app/global.h"
#include "design/table_manager.h"
#include "features/chat/popup_chatting.h"
#include "features/guild/guild_endpoints.h"
#include "foundation/option.h"
#include "net/chat/socket_io.h"
#include "platform/engine/engine.h"
#include "platform/graphics/text_layout.h"
#include "platform/network/socket_io/socket_io_client.h"
#include "platform/widgets/label.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

using SocketIOEngine::SocketIO;
using EventType = SocketIO::EventType;

constexpr int kTextNotConnected = 68125;
constexpr int kTextWelcome = 68200;
constexpr int kTextGuildNotice = 68233;
constexpr int kTextChannelNotice = 68236;
constexpr float kRebuildDelaySeconds = 0.2f;

std::optional<int> ChannelIn(const std::optional<std::string>& text) {
    return text ? TryParseInt(*text) : std::nullopt;
}

// Measures the text on one unbounded line, since a box, wrapping or shrinking could hold the width
// down and hide an overflow. The format is a copy, so the caller's stays as it was.
float WidthOf(const std::string& text, TextFormat format) {
    format.box = {};
    format.wraps = false;
    format.shrinks = false;
    format.maxLines = 0;
    return TextLayout(text, format).Size().x;
}

}  // namespace

ChatManager& ChatManager::Instance() { return PersistentComponent<ChatManager>(); }

void ChatManager::Init() {
    if (_init) return;
    // Set before the settings are read, so a chat that is switched off is not looked up again
    // until Close.
    _init = true;
    const Global& global = Global::Instance();
    _isActvie = global.GetConnectConfig("SOCKET_IO_CHAT_FLAG") == "1";
    if (!_isActvie || _chatSocket) return;
    auto& socket = GetNode().Add<SocketIOEngine::SocketIO_Chat>();
    _chatSocket = &socket;
    socket.Initialize(global.GetConnectConfig("SOCKET_IO_CHAT_IP"),
                      global.GetConnectConfig("SOCKET_IO_CHAT_NAMESPACE"));
    RegisterReceivers();
}

void ChatManager::RegisterReceivers() {
    SocketIOEngine::SocketIO_Chat& socket = *_chatSocket;
    socket._ConnectReceiver = WhileAlive([this](const std::string&) { ConnectAck(); });
    socket._ReConnectReceiver = WhileAlive([this](const std::string&) { ConnectAck(); });
    socket._DisConnectReceiver = WhileAlive([this](const std::string&) { ReleaseAck(); });
    socket.SetRecvReceiver(EventType::msg, WhileAlive([this](const std::string& text) { msgAck(text); }));
    socket.SetRecvReceiver(EventType::SubscribeChannel,
                           WhileAlive([this](const std::string& text) { SubscribeChannelAck(text); }));
    socket.SetRecvReceiver(EventType::SubscribeGuildChannel,
                           WhileAlive([this](const std::string& text) { SubscribeGuildChannelAck(text); }));
}

bool ChatManager::IsConnect() const { return _chatSocket && _chatSocket->IsConnected() && _isConnect; }

bool ChatManager::IsReconnect() const { return _chatSocket && _chatSocket->IsReConnect(); }

void ChatManager::Close() {
    _disconnectedTime = 0;
    _init = false;
    _isConnect = false;
    CancelAllDelayed();
    SocketIoClient::CleanUpAll();
    if (_chatSocket) {
        _chatSocket->DisConnect();
        _chatSocket->Remove();
        // Init returns early while a socket is held, so the handle must be emptied for a rebuild.
        _chatSocket = {};
    }
}

void ChatManager::Clear() {
    // The socket's receivers reach this object, so it goes first.
    Close();
    _chatList.clear();
    _guildChatList.clear();
    _chatBlockList.Clear();
    _chatChannel = _chatGuildChannel = 0;
    _lastChatTab = kWorldTab;
}

void ChatManager::OnUpdate() { CountDisconnection(Time().unscaledDelta); }

void ChatManager::CountDisconnection(double seconds) {
    if (!_init || !_isActvie) return;
    if (IsConnect()) {
        _disconnectedTime = 0;
        return;
    }
    _disconnectedTime += seconds;
    // The time must go beyond the limit: 60 seconds in general, 300 while the socket retries by
    // itself.
    if (_disconnectedTime <= (IsReconnect() ? _autoReconnectElapseSeconds : _reconnectElapseSeconds)) return;
    Close();
    // Ordered after Close, which cancels the delayed calls and would drop this one too. Close also
    // clears _init, so the counting rests until Init has run.
    Delay(kRebuildDelaySeconds, &ChatManager::Init);
}

// Without a socket the request is dropped silently; with one that is not connected the player gets
// a toast. The stored channel changes only when the answer comes.
void ChatManager::Subscribe(bool isGuild, int previous, int wanted) {
    if (!_chatSocket) return;
    if (!IsConnect()) return ToastTop(kTextNotConnected);
    SocketIOEngine::Packet::MoveChannel packet;
    (isGuild ? packet.prevGuildChannel : packet.prevChannel) = ToString(previous);
    (isGuild ? packet.afterGuildChannel : packet.afterChannel) = ToString(wanted);
    _chatSocket->SendJson(isGuild ? EventType::SubscribeGuildChannel : EventType::SubscribeChannel, ToJson(packet));
}

void ChatManager::MoveChannel(int channel) { Subscribe(false, _chatChannel, channel); }

void ChatManager::MoveGuildChannel() { Subscribe(true, _chatGuildChannel, GameData::Instance()._guildId); }

void ChatManager::MoveChannel() {
    if (_chatGuildChannel <= 0) return MoveChannel(_chatChannel);
    // Each answer brings an open window to its own tab, so the channel asked for last leaves its
    // tab in front, provided the answers come in that order.
    if (_lastChatTab == kGuildTab) {
        MoveChannel(_chatChannel);
        MoveGuildChannel();
    } else {
        MoveGuildChannel();
        MoveChannel(_chatChannel);
    }
}

void ChatManager::SendChat(const std::string& json) {
    if (!_chatSocket) return;
    if (!IsConnect()) return ToastTop(kTextNotConnected);
    _chatSocket->SendJson(EventType::msg, json);
}

void ChatManager::ConnectAck() {
    // Must precede MoveChannel, since Subscribe sends nothing while IsConnect is false.
    _isConnect = true;
    _disconnectedTime = 0;
    MoveChannel();
}

void ChatManager::msgAck(const std::string& payload) {
    if (!IsConnect()) return;
    std::optional<ChatData> chat;
    try {
        // The packet holds the line as JSON text inside JSON, so it is parsed twice. AddChat runs
        // outside the try, so only parsing errors are swallowed.
        const auto packet = FromJson<SocketIOEngine::Packet::Chat>(payload);
        if (packet.data) chat = FromJson<ChatData>(*packet.data);
    } catch (const std::exception&) {
        return;  // Not a line of ours.
    }
    if (chat) AddChat(*chat);
}

void ChatManager::SubscribeChannelAck(const std::string& payload) {
    if (!IsConnect()) return;
    std::optional<int> channel;
    try {
        channel = ChannelIn(FromJson<SocketIOEngine::Packet::MoveChannel>(payload).afterChannel);
    } catch (const std::exception&) {
        return;  // A damaged answer is ignored without a word.
    }
    if (!channel) return;
    // The new channel is stored before InitNormalTab runs, because AddChat drops a world notice
    // whose channel is not the current one. The old number goes along to tell a first entry or a
    // move from a repeat.
    InitNormalTab(*channel, std::exchange(_chatChannel, *channel));
}

void ChatManager::SubscribeGuildChannelAck(const std::string& payload) {
    if (!IsConnect()) return;
    std::optional<int> channel;
    try {
        channel = ChannelIn(FromJson<SocketIOEngine::Packet::MoveChannel>(payload).afterGuildChannel);
    } catch (const std::exception&) {
        return;  // A damaged answer is ignored without a word.
    }
    if (!channel) return;
    InitGuildTab(*channel, std::exchange(_chatGuildChannel, *channel));
}

void ChatManager::AddNotice(std::string text, int type, int channel, int guildId) {
    ChatData notice;
    notice._constString = std::move(text);
    notice._bForced = true;
    notice._type = type;
    notice._channel = channel;
    notice._guildId = guildId;
    AddChat(notice);
}

// Going from 0 to 5 adds the welcome, redraws the window and adds the channel notice; going from 5
// to 5, as after a reconnect, only redraws. The welcome comes before the redraw, which takes it
// from the kept lines, and the channel notice is appended after it.
void ChatManager::InitNormalTab(int channel, int oldChannel) {
    if (!IsConnect()) return;
    if (oldChannel < 1) AddNotice(Tables().String(kTextWelcome), kWorldTab, channel, GameData::Instance()._guildId);
    Popups().IfOpen(&PopupChatting::InitPopup, kWorldTab);
    if (channel != oldChannel) AddNotice(Format(Tables().String(kTextChannelNotice), channel), kWorldTab, channel, 0);
}

void ChatManager::InitGuildTab(int guildChannel, int oldGuildChannel) {
    if (!IsConnect()) return;
    if (oldGuildChannel < 1) {
        AddNotice(Tables().String(kTextWelcome), kGuildTab, guildChannel, GameData::Instance()._guildId);
    }
    Popups().IfOpen(&PopupChatting::InitPopup, kGuildTab);
    const std::string& notice = WWWGetGuildNotice::LastGuildNotice();
    if (guildChannel != oldGuildChannel && !notice.empty()) {
        // The notice carries the guild channel as its guild id, which is what AddChat compares for
        // the guild tab.
        AddNotice(Format(Tables().String(kTextGuildNotice), notice), kGuildTab, 1, guildChannel);
    }
}

void ChatManager::AddChat(const ChatData& chat) {
    if (!IsConnect()) return;
    switch (chat._type) {
    // Lines of type 3 belong to both tabs and are kept whatever the channel.
    case 3:
        _chatList.Push(chat);
        _guildChatList.Push(chat);
        break;
    case kGuildTab:
        if (chat._guildId > 0 && chat._guildId != _chatGuildChannel) return;
        _guildChatList.Push(chat);
        break;
    case kWorldTab:
        if (chat._channel > 0 && chat._channel != _chatChannel) return;
        _chatList.Push(chat);
        break;
    default: break;
    }
    UpdateLineChat();
    Popups().IfOpen(&PopupChatting::AddChat, chat);
}

void ChatManager::BindLineChat(Node& line, Label& label) {
    _LinChatObj = &line;
    _LineChatLabel = &label;
    label.SetText("");
}

bool ChatManager::IsSystemChat() { return Option::GetOption(Option::OptionType::SystemChat, 1) > 0; }

// Shows the newest line that the last tab lets through. An empty list hides the row; a list whose
// lines are all held back leaves it visible but blank.
void ChatManager::UpdateLineChat() {
    static const LimitedSizeList<ChatData> kNone{0};
    const auto& source = _lastChatTab == kWorldTab ? _chatList : _lastChatTab == kGuildTab ? _guildChatList : kNone;
    if (source.empty()) {
        if (_LinChatObj) _LinChatObj->SetActive(false);
        return;
    }
    if (!IsConnect()) return;
    if (_LinChatObj) _LinChatObj->SetActive(true);
    if (!_LineChatLabel) return;
    Label& label = *_LineChatLabel;
    label.SetText("");
    const bool isSystemChat = IsSystemChat();
    for (auto line = source.rbegin(); line != source.rend(); ++line) {
        if (!line->CheckChatData(_lastChatTab, isSystemChat)) continue;
        label.SetMarkup(line->IsBBCode());
        label.SetText(FitLine(line->GetMsg(), label));
        return;
    }
}

std::string ChatManager::FitLine(const std::string& text, const Label& label) {
    const TextFormat format = label.CurrentFormat();
    if (WidthOf(text, format) <= kLineChatWidth) return text;
    // The longest beginning that fits, found by halving: widths only grow as characters are added.
    int fits = 0;
    int tooWide = CharacterCount(text);
    while (tooWide - fits > 1) {
        const int middle = fits + (tooWide - fits) / 2;
        (WidthOf(Substring(text, 0, middle), format) <= kLineChatWidth ? fits : tooWide) = middle;
    }
    // With ten characters of which six fit, the lengths tried are 5, 7 and 6, leaving fits at 6
    // and tooWide at 7; the result is seven characters and the dots.
    return Substring(text, 0, fits + 1) + "...";
}

void ChatManager::AddBlockUserList(const List<ChatBlockInfo>& list) {
    _chatBlockList.Clear();
    for (const ChatBlockInfo& blocked : list) AddBlockUser(blocked);
}

// Ids below 1 are ignored; a player already in the list is overwritten, not doubled.
void ChatManager::AddBlockUser(const ChatBlockInfo& blocked) {
    if (blocked._userId > 0) _chatBlockList.Set(blocked._userId, blocked);
}
