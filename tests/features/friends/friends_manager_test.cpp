/*
 * Drives the friends manager with server replies and checks what asking for a friendship does for
 * each relation between two players. Ask reports the requests that were posted, so a test can tell
 * a new request from an acceptance or from a refusal that sends nothing. Exchange and Answer
 * deliver the replies that change the lists, and Names reads a list back in its order. The manager
 * is a shared instance, so the fixture sets its account and fetches its lists before each test.
 */
#include "features/friends/friends_manager.h"

#include "features/friends/friend_endpoints.h"
#include "features/guild/popup_guild_detail.h"
#include "foundation/util.h"
#include "net/web/www_request.h"
#include "support/game/account.h"
#include "ui/popup/popup_manager.h"

namespace {

// At the start Isolde is a friend, Tobin and Elspeth have sent requests that wait for an answer,
// and Wren has no relation to the player.
constexpr int kIsolde = 9001, kTobin = 9004, kElspeth = 9005, kWren = 9007;

class Friendship : public VeteranTest {
protected:
    Friendship() {
        // The account comes before the fetch, because a change of account empties the friend lists
        // and would throw away what was just loaded.
        _friends.KeepFor(GameData::Instance()._userId);
        Exchange<WWWGetFriendsList>([](auto& input) { input._type = FriendsType::all; });
        // Drops the record of the fetch itself, so that the first Ask returns only its own
        // requests.
        TakePosts();
    }
    // Each name is followed by a space, the last one too, so the expected strings end with one.
    std::string Names(FriendsType type, bool isBattle = false) const {
        std::string names;
        for (const auto& entry : _friends.GetFriendsList(type, isBattle)) names += entry->_leaderInfo._userName + " ";
        return names;
    }
    // Returns the last piece of each posted path, such as "requestFriends". An empty list means
    // that the manager refused without asking the server. Taking the posts also clears them, so
    // one call never sees those of the call before.
    List<std::string> Ask(int userId) {
        _friends.AskFriendship(userId, nullptr);
        Settle();
        Run(0.5f);
        return TakePosts().Map([](const auto& path) { return Split(path, '/', EmptyPieces::Drop).back(); });
    }

    /// Answers the request with a success that `fill` completes, as the server would.
    template <class T, class Fill>
    static void Answer(T& www, Fill fill) {
        // A copy is filled and sent through JSON, so the request's own output changes only by
        // parsing the reply, as it would with a real one. The result is set before `fill` runs,
        // which may therefore replace it.
        auto output = www._outputParam;
        output._result = WWWState::STATE_SUCCESS;
        fill(output);
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(output))}));
    }

    FriendsManager& _friends = FriendsManager::Instance();
};

TEST_F(Friendship, AskingRequestsAcceptsOrRefuses) {
    EXPECT_TRUE(_friends.isNewFriends(true));
    EXPECT_FALSE(_friends.isNewFriends(false));

    EXPECT_TRUE(Ask(kIsolde).empty());
    EXPECT_EQ(Ask(kWren), List<std::string>{"requestFriends"});
    // The first ask put Wren among the sent requests, so the second one sends nothing.
    EXPECT_TRUE(Ask(kWren).empty());
    // The first acceptance fails, and Tobin has to stay among the received requests. Otherwise the
    // next ask would send "requestFriends" instead of "acceptFriends".
    _standIn.Tell({"fail-once", "acceptFriends", "result", "63"});
    Ask(kTobin);
    EXPECT_EQ(Names(FriendsType::receive), "Tobin Elspeth ");
    EXPECT_EQ(Ask(kTobin), List<std::string>{"acceptFriends"});

    // The refusal takes Elspeth off the received requests, which makes her free to be recommended
    // below. The deletion takes Isolde off the friends, while Tobin has joined them at the end.
    Exchange<WWWRejectFriends>([](auto& input) { input._otherUserIdList = {kElspeth}; });
    Exchange<WWWDeleteFriends>([](auto& input) { input._otherUserId = kIsolde; });
    Exchange<WWWGetRecommendsFriends>([](auto&) {});
    EXPECT_EQ(Names(FriendsType::normal), "Garrick Maren Tobin ");
    EXPECT_EQ(Names(FriendsType::receive), "");
    // Only the lords of the honours around the own are suggested: Corvin, Wren and Halvard stand too low.
    EXPECT_EQ(Names(FriendsType::recommend), "Elspeth ");
}

