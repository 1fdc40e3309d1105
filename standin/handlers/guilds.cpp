// The guilds of the whole site: founding, finding, joining and leaving them, and the leaders' work on members and
// applicants. Every rank is taken from the sender's own membership, never from what the request says.
#include "design/feature/guild/design_guild_boss_event.h"
#include "design/feature/town/design_agit_colors.h"
#include "design/lookup/guild_lookups.h"
#include "design/lookup/hero_lookups.h"
#include "design/lookup/town_lookups.h"
#include "design/table_manager.h"
#include "foundation/user_name.h"
#include "foundation/util.h"
#include "protocol/devtools/developer_records.h"
#include "protocol/guild/guild_records.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/social_parts.h"
#include "state/currency.h"

namespace {
namespace guilds {

using Position = GuildPosition;

// The value is stored as a byte in _type of each board line and goes out with it, so existing
// numbers must not shift; voteEnd is 5 and changeOwner is set apart at 10. GuildStore::Announce
// casts a caller's byte to this type, so values without a name can occur as well.
enum class PopupGuildChatType : std::uint8_t { none, chat, join, leave, voteStart, voteEnd, changeOwner = 10 };

// A member's row in the site's guild, held apart from his account. AddMember copies name and honor
// from the profile on joining, and made-up members have a row without any account behind it.
struct StoredMember : Record {
    int _userId = 0;
    std::uint8_t _position = 0;
    std::string _userName;
    int _honor = 0;
    int _guildMedal = 0;
    // StartVote reads this on the owner's row to tell how long he has been away, and AddMember
    // sets it to the present on joining.
    double _lastLogoutTimeDouble = 0;
    // The attendance in this guild. It goes away with the row on leaving, whereas the date of the
    // account's reward is kept in GuildMembership, so a new guild can be attended on the same day
    // without a second reward.
    double _guildAttendDateDouble = 0;
    RECORD(Record, _userId, _position, _userName, _honor, _guildMedal, _lastLogoutTimeDouble, _guildAttendDateDouble)
};

// All that the site knows of one guild, shared by all accounts. The facilities in its hall are not
// here but in each account's GuildHalls.
struct StoredGuild : Record {
    GetGuildPramOutPutData _data;
    AgitPramOutPutData _hall;
    List<StoredMember> _members;
    // Players waiting for an answer: kJoin adds to it when the guild's join rule is 2, and
    // kAnswerApplicant takes them out.
    List<GetGuildNewMemberPramOutPutData> _applicants;
    List<GetGuildBossKillPramOutPutData> _kills;
    /// The board, oldest line first.
    List<GetGuildTabChatPramOutPutData> _chat;
    GetGuildVotePramOutPutData _vote;
    // Everyone who has spoken in the running vote, for or against. It belongs to _vote: StartVote
    // and EndVote clear it, so an old voter is not barred from the next vote.
    List<int> _voters;
    std::int64_t _eventMedal = 0;
    RECORD(Record, _data, _hall, _members, _applicants, _kills, _chat, _vote, _voters, _eventMedal)
};

struct SiteGuilds : Record {
    bool _isSeeded = false;
    // Raised before use, so the first founded guild gets 101, clear of the 78 and 79 that Seed
    // hands out.
    int _lastGuildId = 100;
    // One counter for board lines, boss kills and applications. It must only grow, since kTabList
    // takes a higher index for a later line.
    std::int64_t _lastIndex = 0;
    List<StoredGuild> _guilds;
    RECORD(Record, _isSeeded, _lastGuildId, _lastIndex, _guilds)
};

constexpr int kFirstNeighbour = 9001;
constexpr int kNeighbourCount = 8;
constexpr int kFirstWarden = Neighbours::kFirstWarden;

// In milliseconds, as the divisions by 1000 for seconds and by 86400000 for days below show.
double Now() { return Util::gettimeof64bit(Util::GetCurrentTime()); }
double HoursAgo(double hours) { return Util::gettimeof64bit(Util::GetCurrentTime().AddHours(-hours)); }
int MaxMember() { return TableManager::GameConfigInt("GUILD_MAXMEMBER"); }

StoredMember NeighbourMember(int userId, Position position, double hoursAway) {
    StoredMember member;
    member._userId = userId;
    member._position = static_cast<std::uint8_t>(position);
    // A neighbour brings his name and honor from his leader record. Other ids are numbered from
    // kFirstWarden, so that the first of them is called Warden1.
    if (Neighbours::IsOne(userId)) {
        const LeaderInfo leader = Neighbours::Leader(userId);
        member._userName = leader._userName;
        member._honor = leader._honorPoint;
    } else {
        member._userName = Format("Warden{0}", userId - kFirstWarden + 1);
        member._honor = 1200;
    }
    // Medals follow from the id alone, so a member has the same number on each seeding: 40 plus 15
    // for each unit of the remainder by 7, between 40 and 130. For 9001 the remainder is 6, which
    // gives 130; for 9003 it is 1, which gives 55.
    member._guildMedal = 40 + userId % 7 * 15;
    member._lastLogoutTimeDouble = HoursAgo(hoursAway);
    return member;
}

// _member is a stored copy of the list's size that goes out with the guild's record. Call this
// after each change to _members, or the guild list and the rankings show an old count.
void Recount(StoredGuild& guild) { guild._data._member = static_cast<std::int16_t>(guild._members.Count()); }

// The most lines a board keeps. AddLine drops the oldest one when a new line goes beyond it.
constexpr int kKeptLines = 300;

// Declared ahead because the calls form a ring: Site calls Seed, Seed calls AddLine, and AddLine
// draws its index from Site.
SiteGuilds& Site();

void AddLine(StoredGuild& guild, PopupGuildChatType type, int userId, const std::string& userName,
             const std::string& chat = {}, double hoursAgo = 0) {
    GetGuildTabChatPramOutPutData& line = guild._chat.emplace_back();
    // Lines are appended with a rising index, so the order on the board and the order of the
    // indices agree. kTabList stops at the first old index and relies on this. A line with an
    // earlier time must therefore be added earlier, as Seed does.
    line._idx = ++Site()._lastIndex;
    line._userId = userId;
    line._guildId = guild._data._guildId;
    line._type = static_cast<std::uint8_t>(type);
    line._chat = chat;
    line._userName = userName;
    line._addTimeDouble = HoursAgo(hoursAgo);
    // One line is added per call, so removing one is enough to hold the limit.
    if (guild._chat.Count() > kKeptLines) guild._chat.erase(guild._chat.begin());
}

/// A seeded guild's medals are those its boss kills earned, so that the list, which shows the guild's total, and the
/// detail, which adds up the kills, agree until medals are spent.
/// The shield and the arms that bear the beast of a nation's flag; none for a nation without a flag of its own.
std::pair<int, int> NationEmblem(int nationId) {
    // The first number is the look and the second the arms. The pattern is not set here, and a
    // founder's own choice replaces both in kCreate.
    switch (nationId) {
    case 1: return {101, 301};
    case 2: return {102, 304};
    case 3: return {103, 305};
    default: return {0, 0};
    }
}

/// Its hall's emblem bears the beast of its nation's flag, which is all that a player sees of it before joining.
StoredGuild SeedGuild(int guildId, const std::string& name, std::uint8_t joinWay, int nationId,
                      std::initializer_list<int> killMedals, std::string desc) {
    StoredGuild guild;
    // Both records carry the id; HallOf in guild_hall.cpp recognises its stored hall by the one in
    // the hall record.
    guild._data._guildId = guild._hall._guildId = guildId;
    std::tie(guild._hall._colorsLook, guild._hall._colorsCOA) = NationEmblem(nationId);
    guild._data._guildName = name;
    guild._data._joinWay = joinWay;
    guild._data._nationId = nationId;
    guild._data._desc = std::move(desc);
    // The lowest level that guilds here start from, for seeded and founded ones alike; Seed raises
    // the sample guild to 102 afterwards.
    guild._hall._level = 101;
    for (const int medal : killMedals) {
        GetGuildBossKillPramOutPutData& kill = guild._kills.emplace_back();
        kill._idx = ++Site()._lastIndex;
        kill._guildId = guildId;
        kill._monsterId = 1;
        kill._medal = medal;
        // The age in hours is a tenth of the medals, so a kill of 500 lies 50 hours back and one
        // of 300 lies 30. Medals listed from high to low thus give kills from old to new.
        kill._killTimeDouble = HoursAgo(medal / 10.0);
        // Kept as a running sum: 500, 450 and 300 give the sample guild 1250 medals. A guild
        // founded with an empty list starts at 0.
        guild._data._accumMedal += medal;
    }
    return guild;
}

/// The sample guild is led by a neighbour, with the other odd neighbours in it; the neighbour guild takes those who
/// apply; one more is full.
void Seed(SiteGuilds& site) {
    StoredGuild& sample =
        site._guilds.emplace_back(SeedGuild(GuildMembership::kSampleGuildId, GuildMembership::kSampleGuildName, 1, 2,
                                            {500, 450, 300}, "Friendly lords of the north. Raids every weekend."));
    sample._data._notice = GuildMembership::kSampleNotice;
    sample._hall._level = 102;
    // The order is used below: the board lines name their writers by position in this list.
    sample._members = {NeighbourMember(kFirstNeighbour, Position::owner, 3),
                       NeighbourMember(kFirstNeighbour + 2, Position::sameOwner, 20),
                       NeighbourMember(kFirstNeighbour + 4, Position::senior, 50),
                       NeighbourMember(kFirstNeighbour + 6, Position::member, 2)};
    sample._eventMedal = 320;
    // Calls must run from the oldest line to the newest, here from 30 hours ago down to 4, because
    // the index and not the time decides the order on the hub.
    const auto say = [&](const StoredMember& member, const std::string& text, double hoursAgo) {
        AddLine(sample, PopupGuildChatType::chat, member._userId, member._userName, text, hoursAgo);
    };
    AddLine(sample, PopupGuildChatType::join, sample._members[3]._userId, sample._members[3]._userName, {}, 30);
    say(sample._members[0], "Welcome! Attend every day, it strengthens us against the boss.", 28);
    say(sample._members[3], "Thank you, glad to be here.", 27);
    say(sample._members[1], "Who still needs fuel for the forge?", 5);
    say(sample._members[2], "I can bring twenty ore tonight.", 4);
    // Adding a guild may move the entries of the list, so the work on sample ends before this line
    // and the work on silver before the next guild is added.
    StoredGuild& silver = site._guilds.emplace_back(
        SeedGuild(78, "Silver Hand", 2, 3, {250, 150}, "We pick our members: tell us about your town."));
    silver._eventMedal = 90;
    silver._members = {NeighbourMember(kFirstNeighbour + 1, Position::owner, 1),
                       NeighbourMember(kFirstNeighbour + 3, Position::superbMember, 30)};
    StoredGuild& full = site._guilds.emplace_back(SeedGuild(79, "Ashen Crown", 1, 1, {1800, 1500, 1200, 700}, ""));
    // Filled up to the configured maximum, so that joining this guild meets the refusal for a full
    // one. The first warden owns it, and each next one was last seen an hour earlier than the one
    // before.
    for (int i = 0; i < MaxMember(); ++i)
        full._members.Add(NeighbourMember(kFirstWarden + i, i == 0 ? Position::owner : Position::member, i));
    // The member lists above were filled directly and not through AddMember, so the stored counts
    // are set here.
    for (StoredGuild& guild : site._guilds) Recount(guild);
}

SiteGuilds& Site() {
    SiteGuilds& site = Accounts::Instance().Site().Part<SiteGuilds>();
    // The flag is set before Seed runs, because SeedGuild and AddLine call Site again while
    // seeding. Set afterwards, it would start the seeding over inside itself without end.
    if (!std::exchange(site._isSeeded, true)) Seed(site);
    return site;
}

// Null for an unknown id, which includes the 0 of an account without a guild, so callers can pass
// a membership's id unchecked. GuildOf is the variant that refuses.
StoredGuild* FindGuild(int guildId) {
    for (StoredGuild& guild : Site()._guilds) {
        if (guild._data._guildId == guildId) return &guild;
    }
    return nullptr;
}

StoredGuild& GuildOf(int guildId) {
    StoredGuild* guild = FindGuild(guildId);
    Require(guild != nullptr, "No such guild", WWWState::STATE_GUILD_NOT_EXIST);
    return *guild;
}

StoredMember* MemberOf(StoredGuild& guild, int userId) {
    for (StoredMember& member : guild._members) {
        if (member._userId == userId) return &member;
    }
    return nullptr;
}

/// The sender's own guild and his member row in it; refuses an account without one.
std::pair<StoredGuild*, StoredMember*> OwnMembership(Account& account) {
    // The guild comes from the account's own membership and the row from that guild, and both must
    // exist. The pointers lead into the stored lists, so they must not be used after guilds or
    // members were added or removed.
    StoredGuild* guild = FindGuild(account.Part<GuildMembership>()._guildId);
    StoredMember* member = guild ? MemberOf(*guild, account.UserId()) : nullptr;
    Require(member != nullptr, "Not in a guild");
    return {guild, member};
}

// Owner and co-owner share the handling of applicants and bans. Appointing members, changing the
// guild's record and the emblem ask for the owner himself.
bool IsLeader(std::uint8_t position) {
    return position == ToInt(Position::owner) || position == ToInt(Position::sameOwner);
}

// The id is kept in both the membership and the profile and must be written to both together. Null
// clears them to 0 and an empty name.
void SetMembership(Account& account, const StoredGuild* guild) {
    GuildMembership& membership = account.Part<GuildMembership>();
    membership._guildId = account._profile._guildId = guild ? guild->_data._guildId : 0;
    membership._guildName = guild ? guild->_data._guildName : "";
}

void RemoveMember(StoredGuild& guild, int userId) {
    for (const StoredMember& member : guild._members) {
        // The farewell line is written first because it takes the name from the row that is
        // removed next.
        if (member._userId == userId) AddLine(guild, PopupGuildChatType::leave, userId, member._userName);
    }
    guild._members.RemoveIf([&](const StoredMember& member) { return member._userId == userId; });
    guild._voters.Remove(userId);
    Recount(guild);
}

void Leave(Account& account) {
    // An account without a guild is no error: nothing is removed and the membership is simply
    // cleared. GuildStore::Enter depends on that.
    if (StoredGuild* guild = FindGuild(account.Part<GuildMembership>()._guildId))
        RemoveMember(*guild, account.UserId());
    SetMembership(account, nullptr);
}

// Expects that the account has left its former guild and that the guild may take him; neither the
// room nor an old membership is checked here. Joins are not counted either, which is left to
// CountJoin.
void AddMember(StoredGuild& guild, Account& account, Position position) {
    StoredMember member;
    member._userId = account.UserId();
    member._position = static_cast<std::uint8_t>(position);
    member._userName = account._profile._userName;
    member._honor = account._profile._honorPoint;
    // Set to now, so a founder is not taken for an owner long away when a vote is proposed.
    member._lastLogoutTimeDouble = Now();
    guild._members.Add(member);
    Recount(guild);
    SetMembership(account, &guild);
    AddLine(guild, PopupGuildChatType::join, member._userId, member._userName);
}

// EndVote resets the record, which leaves both fields at 0; StartVote fills both.
bool IsVoteRunning(const StoredGuild& guild) { return guild._vote._guildId != 0 && guild._vote._type != 0; }

void EndVote(StoredGuild& guild) {
    // The line must be written before the record is emptied, as it names the proposer from it.
    AddLine(guild, PopupGuildChatType::voteEnd, guild._vote._proposerUserId, guild._vote._proposerUserName);
    guild._vote = {};
    guild._voters.clear();
}

/// A vote whose time is up ends without a new owner.
void EndVoteIfOver(StoredGuild& guild) {
    if (!IsVoteRunning(guild)) return;
    // GUILD_VOTETIME is in seconds and the times are in milliseconds: 3600 would end the vote an
    // hour after it was proposed. No timer ends it, so this is called before a vote is shown,
    // proposed or cast.
    const double endMs = guild._vote._proposerTimeDouble + TableManager::GameConfigInt("GUILD_VOTETIME") * 1000.0;
    if (Now() >= endMs) EndVote(guild);
}

/// The login tells the client of the account's joins and attendance reward.
void SyncProfile(Account& account) {
    // The membership holds the true values and the profile a copy. Call this after changing the
    // join count or one of the two dates.
    const GuildMembership& membership = account.Part<GuildMembership>();
    UserInformationPramOutPutData& info = account._profile._userGameInfo;
    info._guildJoinCnt = membership._joinCount;
    info._guildJoinCntDateDouble = membership._joinCountDateDouble;
    info._guildAttendRewardDateDouble = membership._attendRewardDateDouble;
}

/// Joins count per server day; the cool-down runs from the last of them.
void CountJoin(Account& account) {
    GuildMembership& membership = account.Part<GuildMembership>();
    // The day is compared before the date is overwritten below. A second join on one day makes the
    // count 2, while the first on a later day sets it back to 1.
    const bool isSameDay = Util::getyearmonthday(Util::gettimeof64bit(membership._joinCountDateDouble)) ==
                           Util::getyearmonthday(Util::GetCurrentTime());
    membership._joinCount = isSameDay ? membership._joinCount + 1 : 1;
    membership._joinCountDateDouble = Now();
    SyncProfile(account);
}

// Carries the join fields alone, for the answer of kJoin; the rest of the record keeps its
// defaults.
UserInformationPramOutPutData JoinInfo(Account& account) {
    const GuildMembership& membership = account.Part<GuildMembership>();
    UserInformationPramOutPutData info;
    info._guildJoinCnt = membership._joinCount;
    info._guildJoinCntDateDouble = membership._joinCountDateDouble;
    return info;
}

bool IsCoolingDown(Account& account) {
    const GuildMembership& membership = account.Part<GuildMembership>();
    // Milliseconds to seconds. Both conditions must hold: with a limit of 3 and a cool-down of
    // 3600, a player with three joins is held back 20 minutes after the last one, but not after an
    // hour, though his count is still 3.
    const double elapsedSeconds = (Now() - membership._joinCountDateDouble) / 1000;
    return membership._joinCount >= TableManager::GameConfigInt("GUILDLEAVE_DAYLIMIT") &&
           elapsedSeconds < TableManager::GameConfigInt("GUILDLEAVE_COOLTIME");
}

/// The name rules of the client's creation popup, checked again: length in UTF-16 units, words, blanks, the filter.
void CheckGuildName(const std::string& name) {
    Require(!UserName::HasProhibitedWord(name), "Prohibited word", WWWState::STATE_USERNAME_PROHIBITION);
    const int length = UserName::Utf16Length(name);
    // A character outside the basic plane takes two UTF-16 units and counts twice, so twelve is
    // not always twelve visible characters.
    Require(length >= 2 && length <= 12, "Bad length", WWWState::STATE_USERNAME_IMPOSSIBLE_LENGTH);
    Require(!UserName::HasForbiddenCharacters(name), "Bad characters", WWWState::STATE_USERNAME_IMPOSSIBLE);
    // Compared without regard to case, so "silver hand" is refused while "Silver Hand" exists.
    for (const StoredGuild& guild : Site()._guilds)
        Require(ToLower(guild._data._guildName) != ToLower(name), "Name taken", WWWState::STATE_GUILD_NAME_EXIST);
}

const Handler kCreate("content/guild/createGuild/", [](Account& account, const CreateGuildParamInput& in,
                                                       CreateGuildParamOutput& out) {
    Require(account.Part<GuildMembership>()._guildId < 1, "Already in a guild", WWWState::STATE_GUILD_ALREADY_JOIN);
    Require(in._joinWay == 1 || in._joinWay == 2, "No such join rule");
    Require(TableManager::getNation(in._nationId) != nullptr, "No such nation");
    Require(in._colorsLook >= 0 && in._colorsPattern >= 0 && in._colorsCOA >= 0, "No such emblem");
    CheckGuildName(in._guildName);
    // The price is taken after the checks of the request and before the guild is stored, so a
    // refused payment leaves no guild behind.
    account.Take(CurrencyId::kGold, ParseIntegerIn(TableManager::GameConfig("GUILD_MAKEPRICE"), 0, INT64_MAX));
    SiteGuilds& site = Site();
    StoredGuild& guild =
        site._guilds.emplace_back(SeedGuild(++site._lastGuildId, in._guildName, in._joinWay, in._nationId, {}, ""));
    // SeedGuild has set the emblem of the nation; the founder's choice takes its place.
    guild._hall._colorsLook = in._colorsLook;
    guild._hall._colorsPattern = in._colorsPattern;
    guild._hall._colorsCOA = in._colorsCOA;
    AddMember(guild, account, Position::owner);
    // Founding counts as a join, so it moves the cool-down that kJoin checks.
    CountJoin(account);
    out._guildName = in._guildName;
    out._joinWay = in._joinWay;
    out._nationId = in._nationId;
    out._gold = account.Count(CurrencyId::kGold);
    // Copied after AddMember, so the record already shows the founder as its one member.
    out._data = guild._data;
    out._dataAgit = guild._hall;
});

const Handler kList("content/guild/getGuild/", [](Account&, const GetGuildParamInput& in, GetGuildParamOutput& out) {
    // A page size of 0 or less becomes 1, and one above 100 becomes 100. The answer repeats the
    // number that was asked for.
    const int count = std::clamp(in._countPerPage, 1, 100);
    const std::string search = ToLower(in._search);
    for (const StoredGuild& guild : Site()._guilds) {
        if (out._listData.Count() >= count) break;
        // An empty search lists guilds in stored order; otherwise the text may stand anywhere in
        // the name, in either case, so "hand" finds "Silver Hand".
        if (search.empty() || ToLower(guild._data._guildName).find(search) != std::string::npos)
            out._listData.Add(guild._data);
    }
    out._search = in._search;
    out._countPerPage = in._countPerPage;
});

const Handler kJoin("content/guild/joinGuild/", [](Account& account, const JoinGuildParamInput& in,
                                                   JoinGuildParamOutput& out) {
    StoredGuild& guild = GuildOf(in._guildId);
    // Filled in before the checks, because the answer for a running cool-down returns early and
    // must hold these dates. After a real join it is filled again with the new count.
    out._userGameInfo = JoinInfo(account);
    Require(account.Part<GuildMembership>()._guildId < 1, "Already in a guild", WWWState::STATE_GUILD_ALREADY_JOIN);
    Require(guild._members.Count() >= 1, "Nobody is left", WWWState::STATE_GUILD_MEMBER_ZERO);
    Require(guild._members.Count() < MaxMember(), "Full", WWWState::STATE_GUILD_MEMBER_FULL);
    // The refusal carries the join dates, so that the client can tell how long is left.
    if (IsCoolingDown(account)) {
        out._result = WWWState::STATE_GUILD_JOIN_COOLTIME;
        return;
    }
    out._guildId = guild._data._guildId;
    out._guildName = guild._data._guildName;
    out._joinWay = guild._data._joinWay;
    // Under this rule joining just leaves an application: no membership and no counted join until
    // a leader accepts. Asking again adds no second entry, yet is answered like the first time.
    if (guild._data._joinWay == 2) {
        if (!guild._applicants.Any([&](const auto& applicant) { return applicant._userId == account.UserId(); })) {
            GetGuildNewMemberPramOutPutData& applicant = guild._applicants.emplace_back();
            applicant._idx = ++Site()._lastIndex;
            applicant._userId = account.UserId();
            applicant._userName = account._profile._userName;
            applicant._honor = account._profile._honorPoint;
        }
        return;
    }
    AddMember(guild, account, Position::member);
    CountJoin(account);
    out._userGameInfo = JoinInfo(account);
});

const Handler kAnswerApplicant("content/guild/joinGuildMember/", [](Account& account,
                                                                    const JoinGuildMemberParamInput& in,
                                                                    JoinGuildMemberParamOutput& out) {
    auto [guild, leader] = OwnMembership(account);
    Require(IsLeader(leader->_position), "Not a leader");
    const int applicantId = in._guildMemberUserId;
    // The application is taken out before the answer is looked at, so it is gone after a refusal
    // too. The number of removed entries must be exactly one.
    Require(guild->_applicants.RemoveIf([&](const auto& applicant) { return applicant._userId == applicantId; }) == 1,
            "Not an applicant");
    out._guildMemberUserId = applicantId;
    out._isAccept = in._isAccept;
    if (!in._isAccept) return;
    // Turned away for good when he joined a guild meanwhile: the application is gone though the answer refuses.
    const auto alreadyJoined = [&] { out._result = WWWState::STATE_GUILD_ALREADY_JOIN; };
    Require(guild->_members.Count() < MaxMember(), "Full", WWWState::STATE_GUILD_MEMBER_FULL);
    // A neighbour has no account, so his membership is known from the guilds' member lists alone,
    // and all of them are searched. The cast merely allows MemberOf to be used on a constant
    // entry; nothing is changed.
    if (Neighbours::IsOne(applicantId)) {
        for (const StoredGuild& other : Site()._guilds) {
            if (MemberOf(const_cast<StoredGuild&>(other), applicantId)) return alreadyJoined();
        }
        guild->_members.Add(NeighbourMember(applicantId, Position::member, 0));
        Recount(*guild);
        AddLine(*guild, PopupGuildChatType::join, applicantId, guild->_members.back()._userName);
        return;
    }
    Account* applicant = Accounts::Instance().Find([&](const Account& other) { return other.UserId() == applicantId; });
    Require(applicant != nullptr, "No such player");
    // For a real account its own membership tells whether he joined elsewhere. If accepted, the
    // join counts towards his daily number and cool-down, not the leader's.
    if (applicant->Part<GuildMembership>()._guildId > 0) return alreadyJoined();
    AddMember(*guild, *applicant, Position::member);
    CountJoin(*applicant);
});

const Handler kLeave("content/guild/leaveGuildMember/",
                     [](Account& account, const LeaveGuildMemberParamInput& in, WWWParamOutput&) {
                         auto [guild, member] = OwnMembership(account);
                         Require(guild->_data._guildId == in._guildId, "Not that guild");
                         // The owner has to lose that position before he can go; a vote that
                         // reaches its limit does so, while kPosition does not hand out ownership.
                         Require(member->_position != ToInt(Position::owner), "The owner cannot leave");
                         Leave(account);
                     });

const Handler kBan("content/guild/banGuildMember/", [](Account& account, const BanGuildMemberParamInput& in,
                                                       WWWParamOutput&) {
    auto [guild, leader] = OwnMembership(account);
    Require(IsLeader(leader->_position), "Not a leader");
    const StoredMember* target = MemberOf(*guild, in._guildMemberUserId);
    Require(target != nullptr && target->_userId != account.UserId(), "Not a member to ban");
    // The co-owner may not send away the owner or another co-owner.
    Require(leader->_position == ToInt(Position::owner) || !IsLeader(target->_position), "Outranked");
    // A banned player with an account goes through Leave, so his own membership and profile are
    // cleared as well. A made-up member has just the row in the guild.
    if (Account* banned =
            Accounts::Instance().Find([&](const Account& other) { return other.UserId() == in._guildMemberUserId; })) {
        Leave(*banned);
    } else {
        RemoveMember(*guild, in._guildMemberUserId);
    }
});

const Handler kPosition("content/guild/changeGuildMemberPosition/",
                        [](Account& account, const ChangeGuildMemberPositionParamInput& in, WWWParamOutput&) {
                            auto [guild, leader] = OwnMembership(account);
                            Require(leader->_position == ToInt(Position::owner), "Not the owner");
                            const std::uint8_t position = in._position;
                            // Owner is missing from the list on purpose of the rule that kPosition
                            // creates no second owner; the passing of ownership belongs to kVote.
                            Require(position == ToInt(Position::member) || position == ToInt(Position::sameOwner) ||
                                        position == ToInt(Position::superbMember) ||
                                        position == ToInt(Position::senior),
                                    "No such position");
                            StoredMember* target = MemberOf(*guild, in._guildMemberUserId);
                            // The owner cannot name himself, so he cannot step down here and leave
                            // the guild without an owner.
                            Require(target != nullptr && target->_userId != account.UserId(), "Not a member");
                            target->_position = position;
                        });

const Handler kMembers("content/guild/getGuildMemberList/", [](Account& account, const GetGuildMemberListParamInput& in,
                                                               GetGuildMemberListParamOutput& out) {
    StoredGuild& guild = GuildOf(in._guildId);
    out._guildId = in._guildId;
    // The client numbers the rows as they come, so they come ranked by their medals.
    List<StoredMember> ranked = guild._members;
    // Sorts a copy. The stored order is that of joining, and `guild-vote` picks the first suitable
    // member from it.
    ranked.SortByDescending([](const StoredMember& member) { return member._guildMedal; });
    for (const StoredMember& member : ranked) {
        GetGuildMemberPramOutPutData& row = out._listData.emplace_back();
        // The row's index is the user's id, as no separate index is stored for members.
        row._idx = member._userId;
        row._userId = member._userId;
        row._position = member._position;
        row._userName = member._userName;
        row._honor = member._honor;
        row._guildMedal = member._guildMedal;
        row._lastLogoutTimeDouble = member._lastLogoutTimeDouble;
        row._guildAttendDateDouble = member._guildAttendDateDouble;
    }
});

const Handler kApplicants("content/guild/getGuildNewMemberList/", [](Account& account,
                                                                     const GetGuildNewMemberListParamInput& in,
                                                                     GetGuildNewMemberListParamOutput& out) {
    auto [guild, leader] = OwnMembership(account);
    Require(guild->_data._guildId == in._guildId && IsLeader(leader->_position), "Not a leader of that guild");
    out._guildId = in._guildId;
    out._listData = guild->_applicants;
});

const Handler kInformation("content/guild/getGuildInfo/",
                           [](Account& account, const GetGuildInfoParamInput& in, GetGuildInfoParamOutput& out) {
                               StoredGuild& guild = GuildOf(in._guildId);
                               out._guildId = in._guildId;
                               out._data = guild._data;
                               out._dataAgit = guild._hall;
                               out._listData = guild._kills;
                               // An outsider gets the guild, hall and kills, but neither a
                               // position nor the vote. The number of applicants is shown to
                               // leaders alone.
                               if (const StoredMember* member = MemberOf(guild, account.UserId())) {
                                   out._position = member->_position;
                                   if (IsLeader(member->_position)) out._newMemberCount = guild._applicants.Count();
                                   // An expired vote is closed first, so that the copy below does
                                   // not show it as still running.
                                   EndVoteIfOver(guild);
                                   out._voteData = guild._vote;
                                   out._isVote = guild._voters.Contains(account.UserId());
                               }
                           });

/// Of the record sent, only the texts, the join rule and the nation are taken, and checked again.
const Handler kChange("content/guild/changeGuild/", [](Account& account, const ChangeGuildParamInput& in,
                                                       ChangeGuildParamOutput& out) {
    auto [guild, member] = OwnMembership(account);
    Require(member->_position == ToInt(Position::owner), "Not the owner");
    const GetGuildPramOutPutData& wanted = in._data;
    Require(wanted._guildId == guild->_data._guildId, "Not that guild");
    Require(wanted._joinWay == 1 || wanted._joinWay == 2, "No such join rule");
    Require(TableManager::getNation(wanted._nationId) != nullptr, "No such nation");
    // Both texts pass before anything is stored, so a bad notice does not leave a new description
    // behind. The limit is 80 UTF-16 units, and an empty text is allowed.
    for (const std::string* text : {&wanted._desc, &wanted._notice}) {
        Require(UserName::Utf16Length(*text) <= 80, "Too long");
        Require(!UserName::HasProhibitedWord(*text), "Prohibited word", WWWState::STATE_USERNAME_PROHIBITION);
    }
    guild->_data._desc = wanted._desc;
    guild->_data._notice = wanted._notice;
    guild->_data._joinWay = wanted._joinWay;
    guild->_data._nationId = wanted._nationId;
    out._data = guild->_data;
});

/// `guild-applicant [USER]`: a neighbour, or that account, applies to the guild of the account that connected last.
const StandInCommand kApplicant("guild-applicant", [](const StandInCommand::Words& words) {
    auto [guild, leader] = OwnMembership(Accounts::Instance().Latest());
    // Without an argument this is 9001 + 8 - 1 = 9008, a neighbour whom Seed puts into no guild,
    // so that accepting him works.
    const int userId = words.empty() ? kFirstNeighbour + kNeighbourCount - 1 : ParseInt(words[0]);
    GetGuildNewMemberPramOutPutData& applicant = guild->_applicants.emplace_back();
    applicant._idx = ++Site()._lastIndex;
    applicant._userId = userId;
    if (Neighbours::IsOne(userId)) {
        applicant._userName = Neighbours::Leader(userId)._userName;
        applicant._honor = Neighbours::Leader(userId)._honorPoint;
    } else {
        // Any other id must belong to an account, from whose profile name and honor are copied.
        // The guild's join rule plays no part here.
        Account& other = Accounts::Instance().Get(userId);
        applicant._userName = other._profile._userName;
        applicant._honor = other._profile._honorPoint;
    }
    return std::string();
});

/// `guild-joined COUNT [HOURS_AGO]`: how many guilds the account that connected last joined today, the last when.
const StandInCommand kJoined("guild-joined", [](const StandInCommand::Words& words) {
    GuildMembership& membership = Accounts::Instance().Latest().Part<GuildMembership>();
    membership._joinCount = ParseInt(words[0]);
    // Hours default to 0, a join just now. A count at the limit with a recent time brings on the
    // cool-down, and more hours let it run out.
    membership._joinCountDateDouble = HoursAgo(words.Count() > 1 ? TryParseDouble(words[1]).value_or(0) : 0);
    SyncProfile(Accounts::Instance().Latest());
    return std::string();
});

/// The sender's own guild, which must be the one the request names.
std::pair<StoredGuild*, StoredMember*> OwnGuild(Account& account, int guildId) {
    // A narrower OwnMembership: the request's id must agree with the membership, which catches a
    // client that still shows a guild the player has left.
    auto membership = OwnMembership(account);
    Require(membership.first->_data._guildId == guildId, "Not that guild");
    return membership;
}

bool IsSameServerDay(double a, double b) {
    // A date of 0 means that it did not happen yet, and it matches no day, not even another 0.
    return a > 0 && b > 0 &&
           Util::getyearmonthday(Util::gettimeof64bit(a)) == Util::getyearmonthday(Util::gettimeof64bit(b));
}

/// The hub's tabs: the lines after those the client holds, newest first, or the whole board's last page; or the
/// guild boss.
const Handler kTabList("content/guild/getGuildTabList/",
                       [](Account& account, const GetGuildTabListParamInput& in, GetGuildTabListParamOutput& out) {
                           constexpr int kPage = 40;
                           auto [guild, member] = OwnGuild(account, in._guildId);
                           Require(in._tab == 1 || in._tab == 2, "No such tab");
                           Require(in._lastChatIdx >= 0, "No such line");
                           out._guildId = in._guildId;
                           out._tab = in._tab;
                           // The boss tab is answered elsewhere, so the line index and list below
                           // are filled for the board alone.
                           if (in._tab == 2) return GuildBossStore::AnswerTab(account, out);
                           out._lastChatIdx = in._lastChatIdx;
                           // Walks back from the newest line and stops at the first one that the
                           // client holds. With lines up to 50 and 47 held, it sends 50, 49 and
                           // 48. With 0 held, it sends the last 40. When more than 40 are new, the
                           // older of them are left out.
                           for (int i = guild->_chat.Count() - 1; i >= 0 && out._chatList.Count() < kPage; --i) {
                               if (guild->_chat[i]._idx <= in._lastChatIdx) break;
                               out._chatList.Add(guild->_chat[i]);
                           }
                       });

bool IsBlank(const std::string& text) {
    // Decoded first, because the wide blank 0x3000 takes several bytes in UTF-8 and could not be
    // compared byte by byte. An empty text also counts as blank.
    return std::ranges::all_of(DecodeUtf8(text), [](char32_t c) { return c == ' ' || c == 0x3000 || c == '\t'; });
}

const Handler kAddChat("content/guild/addGuildChat/", [](Account& account, const AddGuildChatParamInput& in,
                                                         AddGuildChatParamOutput& out) {
    auto [guild, member] = OwnMembership(account);
    Require(!in._chat.empty() && !IsBlank(in._chat), "Nothing to say");
    Require(UserName::Utf16Length(in._chat) <= 80, "Too long");
    Require(!UserName::HasProhibitedWord(in._chat), "Prohibited word", WWWState::STATE_USERNAME_PROHIBITION);
    // The name comes from the sender's member row and the id from his account; the request
    // supplies just the text.
    AddLine(*guild, PopupGuildChatType::chat, account.UserId(), member->_userName, in._chat);
    out._chat = in._chat;
});

/// One attendance a day; the first of the account's day also mails the reward.
const Handler kAttend("content/guild/attendGuild/", [](Account& account, const AttendGuildParamInput& in,
                                                       AttendGuildParamOutput& out) {
    auto [guild, member] = OwnGuild(account, in._guildId);
    const double now = Now();
    // Judged by the date in the member row, so it holds for this guild; the reward below has a
    // date of its own in the account.
    Require(!IsSameServerDay(member->_guildAttendDateDouble, now), "Attended today", WWWState::STATE_NOT_SYNC);
    member->_guildAttendDateDouble = now;
    GetGuildPramOutPutData& data = guild->_data;
    // The day must be compared before the date is replaced in the next line. The day's first
    // attendance sets the count to 1, later ones raise it.
    data._guildAttendCount = IsSameServerDay(data._guildAttendChangeDateDouble, now) ? data._guildAttendCount + 1 : 1;
    data._guildAttendChangeDateDouble = now;
    out._guildAttendDateDouble = now;
    GuildMembership& membership = account.Part<GuildMembership>();
    // Tied to the account, not to the guild: a player who changes guild and attends there on the
    // same day counts for the new guild but gets no second mail.
    if (!IsSameServerDay(membership._attendRewardDateDouble, now)) {
        const List<std::string> ids = Split(TableManager::GameConfig("AttendanceItemType"), ',', EmptyPieces::Drop);
        const List<std::string> counts = Split(TableManager::GameConfig("AttendanceItemValue"), ',', EmptyPieces::Drop);
        const auto mailKind = static_cast<std::int16_t>(TableManager::GameConfigInt("AttendanceMailId"));
        // Items and amounts pair up by position. When one list is longer, its surplus entries are
        // passed over.
        for (int i = 0; i < std::min(ids.Count(), counts.Count()); ++i)
            Mailbox::Post(account, ParseInt(ids[i]), ParseInt(counts[i]), mailKind);
        membership._attendRewardDateDouble = now;
        SyncProfile(account);
        out._isReward = true;
    }
    // Sent in either case, so without a new reward the client gets the date of the earlier one.
    out._guildAttendRewardDateDouble = membership._attendRewardDateDouble;
});

/// The event rewards are mailed when an event ends; the sample events have not ended, so nothing waits.
const Handler kEventReward("content/guild/GetGuildEventReward/",
                           [](Account& account, const GetGuildEventRewardParamInput& in,
                              GetGuildEventRewardParamOutput& out) {
                               // Called for its refusal: the sender must be in the guild that he
                               // names.
                               OwnGuild(account, in._guildId);
                               out._isAlreadyCheck = true;
                           });

const Handler kGuildData("content/guild/data/",
                         [](Account& account, const WWWParamInput&, WWWParamOutput&) { OwnMembership(account); });

/// The site's guilds by a score, best first; equal scores share no place.
template <class Score>
List<GetGuildMedalRankingPramOutPutData> Ranking(Score score) {
    // Pointers are sorted, not the guilds, so the stored order that kList shows stays as it is.
    List<const StoredGuild*> order;
    for (const StoredGuild& guild : Site()._guilds) order.Add(&guild);
    order.SortByDescending([&](const StoredGuild* guild) { return score(*guild); });
    List<GetGuildMedalRankingPramOutPutData> rows;
    for (const StoredGuild* guild : order) {
        GetGuildMedalRankingPramOutPutData& row = rows.emplace_back();
        // The row has been added already, so the count is its place: 1 for the first. As seeded,
        // the medals of 5200, 1250 and 400 put Ashen Crown first, the sample guild second and
        // Silver Hand third.
        row._rank = rows.Count();
        row._guildId = guild->_data._guildId;
        row._guildName = guild->_data._guildName;
        row._nationId = guild->_data._nationId;
        row._member = guild->_data._member;
        row._medal = score(*guild);
    }
    return rows;
}

const Handler kMedalRanking("content/rank/getGuildMedalRanking/", [](Account&, const GetGuildMedalRankingParamInput& in,
                                                                     GetGuildMedalRankingParamOutput& out) {
    // Only this month is counted; the key holds year x 100 + month.
    Require(in._weekofyear == Util::getyearmonth(), "Not this month");
    // Zero stands for no particular guild. The id is checked and repeated, but the ranking covers
    // the same guilds either way.
    Require(in._guildId == 0 || FindGuild(in._guildId) != nullptr, "No such guild");
    out._weekofyear = in._weekofyear;
    out._guildId = in._guildId;
    // Ranks by the total that facilities, hall levels and emblems are paid from, so a guild that
    // spends medals can fall behind.
    out._ranking = Ranking([](const StoredGuild& guild) { return guild._data._accumMedal; });
});

const Handler kEventRanking("content/rank/GetGuildEventRanking/",
                            [](Account&, const GetGuildEventRankingParamInput& in, GetGuildEventRankingOutput& out) {
                                const auto event = TableManager::GetGuildBossEvent();
                                // The request must name the event that the tables give now;
                                // without one, no ranking is shown.
                                Require(event && event->_idx == in._eventIdx, "No such event running");
                                Require(in._guildId == 0 || FindGuild(in._guildId) != nullptr, "No such guild");
                                out._ranking = Ranking([](const StoredGuild& guild) { return guild._eventMedal; });
                            });

// Null when nobody holds the position, which StartVote refuses.
StoredMember* OwnerOf(StoredGuild& guild) {
    for (StoredMember& member : guild._members) {
        if (member._position == ToInt(Position::owner)) return &member;
    }
    return nullptr;
}

/// The agreeing share that an owner away so long calls for, in ten-thousandths; 0 when too soon.
int VoteRate(double daysAway) {
    const List<std::string> days = Split(TableManager::GameConfig("GUILD_VOTEDAY"), ',', EmptyPieces::Drop);
    const List<std::string> rates = Split(TableManager::GameConfig("GUILD_VOTERATE"), ',', EmptyPieces::Drop);
    int rate = 0, bestDay = -1;
    for (int i = 0; i < std::min(days.Count(), rates.Count()); ++i) {
        const int day = ParseInt(days[i]);
        // Whole days count, and the longest period that has been reached wins, in whatever order
        // the table lists them. With days "7,14" and rates "5000,3000", 6.9 days give 0, 10 days
        // give 5000 and 20 days give 3000.
        if (day <= static_cast<int>(daysAway) && day > bestDay) {
            bestDay = day;
            rate = ParseInt(rates[i]);
        }
    }
    return rate;
}

void StartVote(StoredGuild& guild, const StoredMember& proposer) {
    const StoredMember* owner = OwnerOf(guild);
    Require(owner != nullptr, "Nobody owns the guild");
    // 86400000 is the number of milliseconds in a day.
    const double away = (Now() - owner->_lastLogoutTimeDouble) / 86400000.0;
    const int rate = VoteRate(away);
    Require(rate > 0, "The owner was here lately");
    // Owner and proposer are left out of the number, and the share is rounded up. Twelve members
    // at a rate of 5000 need 10 x 0.5 = 5 agreements; four at 3000 need 0.6, so 1. With two
    // members the result is 0 and the vote is refused.
    const int needed = static_cast<int>(std::ceil((guild._members.Count() - 2) * rate / 10000.0));
    Require(needed > 0, "Too few members");
    GetGuildVotePramOutPutData& vote = guild._vote;
    vote._guildId = guild._data._guildId;
    vote._type = 1;
    vote._proposerUserId = proposer._userId;
    vote._proposerUserName = proposer._userName;
    // Proposing is not yet a vote: the proposer starts uncounted and can still speak through
    // kVote.
    vote._agreeCount = 0;
    vote._agreeLimit = static_cast<std::int16_t>(needed);
    vote._proposerTimeDouble = Now();
    // Owner and proposer are fixed by id at the start, and kVote looks both up again when the vote
    // succeeds.
    vote._ownerUserId = owner->_userId;
    vote._ownerUserName = owner->_userName;
    vote._voteCount = 0;
    // The members who may vote: all but the owner. This differs from the base of the limit above,
    // which leaves out the proposer too.
    vote._memberCount = static_cast<std::int16_t>(guild._members.Count() - 1);
    guild._voters.clear();
    AddLine(guild, PopupGuildChatType::voteStart, proposer._userId, proposer._userName);
}

const Handler kVotePropose("content/guild/guildVotePropose/", [](Account& account, const GuildVoteProposeParamInput& in,
                                                                 WWWParamOutput&) {
    auto [guild, member] = OwnMembership(account);
    Require(in._type == 1, "No such vote");
    Require(member->_position != ToInt(Position::owner), "The owner calls no vote on himself");
    // Without this, a vote whose time is up would still block a new one, since nothing else has to
    // have closed it.
    EndVoteIfOver(*guild);
    Require(!IsVoteRunning(*guild), "A vote runs", WWWState::STATE_GUILD_VOTE_PROPOSE_ALREADY);
    StartVote(*guild, *member);
});

/// One word each; an agreement that reaches the limit makes the proposer the owner.
const Handler kVote("content/guild/guildVote/", [](Account& account, const GuildVoteParamInput& in,
                                                   GuildVoteParamOutput& out) {
    auto [guild, member] = OwnMembership(account);
    Require(in._type == 1, "No such vote");
    EndVoteIfOver(*guild);
    Require(IsVoteRunning(*guild), "No vote runs");
    Require(member->_position != ToInt(Position::owner), "The owner has no vote");
    Require(!guild->_voters.Contains(account.UserId()), "Voted already");
    // Recorded whether he agrees or not, so a refusal uses up his vote too. Refusals raise the
    // number of votes but do not end the vote early.
    guild->_voters.Add(account.UserId());
    GetGuildVotePramOutPutData& vote = guild->_vote;
    ++vote._voteCount;
    if (in._isAgree) ++vote._agreeCount;
    out._isVote = true;
    if (vote._agreeCount >= vote._agreeLimit) {
        // Either of them may have left since the vote began. Then the positions stay as they are,
        // but the vote still ends.
        StoredMember* owner = MemberOf(*guild, vote._ownerUserId);
        StoredMember* proposer = MemberOf(*guild, vote._proposerUserId);
        if (owner && proposer) {
            // The former owner becomes a plain member, so the guild has one owner after the
            // exchange. The ids were read from the vote before EndVote clears it.
            owner->_position = ToInt(Position::member);
            proposer->_position = ToInt(Position::owner);
            AddLine(*guild, PopupGuildChatType::changeOwner, proposer->_userId, proposer->_userName);
        }
        EndVote(*guild);
        out._isVote = false;
    }
    // After a vote that has just ended this is the empty record, which together with a false
    // _isVote tells the client that none is running.
    out._voteData = guild->_vote;
});

/// The emblem's price by the changes made: that entry, else the second, else the only one, else nothing.
std::int64_t EmblemPrice(int changes) {
    const List<std::string> prices = Split(TableManager::GameConfig("GUILDCOLORS_CHANGEPRISE"), ',', EmptyPieces::Drop);
    if (prices.empty()) return 0;
    // With "0,500,1000" the first three changes cost 0, 500 and 1000, and from the fourth on the
    // second entry, 500, applies. With a single entry that one holds throughout.
    return ParseInt(prices[prices.Count() > changes ? changes : std::min(1, prices.Count() - 1)]);
}

// An id without a row fails, and so does one of another part, such as a pattern's id in place of
// the arms.
bool IsEmblemPart(int id, EmblemPart part) {
    const auto row = TableManager::GetAgitColors(id);
    return row && row->_type == part;
}

const Handler kColors("content/guild/AgitColorsChange/", [](Account& account, const AgitColorsChangeParamInput& in,
                                                            AgitColorsChangeParamOutput& out) {
    auto [guild, member] = OwnGuild(account, in._data._guildId);
    Require(member->_position == ToInt(Position::owner), "Not the owner");
    const AgitPramOutPutData& wanted = in._data;
    Require(IsEmblemPart(wanted._colorsLook, EmblemPart::Look) &&
                IsEmblemPart(wanted._colorsPattern, EmblemPart::Pattern) &&
                IsEmblemPart(wanted._colorsCOA, EmblemPart::COA),
            "No such emblem");
    AgitPramOutPutData& hall = guild->_hall;
    // One differing part is enough. An unchanged emblem is refused so that no medals are spent on
    // it.
    Require(wanted._colorsLook != hall._colorsLook || wanted._colorsPattern != hall._colorsPattern ||
                wanted._colorsCOA != hall._colorsCOA,
            "The same emblem");
    // Priced by the changes made before this one; the counter is raised below, so a guild's first
    // change has the first entry's price.
    const std::int64_t price = EmblemPrice(hall._colorsCnt);
    Require(guild->_data._accumMedal >= price, "Too few medals");
    // This is the guild's total, not the member's own medals, and it is the score of the medal
    // ranking too.
    guild->_data._accumMedal -= price;
    hall._colorsLook = wanted._colorsLook;
    hall._colorsPattern = wanted._colorsPattern;
    hall._colorsCOA = wanted._colorsCOA;
    ++hall._colorsCnt;
    out._data = hall;
    out._accumMedal = guild->_data._accumMedal;
});

/// `guild-away USER HOURS`: a member of the guild of the account that connected last was last seen so long ago.
const StandInCommand kAway("guild-away", [](const StandInCommand::Words& words) {
    auto [guild, self] = OwnMembership(Accounts::Instance().Latest());
    StoredMember* member = MemberOf(*guild, ParseInt(words[0]));
    Require(member != nullptr, "Not a member");
    // Used on the owner's row, this opens the way for a vote: 240 hours count as 10 days in
    // VoteRate. Text that is not a number counts as 0 hours.
    member->_lastLogoutTimeDouble = HoursAgo(TryParseDouble(words[1]).value_or(0));
    return std::string();
});

/// `guild-vote [USER]`: that member (the first who is not the owner) calls the vote on the owner.
const StandInCommand kStartVote("guild-vote", [](const StandInCommand::Words& words) {
    auto [guild, self] = OwnMembership(Accounts::Instance().Latest());
    const StoredMember* proposer = nullptr;
    for (const StoredMember& member : guild->_members) {
        // Without an argument the latest account is skipped besides the owner, so that its player
        // can cast a vote on somebody else's proposal. With an id, that member is taken whatever
        // his position.
        const bool isWanted = words.empty()
                                  ? member._position != ToInt(Position::owner) && member._userId != self->_userId
                                  : member._userId == ParseInt(words[0]);
        if (isWanted && !proposer) proposer = &member;
    }
    Require(proposer != nullptr, "Nobody to call the vote");
    // Goes straight to StartVote, past the checks of kVotePropose, so a vote already running is
    // replaced. The owner's absence and the number of members are still tested.
    StartVote(*guild, *proposer);
    return std::string();
});

/// `guild-say USER TEXT…`: a member of the guild of the account that connected last writes on its board.
const StandInCommand kSay("guild-say", [](const StandInCommand::Words& words) {
    auto [guild, self] = OwnMembership(Accounts::Instance().Latest());
    const StoredMember* member = MemberOf(*guild, ParseInt(words[0]));
    Require(member != nullptr, "Not a member");
    std::string text;
    // Joins the words with single blanks. The text goes to the board without the length and word
    // checks of kAddChat.
    for (int i = 1; i < words.Count(); ++i) text += (i > 1 ? " " : "") + words[i];
    AddLine(*guild, PopupGuildChatType::chat, member->_userId, member->_userName, text);
    return std::string();
});

/// `guild-crowd COUNT`: so many guilds of made-up players, all with more medals than the sample ones.
const StandInCommand kCrowd("guild-crowd", [](const StandInCommand::Words& words) {
    SiteGuilds& site = Site();
    const int count = ParseInt(words[0]);
    // Medals fall by 10 and event medals by 5 from one guild to the next, so the new guilds stand
    // in both rankings in the order they were made. Nations go round through 1, 2 and 3.
    for (int i = 0; i < count; ++i) {
        const int guildId = ++site._lastGuildId;
        StoredGuild& guild = site._guilds.emplace_back(
            SeedGuild(guildId, Format("Banner {0}", guildId), 1, 1 + i % 3, {90000 - i * 10}, ""));
        guild._eventMedal = 9000 - i * 5;
        guild._members.Add(NeighbourMember(kFirstWarden + 100 + i, Position::owner, 1));
        Recount(guild);
    }
    return std::string();
});

}  // namespace guilds
}  // namespace

