/*
 * Wraps the typed text in ChatData records that carry the sender's account details and turns them
 * into JSON, ready for ChatManager::SendChat.
 */
#include "features/chat/chat_func.h"

#include "app/global.h"
#include "design/core/messages/design_chat.h"
#include "design/table_manager.h"
#include "features/chat/chat_manager.h"
#include "state/game_data.h"

List<std::string> ChatFunc::Chat(const std::string& text, bool IsGuildChat) {
    const GameData& account = GameData::Instance();
    if (IsGuildChat && account._guildId < 1) return {};
    const int type = IsGuildChat ? ChatManager::kGuildTab : ChatManager::kWorldTab;
    List<std::string> lines;
    for (const auto& row : Tables().GetDesignChatListByDetailType(ChatDetailType::normal)) {
        // Rows are fetched by detail type alone, so those of the other channel are dropped here.
        if (row->_type != type) continue;
        ChatData chat(ChatManager::Instance()._chatChannel, row->_index, account._userId, account._userName,
                      Global::GetUserCode(), account._honorPoint(), account.GetMyLeaderId(), account.GetMyLeaderGrade(),
                      account._guildId, account._guildName, account.GetMyLeaderSkinId());
        // Stored as typed; prohibited words are changed when GetConditionString reads it.
        chat.SetConditionString(ChatData::ConditionValue::normal, text);
        lines.Add(ToJson(chat));
    }
    return lines;
}
