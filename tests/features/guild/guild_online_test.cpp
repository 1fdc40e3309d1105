#include "design/table_manager.h"
#include "features/guild/guild_endpoints.h"
#include "features/guild/guild_hub_endpoints.h"
#include "features/guild/guild_member_endpoints.h"
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_attendance.h"
#include "features/guild/popup_guild_detail.h"
#include "net/web/web_connector.h"
#include "platform/widgets/input.h"
#include "protocol/account/account_records.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "support/game/online.h"
#include "ui/popup/popup_manager.h"

namespace {

/// Connects under a login of its own, so that one client can speak for two players in turn.
class WWWConnectAs : public Endpoint<ConnectParamInput, ConnectParamOutPut> {
public:
    WWWConnectAs() : Endpoint("connect/") {}

private:
    void OnSuccess() override {
        WebConnector::Session()._requestKey = _outputParam._requestKey;
        GameData::Instance()._userId = _outputParam._userId;
    }
};

class GuildOnline : public OnlineTest {
protected:
    /// Speaks as that login from now on, and forgets what the other one held of his guild.
    int As(const std::string& login) {
        _standIn.Tell({"account", "veteran"});
        WebConnector::init();
        GameData::Instance()._guildId = 0;
        SendRequest<WWWConnectAs>([&](auto& input) { input._userKey = login; });
        Settle();
        return GameData::Instance()._userId;
    }
    template <class T>
    auto Ask(std::function<void(decltype(T::_inputParam)&)> fill) {
        decltype(T::_outputParam) answer;
        auto& www = WebConnector::Instance().Add<T>();
        fill(www._inputParam);
        www._callBack = [&](WWWData&) { answer = www._outputParam; };
        www.Req();
        Settle();
        return answer;
    }
};

// Once its information has come, another guild's detail cannot be changed, and closing it sends nothing.
TEST_F(GuildOnline, AnotherGuildsDetailChangesNothingOfIt) {
    LogIn();
    auto& detail = Popups().Show<PopupGuildDetail>();
    detail.InitPopup(78, true);
    // Until then the popup is as it was laid out: whose guild it is decides only with the information.
    EXPECT_TRUE(detail.Find<Button>("Info/Location/NationFlag").IsEnabled());
    EXPECT_TRUE(detail.Find<Input>("Info/Introduction").IsEnabled());
    Settle();
    EXPECT_FALSE(detail.Find<Button>("Info/Location/NationFlag").IsEnabled());
    EXPECT_FALSE(detail.Find<Input>("Info/Introduction").IsEnabled());
    detail.Message(detail.Find<Button>("Close"));
    Settle();
    EXPECT_THAT(TakePosts(), testing::Not(testing::Contains("content/guild/changeGuild/")));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::CheckNet));
}

// The introduction is grey while it is empty or shows the owner's prompt, and white once it holds words of the
// guild's own, written by the owner or come with the guild.
TEST_F(GuildOnline, AnIntroductionTurnsWhiteOnlyWithWordsInIt) {
    const Color prompt = Color::Rgb(0xB3B1B1);
    As("guild-online-introduction");
    SendRequest<WWWCreateGuild>([](auto& input) {
        input._guildName = "Greyfell";
        input._joinWay = 1;
        input._nationId = 1;
    });
    Settle();
    const int guildId = GameData::Instance()._guildId;
    ASSERT_GT(guildId, 0);
    Popups().Close(PopupType::Guild);
    Run(0.5f);  // past the hub's own information request, which the same request so soon would repeat

    auto& own = Popups().Show<PopupGuildDetail>();
    own.InitPopup(guildId, false);
    Input& input = own.Find<Input>("Info/Introduction");
    EXPECT_EQ(input.GetLabel().GetColor(), prompt);
    Settle();
    EXPECT_EQ(input.GetLabel().Text(), Tables().String(60310));
    EXPECT_EQ(input.GetLabel().GetColor(), prompt);
    input.Receive({.kind = InputEvent::Kind::Text, .text = " Wardens of the grey fells."});
    EXPECT_EQ(input.GetLabel().GetColor(), Color::White());
    Popups().Close(PopupType::GuildDetail);
    Run(0.5f);

    auto& other = Popups().Show<PopupGuildDetail>();
    other.InitPopup(78, true);
    Settle();
    const Label& written = other.Find<Input>("Info/Introduction").GetLabel();
    EXPECT_EQ(written.Text(), "We pick our members: tell us about your town.");
    EXPECT_EQ(written.GetColor(), Color::White());
}