bool GuildStore::Describe(const Account& account, int guildId, GetGuildPramOutPutData& guild, AgitPramOutPutData& hall,
                          std::uint8_t& position) {
    guilds::StoredGuild* stored = guilds::FindGuild(guildId);
    // The outputs are left untouched for an unknown guild, so callers must go by the result or by
    // what they put in before. On success they are copies; changes to them do not reach the store.
    if (!stored) return false;
    guild = stored->_data;
    hall = stored->_hall;
    const guilds::StoredMember* member = guilds::MemberOf(*stored, account.UserId());
    // Zero marks an outsider, and MembershipOf counts on that to refuse him.
    position = member ? member->_position : 0;
    return true;
}

GuildStore::Membership GuildStore::MembershipOf(Account& account) {
    Membership membership;
    AgitPramOutPutData hall;
    std::uint8_t position = 0;
    // A position of at least 1 proves the member row, so an id in the account without a row in the
    // guild is refused as well.
    const bool isKnown = Describe(account, account.Part<GuildMembership>()._guildId, membership.guild, hall, position);
    Require(isKnown && position >= 1, "Not in a guild");
    membership.position = static_cast<GuildPosition>(position);
    return membership;
}

// Searches by user id through the member lists, so it also finds made-up members who have no
// account. It stops at the first guild that holds him, and leaves the outputs alone when none
// does.
bool GuildStore::OfMember(int userId, GetGuildPramOutPutData& guild, AgitPramOutPutData& hall) {
    for (guilds::StoredGuild& stored : guilds::Site()._guilds) {
        if (!guilds::MemberOf(stored, userId)) continue;
        guild = stored._data;
        hall = stored._hall;
        return true;
    }
    return false;
}

