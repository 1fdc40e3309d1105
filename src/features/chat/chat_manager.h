#pragma once

#include "foundation/limited_size_list.h"
#include "platform/engine/component.h"
#include "protocol/chat/chat_records.h"

class Label;
namespace SocketIOEngine {
class SocketIO_Chat;
}

/// The chat: its connection, the world and guild channels with their latest lines, the players blocked in it, and
/// the one-line chat of the current top bar. It lives across scenes, on a root of its own.
class ChatManager : public Component {
public:
    static constexpr int _maxBlockCount = 30;
    static constexpr double _reconnectElapseSeconds = 60.0;
    static constexpr double _autoReconnectElapseSeconds = 300.0;
    static constexpr int kKeptLines = 100;
    /// How wide the one-line chat may be.
    static constexpr float kLineChatWidth = 445;
    static constexpr std::uint8_t kWorldTab = 1, kGuildTab = 2;

    static ChatManager& Instance();

    /// Connects, once until the next `Close`, when the connection settings switch the chat on.
    void Init();
    bool IsConnect() const;
    /// Whether the socket tries again by itself after losing its connection.
    bool IsReconnect() const;
    void Close();
    /// Forgets the lines, channels and blocks, and closes.
    void Clear();

    void MoveChannel(int channel);
    void MoveGuildChannel();
    /// Subscribes both channels again, the one of the tab last shown last.
    void MoveChannel();
    void SendChat(const std::string& json);
    /// Files a line, draws the one-line chat and tells the open chat window.
    void AddChat(const ChatData& chat);

    void BindLineChat(Node& line, Label& label);
    void UpdateLineChat();
    /// The text that the one-line chat shows of a line: whole, or cut after the first character that does not fit.
    static std::string FitLine(const std::string& text, const Label& label);
    /// The "SystemChat" setting.
    static bool IsSystemChat();

    bool IsBlockUser(int userId) const { return _chatBlockList.Contains(userId); }
    bool IsMaxBlock() const { return _chatBlockList.Count() >= _maxBlockCount; }
    void AddBlockUserList(const List<ChatBlockInfo>& list);
    void AddBlockUser(const ChatBlockInfo& blocked);
    void RemoveBlockUser(int userId) { _chatBlockList.Remove(userId); }
    const OrderedMap<int, ChatBlockInfo>& BlockList() const { return _chatBlockList; }
    /// Counts the time without a connection, and rebuilds the connection when it has lasted too long.
    void CountDisconnection(double seconds);

    std::uint8_t _lastChatTab = kWorldTab;
    /// Every request names it.
    int _chatChannel = 0;
    /// A guild id.
    int _chatGuildChannel = 0;
    LimitedSizeList<ChatData> _chatList{kKeptLines};
    LimitedSizeList<ChatData> _guildChatList{kKeptLines};

private:
    void OnUpdate() override;
    void RegisterReceivers();
    void ConnectAck();
    void ReleaseAck() { _isConnect = false; }
    void msgAck(const std::string& payload);
    void SubscribeChannelAck(const std::string& payload);
    void SubscribeGuildChannelAck(const std::string& payload);
    void InitNormalTab(int channel, int oldChannel);
    void InitGuildTab(int guildChannel, int oldGuildChannel);
    void Subscribe(bool isGuild, int previous, int wanted);
    /// A line that the client makes itself, shown whatever is blocked.
    void AddNotice(std::string text, int type, int channel, int guildId);

    Handle<SocketIOEngine::SocketIO_Chat> _chatSocket;
    Handle<Node> _LinChatObj;
    Handle<Label> _LineChatLabel;
    OrderedMap<int, ChatBlockInfo> _chatBlockList;
    bool _isConnect = false;
    bool _isActvie = false;
    bool _init = false;
    double _disconnectedTime = 0;
};
