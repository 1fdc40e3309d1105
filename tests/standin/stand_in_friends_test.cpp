#include "protocol/friends/friend_records.h"
#include "support/game/stand_in_client.h"

namespace {

// The veteran has three friends (9001 to 9003) and two requests received (9004 and 9005).
class StandInFriends : public StandInTest {
protected:
    StandInFriends() : StandInTest("veteran", "friends-veteran") {}

    static List<int> Users(const List<Friends>& relations) {
        return relations.Map([](const Friends& relation) { return relation._otherUserId; });
    }
    static List<std::string> Names(const List<LeaderInfo>& leaders) {
        return leaders.Map([](const LeaderInfo& leader) { return leader._userName; });
    }
};

// The requests' fetch answers the requests sent and received, each with its leader, and not the friends.
TEST_F(StandInFriends, TheRequestsFetchAnswersTheSentAndTheReceivedRequestsWithTheirLeaders) {
    RequestFriendsParamInput ask;
    ask._otherUserId = 9006;
    ASSERT_EQ(Send<RelationsParamOutput>("content/friends/requestFriends/", ask)._result, WWWState::STATE_SUCCESS);

    const auto requests =
        Send<GetFriendsAlertParamOutput>("content/friends/getFriendsAlert/", GetFriendsAlertParamInput{});
    ASSERT_EQ(requests._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(Users(requests._reqList), (List<int>{9006}));
    EXPECT_EQ(Names(requests._reqLeaderList), (List<std::string>{"Corvin"}));
    EXPECT_EQ(Users(requests._recvList), (List<int>{9004, 9005}));
    EXPECT_EQ(Names(requests._recvLeaderList), (List<std::string>{"Tobin", "Elspeth"}));
}

// The leaders' fetch answers the leaders of the players named, in their order, and refuses a player that there is not.
TEST_F(StandInFriends, TheLeadersFetchAnswersTheNamedPlayersLeadersInTheirOrder) {
    GetLeaderParamInput input;
    input._reqUserList = {9007, 9002};
    const auto leaders = Send<GetLeaderParamOutput>("content/leader/getLeader/", input);
    ASSERT_EQ(leaders._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(Names(leaders._list), (List<std::string>{"Wren", "Garrick"}));
    EXPECT_EQ(leaders._list.Map([](const LeaderInfo& leader) { return leader._userId; }), (List<int>{9007, 9002}));

    input._reqUserList = {9002, 424242};
    EXPECT_EQ(Send<GetLeaderParamOutput>("content/leader/getLeader/", input)._result, WWWState::STATE_ERROR);
}

}  // namespace
