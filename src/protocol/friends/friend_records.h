/*
 * Declares the messages for friendships, for requests to become friends, and for the leaders that
 * players show each other. Relations travel as Friends records and the players behind them as
 * LeaderInfo, in separate lists that a reader has to bring together. Requests that name one other
 * player derive from OtherUserParamInput, and larger answers are built up by inheritance from
 * smaller ones.
 */
#pragma once

#include "state/records/account.h"
#include "state/records/leader_object.h"
#include "state/records/server_time.h"
#include "state/records/www_param.h"

/// A friendship, or a request for one. One that has ended keeps its record, with the time at which it did.
struct Friends : Record {
    // Stands for a time that has not come. A record whose `_strDeleteTime` is untouched gives a
    // `_deleteTime()` in 2100, so a comparison with the present finds the friendship still
    // running.
    static constexpr const char* kNever = "2100-01-01 00:00:00";

    DateTime _createTime() const { return ParseServerTime(_strCreateTime); }
    DateTime _deleteTime() const { return ParseServerTime(_strDeleteTime); }

    std::int64_t _idx = 0;
    // The two ids give the record a direction, so the other player is not always in the same
    // field: compare both with the user's own id.
    int _ownerUserId = 0;
    int _otherUserId = 0;
    std::string _strCreateTime = kNever;
    std::string _strDeleteTime = kNever;
    int _titleId = 0;
    RECORD(Record, _idx, _ownerUserId, _otherUserId, _strCreateTime, _strDeleteTime, _titleId)
};

/// The input of the requests that only name the other player.
struct OtherUserParamInput : WWWParamInput {
    int _otherUserId = 0;
    RECORD(WWWParamInput, _otherUserId)
};
/// The answers that carry only relations, and those that carry only leaders.
struct RelationsParamOutput : WWWParamOutput {
    List<Friends> _list;
    RECORD(WWWParamOutput, _list)
};
struct LeadersParamOutput : WWWParamOutput {
    List<LeaderInfo> _leaderList;
    RECORD(WWWParamOutput, _leaderList)
};

struct AcceptFriendsParamInput : OtherUserParamInput {};
// Inherits `_list` for relations and adds `_leaderList` for leaders, then a second such pair for
// the received requests.
struct AcceptFriendsParamOutput : RelationsParamOutput {
    List<LeaderInfo> _leaderList;
    List<Friends> _recvlist;
    List<LeaderInfo> _recvleaderList;
    RECORD(RelationsParamOutput, _leaderList, _recvlist, _recvleaderList)
};

struct DeleteFriendsParamInput : OtherUserParamInput {};

struct GetFriendsAlertParamInput : WWWParamInput {};
struct GetFriendsAlertParamOutput : WWWParamOutput {
    List<Friends> _reqList;
    List<LeaderInfo> _reqLeaderList;
    // Spelled with a capital L, unlike `_recvlist` in AcceptFriendsParamOutput. They are different
    // members, so shared code cannot use one name for both.
    List<Friends> _recvList;
    List<LeaderInfo> _recvLeaderList;
    RECORD(WWWParamOutput, _reqList, _reqLeaderList, _recvList, _recvLeaderList)
};

struct GetFriendsBattleTimeParamOutput : WWWParamOutput {
    List<FriendsBattleTime> _list;
    RECORD(WWWParamOutput, _list)
};

// Unnumbered, so the order sets the values, from `normal` as 0 to `all` as 5. Add new ones at the
// end to keep the existing numbers.
enum class FriendsType { normal, request, receive, recommend, search, all };

struct GetFriendsListParamInput : WWWParamInput {
    FriendsType _type{};
    RECORD(WWWParamInput, _type)
};
// Holds three pairs of lists: two inherited through AcceptFriendsParamOutput and the sent requests
// added here.
struct GetFriendsListParamOutput : AcceptFriendsParamOutput {
    List<Friends> _reqlist;
    List<LeaderInfo> _reqleaderList;
    RECORD(AcceptFriendsParamOutput, _reqlist, _reqleaderList)
};

struct GetLeaderParamInput : WWWParamInput {
    List<int> _reqUserList;
    RECORD(WWWParamInput, _reqUserList)
};
struct GetLeaderParamOutput : WWWParamOutput {
    // Holds leaders, whereas `_list` in RelationsParamOutput holds relations and
    // LeadersParamOutput calls its leaders `_leaderList`.
    List<LeaderInfo> _list;
    RECORD(WWWParamOutput, _list)
};

struct GetLeaderObjectParamInput : OtherUserParamInput {
    bool _isLeaderView = false;
    bool _isSelectBattle = false;
    RECORD(OtherUserParamInput, _isLeaderView, _isSelectBattle)
};
struct GetLeaderObjectParamOutput : WWWParamOutput {
    LeaderInfo _leaderInfo;
    // Unlike `_leaderInfo`, which is held by value, this may be absent, so test it before use.
    Shared<LeaderObject> _leaderObject;
    RECORD(WWWParamOutput, _leaderInfo, _leaderObject)
};

struct GetRecommendFriendsParamInput : WWWParamInput {
    int _honorPoint = 0;
    RECORD(WWWParamInput, _honorPoint)
};

struct RejectFriendsParamInput : WWWParamInput {
    // Takes several players at once, so this request does not derive from OtherUserParamInput.
    List<int> _otherUserIdList;
    RECORD(WWWParamInput, _otherUserIdList)
};
struct RejectFriendsParamOutput : WWWParamOutput {
    List<Friends> _recvlist;
    RECORD(WWWParamOutput, _recvlist)
};

struct RequestFriendsParamInput : OtherUserParamInput {
    int _honorPoint = 0;
    std::string _userName;
    RECORD(OtherUserParamInput, _honorPoint, _userName)
};

struct SearchFriendsParamInput : WWWParamInput {
    std::string _searchText;
    RECORD(WWWParamInput, _searchText)
};

struct SetLeaderParamInput : WWWParamInput {
    // Both the hero and the monster start at 0, so a caller should set each on purpose.
    std::int64_t _characterIdx = 0;
    std::int64_t _monsterIdx = 0;
    int _honorPoint = 0;
    std::string _userName;
    RECORD(WWWParamInput, _characterIdx, _monsterIdx, _honorPoint, _userName)
};
struct SetLeaderParamOutput : WWWParamOutput {
    LeaderInfo _leaderInfo;
    RECORD(WWWParamOutput, _leaderInfo)
};
