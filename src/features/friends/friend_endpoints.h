#pragma once

#include "net/web/endpoint.h"
#include "protocol/friends/friend_records.h"

inline constexpr int kTextFriendListFull = 63308;
inline constexpr int kTextCannotAskFriendship = 63312;

/// Fetches the friends, the requests sent, the requests received, or all three.
class WWWGetFriendsList : public Endpoint<GetFriendsListParamInput, GetFriendsListParamOutput> {
public:
    WWWGetFriendsList() : Endpoint("content/friends/getFriendsList/") {}

private:
    void OnSuccess() override;
};

/// Screens send it through `FriendsManager::AskFriendship`.
class WWWRequestFriends : public Endpoint<RequestFriendsParamInput, RelationsParamOutput> {
public:
    WWWRequestFriends() : Endpoint("content/friends/requestFriends/") {}
    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

class WWWAcceptFriends : public Endpoint<AcceptFriendsParamInput, AcceptFriendsParamOutput> {
public:
    WWWAcceptFriends() : Endpoint("content/friends/acceptFriends/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

class WWWRejectFriends : public Endpoint<RejectFriendsParamInput, RejectFriendsParamOutput> {
public:
    WWWRejectFriends() : Endpoint("content/friends/rejectFriends/") {}

private:
    void OnSuccess() override;
};

class WWWDeleteFriends : public Endpoint<DeleteFriendsParamInput, RelationsParamOutput> {
public:
    WWWDeleteFriends() : Endpoint("content/friends/deleteFriends/") {}

private:
    void OnSuccess() override;
};

class WWWGetRecommendsFriends : public Endpoint<GetRecommendFriendsParamInput, LeadersParamOutput> {
public:
    WWWGetRecommendsFriends() : Endpoint("content/friends/getRecommendFriends/") {}
    void Req() override;

private:
    void OnSuccess() override;
};

class WWWSearchFriends : public Endpoint<SearchFriendsParamInput, LeadersParamOutput> {
public:
    WWWSearchFriends() : Endpoint("content/friends/searchFriends/") {}

private:
    void OnSuccess() override;
};

/// Fetches the requests sent and received, with their leaders. Nothing on screen is redrawn.
class WWWGetFriendsAlertFriends : public Endpoint<GetFriendsAlertParamInput, GetFriendsAlertParamOutput> {
public:
    WWWGetFriendsAlertFriends() : Endpoint("content/friends/getFriendsAlert/") {}

private:
    void OnSuccess() override;
};

/// Fetches when each friend's leader last fought for the player.
class WWWGetFriendsBattleTime : public Endpoint<WWWParamInput, GetFriendsBattleTimeParamOutput> {
public:
    WWWGetFriendsBattleTime() : Endpoint("content/friends/getFriendsBattleTime/") {}

private:
    void OnSuccess() override;
};

/// Fetches the leaders that the listed players show. The answer is only kept in the request.
class WWWGetLeader : public Endpoint<GetLeaderParamInput, GetLeaderParamOutput> {
public:
    WWWGetLeader() : Endpoint("content/leader/getLeader/") {}
};

/// Fetches another player's leader, to look at or to take into battle.
class WWWGetLeaderObject : public Endpoint<GetLeaderObjectParamInput, GetLeaderObjectParamOutput> {
public:
    WWWGetLeaderObject() : Endpoint("content/leader/getLeaderObject/") {}

private:
    void OnSuccess() override;
};

/// Chooses the leader that others see and borrow.
class WWWSetLeader : public Endpoint<SetLeaderParamInput, SetLeaderParamOutput> {
public:
    WWWSetLeader() : Endpoint("content/leader/setLeader/") {}
    void Req() override;

private:
    void OnSuccess() override;
};
