#pragma once

#include "features/chat/chat_records.h"
#include "standin/account.h"

/// The made-up players whom the friends lists, the chat and the profiles show.
namespace Neighbours {

bool IsOne(int userId);
LeaderInfo Leader(int userId);
/// Those whose names hold the text, a literal match that ignores case.
List<LeaderInfo> Named(const std::string& text);

}  // namespace Neighbours

/// The sample guild that a command puts the account in, until guilds are founded and joined for real.
struct GuildMembership : Record {
    static constexpr int kSampleGuildId = 77;
    static inline const std::string kSampleGuildName = "Iron Oath";
    static inline const std::string kSampleNotice = "Hall raid on Saturday evening: bring your best monsters!";

    int _guildId = 0;
    std::string _guildName;
    RECORD(Record, _guildId, _guildName)
};

/// The players that the account has blocked in the chat.
struct ChatBlocks : Record {
    OrderedMap<int, ChatBlockInfo> _blocked;
    RECORD(Record, _blocked)
};
