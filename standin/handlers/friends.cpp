/*
 * Answers requests about friends and leaders, with a cast of players that are mostly computed from
 * their user id instead of stored. Neighbours::Leader turns an id into what others see of that
 * player, and nearly every answer goes through it. An account's relations lie in its FriendCircle,
 * in separate maps for friends, sent and received requests, keyed by the other player's id.
 * BeginRelation writes a record and EndRelation stamps it with an end but leaves it in place, so
 * whether a relation holds is for IsCurrent to say, not for the presence of a key. The daily
 * limits are counted from the same stamps.
 */
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/friends/friend_records.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/social_parts.h"

namespace {

// The other players are made up: one for each name, with the hero of that number as leader.
constexpr int kFirstNeighbour = 9001;
// A name's position decides its id, hero, honour, grade and level. The eight names take ids 9001
// to 9008; the list must not grow as far as 9051, where the newcomers begin.
const List<std::string> kNeighbourNames{"Isolde", "Garrick", "Maren", "Tobin", "Elspeth", "Corvin", "Wren", "Halvard"};
// And a few newcomers, so that a new lord too has lords of his honours to be suggested.
constexpr int kFirstNewcomer = 9051;
// Their ids are 9051 to 9053.
const List<std::string> kNewcomerNames{"Sella", "Ottilie", "Bram"};
// Read by the same position as the names, so the two lists must stay equally long.
const List<int> kNewcomerHonour{800, 450, 150};

// The upper bound is exclusive and follows the list of names, so a new name needs no change here.
bool IsNewcomer(int userId) { return userId >= kFirstNewcomer && userId < kFirstNewcomer + kNewcomerNames.Count(); }

// Holds only this account's side. A request or a parting is written here and not in the circle of
// the other player.
struct FriendCircle : Record {
    OrderedMap<int, Friends> _friends, _sent, _received;
    // Only listed and cleared by the handlers here.
    List<FriendsBattleTime> _battleTimes;
    RECORD(Record, _friends, _sent, _received, _battleTimes)
};

}  // namespace

/// The members of the full guild are made up beyond the neighbours, known by number alone.
bool IsWarden(int userId) {
    // There are as many wardens as the configured size of a full guild, so the range of ids
    // changes with that setting.
    return userId >= Neighbours::kFirstWarden &&
           userId < Neighbours::kFirstWarden + Tables().GameConfigInt("GUILD_MAXMEMBER");
}

LeaderInfo WardenLeader(int userId) {
    const int number = userId - Neighbours::kFirstWarden;
    LeaderInfo leader;
    leader._userId = userId;
    leader._userName = Format("Warden{0}", number + 1);
    leader._honorPoint = 1200;
    // The heroes repeat after the eighth: numbers 0 to 7 show heroes 1 to 8, and number 8 shows
    // hero 1 again.
    leader._characterIdx = leader._characterId = number % kNeighbourNames.Count() + 1;
    leader._grade = 3;
    leader._level = 20;
    // Each warden's change lies an hour further back than the one before, counted from the moment
    // of asking.
    leader._strChangeTime = Util::GetCurrentTime().AddHours(-number).ToString();
    return leader;
}

namespace {

LeaderInfo NewcomerLeader(int userId) {
    // Expects an id that IsNewcomer has accepted, since the number is used as a position in both
    // lists.
    const int number = userId - kFirstNewcomer;
    LeaderInfo leader;
    leader._userId = userId;
    leader._userName = kNewcomerNames[number];
    leader._honorPoint = kNewcomerHonour[number];
    // Continues after the neighbours' heroes, so with eight of them the newcomers lead heroes 9,
    // 10 and 11.
    leader._characterIdx = leader._characterId = kNeighbourNames.Count() + number + 1;
    leader._grade = 3;
    // Gives levels 12, 10 and 8. With more than six newcomers it would reach 0.
    leader._level = static_cast<std::int16_t>(12 - 2 * number);
    leader._strChangeTime = Util::GetCurrentTime().AddHours(-7 * (number + 1)).ToString();
    return leader;
}

/// Another account of the stand-in, as a guild that both have joined shows it to the other.
const Account* OtherAccount(int userId) {
    // Searches all accounts, the asker's own included, which is why RequestFriend rules that one
    // out itself. Null when no account has the id.
    return Accounts::Instance().Find([&](const Account& other) { return other.UserId() == userId; });
}

/// Such an account as the others see it: its name, honour and chosen leader.
LeaderInfo AccountLeader(const Account& account) {
    // A copy, so the fields filled in below do not change the stored profile.
    LeaderInfo leader = account._profile._leaderInfo;
    leader._userId = account.UserId();
    leader._userName = account._profile._userName;
    leader._honorPoint = account._profile._honorPoint;
    if (leader._strChangeTime.empty()) leader._strChangeTime = Util::GetCurrentTime().ToString();
    return leader;
}

}  // namespace