// A login of the same account keeps the lists that the friendship asks read. Another account's forgets them, and when
// they were fetched; the recommendations and their cool-down stay until the player's own refresh.
TEST_F(Friendship, AnotherAccountIsNotRefusedOnTheLastOnesFriends) {
    const int veteran = GameData::Instance()._userId;
    Exchange<WWWGetRecommendsFriends>([](auto&) {});
    TakePosts();
    EXPECT_TRUE(Ask(kIsolde).empty());

    // The game data is reset as for a new login, but the manager is told the same user id and
    // keeps its lists, so Isolde is still refused.
    GameData::Instance().Init();
    _friends.KeepFor(veteran);
    EXPECT_TRUE(Ask(kIsolde).empty());

    const float coolDown = _friends._refreshRecommendTime;
    ASSERT_GT(coolDown, 0);
    _friends.KeepFor(veteran + 1);
    EXPECT_EQ(_friends._refreshRecommendTime, coolDown);
    EXPECT_TRUE(_friends.GetFriendsData(FriendsType::recommend, kElspeth));
    // The fetch time is forgotten with the lists, so the received requests are due to be fetched
    // again.
    EXPECT_TRUE(_friends.CheckLastGettingTime(FriendsType::receive, 10));
    // Isolde is no friend of the new account, and the ask reaches the server.
    EXPECT_EQ(Ask(kIsolde), List<std::string>{"requestFriends"});
}

// A refusal drops a recommendation: the relation record's user on the friends screens and the profile, which is none
// for an entry that came with a leader alone; the member himself on the guild's member list.
TEST_F(Friendship, ARefusalDropsTheRecommendationOfItsCaller) {
    constexpr int kStranger = 9999;
    LeaderInfo leader;
    leader._userId = kStranger;
    leader._userName = "Stranger";
    auto& detail = Popups().Show<PopupGuildDetail>(PopupAnimation::None, false);
    GetGuildMemberListParamOutput members;
    members._listData.emplace_back()._userId = kStranger;
    detail.UpdateList(members);
    // The member's row in the grid is named after his user id.
    Button& guildFriends = detail.Find<Button>(Format("ScrollView/Grid/{0}/MenuList/Friends", kStranger));
    const struct {
        FriendsType list;
        bool isGuildList;
        bool isStillRecommended;
    } cases[] = {
        {FriendsType::normal, false, true},
        {FriendsType::normal, true, false},
        {FriendsType::request, false, true},
        {FriendsType::request, true, false},
    };
    for (const auto& [list, isGuildList, isStillRecommended] : cases) {
        // Both lists are emptied first, so that only the entry merged for this case can cause the
        // refusal.
        _friends.Replace(FriendsType::normal, {}, {});
        _friends.Replace(FriendsType::request, {}, {});
        // The empty first list means that the entry has a leader but no relation record. The
        // manager's own ask then finds no user to drop and the recommendation stays, while the
        // guild list passes the member's id and it goes.
        _friends.Merge(list, {}, {leader});
        _friends.Replace(FriendsType::recommend, {}, {leader});
        if (isGuildList) {
            detail.Message(guildFriends);
        } else {
            _friends.AskFriendship(kStranger, nullptr);
        }
        Settle();
        // Either way the ask is refused before anything is sent.
        EXPECT_TRUE(TakePosts().empty()) << ToInt(list);
        EXPECT_EQ(_friends.GetFriendsData(FriendsType::recommend, kStranger) != nullptr, isStillRecommended)
            << ToInt(list) << " " << isGuildList;
    }
}

