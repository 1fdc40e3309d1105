#include "features/friends/friend_records.h"
#include "foundation/util.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"

namespace {

// The other players are made up: one for each name, with the hero of that number as leader.
constexpr int kFirstNeighbour = 9001;
const List<std::string> kNeighbourNames{"Isolde", "Garrick", "Maren", "Tobin", "Elspeth", "Corvin", "Wren", "Halvard"};

struct FriendCircle : Record {
    OrderedMap<int, Friends> _friends, _sent, _received;
    List<FriendsBattleTime> _battleTimes;
    RECORD(Record, _friends, _sent, _received, _battleTimes)
};

LeaderInfo NeighbourLeader(int userId) {
    const int number = userId - kFirstNeighbour;
    LeaderInfo leader;
    leader._userId = userId;
    leader._userName = kNeighbourNames[number];
    leader._honorPoint = 9000 - 900 * number;
    leader._characterIdx = leader._characterId = number + 1;
    leader._grade = static_cast<std::uint8_t>(6 - number / 3);
    leader._level = static_cast<std::int16_t>(30 - 2 * number);
    leader._strChangeTime = Util::GetCurrentTime().AddHours(-5 * number).ToString();
    return leader;
}

List<LeaderInfo> NeighboursNamed(const std::string& text) {
    List<LeaderInfo> found;
    for (int i = 0; i < kNeighbourNames.Count(); ++i) {
        if (ToLower(kNeighbourNames[i]).find(ToLower(text)) != std::string::npos) {
            found.Add(NeighbourLeader(kFirstNeighbour + i));
        }
    }
    return found;
}

Friends BeginRelation(Account& account, OrderedMap<int, Friends>& relations, int userId) {
    Friends relation;
    relation._idx = account.NewIndex();
    relation._ownerUserId = account.UserId();
    relation._otherUserId = NeighbourLeader(userId)._userId;
    relation._strCreateTime = Util::GetCurrentTime().ToString();
    return relations.Set(userId, relation);
}

Friends EndRelation(OrderedMap<int, Friends>& relations, int userId) {
    relations.At(userId)._strDeleteTime = Util::GetCurrentTime().ToString();
    return relations.At(userId);
}

const AccountSeed kVeteranFriends([](Account& account) {
    if (!account.IsVeteran()) return;
    auto& circle = account.Part<FriendCircle>();
    for (int i = 0; i < 5; ++i) BeginRelation(account, i < 3 ? circle._friends : circle._received, kFirstNeighbour + i);
});

void ListFriends(Account& account, const GetFriendsListParamInput&, GetFriendsListParamOutput& out) {
    const auto list = [](const auto& relations, List<Friends>& records, List<LeaderInfo>& leaders) {
        records = relations.Values();
        leaders = relations.Keys().Map(&NeighbourLeader);
    };
    const auto& circle = account.Part<FriendCircle>();
    list(circle._friends, out._list, out._leaderList);
    list(circle._sent, out._reqlist, out._reqleaderList);
    list(circle._received, out._recvlist, out._recvleaderList);
}

void RequestFriend(Account& account, const RequestFriendsParamInput& in, RelationsParamOutput& out) {
    out._list = {BeginRelation(account, account.Part<FriendCircle>()._sent, in._otherUserId)};
}

void AcceptFriend(Account& account, const OtherUserParamInput& in, AcceptFriendsParamOutput& out) {
    out._recvlist = {EndRelation(account.Part<FriendCircle>()._received, in._otherUserId)};
    out._list = {BeginRelation(account, account.Part<FriendCircle>()._friends, in._otherUserId)};
    out._leaderList = out._recvleaderList = {NeighbourLeader(in._otherUserId)};
}

void RejectFriends(Account& account, const RejectFriendsParamInput& in, RejectFriendsParamOutput& out) {
    for (const int userId : in._otherUserIdList) {
        out._recvlist.Add(EndRelation(account.Part<FriendCircle>()._received, userId));
    }
}

void DeleteFriend(Account& account, const OtherUserParamInput& in, RelationsParamOutput& out) {
    out._list = {EndRelation(account.Part<FriendCircle>()._friends, in._otherUserId)};
}

void RecommendFriends(Account&, const WWWParamInput&, LeadersParamOutput& out) {
    out._leaderList = NeighboursNamed("");
}

void SearchFriends(Account&, const SearchFriendsParamInput& in, LeadersParamOutput& out) {
    out._leaderList = NeighboursNamed(in._searchText);
}

void GetFriendBattleTimes(Account& account, const WWWParamInput&, GetFriendsBattleTimeParamOutput& out) {
    out._list = account.Part<FriendCircle>()._battleTimes;
}

void LendLeader(Account&, const GetLeaderObjectParamInput& in, GetLeaderObjectParamOutput& out) {
    const LeaderInfo& info = out._leaderInfo = NeighbourLeader(in._otherUserId);
    out._leaderObject = MakeShared<LeaderObject>();
    out._leaderObject->_characterData = Character::Create(info._characterId, info._grade, info._level);
}

void ChangeLeader(Account& account, const SetLeaderParamInput& in, SetLeaderParamOutput& out) {
    const Account::Hero& hero = account.GetHero(in._characterIdx);
    LeaderInfo& leader = account._profile._leaderInfo;
    leader._characterIdx = hero._idx;
    leader._characterId = hero._characterId;
    leader._grade = static_cast<std::uint8_t>(hero._grade);
    leader._level = static_cast<std::int16_t>(hero._level);
    out._leaderInfo = leader;
}

const Handler kGetFriendsList("content/friends/getFriendsList/", &ListFriends);
const Handler kRequestFriends("content/friends/requestFriends/", &RequestFriend);
const Handler kAcceptFriends("content/friends/acceptFriends/", &AcceptFriend);
const Handler kRejectFriends("content/friends/rejectFriends/", &RejectFriends);
const Handler kDeleteFriends("content/friends/deleteFriends/", &DeleteFriend);
const Handler kRecommendFriends("content/friends/getRecommendFriends/", &RecommendFriends);
const Handler kSearchFriends("content/friends/searchFriends/", &SearchFriends);
const Handler kFriendsBattleTime("content/friends/getFriendsBattleTime/", &GetFriendBattleTimes);
const Handler kGetLeaderObject("content/leader/getLeaderObject/", &LendLeader);
const Handler kSetLeader("content/leader/setLeader/", &ChangeLeader);

}  // namespace