bool Neighbours::IsOne(int userId) {
    return (userId >= kFirstNeighbour && userId < kFirstNeighbour + kNeighbourNames.Count()) || IsNewcomer(userId) ||
           IsWarden(userId);
}

bool Neighbours::IsPlayer(int userId) { return IsOne(userId) || OtherAccount(userId) != nullptr; }

LeaderInfo Neighbours::Leader(int userId) {
    // Must come first. The last case below takes whatever is left for a neighbour and uses its
    // number as a position in the names.
    Require(IsPlayer(userId), "No such player");
    if (IsWarden(userId)) return WardenLeader(userId);
    // Asked before newcomers and neighbours, so a real account with one of their ids would be
    // shown as itself.
    if (const Account* other = OtherAccount(userId)) return AccountLeader(*other);
    if (IsNewcomer(userId)) return NewcomerLeader(userId);
    const int number = userId - kFirstNeighbour;
    LeaderInfo leader;
    leader._userId = userId;
    leader._userName = kNeighbourNames[number];
    // Falls from 9000 for the first to 2700 for the eighth, so the neighbours are spread over
    // different ranges of honour.
    leader._honorPoint = 9000 - 900 * number;
    leader._characterIdx = leader._characterId = number + 1;
    // Whole division gives three neighbours to a grade: 6 for the first three, 5 for the next
    // three and 4 for the last two.
    leader._grade = static_cast<std::uint8_t>(6 - number / 3);
    // Runs from 30 down to 16 for eight names.
    leader._level = static_cast<std::int16_t>(30 - 2 * number);
    leader._strChangeTime = Util::GetCurrentTime().AddHours(-5 * number).ToString();
    return leader;
}

// Finds neighbours and newcomers by a part of their name, whatever the case. Wardens and real
// accounts are not searched.
List<LeaderInfo> Neighbours::Named(const std::string& text) {
    List<LeaderInfo> found;
    const auto add = [&](const List<std::string>& names, int firstId) {
        for (int i = 0; i < names.Count(); ++i) {
            // An empty text is found in every name, which RecommendFriends relies on to get the
            // whole list.
            if (ToLower(names[i]).find(ToLower(text)) != std::string::npos) found.Add(Leader(firstId + i));
        }
    };
    add(kNeighbourNames, kFirstNeighbour);
    add(kNewcomerNames, kFirstNewcomer);
    return found;
}

List<int> FriendIds(Account& account) { return account.Part<FriendCircle>()._friends.Keys(); }