// The requests' answer adds the sent requests and the received ones, each to its own list and with its leader, to those
// already known; the friends stay as they were.
TEST_F(Friendship, TheRequestsAnswerAddsToTheSentAndTheReceivedRequests) {
    constexpr int kOsric = 9101, kBrannoc = 9102;
    // Puts Wren among the sent requests, so that the test can tell adding to a list from replacing
    // it. Tobin does the same for the received ones.
    Ask(kWren);
    ASSERT_TRUE(_friends.GetFriendsData(FriendsType::request, kWren));
    ASSERT_TRUE(_friends.GetFriendsData(FriendsType::receive, kTobin));
    const std::string friends = Names(FriendsType::normal);
    auto& www = WebConnector::Instance().Add<WWWGetFriendsAlertFriends>();
    Answer(www, [&](GetFriendsAlertParamOutput& output) {
        // A record and its leader travel in separate lists and belong together by user id.
        output._reqList.emplace_back()._otherUserId = kOsric;
        output._reqLeaderList.emplace_back()._userId = kOsric;
        output._reqLeaderList.back()._userName = "Osric";
        output._recvList.emplace_back()._otherUserId = kBrannoc;
        output._recvLeaderList.emplace_back()._userId = kBrannoc;
        output._recvLeaderList.back()._userName = "Brannoc";
    });
    www.Dispose();
    EXPECT_EQ(Names(FriendsType::normal), friends);
    EXPECT_TRUE(_friends.GetFriendsData(FriendsType::request, kWren));
    EXPECT_TRUE(_friends.GetFriendsData(FriendsType::receive, kTobin));
    for (const auto [list, userId, name] :
         {std::tuple(FriendsType::request, kOsric, "Osric"), std::tuple(FriendsType::receive, kBrannoc, "Brannoc")}) {
        const auto entry = _friends.GetFriendsData(list, userId);
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->_friendsData._otherUserId, userId);
        EXPECT_EQ(entry->_leaderInfo._userName, name);
    }
    // Neither newcomer may land in the other's list.
    EXPECT_FALSE(_friends.GetFriendsData(FriendsType::receive, kOsric));
    EXPECT_FALSE(_friends.GetFriendsData(FriendsType::request, kBrannoc));
}

// The leaders' answer is kept in the request alone: no list of friends takes its leaders.
TEST_F(Friendship, TheLeadersAnswerIsOnlyKept) {
    const auto lists = [&] {
        List<std::string> names;
        for (const FriendsType type : {FriendsType::normal, FriendsType::request, FriendsType::receive,
                                       FriendsType::recommend, FriendsType::search}) {
            names.Add(Names(type));
        }
        return names;
    };
    // Isolde is a friend and Wren a stranger, so a leader that leaked into a list would show as a
    // changed name or a new entry.
    const List<std::string> before = lists();
    auto& www = WebConnector::Instance().Add<WWWGetLeader>();
    www._inputParam._reqUserList = {kIsolde, kWren};
    Answer(www, [](GetLeaderParamOutput& output) {
        for (const int userId : {kIsolde, kWren}) {
            LeaderInfo& leader = output._list.emplace_back();
            leader._userId = userId;
            leader._userName = Format("Leader {0}", userId);
        }
    });
    EXPECT_EQ(www._outputParam._list.Map([](const LeaderInfo& row) { return row._userName; }),
              (List<std::string>{"Leader 9001", "Leader 9007"}));
    EXPECT_EQ(lists(), before);
    www.Dispose();
}

TEST_F(Friendship, ALentLeaderRestsAndGoesToTheEndOfTheBattleList) {
    Exchange<WWWGetLeaderObject>([](auto& input) { input._otherUserId = kIsolde; });
    EXPECT_EQ(_friends.GetLeaderObject(kIsolde)->_data()->_friendsUserId, kIsolde);

    // Records a use of Isolde's leader that many seconds ago and returns the minutes of rest left.
    // Each call replaces the record of the one before, even with an earlier time.
    const auto useAgo = [&](int seconds) {
        FriendsBattleTime use;
        use._otherUserId = kIsolde;
        use._strActionTime = Util::GetCurrentTime().AddSeconds(-seconds).ToString();
        _friends.EndFriendsBattle({}, {use}, 1);
        return _friends.GetBattleRemainMinutes(kIsolde);
    };
    // The rest lasts 180 minutes. A use 10 minutes in the future is capped at 180 instead of
    // giving 190, and after 179.5 minutes the remaining half minute is rounded up to 1.
    EXPECT_EQ(useAgo(180 * 60), 0);
    EXPECT_EQ(useAgo(-600), 180);
    EXPECT_EQ(useAgo(179 * 60 + 30), 1);
    // Ending the battle also lets go of the leader object fetched above.
    EXPECT_FALSE(_friends.GetLeaderObject(kIsolde));

    FriendsOrder{FriendsOrder::eOrder::honorPoint, true}.Save();
    EXPECT_EQ(Names(FriendsType::normal), "Isolde Garrick Maren ");
    // The last use left Isolde one minute of rest, which moves her behind the others in the battle
    // order only.
    EXPECT_EQ(Names(FriendsType::normal, true), "Garrick Maren Isolde ");
}

}  // namespace
