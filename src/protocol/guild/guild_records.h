/*
 * Plain data for guilds: rows derived from Record, and the requests and replies that carry them.
 * Small request bases hold the shared ids, and a derived type that adds a field names its direct
 * base in RECORD, so the base's fields stay part of it. Times come in pairs, a DateTime and a
 * double, and RECORD lists only the double. Whoever adds a time has to keep to that pairing, and
 * the DateTime has to be set apart from the listed fields.
 */
#pragma once

#include "model/item.h"
#include "protocol/world/world_records.h"
#include "state/records/account.h"
#include "state/records/agit.h"
#include "state/records/www_param.h"

// Carries the same two fields as GetGuildTabListParamOutput, without the chat, the bosses and the
// rest of the hub.
struct GetGuildNewBossStateParamOutput : WWWParamOutput {
    GetGuildTabNewBossPramOutPutData _newBossSchedule;
    bool _isNewBossReward = false;
    RECORD(WWWParamOutput, _newBossSchedule, _isNewBossReward)
};

/// Names one guild. Each request keeps a record of its own name, by which the connect configuration may route it.
struct GuildParamInput : WWWParamInput {
    int _guildId = 0;
    RECORD(WWWParamInput, _guildId)
};

// These bodies are empty on purpose: each request needs a type of its own. As aliases of
// GuildParamInput they would all be one type and could no longer be told apart.
struct AgitGetParamInput : GuildParamInput {};
struct AgitFacilityListGetParamInput : GuildParamInput {};
struct AgitFacilityActiveGetParamInput : GuildParamInput {};
struct AgitFacilityDeactiveGetParamInput : GuildParamInput {};
struct AgitFacilityBuildSupporterGetParamInput : GuildParamInput {};
struct AttendGuildParamInput : GuildParamInput {};
struct GetGuildEventRewardParamInput : GuildParamInput {};
struct GetGuildNoticeParamInput : GuildParamInput {};

struct AgitFacilityActiveGetParamOutput : WWWParamOutput {
    // One list of 64-bit indexes and one of int ids, not a list of rows. Nothing in the struct
    // ties their lengths together, so check both counts before using a position from one in the
    // other.
    List<std::int64_t> _facilityIdx;
    List<int> _facilityId;
    RECORD(WWWParamOutput, _facilityIdx, _facilityId)
};

struct AgitFacilityDeactiveGetParamOutput : WWWParamOutput {
    bool _isExist = false;
    RECORD(WWWParamOutput, _isExist)
};

struct AgitFacilityBuildSupporterGetParamOutput : WWWParamOutput {
    // Both lists have the same element type, so swapping them would compile without complaint. As
    // in the active list, their lengths are not tied.
    List<std::int64_t> _facilityIdx;
    List<std::int64_t> _charIdx;
    RECORD(WWWParamOutput, _facilityIdx, _charIdx)
};

struct GetGuildIdParamInput : WWWParamInput {
    /// Opens the guild, or the guild search for a player without one.
    bool _isOpenGuild = false;
    bool _isOpenRailTab = false;
    RECORD(WWWParamInput, _isOpenGuild, _isOpenRailTab)
};

struct GetGuildIdParamOutput : WWWParamOutput {
    int _guildId = 0;
    std::string _guildName;
    // Not listed in RECORD, which names only the double below.
    DateTime _guildAttendRewardDate;
    double _guildAttendRewardDateDouble = 0;
    RECORD(WWWParamOutput, _guildId, _guildName, _guildAttendRewardDateDouble)
};

struct GetGuildNoticeParamOutput : WWWParamOutput {
    std::string _notice;
    RECORD(WWWParamOutput, _notice)
};

// The guild hall.
struct AgitGetParamOutput : WWWParamOutput {
    AgitPramOutPutData _data;
    std::uint8_t _position = 0;
    // The guild's own row comes along with the hall, so both can be shown from one reply.
    GetGuildPramOutPutData _dataGuild;
    RECORD(WWWParamOutput, _data, _position, _dataGuild)
};