namespace {

// A plain function, so that its address can be handed to Map.
LeaderInfo NeighbourLeader(int userId) { return Neighbours::Leader(userId); }
List<LeaderInfo> NeighboursNamed(const std::string& text) { return Neighbours::Named(text); }

// Stores a new record under the other player's id, in place of an older one with that player. It
// writes no end, and IsCurrent relies on such a record reading as not yet ended.
Friends BeginRelation(Account& account, OrderedMap<int, Friends>& relations, int userId) {
    Friends relation;
    relation._idx = account.NewIndex();
    relation._ownerUserId = account.UserId();
    // Goes through the leader for its refusal of unknown players, which comes before the record is
    // stored.
    relation._otherUserId = NeighbourLeader(userId)._userId;
    relation._strCreateTime = Util::GetCurrentTime().ToString();
    return relations.Set(userId, relation);
}

Friends EndRelation(OrderedMap<int, Friends>& relations, int userId) {
    // The record must exist; callers make sure with IsCurrent. It is kept so that the client can
    // be told of the end and CountToday can count it.
    relations.At(userId)._strDeleteTime = Util::GetCurrentTime().ToString();
    return relations.At(userId);
}

const AccountSeed kVeteranFriends([](Account& account) {
    if (!account.IsVeteran()) return;
    auto& circle = account.Part<FriendCircle>();
    // Ids 9001 to 9003 become friends, and 9004 and 9005 are waiting for an answer.
    for (int i = 0; i < 5; ++i) BeginRelation(account, i < 3 ? circle._friends : circle._received, kFirstNeighbour + i);
});

void ListRelations(const OrderedMap<int, Friends>& relations, List<Friends>& records, List<LeaderInfo>& leaders) {
    // Both lists come from the same map in the same order, so a record and its leader share a
    // position. Ended relations are listed as well.
    records = relations.Values();
    leaders = relations.Keys().Map(&NeighbourLeader);
}

void ListFriends(Account& account, const GetFriendsListParamInput&, GetFriendsListParamOutput& out) {
    const auto& circle = account.Part<FriendCircle>();
    ListRelations(circle._friends, out._list, out._leaderList);
    ListRelations(circle._sent, out._reqlist, out._reqleaderList);
    ListRelations(circle._received, out._recvlist, out._recvleaderList);
}

/// The requests alone, sent and received, as the list of every relation has them.
void ListRequests(Account& account, const GetFriendsAlertParamInput&, GetFriendsAlertParamOutput& out) {
    const auto& circle = account.Part<FriendCircle>();
    ListRelations(circle._sent, out._reqList, out._reqLeaderList);
    ListRelations(circle._received, out._recvList, out._recvLeaderList);
}

bool IsCurrent(const OrderedMap<int, Friends>& relations, int userId) {
    const Friends* relation = relations.Find(userId);
    // A missing record and an ended one give the same answer. As the end must lie after the
    // present, a relation just ended is no longer current.
    return relation && relation->_deleteTime() > Util::GetCurrentTime();
}

// The time to count by is passed as a member, so one function serves both new requests and
// partings. It compares calendar dates: something done at 23:00 no longer counts an hour later.
int CountToday(const OrderedMap<int, Friends>& relations, DateTime (Friends::*time)() const) {
    const DateTime today = Util::GetCurrentTime().Date();
    return relations.Values().CountIf([&](const Friends& relation) { return (relation.*time)().Date() == today; });
}

int FriendCount(const FriendCircle& circle) {
    // Ended friendships keep their keys but take no place, so the number of keys would be too high
    // here.
    return circle._friends.Keys().CountIf([&](int userId) { return IsCurrent(circle._friends, userId); });
}

void RequestFriend(Account& account, const RequestFriendsParamInput& in, RelationsParamOutput& out) {
    auto& circle = account.Part<FriendCircle>();
    Require(Neighbours::IsPlayer(in._otherUserId) && in._otherUserId != account.UserId(), "No such player");
    Require(!IsCurrent(circle._friends, in._otherUserId), "Already friends", WWWState::STATE_FRIENDS_MAX_RECEIVE);
    // The new request is not yet among those counted: with a limit of 20, the twentieth passes
    // with 19 counted and the next is refused.
    Require(CountToday(circle._sent, &Friends::_createTime) < Tables().GameConfigInt("FRIEND_MAXAPPLY"),
            "No more requests today", WWWState::STATE_FRIENDS_MAX_REQUEST);
    out._list = {BeginRelation(account, circle._sent, in._otherUserId)};
}

void AcceptFriend(Account& account, const OtherUserParamInput& in, AcceptFriendsParamOutput& out) {
    auto& circle = account.Part<FriendCircle>();
    Require(IsCurrent(circle._received, in._otherUserId), "Nobody asked");
    const int capacity = Tables().GetDesignHonorByPoint(account._profile._honorPoint)->_maxFriend;
    // Checked before the request is ended, so that a full list leaves it waiting and it can be
    // accepted later.
    Require(FriendCount(circle) < capacity, "The friend list is full", WWWState::STATE_FRIENDS_MAX_COUNT);
    // Accepting ends the received request and begins a separate friendship with its own index; the
    // answer carries both records.
    out._recvlist = {EndRelation(circle._received, in._otherUserId)};
    out._list = {BeginRelation(account, circle._friends, in._otherUserId)};
    out._leaderList = out._recvleaderList = {NeighbourLeader(in._otherUserId)};
}

void RejectFriends(Account& account, const RejectFriendsParamInput& in, RejectFriendsParamOutput& out) {
    auto& circle = account.Part<FriendCircle>();
    for (const int userId : in._otherUserIdList) {
        // An id given twice is refused at its second turn, because the first has already ended the
        // request.
        Require(IsCurrent(circle._received, userId), "Nobody asked");
        out._recvlist.Add(EndRelation(circle._received, userId));
    }
}

void DeleteFriend(Account& account, const OtherUserParamInput& in, RelationsParamOutput& out) {
    auto& circle = account.Part<FriendCircle>();
    Require(IsCurrent(circle._friends, in._otherUserId), "Not a friend");
    // Counts the ends stamped today on the records of friends. Rejected requests lie in another
    // map and do not use up this limit.
    Require(CountToday(circle._friends, &Friends::_deleteTime) < Tables().GameConfigInt("FRIEND_MAXDELETE"),
            "No more parting today");
    out._list = {EndRelation(circle._friends, in._otherUserId)};
}

/// The lords within the honours that the friends window names for the asker's own.
void RecommendFriends(Account& account, const WWWParamInput&, LeadersParamOutput& out) {
    const auto [low, high] = Tables().GetFriendRecommendPoints(account._profile._honorPoint);
    // Takes all neighbours and newcomers and keeps those within the range, both bounds included.
    out._leaderList = NeighboursNamed("").Where(
        [&](const LeaderInfo& leader) { return leader._honorPoint >= low && leader._honorPoint <= high; });
}

void SearchFriends(Account&, const SearchFriendsParamInput& in, LeadersParamOutput& out) {
    constexpr int kLongestSearch = 10;
    Require(CharacterCount(in._searchText) <= kLongestSearch, "The search is too long");
    // An empty search passes the check above and returns every neighbour and newcomer.
    out._leaderList = NeighboursNamed(in._searchText);
}

void GetFriendBattleTimes(Account& account, const WWWParamInput&, GetFriendsBattleTimeParamOutput& out) {
    out._list = account.Part<FriendCircle>()._battleTimes;
}

void LendLeader(Account&, const GetLeaderObjectParamInput& in, GetLeaderObjectParamOutput& out) {
    // Refers to the answer's own field, so the character below is built from the very values that
    // the client gets.
    const LeaderInfo& info = out._leaderInfo = NeighbourLeader(in._otherUserId);
    out._leaderObject = MakeShared<LeaderObject>();
    // Made from the hero's id, grade and level alone, for real accounts too; their roster is not
    // consulted.
    out._leaderObject->_characterData = Character::Create(info._characterId, info._grade, info._level);
}

/// The leaders that the players named show, in their order; a player that there is not refuses the whole.
void ShowLeaders(Account&, const GetLeaderParamInput& in, GetLeaderParamOutput& out) {
    out._list = in._reqUserList.Map(&NeighbourLeader);
}

void ChangeLeader(Account& account, const SetLeaderParamInput& in, SetLeaderParamOutput& out) {
    // The values are copied when the leader is chosen. AccountLeader shows this copy to others and
    // does not look the hero up again.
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
// The alert answers with the requests only, which is the reason it has its own function beside
// ListFriends.
const Handler kFriendsAlert("content/friends/getFriendsAlert/", &ListRequests);
const Handler kGetLeader("content/leader/getLeader/", &ShowLeaders);
const Handler kGetLeaderObject("content/leader/getLeaderObject/", &LendLeader);
const Handler kSetLeader("content/leader/setLeader/", &ChangeLeader);

}  // namespace

namespace {

// The developers' requests of the friends list.

/// Every made-up player becomes a friend, as far as the honour's limit allows.
const Handler kTestAddFriend20("test/testAddFriend20/", [](Account& account, const WWWParamInput&, WWWParamOutput&) {
    // Bounds the ids tried, not the friends added: the loop stops at 9020 at the latest, or
    // earlier at the first id that no made-up player has. The newcomers, from 9051 on, are not
    // reached.
    constexpr int kMostAdded = 20;
    auto& circle = account.Part<FriendCircle>();
    const int capacity = Tables().GetDesignHonorByPoint(account._profile._honorPoint)->_maxFriend;
    for (int userId = kFirstNeighbour; Neighbours::IsOne(userId) && userId < kFirstNeighbour + kMostAdded; ++userId) {
        // Counted anew in each round, as the round before may have added a friend.
        if (FriendCount(circle) >= capacity) break;
        // Current friends keep their record and its date, while an ended friendship is begun again
        // with a new one.
        if (!IsCurrent(circle._friends, userId)) BeginRelation(account, circle._friends, userId);
    }
});

const Handler kTestResetFriendBattleTime("test/testResetFriendBattleTime/",
                                         [](Account& account, const WWWParamInput&, WWWParamOutput&) {
                                             // Friends and requests stay; only the battle times
                                             // go.
                                             account.Part<FriendCircle>()._battleTimes.clear();
                                         });

}  // namespace
