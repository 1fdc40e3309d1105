#pragma once

#include "features/chat/chat_records.h"

/// The chat's channel and the players blocked in it.
class ChatManager {
public:
    static ChatManager& Instance() { return Service<ChatManager>(); }

    void Clear() { *this = {}; }
    void AddBlockUserList(const List<ChatBlockInfo>& list) {
        _chatBlockList.Clear();
        for (const ChatBlockInfo& blocked : list) AddBlockUser(blocked);
    }
    void AddBlockUser(const ChatBlockInfo& blocked) {
        if (blocked._userId > 0) _chatBlockList.Set(blocked._userId, blocked);
    }
    bool IsBlockUser(int userId) const { return _chatBlockList.Contains(userId); }

    /// Every request names it.
    int _channel = 0;

private:
    OrderedMap<int, ChatBlockInfo> _chatBlockList;
};