struct AgitFacilityListGetParamOutput : WWWParamOutput {
    // A list under the name that AgitFacilityGetParamOutput in guild_hall_records.h uses for a
    // single row.
    List<AgitFacilityPramOutPutData> _data;
    RECORD(WWWParamOutput, _data)
};

// The facility is named by the slot where it stands, not by an index or a facility id.
struct AgitFacilityMoveParamInput : WWWParamInput {
    int _guildId = 0;
    std::int16_t _beforeSlot = 0;
    // Going from 3 to 5 moves the facility to slot 5. Going from 3 to 0 leaves it in slot 3 and
    // turns it, so 0 can't serve as a destination.
    std::int16_t _afterSlot = 0;  // 0 turns the facility about where it stands.
    std::uint8_t _direction = 0;
    RECORD(WWWParamInput, _guildId, _beforeSlot, _afterSlot, _direction)
};

// Membership: founding, finding, joining and leaving guilds, and the leaders' work on members and applicants.

/// One member of a guild.
struct GetGuildMemberPramOutPutData : Record {
    std::int64_t _idx = 0;
    int _userId = 0;
    // The same width as `_position` in ChangeGuildMemberPositionParamInput, which sends a new
    // value for it.
    std::uint8_t _position = 0;
    std::string _userName;
    int _honor = 0;
    int _guildMedal = 0;
    // RECORD leaves this out and names the double below, as it does for the attendance date.
    DateTime _lastLogoutTime;
    double _lastLogoutTimeDouble = 0;
    int _titleId = 0;
    DateTime _guildAttendDate;
    double _guildAttendDateDouble = 0;
    RECORD(Record, _idx, _userId, _position, _userName, _honor, _guildMedal, _lastLogoutTimeDouble, _titleId,
           _guildAttendDateDouble)
};

/// A player who waits for a leader to let him in.
struct GetGuildNewMemberPramOutPutData : Record {
    // An applicant's row is a member's row without the position, the title and the two times.
    std::int64_t _idx = 0;
    int _userId = 0;
    std::string _userName;
    int _honor = 0;
    int _guildMedal = 0;
    RECORD(Record, _idx, _userId, _userName, _honor, _guildMedal)
};

struct CreateGuildParamInput : WWWParamInput {
    std::string _guildName;
    std::uint8_t _joinWay = 0;
    int _nationId = 0;
    int _colorsLook = 0;
    int _colorsPattern = 0;
    int _colorsCOA = 0;
    RECORD(WWWParamInput, _guildName, _joinWay, _nationId, _colorsLook, _colorsPattern, _colorsCOA)
};

struct CreateGuildParamOutput : WWWParamOutput {
    // The name, the way of joining and the nation repeat the request. What follows them is the
    // state after founding.
    std::string _guildName;
    std::uint8_t _joinWay = 0;
    int _nationId = 0;
    std::int64_t _gold = 0;
    GetGuildPramOutPutData _data;
    // The new guild comes with its hall, so no separate AgitGetParamInput is needed to learn of
    // it.
    AgitPramOutPutData _dataAgit;
    RECORD(WWWParamOutput, _guildName, _joinWay, _nationId, _gold, _data, _dataAgit)
};

// There is a page size but no page number, so the request itself has no way to ask for a later
// page.
struct GetGuildParamInput : WWWParamInput {
    std::string _search;
    int _countPerPage = 0;
    RECORD(WWWParamInput, _search, _countPerPage)
};

struct GetGuildParamOutput : WWWParamOutput {
    // The search and the page size are repeated, so a list can be matched to the search that asked
    // for it.
    std::string _search;
    int _countPerPage = 0;
    List<GetGuildPramOutPutData> _listData;
    RECORD(WWWParamOutput, _search, _countPerPage, _listData)
};

// Four more requests that differ from one another only by type, like the group that begins with
// AgitGetParamInput.
struct JoinGuildParamInput : GuildParamInput {};
struct LeaveGuildMemberParamInput : GuildParamInput {};
struct GetGuildMemberListParamInput : GuildParamInput {};
struct GetGuildNewMemberListParamInput : GuildParamInput {};