std::string GuildStore::MemberName(int guildId, int userId) {
    // Refuses an unknown guild and an unknown member separately, instead of giving back an empty
    // name.
    const guilds::StoredMember* member = guilds::MemberOf(guilds::GuildOf(guildId), userId);
    Require(member != nullptr, "Not a member");
    return member->_userName;
}

GuildStore::OwnGuild GuildStore::Own(Account& account, int guildId) {
    auto [guild, member] = guilds::OwnGuild(account, guildId);
    // Hands out the stored record and hall themselves: handlers in guild_hall.cpp spend medals and
    // raise points through them. Let go of the result before a call that adds guilds.
    return {guild->_data, guild->_hall, member->_position};
}

void GuildStore::Announce(int guildId, std::uint8_t type, int userId, const std::string& userName,
                          const std::string& chat) {
    // The caller's byte becomes the line's type without a check of its range; an unknown guild is
    // refused by GuildOf.
    guilds::AddLine(guilds::GuildOf(guildId), static_cast<guilds::PopupGuildChatType>(type), userId, userName, chat);
}

void GuildStore::Enter(Account& account, int guildId, std::uint8_t position) {
    // Leaving comes first, or the account would keep its row in the old guild while its membership
    // names the new one. The join is not counted, so the cool-down does not move.
    guilds::Leave(account);
    guilds::AddMember(guilds::GuildOf(guildId), account, static_cast<GuildPosition>(position));
}

