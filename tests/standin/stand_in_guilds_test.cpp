#include "protocol/friends/friend_records.h"
#include "protocol/guild/guild_records.h"
#include "support/game/stand_in_client.h"

namespace {

constexpr int kSampleGuild = 77;  // led by a neighbour; anyone may join
constexpr int kChoosyGuild = 78;  // its leaders let players in
constexpr int kFullGuild = 79;

/// Two players on one stand-in: the test speaks as either by switching keys.
class StandInGuilds : public StandInTest {
protected:
    StandInGuilds() : StandInTest("veteran", "guild-founder") {
        const auto other = Post<ConnectParamOutPut>("connect/", R"({"_userKey":"guild-other"})");
        _other = other._requestKey;
        _otherId = other._userId;
        // The founder connects last, so that the commands of the stand-in speak of him.
        _founder = _key = Post<ConnectParamOutPut>("connect/", R"({"_userKey":"guild-founder"})")._requestKey;
    }

    void As(const std::string& key) { _key = key; }
    WWWState Create(const std::string& name, std::uint8_t joinWay = 1) {
        CreateGuildParamInput input;
        input._guildName = name;
        input._joinWay = joinWay;
        input._nationId = 2;
        return Send<CreateGuildParamOutput>("content/guild/createGuild/", input)._result;
    }
    JoinGuildParamOutput Join(int guildId) {
        JoinGuildParamInput input;
        input._guildId = guildId;
        return Send<JoinGuildParamOutput>("content/guild/joinGuild/", input);
    }
    WWWState Leave(int guildId) {
        LeaveGuildMemberParamInput input;
        input._guildId = guildId;
        return Send<WWWParamOutput>("content/guild/leaveGuildMember/", input)._result;
    }
    List<GetGuildPramOutPutData> Find(const std::string& search) {
        GetGuildParamInput input;
        input._search = search;
        input._countPerPage = 20;
        return Send<GetGuildParamOutput>("content/guild/getGuild/", input)._listData;
    }
    List<GetGuildMemberPramOutPutData> Members(int guildId) {
        GetGuildMemberListParamInput input;
        input._guildId = guildId;
        return Send<GetGuildMemberListParamOutput>("content/guild/getGuildMemberList/", input)._listData;
    }