struct JoinGuildParamOutput : WWWParamOutput {
    int _guildId = 0;
    std::uint8_t _joinWay = 0;
    std::string _guildName;
    UserInformationPramOutPutData _userGameInfo;
    RECORD(WWWParamOutput, _guildId, _joinWay, _guildName, _userGameInfo)
};

/// A leader's word on a member or an applicant. The server knows the guild from the sender.
struct GuildMemberParamInput : WWWParamInput {
    int _guildId = 0;
    // The member is named twice, by the index of the row and by the user id.
    // GetGuildMemberPramOutPutData and GetGuildNewMemberPramOutPutData carry both, so fill the two
    // from the same row.
    int _guildMemberIdx = 0;
    int _guildMemberUserId = 0;
    RECORD(WWWParamInput, _guildId, _guildMemberIdx, _guildMemberUserId)
};

// Adds no field: the type alone says what is to be done with the member.
struct BanGuildMemberParamInput : GuildMemberParamInput {};

struct JoinGuildMemberParamInput : GuildMemberParamInput {
    // Starts as false, so a request whose flag is never set turns the applicant away.
    bool _isAccept = false;
    // Names GuildMemberParamInput and not WWWParamInput; otherwise the three ids of the base would
    // drop out of the record.
    RECORD(GuildMemberParamInput, _isAccept)
};

// Repeats the ids and the decision, so the applicant's row can be found and handled from the reply
// alone. The reply doesn't share the request's base, so the ids are declared again.
struct JoinGuildMemberParamOutput : WWWParamOutput {
    int _guildId = 0;
    int _guildMemberIdx = 0;
    int _guildMemberUserId = 0;
    bool _isAccept = false;
    RECORD(WWWParamOutput, _guildId, _guildMemberIdx, _guildMemberUserId, _isAccept)
};

struct ChangeGuildMemberPositionParamInput : GuildMemberParamInput {
    // The position to give, not the present one. It starts at 0, so it has to be set.
    std::uint8_t _position = 0;
    RECORD(GuildMemberParamInput, _position)
};

struct GetGuildMemberListParamOutput : WWWParamOutput {
    int _guildId = 0;
    List<GetGuildMemberPramOutPutData> _listData;
    RECORD(WWWParamOutput, _guildId, _listData)
};

struct GetGuildNewMemberListParamOutput : WWWParamOutput {
    int _guildId = 0;
    List<GetGuildNewMemberPramOutPutData> _listData;
    RECORD(WWWParamOutput, _guildId, _listData)
};

/// The guild's running vote to replace an owner who stays away; none runs while `_guildId` or `_type` is 0.
struct GetGuildVotePramOutPutData : Record {
    // Check this together with `_type`: guild 5 with type 0 is no running vote, and neither is
    // type 1 with guild 0.
    int _guildId = 0;
    std::uint8_t _type = 0;
    int _proposerUserId = 0;
    std::string _proposerUserName;
    std::int16_t _agreeCount = 0;
    std::int16_t _agreeLimit = 0;
    // Not listed in RECORD; the double below is.
    DateTime _proposerTime;
    double _proposerTimeDouble = 0;
    int _ownerUserId = 0;
    std::string _ownerUserName;
    std::int16_t _voteCount = 0;
    std::int16_t _memberCount = 0;
    RECORD(Record, _guildId, _type, _proposerUserId, _proposerUserName, _agreeCount, _agreeLimit, _proposerTimeDouble,
           _ownerUserId, _ownerUserName, _voteCount, _memberCount)
};

/// A guild boss that the guild killed, and the medals it earned.
struct GetGuildBossKillPramOutPutData : Record {
    std::int64_t _idx = 0;
    std::int64_t _bossIdx = 0;
    int _guildId = 0;
    int _monsterId = 0;
    int _medal = 0;
    DateTime _killTime;
    double _killTimeDouble = 0;
    RECORD(Record, _idx, _bossIdx, _guildId, _monsterId, _medal, _killTimeDouble)
};

struct GetGuildInfoParamInput : WWWParamInput {
    int _guildId = 0;
    bool _isOpenVote = false;
    RECORD(WWWParamInput, _guildId, _isOpenVote)
};