namespace {

// The developers' changes of the account's guild: its hall's level and points, and the player's medals.

guilds::StoredGuild& TestGuildOf(Account& account) {
    // Asks for a guild but not for a member row, unlike OwnMembership; kTestGuildMedal, which
    // changes the row, looks it up itself.
    const int guildId = account.Part<GuildMembership>()._guildId;
    Require(guildId != 0, "Not in a guild");
    return guilds::GuildOf(guildId);
}

const Handler kTestGuildAgitLevel("test/testGuildAgitLevel/",
                                  [](Account& account, const TestGuildValueParamInput& in, WWWParamOutput&) {
                                      // The level is the id of a town row that moving, ordering
                                      // and raising look up, so one without a row is refused.
                                      Require(Tables().GetTown(in._value) != nullptr, "No such hall");
                                      TestGuildOf(account)._hall._level = in._value;
                                  });

const Handler kTestGuildAgitPoint("test/testGuildAgitPoint/",
                                  [](Account& account, const TestGuildValueParamInput& in, WWWParamOutput&) {
                                      Require(in._value >= 0, "No such points");
                                      // Sets the total outright instead of adding to it; GuildHall
                                      // copies pick it up at the next HallOf.
                                      TestGuildOf(account)._hall._point = in._value;
                                  });

const Handler kTestGuildMedal("test/testGuildMedal/", [](Account& account, const TestGuildMedalParamInput& in,
                                                         WWWParamOutput&) {
    Require(in._medal >= 0, "No such medals");
    guilds::StoredMember* member = guilds::MemberOf(TestGuildOf(account), account.UserId());
    Require(member != nullptr, "Not a member");
    // These are the member's own medals, by which kMembers ranks its rows. The guild's total,
    // which pays for facilities and emblems, does not change.
    member->_guildMedal = in._medal;
});

}  // namespace