// The counts show nothing until the information comes, and then read in their layout's words however often it
// comes: the member count and medals of a guild seen from outside, the applicants on its owner's button.
TEST_F(GuildOnline, TheCountsWaitForTheInformation) {
    As("guild-online-counts");
    const auto text = [](PopupGuildDetail& detail, const char* path) { return detail.Find<Label>(path).Text(); };
    auto& other = Popups().Show<PopupGuildDetail>();
    other.InitPopup(78, false);
    EXPECT_EQ(text(other, "Info/Member/Label"), "");
    EXPECT_EQ(text(other, "Info/Point/Label"), "");
    EXPECT_EQ(text(other, "Buttons/LeaderBtn/NewMember/Count"), "");
    Settle();
    EXPECT_EQ(text(other, "Info/Member/Label"), "2 / 30 members");
    EXPECT_EQ(text(other, "Info/Point/Label"), "400 medals");
    other.RequestInformation();
    Settle();
    EXPECT_EQ(text(other, "Info/Member/Label"), "2 / 30 members");
    Popups().Close(PopupType::GuildDetail);
    Run(0.5f);

    SendRequest<WWWCreateGuild>([](auto& input) {
        input._guildName = "Tallymark";
        input._joinWay = 2;
        input._nationId = 1;
    });
    Settle();
    const int guildId = GameData::Instance()._guildId;
    ASSERT_GT(guildId, 0);
    Popups().Close(PopupType::Guild);
    Run(0.5f);
    auto& own = Popups().Show<PopupGuildDetail>();
    own.InitPopup(guildId, false);
    EXPECT_EQ(text(own, "Buttons/LeaderBtn/NewMember/Count"), "");
    Settle();
    EXPECT_EQ(text(own, "Buttons/LeaderBtn/NewMember/Count"), "0");
}

// The hall asked for is the one chosen, as it stands: the entrances choose it, and none is not the player's own.
TEST_F(GuildOnline, TheHallAskedForIsTheOneChosen) {
    LogIn();
    GameData& account = GameData::Instance();
    account._guildId = 77;
    for (const int chosen : {78, 0}) {
        account._agit->_curGuildID = chosen;
        auto& hall = WebConnector::Instance().Add<WWWAgitGet>();
        hall.Req();
        EXPECT_EQ(hall._inputParam._guildId, chosen);
        auto& facilities = WebConnector::Instance().Add<WWWAgitFacilityListGet>();
        facilities.Req();
        EXPECT_EQ(facilities._inputParam._guildId, chosen);
        EXPECT_EQ(account._agit->_curGuildID, chosen);
        Settle();
    }
}

