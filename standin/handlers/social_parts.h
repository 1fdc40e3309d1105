#pragma once

#include "protocol/chat/chat_records.h"
#include "protocol/guild/guild_records.h"
#include "standin/account.h"

/// The made-up players whom the friends lists, the chat and the profiles show.
namespace Neighbours {

/// The first of the full guild's members, who are made up beyond the named neighbours.
constexpr int kFirstWarden = 9101;

bool IsOne(int userId);
/// A made-up player or another account of the stand-in, which a guild that both joined shows.
bool IsPlayer(int userId);
/// Of either.
LeaderInfo Leader(int userId);
/// Those whose names hold the text, a literal match that ignores case.
List<LeaderInfo> Named(const std::string& text);

}  // namespace Neighbours

/// The account's friends, by user id.
List<int> FriendIds(Account& account);

/// The account's guild, as the site's guilds know it, and how often and lately it joined one.
struct GuildMembership : Record {
    static constexpr int kSampleGuildId = 77;
    static inline const std::string kSampleGuildName = "Iron Oath";
    static inline const std::string kSampleNotice = "Hall raid on Saturday evening: bring your best monsters!";

    int _guildId = 0;
    std::string _guildName;
    int _joinCount = 0;
    double _joinCountDateDouble = 0;
    /// When the account last collected the daily attendance reward.
    double _attendRewardDateDouble = 0;
    RECORD(Record, _guildId, _guildName, _joinCount, _joinCountDateDouble, _attendRewardDateDouble)
};

/// The guilds of the whole site, with their members and applicants; an account's `GuildMembership` follows them.
namespace GuildStore {

/// Puts the account into the guild at that position, leaving any other guild first.
void Enter(Account& account, int guildId, std::uint8_t position);
/// The guild's record and hall, and the account's position in it; false for a guild that the site does not know.
bool Describe(const Account& account, int guildId, GetGuildPramOutPutData& guild, AgitPramOutPutData& hall,
              std::uint8_t& position);
/// The guild that a player belongs to and its hall; false for one in no guild.
bool OfMember(int userId, GetGuildPramOutPutData& guild, AgitPramOutPutData& hall);
/// The name of a member of the guild; refuses one who is not.
std::string MemberName(int guildId, int userId);
/// Writes a line of that kind on the guild's board.
void Announce(int guildId, std::uint8_t type, int userId, const std::string& userName, const std::string& chat);

/// The site's own record and hall of the account's guild, to be changed, and the account's position there.
struct OwnGuild {
    GetGuildPramOutPutData& guild;
    AgitPramOutPutData& hall;
    std::uint8_t position;
};
/// Refuses an account that is in no guild, or in another than `guildId`.
OwnGuild Own(Account& account, int guildId);

/// A copy of the account's guild and its position there; refuses an account that is in no guild.
struct Membership {
    GetGuildPramOutPutData guild;
    GuildPosition position = GuildPosition::None;
};
Membership MembershipOf(Account& account);
/// The owner, a co-owner or a senior: those who may summon the boss and fire the raid's weapons.
inline bool IsOfficer(GuildPosition position) {
    return position == GuildPosition::sameOwner || position == GuildPosition::owner ||
           position == GuildPosition::senior;
}

}  // namespace GuildStore

namespace GuildBossStore {

/// The boss tab of the hub, for the account's own guild.
void AnswerTab(Account& account, GetGuildTabListParamOutput& out);

}  // namespace GuildBossStore

/// The players that the account has blocked in the chat.
struct ChatBlocks : Record {
    OrderedMap<int, ChatBlockInfo> _blocked;
    RECORD(Record, _blocked)
};