    std::string _founder, _other;
    int _otherId = 0;
};

TEST_F(StandInGuilds, NamesAreCheckedAsTheCreationPopupChecksThem) {
    const struct {
        const char* name;
        WWWState result;
    } cases[] = {
        {"A", WWWState::STATE_USERNAME_IMPOSSIBLE_LENGTH},
        {"Thirteenchars", WWWState::STATE_USERNAME_IMPOSSIBLE_LENGTH},
        {"Iron\u3000Oath", WWWState::STATE_USERNAME_IMPOSSIBLE},  // a blank that is no ASCII space
        {"Iron Oath", WWWState::STATE_USERNAME_IMPOSSIBLE},
        {"iron\xF0\x9F\x9B\xA1", WWWState::STATE_USERNAME_IMPOSSIBLE},  // passes the length as 6 UTF-16 units
        {"SilverHand", WWWState::STATE_SUCCESS},
    };
    for (const auto& [name, result] : cases) EXPECT_EQ(Create(name), result) << name;
    // Founding cost the price and made the founder the owner of a guild that anyone now finds.
    const auto found = Find("silverhand");
    ASSERT_EQ(found.Count(), 1);
    const auto members = Members(found[0]._guildId);
    ASSERT_EQ(members.Count(), 1);
    EXPECT_EQ(members[0]._position, static_cast<std::uint8_t>(GuildPosition::owner));
    EXPECT_EQ(Create("Another"), WWWState::STATE_GUILD_ALREADY_JOIN);
    // A name already taken is refused whatever its case, and a refused request leaves no guild behind.
    As(_other);
    EXPECT_EQ(Create("SILVERHAND"), WWWState::STATE_GUILD_NAME_EXIST);
    EXPECT_EQ(Find("").Count(), 4);
}

TEST_F(StandInGuilds, JoinsAppliesAndMeetsTheLimits) {
    EXPECT_EQ(Join(kFullGuild)._result, WWWState::STATE_GUILD_MEMBER_FULL);
    EXPECT_EQ(Join(404)._result, WWWState::STATE_GUILD_NOT_EXIST);

    // A guild whose leaders choose takes an application, and the player stays outside.
    const auto applied = Join(kChoosyGuild);
    EXPECT_EQ(applied._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(applied._joinWay, 2);
    EXPECT_EQ(Members(kChoosyGuild).Count(), 2);

    const auto joined = Join(kSampleGuild);
    EXPECT_EQ(joined._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(joined._guildName, "Iron Oath");
    EXPECT_EQ(joined._userGameInfo._guildJoinCnt, 1);
    EXPECT_EQ(Members(kSampleGuild).Count(), 5);
    EXPECT_EQ(Join(kSampleGuild)._result, WWWState::STATE_GUILD_ALREADY_JOIN);
    EXPECT_EQ(Leave(kChoosyGuild), WWWState::STATE_ERROR);
    EXPECT_EQ(Leave(kSampleGuild), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Members(kSampleGuild).Count(), 4);

    // Once the day's joins reach the limit, joining waits for the cool-down, and the refusal says since when.
    _standIn.Tell({"guild-joined", "3", "0.5"});
    const auto cooling = Join(kSampleGuild);
    EXPECT_EQ(cooling._result, WWWState::STATE_GUILD_JOIN_COOLTIME);
    EXPECT_EQ(cooling._userGameInfo._guildJoinCnt, 3);
    _standIn.Tell({"guild-joined", "3", "1.01"});
    EXPECT_EQ(Join(kSampleGuild)._result, WWWState::STATE_SUCCESS);
}

TEST_F(StandInGuilds, LeadersRightsComeFromTheSendersOwnPosition) {
    ASSERT_EQ(Create("Founders", 2), WWWState::STATE_SUCCESS);
    const int guildId = Find("Founders")[0]._guildId;
    As(_other);
    ASSERT_EQ(Join(guildId)._joinWay, 2);

    // The applicant cannot let himself in, nor change a position or ban, whatever guild his request names.
    JoinGuildMemberParamInput accept;
    accept._guildId = guildId;
    accept._guildMemberUserId = _otherId;
    accept._isAccept = true;
    EXPECT_EQ(Send<JoinGuildMemberParamOutput>("content/guild/joinGuildMember/", accept)._result,
              WWWState::STATE_ERROR);
    GetGuildNewMemberListParamInput list;
    list._guildId = guildId;
    EXPECT_EQ(Send<GetGuildNewMemberListParamOutput>("content/guild/getGuildNewMemberList/", list)._result,
              WWWState::STATE_ERROR);

    As(_founder);
    const auto applicants = Send<GetGuildNewMemberListParamOutput>("content/guild/getGuildNewMemberList/", list);
    ASSERT_EQ(applicants._listData.Count(), 1);
    EXPECT_EQ(Send<JoinGuildMemberParamOutput>("content/guild/joinGuildMember/", accept)._result,
              WWWState::STATE_SUCCESS);
    EXPECT_EQ(Members(guildId).Count(), 2);
    // Accepted twice: he is no longer an applicant.
    EXPECT_EQ(Send<JoinGuildMemberParamOutput>("content/guild/joinGuildMember/", accept)._result,
              WWWState::STATE_ERROR);

    ChangeGuildMemberPositionParamInput promote;
    promote._guildMemberUserId = _otherId;
    promote._position = 6;
    EXPECT_EQ(Send<WWWParamOutput>("content/guild/changeGuildMemberPosition/", promote)._result, WWWState::STATE_ERROR);
    promote._position = static_cast<std::uint8_t>(GuildPosition::sameOwner);
    EXPECT_EQ(Send<WWWParamOutput>("content/guild/changeGuildMemberPosition/", promote)._result,
              WWWState::STATE_SUCCESS);

    // The co-owner may not send the owner away, nor may the owner leave his guild.
    BanGuildMemberParamInput ban;
    ban._guildMemberUserId =
        Members(guildId).Find([&](const auto& member) { return member._userId != _otherId; })._userId;
    As(_other);
    EXPECT_EQ(Send<WWWParamOutput>("content/guild/banGuildMember/", ban)._result, WWWState::STATE_ERROR);
    As(_founder);
    EXPECT_EQ(Leave(guildId), WWWState::STATE_ERROR);
    ban._guildMemberUserId = _otherId;
    EXPECT_EQ(Send<WWWParamOutput>("content/guild/banGuildMember/", ban)._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(Members(guildId).Count(), 1);
    As(_other);
    EXPECT_EQ(Join(kSampleGuild)._result, WWWState::STATE_SUCCESS);
}

TEST_F(StandInGuilds, TheOwnersChangesTakeOnlyTheTextsRuleAndNation) {
    ASSERT_EQ(Create("Settlers"), WWWState::STATE_SUCCESS);
    const int guildId = Find("Settlers")[0]._guildId;
    ChangeGuildParamInput change;
    change._data._guildId = guildId;
    change._data._guildName = "Renamed";
    change._data._accumMedal = 999999;
    change._data._joinWay = 2;
    change._data._nationId = 3;
    change._data._desc = std::string(81, 'a');
    EXPECT_EQ(Send<ChangeGuildParamOutput>("content/guild/changeGuild/", change)._result, WWWState::STATE_ERROR);
    change._data._desc = std::string(80, 'a');
    const auto changed = Send<ChangeGuildParamOutput>("content/guild/changeGuild/", change);
    ASSERT_EQ(changed._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(changed._data._guildName, "Settlers");
    EXPECT_EQ(changed._data._accumMedal, 0);
    EXPECT_EQ(changed._data._joinWay, 2);
    EXPECT_EQ(changed._data._desc.size(), 80u);

    // A member who is not the owner changes nothing.
    As(_other);
    ASSERT_EQ(Join(guildId)._joinWay, 2);
    change._data._desc = "mine now";
    EXPECT_EQ(Send<ChangeGuildParamOutput>("content/guild/changeGuild/", change)._result, WWWState::STATE_ERROR);
}

TEST_F(StandInGuilds, TheBoardTakesMembersLinesWithinTheRules) {
    AddGuildChatParamInput line;
    line._chat = "Hello";
    EXPECT_EQ(Send<AddGuildChatParamOutput>("content/guild/addGuildChat/", line)._result, WWWState::STATE_ERROR);
    ASSERT_EQ(Join(kSampleGuild)._result, WWWState::STATE_SUCCESS);
    const struct {
        std::string chat;
        WWWState result;
    } cases[] = {{"", WWWState::STATE_ERROR},
                 {"\u3000 ", WWWState::STATE_ERROR},  // blanks only, of any script
                 {std::string(81, 'a'), WWWState::STATE_ERROR},
                 {std::string(78, 'a') + "\xF0\x9F\x9B\xA1", WWWState::STATE_SUCCESS},  // 80 UTF-16 units
                 {"[url=1,2]Free gems[/url]", WWWState::STATE_SUCCESS}};
    for (const auto& [chat, result] : cases) {
        line._chat = chat;
        EXPECT_EQ(Send<AddGuildChatParamOutput>("content/guild/addGuildChat/", line)._result, result) << chat;
    }
    // The board answers only for the sender's own guild, and a later request brings only the newer lines.
    GetGuildTabListParamInput tab;
    tab._guildId = kChoosyGuild;
    tab._tab = 1;
    EXPECT_EQ(Send<GetGuildTabListParamOutput>("content/guild/getGuildTabList/", tab)._result, WWWState::STATE_ERROR);
    tab._guildId = kSampleGuild;
    tab._tab = 3;
    EXPECT_EQ(Send<GetGuildTabListParamOutput>("content/guild/getGuildTabList/", tab)._result, WWWState::STATE_ERROR);
    tab._tab = 1;
    const auto board = Send<GetGuildTabListParamOutput>("content/guild/getGuildTabList/", tab);
    ASSERT_FALSE(board._chatList.empty());
    EXPECT_EQ(board._chatList[0]._chat, "[url=1,2]Free gems[/url]");
    EXPECT_EQ(board._lastChatIdx, 0);
    tab._lastChatIdx = board._chatList[1]._idx;
    const auto newer = Send<GetGuildTabListParamOutput>("content/guild/getGuildTabList/", tab);
    ASSERT_EQ(newer._chatList.Count(), 1);
    EXPECT_EQ(newer._lastChatIdx, tab._lastChatIdx);
}

TEST_F(StandInGuilds, AttendanceIsOnceADayAndTheRewardOnceADayForTheAccount) {
    AttendGuildParamInput attend;
    attend._guildId = kSampleGuild;
    EXPECT_EQ(Send<AttendGuildParamOutput>("content/guild/attendGuild/", attend)._result, WWWState::STATE_ERROR);
    ASSERT_EQ(Join(kSampleGuild)._result, WWWState::STATE_SUCCESS);
    const auto first = Send<AttendGuildParamOutput>("content/guild/attendGuild/", attend);
    ASSERT_EQ(first._result, WWWState::STATE_SUCCESS);
    EXPECT_TRUE(first._isReward);
    EXPECT_EQ(Send<AttendGuildParamOutput>("content/guild/attendGuild/", attend)._result, WWWState::STATE_NOT_SYNC);
    GetGuildInfoParamInput info;
    info._guildId = kSampleGuild;
    EXPECT_EQ(Send<GetGuildInfoParamOutput>("content/guild/getGuildInfo/", info)._data._guildAttendCount, 1);
    // In another guild the same day he may attend again, but the day's reward is gone.
    ASSERT_EQ(Leave(kSampleGuild), WWWState::STATE_SUCCESS);
    ASSERT_EQ(Create("Latecomers"), WWWState::STATE_SUCCESS);
    attend._guildId = Find("Latecomers")[0]._guildId;
    const auto again = Send<AttendGuildParamOutput>("content/guild/attendGuild/", attend);
    EXPECT_EQ(again._result, WWWState::STATE_SUCCESS);
    EXPECT_FALSE(again._isReward);
}

TEST_F(StandInGuilds, TheVoteNeedsAnAbsentOwnerAndTakesOneWordEach) {
    ASSERT_EQ(Join(kSampleGuild)._result, WWWState::STATE_SUCCESS);
    GuildVoteProposeParamInput propose;
    propose._type = 1;
    const auto Propose = [&] { return Send<WWWParamOutput>("content/guild/guildVotePropose/", propose)._result; };
    EXPECT_EQ(Propose(), WWWState::STATE_ERROR);  // the owner was here three hours ago
    _standIn.Tell({"guild-away", "9001", "100"});
    ASSERT_EQ(Propose(), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Propose(), WWWState::STATE_GUILD_VOTE_PROPOSE_ALREADY);
    GetGuildInfoParamInput info;
    info._guildId = kSampleGuild;
    const auto running = Send<GetGuildInfoParamOutput>("content/guild/getGuildInfo/", info);
    EXPECT_EQ(running._voteData._agreeLimit, 3);  // 70 % of the three besides owner and proposer, rounded up
    EXPECT_FALSE(running._isVote);
    GuildVoteParamInput vote;
    vote._type = 1;
    vote._isAgree = true;
    const auto cast = Send<GuildVoteParamOutput>("content/guild/guildVote/", vote);
    ASSERT_EQ(cast._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(cast._voteData._agreeCount, 1);
    EXPECT_TRUE(cast._isVote);
    EXPECT_EQ(Send<GuildVoteParamOutput>("content/guild/guildVote/", vote)._result, WWWState::STATE_ERROR);
    // The vote ends with its time, and the owner keeps the guild.
    _standIn.Tell({"advance", "86401"});
    EXPECT_EQ(Send<GetGuildInfoParamOutput>("content/guild/getGuildInfo/", info)._voteData._type, 0);
}

TEST_F(StandInGuilds, OnlyTheOwnerChangesTheEmblemForItsPrice) {
    ASSERT_EQ(Create("Heralds"), WWWState::STATE_SUCCESS);
    const int guildId = Find("Heralds")[0]._guildId;
    AgitColorsChangeParamInput change;
    change._data._guildId = guildId;
    change._data._colorsLook = 102;
    change._data._colorsPattern = 201;
    change._data._colorsCOA = 301;
    change._data._colorsCnt = 9;  // the count is the server's
    const auto Change = [&] { return Send<AgitColorsChangeParamOutput>("content/guild/AgitColorsChange/", change); };
    change._data._colorsCOA = 201;  // a pattern where the arms belong
    EXPECT_EQ(Change()._result, WWWState::STATE_ERROR);
    change._data._colorsCOA = 301;
    const auto first = Change();
    ASSERT_EQ(first._result, WWWState::STATE_SUCCESS);  // the first change is free
    EXPECT_EQ(first._data._colorsCnt, 1);
    EXPECT_EQ(Change()._result, WWWState::STATE_ERROR);  // unchanged
    change._data._colorsLook = 103;
    EXPECT_EQ(Change()._result, WWWState::STATE_ERROR);  // the second costs 100 medals, which the guild lacks
    As(_other);
    ASSERT_EQ(Join(guildId)._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(Change()._result, WWWState::STATE_ERROR);
}

// A guild's member list shows the other accounts that joined it, and the player may ask any of them for friendship.
TEST_F(StandInGuilds, AnotherAccountInTheGuildMayBeAskedForFriendship) {
    As(_other);
    ASSERT_EQ(Join(kSampleGuild)._result, WWWState::STATE_SUCCESS);
    As(_founder);
    ASSERT_EQ(Join(kSampleGuild)._result, WWWState::STATE_SUCCESS);
    ASSERT_TRUE(Members(kSampleGuild).Any([&](const auto& member) { return member._userId == _otherId; }));

    RequestFriendsParamInput ask;
    ask._otherUserId = _otherId;
    ASSERT_EQ(Send<RelationsParamOutput>("content/friends/requestFriends/", ask)._result, WWWState::STATE_SUCCESS);
    const auto lists = Send<GetFriendsListParamOutput>("content/friends/getFriendsList/", GetFriendsListParamInput{});
    ASSERT_EQ(lists._reqleaderList.Count(), 1);
    EXPECT_EQ(lists._reqleaderList[0]._userId, _otherId);
    EXPECT_FALSE(lists._reqleaderList[0]._userName.empty());
    // Nobody whom the stand-in does not know.
    ask._otherUserId = 424242;
    EXPECT_EQ(Send<RelationsParamOutput>("content/friends/requestFriends/", ask)._result, WWWState::STATE_ERROR);
}

}  // namespace
