#pragma once

#include "protocol/friends/friend_records.h"

class Button;
enum class BattleType;
struct BattleSimulationParamInput;

/// Another player in one of the lists.
struct FriendsData {
    Friends _friendsData;
    LeaderInfo _leaderInfo;
};

/// What a party popup offers so that friends' leaders can join it.
class FriendsParty {
public:
    virtual int GetSelectedCount() const = 0;
    /// How many friends' leaders the party may hold.
    virtual int GetBattleFriendCount() const = 0;
    virtual void AddFriendsObject(const Shared<LeaderObject>& leader) = 0;

protected:
    ~FriendsParty() = default;
};

/// The order of the friend list, which the device keeps.
struct FriendsOrder {
    enum class eOrder { registration, connection, honorPoint };

    static FriendsOrder Load();
    void Save() const;
    std::int64_t KeyOf(const FriendsData& entry) const;

    eOrder Order = eOrder::registration;
    bool IsDesc = false;
};

/// The player's friends and requests, and the friends' leaders that are lent to battles.
class FriendsManager {
public:
    using eFriendsType = FriendsType;
    using Entries = List<Shared<FriendsData>>;

    static FriendsManager& Instance() { return Service<FriendsManager>(); }
    /// Forgets the friends and the requests, sent and received, and when they were fetched.
    void ClearRelations();
    /// Keeps the friends and the requests for a login of the account that they were fetched for, and forgets them for
    /// another one.
    void KeepFor(int userId);

    // The lists.
    /// Adds to a list. An entry keeps whichever of its two halves is not given.
    void Merge(eFriendsType type, const List<Friends>& relations, const List<LeaderInfo>& leaders = {});
    void Replace(eFriendsType type, const List<Friends>& relations, const List<LeaderInfo>& leaders);
    void RemoveRecommendData(int userId) { RemoveShown(eFriendsType::recommend, userId); }
    void RemoveSearchData(int userId) { RemoveShown(eFriendsType::search, userId); }
    void HaventLeader(int userId);
    /// The entries to show, capped and sorted. With `isBattle` the friends whose leader is ready come first.
    Entries GetFriendsList(eFriendsType type, bool isBattle = false) const;
    Shared<FriendsData> GetFriendsData(eFriendsType type, int userId) const;
    static int GetFriendCapacity();
    // Whether one more is allowed today.
    bool CheckDailyRequestCount() const;
    bool CheckDailyDeletedCount() const;
    /// True, at most once in so many seconds, when the caller should fetch the list.
    bool CheckLastGettingTime(eFriendsType type, int second);
    /// Whether a request has come that the player has not seen; `isSave` marks them seen.
    bool isNewFriends(bool isSave) const;
    /// Whom a refusal drops from the recommendations. The friends screens and the profile drop the user of the
    /// relation record found, which is none for an entry that came with a leader alone; the guild's member list drops
    /// the member whose row was pressed, whatever entry was found for him.
    enum class RecommendDrop { relation, askedUser };
    /// What every ask-for-friendship button does: asks, accepts, or says why not.
    void AskFriendship(int userId, Button* button, RecommendDrop drop = RecommendDrop::relation);

    // Leaders.
    void setLeaderObject(const LeaderInfo& leaderInfo, const Shared<LeaderObject>& leaderObj);
    /// The cached leader, if it was fetched a moment ago.
    Shared<LeaderObject> getLeaderObjectByGettingTime(int userId) const;
    /// The cached leader, if it may fight now.
    Shared<LeaderObject> GetLeaderObject(int userId) const;
    static int GetFriendsBattleReuseMinutes();
    int GetBattleRemainMinutes(int userId) const;
    bool isFriendsBattle(int userId) const { return GetBattleRemainMinutes(userId) < 1; }
    DateTime GetLastBattleTime(int userId) const { return _battleTimeList.Get(userId, DateTime::Epoch()); }
    void SetBattleTimeList(const List<FriendsBattleTime>& list);

    // The leaders reserved for the battle being prepared.
    /// Whether no more may join the open party. Tells the player why.
    bool isFriendsBattleFull() const;
    void AddFriendsBattleList(const LeaderInfo& leaderInfo, const Shared<LeaderObject>& leaderObj);
    void DeleteFriendsBattleList(int userId) { _battleReservationList.Remove(userId); }
    void ClearFriendsBattleList() { _battleReservationList.Clear(); }
    int GetFriendsBattleCount() const { return _battleReservationList.Count(); }
    void SetBattleParam(BattleSimulationParamInput& input) const;
    void EndFriendsBattle(BattleType battleType, const List<FriendsBattleTime>& list, std::uint8_t win);

    /// The seconds until the recommendations may be asked for again. The scene director counts it down.
    float _refreshRecommendTime = 0;

private:
    using ByUser = OrderedMap<int, Shared<FriendsData>>;

    void RemoveShown(eFriendsType type, int userId);
    void SortEntries(Entries& entries, eFriendsType type, bool isBattle) const;
    int CountToday(eFriendsType type, DateTime (Friends::*time)() const) const;

    OrderedMap<eFriendsType, ByUser> _lists;
    OrderedMap<eFriendsType, DateTime> _fetchTimes;
    OrderedMap<int, Shared<LeaderObject>> _leaderObjectList;
    OrderedMap<int, DateTime> _battleTimeList;
    OrderedMap<int, Shared<LeaderObject>> _battleReservationList;
    /// The account that the lists are of.
    int _userId = 0;
};