struct GetGuildInfoParamOutput : WWWParamOutput {
    int _guildId = 0;
    std::uint8_t _position = 0;
    GetGuildPramOutPutData _data;
    int _newMemberCount = 0;
    int _rank = 0;
    List<GetGuildBossKillPramOutPutData> _listData;
    // Held by value, so the absence of a vote shows in its `_guildId` or `_type` being 0, never in
    // a missing object.
    GetGuildVotePramOutPutData _voteData;
    bool _isVote = false;
    AgitPramOutPutData _dataAgit;
    RECORD(WWWParamOutput, _guildId, _position, _data, _newMemberCount, _rank, _listData, _voteData, _isVote, _dataAgit)
};

struct ChangeGuildParamInput : WWWParamInput {
    // The whole guild row travels, not just what changed. Start from the present row and alter
    // that, since a field left at its default is sent as 0 or empty.
    GetGuildPramOutPutData _data;
    RECORD(WWWParamInput, _data)
};

struct ChangeGuildParamOutput : WWWParamOutput {
    GetGuildPramOutPutData _data;
    RECORD(WWWParamOutput, _data)
};

// The hub: its chat board, the world bosses that members found, the attendance and the event reward.

/// One line of the guild's chat board; what `_userId` and `_chat` hold depends on the kind of line.
struct GetGuildTabChatPramOutPutData : Record {
    std::int64_t _idx = 0;
    int _userId = 0;
    int _guildId = 0;
    // Read this before `_userId` and `_chat`, since it decides what they hold.
    std::uint8_t _type = 0;
    std::string _chat;
    DateTime _addTime;
    double _addTimeDouble = 0;
    std::string _userName;
    RECORD(Record, _idx, _userId, _guildId, _type, _chat, _addTimeDouble, _userName)
};

/// The player's part in the guild boss.
struct GetGuildTabNewBossUserPramOutPutData : Record {
    int _schedule = 0;
    int _cycle = 0;
    DateTime _time;
    double _timeDouble = 0;
    int _count = 0;
    int _rage = 0;
    std::int64_t _attack = 0;
    RECORD(Record, _schedule, _cycle, _timeDouble, _count, _rage, _attack)
};

struct GetGuildTabListParamInput : WWWParamInput {
    int _guildId = 0;
    std::uint8_t _tab = 0;
    // The index of the last chat line already held. With lines up to 120 held, 120 goes out and
    // the reply can bring just the lines after it. When the reply's own `_lastChatIdx` is 0, its
    // list replaces the held lines; appending it would show them twice.
    std::int64_t _lastChatIdx = 0;
    RECORD(WWWParamInput, _guildId, _tab, _lastChatIdx)
};

struct GetGuildTabListParamOutput : WWWParamOutput {
    int _guildId = 0;
    // Repeats the tab that was asked for; one reply type serves them all.
    std::uint8_t _tab = 0;
    /// 0 when the chat list is the whole board rather than the lines after the ones held.
    std::int64_t _lastChatIdx = 0;
    List<GetGuildTabChatPramOutPutData> _chatList;
    List<GetGuildTabBossPramOutPutData> _bossList;
    GetGuildTabNewBossPramOutPutData _newBossSchedule;
    GetGuildTabNewBossUserPramOutPutData _newBossUser;
    bool _isNewBossReward = false;
    std::uint8_t _newBossBattleMemCnt = 0;
    std::uint8_t _newBossMemCnt = 0;
    int _newBossAP = 0;
    // Left out of RECORD in favour of the double below.
    DateTime _newBossAPTime;
    double _newBossAPTimeDouble = 0;
    RECORD(WWWParamOutput, _guildId, _tab, _lastChatIdx, _chatList, _bossList, _newBossSchedule, _newBossUser,
           _isNewBossReward, _newBossBattleMemCnt, _newBossMemCnt, _newBossAP, _newBossAPTimeDouble)
};

// Only the text is sent. Neither the guild nor the writer is named here.
struct AddGuildChatParamInput : WWWParamInput {
    std::string _chat;
    RECORD(WWWParamInput, _chat)
};

