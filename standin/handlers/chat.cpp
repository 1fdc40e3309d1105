/*
 * Answers a player's requests about other people: the list of those he has blocked, the details of
 * one other player and the notice of his own guild. The block list is kept in the account, and the
 * handlers that list, add and remove entries share it. Names and honour are looked up when a block
 * is made, so a stored entry shows them as they were at that moment. A command enters the latest
 * account in the sample guild through the same guild store that the details and the notice are
 * read from.
 */
#include "foundation/util.h"
#include "protocol/chat/chat_records.h"
#include "protocol/guild/guild_records.h"
#include "standin/handler.h"
#include "standin/handlers/social_parts.h"

namespace {

// The cap is tested before a new entry goes in: with 29 entries one more is accepted, with 30 it
// is refused.
constexpr int kMostBlocked = 30;

const Handler kGetChatBlock("content/Chat/GetChatBlock/",
                            [](Account& account, const WWWParamInput&, GetChatBlockParamOutput& out) {
                                out._list = account.Part<ChatBlocks>()._blocked.Values();
                            });

// The name and honour come from the blocked player, whatever the client says of him.
const Handler kAddChatBlock("content/Chat/AddChatBlock/", [](Account& account, const AddChatBlockParamInput& in,
                                                             AddChatBlockParamOutput& out) {
    auto& blocks = account.Part<ChatBlocks>()._blocked;
    Require(in._blockUserId != account.UserId(), "One cannot block oneself");
    const LeaderInfo blocked = Neighbours::Leader(in._blockUserId);
    // Someone already listed passes even when the list is full, because GetOrAdd then finds his
    // entry and the lines below only refresh it.
    Require(blocks.Contains(blocked._userId) || blocks.Count() < kMostBlocked, "The block list is full");
    ChatBlockInfo& entry = blocks.GetOrAdd(blocked._userId);
    entry._userId = blocked._userId;
    entry._blockUserName = blocked._userName;
    entry._blockHonorPoint = blocked._honorPoint;
    entry._strBlockTime = Util::GetCurrentTime().ToString();
    entry._leaderInfo = blocked;
    out._data = entry;
});

const Handler kRemoveChatBlock("content/Chat/RemoveChatBlock/",
                               [](Account& account, const RemoveChatBlockParamInput& in, WWWParamOutput&) {
                                   // Remove reports whether the id was there, so finding and
                                   // checking are one step and unblocking the same player twice is
                                   // refused.
                                   Require(account.Part<ChatBlocks>()._blocked.Remove(in._blockUserId), "Not blocked");
                               });

const Handler kGetUserInformation("content/Leader/GetUserInformation/",
                                  [](Account&, const GetUserInformationParamInput& in,
                                     GetUserInformationParamOutput& out) {
                                      const LeaderInfo leader = Neighbours::Leader(in._otherUserId);
                                      UserInformation& info = out._userInfo;
                                      // The last neighbour keeps his leader to himself.
                                      if (Neighbours::IsOne(leader._userId + 1)) info._leaderInfo = leader;
                                      info._userId = leader._userId;
                                      info._strUserName = leader._userName;
                                      info._honorPoint = leader._honorPoint;
                                      // The guild is the one whose members list him.
                                      GetGuildPramOutPutData guild;
                                      AgitPramOutPutData hall;
                                      // For a player without a guild these fields keep their
                                      // defaults and the request still succeeds.
                                      if (GuildStore::OfMember(leader._userId, guild, hall)) {
                                          info._guildId = guild._guildId;
                                          info._guildName = guild._guildName;
                                          info._colorsLook = hall._colorsLook;
                                          info._colorsPattern = hall._colorsPattern;
                                          info._colorsCOA = hall._colorsCOA;
                                      }
                                  });

const Handler kGetGuildNotice("content/guild/getGuilNotice/",
                              [](Account& account, const GetGuildNoticeParamInput& in, GetGuildNoticeParamOutput& out) {
                                  const int guild = account.Part<GuildMembership>()._guildId;
                                  // A guild id of 0 stands for no guild. Without the first test, a
                                  // request for guild 0 would match an account that has none.
                                  Require(guild > 0 && in._guildId == guild, "Not a member");
                                  GetGuildPramOutPutData record;
                                  AgitPramOutPutData hall;
                                  std::uint8_t position = 0;
                                  GuildStore::Describe(account, guild, record, hall, position);
                                  out._notice = record._notice;
                              });

/// `guild-join [POSITION]`: puts the account that connected last in the sample guild, as a member or at that
/// position. It learns of it with its next login.
const StandInCommand kJoinGuild("guild-join", [](const StandInCommand::Words& words) {
    const int position = words.empty() ? static_cast<int>(GuildPosition::member) : ParseInt(words[0]);
    // The range is checked on the int, before the cast to eight bits: 257 would otherwise turn
    // into 1 and pass as a position.
    Require(position >= 1 && position <= 5, "No such position");
    GuildStore::Enter(Accounts::Instance().Latest(), GuildMembership::kSampleGuildId,
                      static_cast<std::uint8_t>(position));
    return std::string();
});

}  // namespace