TEST_F(GuildOnline, AFounderLetsAnApplicantInAndBothWriteOnTheBoard) {
    const int founder = As("guild-online-founder");
    SendRequest<WWWCreateGuild>([](auto& input) {
        input._guildName = "Riverwatch";
        input._joinWay = 2;
        input._nationId = 2;
    });
    Settle();
    const int guildId = GameData::Instance()._guildId;
    ASSERT_GT(guildId, 0);
    EXPECT_EQ(GameData::Instance()._guildName, "Riverwatch");
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::Guild));
    Popups().Close(PopupType::Guild);

    // The applicant's join is only an application: he stays outside.
    const int applicant = As("guild-online-applicant");
    const auto applied = Ask<WWWJoinGuild>([&](auto& input) { input._guildId = guildId; });
    EXPECT_EQ(applied._joinWay, 2);
    EXPECT_EQ(GameData::Instance()._guildId, 0);

    ASSERT_EQ(As("guild-online-founder"), founder);
    const auto applicants = Ask<WWWGetGuildNewMemberList>([&](auto& input) { input._guildId = guildId; });
    ASSERT_EQ(applicants._listData.Count(), 1);
    EXPECT_EQ(applicants._listData[0]._userId, applicant);
    Ask<WWWJoinGuildMember>([&](auto& input) {
        input._guildMemberUserId = applicant;
        input._isAccept = true;
    });
    Ask<WWWAddGuildChat>([](auto& input) { input._chat = "Welcome to the watch."; });

    ASSERT_EQ(As("guild-online-applicant"), applicant);
    Ask<WWWAddGuildChat>([](auto& input) { input._chat = "Glad to [b]serve[/b]."; });
    const auto board = Ask<WWWGetGuildTabList>([&](auto& input) {
        input._guildId = guildId;
        input._tab = ToInt(PopupGuild::Tab::chat);
    });
    ASSERT_GE(board._chatList.Count(), 4);
    // Newest first: his line, the founder's, his joining, and the founding.
    EXPECT_EQ(board._chatList[0]._chat, "Glad to [b]serve[/b].");
    EXPECT_EQ(board._chatList[0]._userId, applicant);
    EXPECT_EQ(board._chatList[1]._chat, "Welcome to the watch.");
    EXPECT_EQ(board._chatList[1]._userId, founder);
    EXPECT_EQ(board._chatList[2]._type, ToInt(PopupGuild::eChatType::join));
    EXPECT_EQ(board._chatList[2]._userId, applicant);
    // A later request brings only what was written since.
    const auto after = Ask<WWWGetGuildTabList>([&](auto& input) {
        input._guildId = guildId;
        input._tab = ToInt(PopupGuild::Tab::chat);
        input._lastChatIdx = board._chatList[0]._idx;
    });
    EXPECT_TRUE(after._chatList.empty());
    EXPECT_EQ(after._lastChatIdx, board._chatList[0]._idx);
}

// The reward collected today stays collected for the account, also in the next guild it joins the same day.
TEST_F(GuildOnline, TheAttendanceRewardIsTheAccountsOncePerDay) {
    constexpr int kSampleGuild = 77;
    As("guild-online-attendance");
    const auto isCollected = [] {
        auto* hub = Popups().GetPopupScript<PopupGuild>();
        return hub && hub->Find("AttendanceBtn_Disable").IsActive() && !hub->Find("AttendanceBtn").IsActive();
    };
    SendRequest<WWWJoinGuild>([](auto& input) { input._guildId = kSampleGuild; });
    Settle();
    ASSERT_EQ(GameData::Instance()._guildId, kSampleGuild);
    EXPECT_FALSE(isCollected());
    Run(0.5f);  // past the hub's own information request, which the attendance's answer repeats
    auto* hub = Popups().GetPopupScript<PopupGuild>();
    hub->Message(hub->Find<Button>("AttendanceBtn"));
    auto* attendance = Popups().GetPopupScript<PopupGuildAttendanceCheck>();
    ASSERT_NE(attendance, nullptr);
    attendance->Message(attendance->Find<Button>("Speed"));
    Settle();
    EXPECT_TRUE(PopupGuild::IsSameDay(GameData::Instance()._guildAttendRewardDate, Util::GetCurrentTime()));
    EXPECT_TRUE(isCollected());

    // The join's answer brings the account's joins, and the reward's date stays the account's own.
    Run(0.5f);
    SendRequest<WWWLeaveGuildMember>([](auto& input) { input._guildId = kSampleGuild; });
    Settle();
    SendRequest<WWWJoinGuild>([](auto& input) { input._guildId = kSampleGuild; });
    Settle();
    ASSERT_EQ(GameData::Instance()._guildId, kSampleGuild);
    EXPECT_TRUE(isCollected());
    hub = Popups().GetPopupScript<PopupGuild>();
    hub->Message(hub->Find<Button>("AttendanceBtn"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::GuildAttendanceCheck));
}

}  // namespace