// Returns the text without an index or a time, so it can't stand in for a row of the chat list.
struct AddGuildChatParamOutput : WWWParamOutput {
    std::string _chat;
    RECORD(WWWParamOutput, _chat)
};

struct AttendGuildParamOutput : WWWParamOutput {
    // Two different days: this one also appears in GetGuildIdParamOutput, the other in a member's
    // row. Neither DateTime is listed in RECORD, but both doubles are.
    DateTime _guildAttendRewardDate;
    double _guildAttendRewardDateDouble = 0;
    DateTime _guildAttendDate;
    double _guildAttendDateDouble = 0;
    bool _isReward = false;
    RECORD(WWWParamOutput, _guildAttendRewardDateDouble, _guildAttendDateDouble, _isReward)
};

struct GetGuildEventRewardParamOutput : WWWParamOutput {
    // Kept apart from the list, so an empty list need not be taken for a reward collected earlier.
    bool _isAlreadyCheck = false;
    List<Shared<Item>> _listData;
    RECORD(WWWParamOutput, _isAlreadyCheck, _listData)
};

// Rankings and the vote.

/// One guild of a ranking, by medals of the month or of an event.
struct GetGuildMedalRankingPramOutPutData : Record {
    int _rank = 0;
    int _guildId = 0;
    std::string _guildName;
    int _nationId = 0;
    std::int16_t _member = 0;
    std::int64_t _medal = 0;
    RECORD(Record, _rank, _guildId, _guildName, _nationId, _member, _medal)
};

// Month 7 of the year 2000 is sent as 2000 x 100 + 7 = 200007. Adding 1 doesn't step past
// December: 200012 has to be followed by 200101, not 200013.
struct GetGuildMedalRankingParamInput : WWWParamInput {
    /// The year and month, as year x 100 + month, whatever the name says.
    int _weekofyear = 0;
    int _guildId = 0;
    RECORD(WWWParamInput, _weekofyear, _guildId)
};

struct GetGuildMedalRankingParamOutput : WWWParamOutput {
    int _weekofyear = 0;
    int _guildId = 0;
    List<GetGuildMedalRankingPramOutPutData> _ranking;
    RECORD(WWWParamOutput, _weekofyear, _guildId, _ranking)
};

struct GetGuildEventRankingParamInput : WWWParamInput {
    int _eventIdx = 0;
    int _guildId = 0;
    RECORD(WWWParamInput, _eventIdx, _guildId)
};

// Unlike the medal ranking's reply, this one doesn't repeat what was asked for, so the caller has
// to remember which event the list belongs to. It uses the same row type.
struct GetGuildEventRankingOutput : WWWParamOutput {
    List<GetGuildMedalRankingPramOutPutData> _ranking;
    RECORD(WWWParamOutput, _ranking)
};

struct GuildVoteProposeParamInput : WWWParamInput {
    std::uint8_t _type = 0;
    RECORD(WWWParamInput, _type)
};

struct GuildVoteParamInput : GuildVoteProposeParamInput {
    // Starts as false, so a vote whose flag is never set counts as a no. The `_type` of the vote
    // comes from the base, which RECORD names.
    bool _isAgree = false;
    RECORD(GuildVoteProposeParamInput, _isAgree)
};

struct GuildVoteParamOutput : WWWParamOutput {
    // Together with `_isVote`, the same pair as in GetGuildInfoParamOutput, so one routine can
    // take in both.
    GetGuildVotePramOutPutData _voteData;
    bool _isVote = false;
    RECORD(WWWParamOutput, _voteData, _isVote)
};

/// The hall with the emblem that its owner chose.
struct AgitColorsChangeParamInput : WWWParamInput {
    // The full hall row, as with ChangeGuildParamInput: fields that aren't being changed have to
    // hold their present values.
    AgitPramOutPutData _data;
    RECORD(WWWParamInput, _data)
};

struct AgitColorsChangeParamOutput : WWWParamOutput {
    AgitPramOutPutData _data;
    std::int64_t _accumMedal = 0;
    RECORD(WWWParamOutput, _data, _accumMedal)
};
