#include "app/account/account_endpoints.h"
#include "app/account/login_query_endpoints.h"
#include "app/account/schedule_endpoints.h"
#include "app/global.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "net/web/check_net.h"
#include "net/web/popup_check_net.h"
#include "platform/network/http.h"
#include "platform/runtime/crypto.h"
#include "state/inventory.h"
#include "support/game/online.h"
#include "ui/popup/popup_manager.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Queues : public OnlineTest {
protected:
    // The login happens before each test body, and the post lists that the tests check hold none
    // of its requests.
    Queues() { LogIn(); }

    // Null while no such popup is open, which several tests use as their proof that a failure
    // stayed quiet.
    static PopupCheckNet* NetPopup() { return Popups().GetPopupScript<PopupCheckNet>(); }
    // Goes through NetPopup unchecked, so the popup must be open when this is called. `part` names
    // the section of the popup to read, such as "ChangeScene" or "CheckNet".
    static std::string PopupText(const std::string& part) { return NetPopup()->LabelAt(part + "/Desc").Text(); }
    // Searches the whole scene by node name, so renaming the indicator's "Dial" node would make
    // the checks for a hidden indicator pass for nothing.
    static bool IsIndicatorShown() { return Engine::Instance().SceneRoot().TryFindDeep("Dial") != nullptr; }
    static Button& NewButton() { return Node::Create("Button").Add<Button>(); }
};

// Asks for the same address as the guide request, so the server answers normally and the failure
// comes from the handler alone.
class WWWThrowing : public Endpoint<> {
public:
    WWWThrowing() : Endpoint("content/account/getGuide/") {}
    void OnSuccess() override { throw Error("broken handler"); }
};

// Its refusal in Correction makes the queue drop the request before anything is posted, but only
// after its button and the indicator have been taken.
class WWWWithdrawn : public WWWGetGuide {
    bool Correction() override { return false; }
};

TEST_F(Queues, EveryFailureEndsInThePopupAndTheNextLoginWorks) {
    struct Case {
        List<std::string> fault;
        std::string text;
    };
    // Most of the cases share this opening text. The codes after it differ by kind of failure:
    // 1222 when no usable HTTP reply came, 2222 when one came but its content could not be used.
    const std::string lost = Tables().String(53591);
    const Case cases[] = {
        {{"delay", "1.5"}, lost + "\n ErrorCode : 1222"},
        {{"drop"}, lost + "\n ErrorCode : 1222"},
        {{"status", "500"}, lost + "\n ErrorCode : 1222"},
        {{"result", "0"}, lost + "\n ErrorCode : 2222"},
        {{"json", R"({"_result":1,"_tutorialData":"many"})"}, lost + "\n ErrorCode : 2222"},
        // A reply that cannot be read is an answer the endpoint cannot use.
        {{"raw", Base64Encode(std::string(17, '\0'))}, lost + "\n ErrorCode : 2222"},
        {{"raw", Base64Encode('\1' + AesEncrypt("no frame", "q7w3r9t1y5u2i8o4p6a0s3d7f1g9h2j5"))},
         lost + "\n ErrorCode : 2222"},
        {{"json", "<html>"}, lost + "\n ErrorCode : 2222"},
        {{"block", "8"}, lost},
        {{"block", "1"}, Format(Tables().String(53593), "2030-01-01 12:00")},
        {{"block", "7"}, Format(Tables().String(53592), "Unfair play", "2030-01-01 12:00")},
        {{"result", "88"}, Tables().String(53606)},
    };
    // Shortens the client's timeouts so that the reply delayed by 1.5 in the first case ends as a
    // network failure, with the same 1222 as a dropped connection.
    HttpClient::Instance().SetTimeoutScale(0.15f);
    for (const Case& c : cases) {
        SCOPED_TRACE(Join(c.fault, " "));
        // The "drop" case has no second word, hence Get(1) instead of an index. The fault strikes
        // once, so the same request can succeed after the new login below.
        _standIn.Tell({"fail-once", "getTutorial", c.fault[0], c.fault.Get(1)});
        Button& waiting = NewButton();
        SendRequest<WWWGetTutorial>();
        // Queued behind the request that fails. It must never reach the server, yet its button has
        // to be released, or the player would be left with a dead control.
        SendRequest<WWWGetGuide>(&waiting);
        Settle();
        ASSERT_TRUE(NetPopup());
        EXPECT_EQ(PopupText("ChangeScene"), c.text);
        EXPECT_THAT(TakePosts(), ElementsAre("content/account/getTutorial/"));
        EXPECT_TRUE(waiting.IsEnabled() && Global::Instance()._is53591 && !IsIndicatorShown());

        NetPopup()->CloseNow();
        LogIn();
        SendRequest<WWWGetTutorial>();
        Settle();
        // The tutorial data arrived and was applied, and the flag that the failure had raised is
        // down again.
        EXPECT_TRUE(Inventory::Instance().IsTutorialComplete(TutorialGroup{1}) && !Global::Instance()._is53591);
        LogIn();
    }
}

TEST_F(Queues, AReplyThatCannotBeReadIsLoggedWithTheReason) {
    // Has to exist before the request is sent, because it gathers the lines logged during its
    // lifetime.
    const CapturedLog log;
    _standIn.Tell({"fail-once", "getTutorial", "json", "<html>"});
    SendRequest<WWWGetTutorial>();
    Settle();
    EXPECT_TRUE(log.lines.Any([](const auto& line) { return Contains(line, "Malformed JSON at offset"); }));
}

TEST_F(Queues, AHandlerThatThrowsCountsAsAFailedAnswer) {
    const ExpectedFaults expected;
    SendRequest<WWWThrowing>();
    Settle();
    EXPECT_THAT(expected.faults, SizeIs(1));
    EXPECT_THAT(PopupText("ChangeScene"), HasSubstr("1999"));
}

TEST_F(Queues, AnUncheckedRequestFailsQuietlyUnlessItIsAKick) {
    _standIn.Tell({"fail-once", "schedule", "status", "500"});
    WebConnector::SendSchedule();
    Settle();
    EXPECT_FALSE(NetPopup());
    _standIn.Tell({"fail-once", "schedule", "block", "8"});
    WebConnector::SendSchedule();
    SendRequest<WWWGetGuide>();
    Settle();
    EXPECT_EQ(NetPopup()->getState(), PopupCheckNet::eState::ChangeScene_Block);
    // Both schedule requests were posted, the one that failed quietly and the one answered with
    // the block. The guide request queued behind the block makes no third.
    EXPECT_THAT(TakePosts(), SizeIs(2));
}

TEST_F(Queues, ThrottlesDoubleTapsButNotButtonsOrExemptClasses) {
    SendRequest<WWWGetGuide>();
    SendRequest<WWWGetGuide>();
    // Long enough for the throttle to let the same class through again. Of the two requests above
    // only the first was posted.
    Run(0.41f);
    EXPECT_THAT(TakePosts(), SizeIs(1));
    SendRequest<WWWGetGuide>();
    SendRequest<WWWGetGuide>(&NewButton());
    SendRequest<WWWSchedule>();
    SendRequest<WWWSchedule>();
    Settle();
    const auto isAskedFor = [](const std::string& path) {
        return Contains(path, "getGuide") || Contains(path, "schedule/schedule");
    };
    // One guide request without a button, one with a button and two schedules make 4. The filter
    // keeps other paths out of the count.
    EXPECT_EQ(TakePosts().CountIf(isAskedFor), 4);
    EXPECT_LE(HttpClient::Instance().ConnectionsOpened(), 2) << "connections are reused";
}

TEST_F(Queues, ADroppedRequestReleasesItsButtonAndTheIndicator) {
    Button& button = NewButton();
    SendRequest<WWWWithdrawn>(&button);
    EXPECT_TRUE(!button.IsEnabled() && IsIndicatorShown());
    Settle();
    EXPECT_TRUE(button.IsEnabled() && !IsIndicatorShown());
    // Once the connector is stopped, a request must not even become a component of its node, or
    // its button and the indicator would stay held with no answer to release them.
    WebConnector::Stop();
    SendRequest<WWWGetGuide>(&button);
    EXPECT_TRUE(button.IsEnabled() && !IsIndicatorShown());
    EXPECT_FALSE(WebConnector::Instance().GetNode().TryGet<WWWData>());
    EXPECT_THAT(TakePosts(), IsEmpty());
}

// The busy indicator does not ask who sent a request: one that an answer sends in turn, as a clock's poll redraws a
// screen that asks again, holds it as a press does. Only an endpoint that hides it, and the loading scene, go without.
TEST_F(Queues, EveryRequestHoldsTheIndicatorUntilAnAnswerUnlessItsEndpointHidesIt) {
    bool isShownForTheNext = false;
    auto& first = WebConnector::Instance().Add<WWWGetGuide>();
    first._callBack = [&](WWWData&) {
        SendRequest<WWWGetTutorial>();
        // Read inside the callback, since by the time Settle returns the second answer has come
        // and the indicator is gone.
        isShownForTheNext = IsIndicatorShown();
    };
    first.Req();
    EXPECT_TRUE(IsIndicatorShown());
    Settle();
    EXPECT_TRUE(isShownForTheNext);
    EXPECT_FALSE(IsIndicatorShown());
    EXPECT_THAT(TakePosts(), ElementsAre("content/account/getGuide/", "content/account/getTutorial/"));
    WebConnector::SendSchedule();
    EXPECT_FALSE(IsIndicatorShown());
    Settle();
}

TEST_F(Queues, AnAsynchronousRequestIsSentThreeTimesTwoSecondsApart) {
    // Unlike "fail-once", this fault stays, so all three sends fail and the popup appears only
    // after the last.
    _standIn.Tell({"fail", "getGuide", "status", "500"});
    auto& www = WebConnector::Instance().Add<WWWGetGuide>();
    www._async = true;
    const CapturedLog log;
    www.Req();
    Run(1.9f);
    // At 1.9 seconds the second send is not yet due. Taking the first post here leaves the other
    // two for the count after Settle, 1 + 2 = 3.
    EXPECT_THAT(TakePosts(), SizeIs(1));
    Settle();
    EXPECT_THAT(TakePosts(), SizeIs(2));
    EXPECT_TRUE(NetPopup());
    // Each send is framed again, and logged.
    EXPECT_EQ(log.lines.CountIf([](const auto& line) { return Contains(line, "getGuide/ Input:"); }), 3);
}

TEST_F(Queues, AnUnreachableServerHoldsTheRequestUntilItIsBack) {
    _standIn.Tell({"down"});
    SendRequest<WWWGetGuide>();
    Run(4.5f);
    // The popup shows the checks that are left. A click spends one, so a check that fails turns
    // 3/3 into 2/3, and 4.5 seconds are enough for it to end.
    EXPECT_THAT(PopupText("CheckNet"), HasSubstr(" 3/3"));
    NetPopup()->Find<Button>("CheckNet/CheckNet").Click();
    Run(4.5f);
    EXPECT_THAT(PopupText("CheckNet"), HasSubstr(" 2/3"));
    _standIn.Tell({"up"});
    Settle();
    EXPECT_FALSE(NetPopup());
    // The held request is posted once when the server returns, however many checks went before.
    EXPECT_THAT(TakePosts(), SizeIs(1));
}

TEST_F(Queues, ThreeFailedChecksLeaveOnlyTheWayBack) {
    _standIn.Tell({"down"});
    SendRequest<WWWGetGuide>();
    // Three clicks use up the checks, so the last Run ends in the state that offers only the
    // change of scene.
    for (int check = 0; check < 3; ++check) {
        Run(4.5f);
        NetPopup()->Find<Button>("CheckNet/CheckNet").Click();
    }
    Run(4.5f);
    EXPECT_EQ(NetPopup()->getState(), PopupCheckNet::eState::ChangeScene);
}

TEST_F(Queues, AGoodConnectionIsNotProbed) {
    const std::string setting = Format("a,b,c,d,1,http://127.0.0.1:{0}/ping,3,0,1,2,1", _standIn.Port());
    Global::Instance().InitConnectConfig("<Root><Row Name='PING_CHECKER' Value='" + setting + "'/></Root>");
    WebConnector::AttachPingChecker();
    Run(3);
    EXPECT_EQ(_standIn.Tell({"count", "ping"}), "2");
    SendRequest<WWWGetGuide>();
    Settle();
    // The count has not moved from 2, so sending a request while the connection is good costs no
    // extra ping.
    EXPECT_EQ(_standIn.Tell({"count", "ping"}), "2");
    WebConnector::Session()._pingChecker->ResultPing(false);
    EXPECT_EQ(WebConnector::Session()._pingChecker->GetLevel(), pingChecker::eLevel::bad);
}

// A sample is not cut short at the monitor's limit: it is judged when the server answers, by the game's own clock,
// however long the answer took on the wall clock.
TEST_F(Queues, ASampleWaitsForItsAnswer) {
    const std::string setting = Format("a,b,c,d,1,http://127.0.0.1:{0}/ping,1,1,1,1,1", _standIn.Port());
    Global::Instance().InitConnectConfig("<Root><Row Name='PING_CHECKER' Value='" + setting + "'/></Root>");
    _standIn.Tell({"fail-once", "ping", "delay", "1.5"});
    const CapturedLog log;
    WebConnector::AttachPingChecker();
    Run(0.1f);
    EXPECT_EQ(_standIn.Tell({"count", "ping"}), "1");
    EXPECT_EQ(WebConnector::Session()._pingChecker->GetLevel(), pingChecker::eLevel::good);
    EXPECT_FALSE(log.lines.Any([](const auto& line) { return Contains(line, "www Request Error"); }));
}

TEST_F(Queues, TheLogHoldsNoSecret) {
    const CapturedLog log;
    // Switched on before the login, so that the login's own traffic is captured and searched too.
    Log::LogEnable(true);
    LogIn();
    SendRequest<WWWAccountMoveInput>([](auto& input) { input._userInfo._word = "secret-word"; });
    Settle();
    LogIn();
    const std::string text = Join(log.lines, "\n");
    // Proves that replies were logged at all; without it an empty log would pass the check below.
    EXPECT_THAT(text, HasSubstr(" Output: "));
    EXPECT_FALSE(Contains(text, "secret-") || Contains(text, WebConnector::Session()._requestKey)) << text;
}

TEST(WebAddresses, TheConfigurationCanSendOneRequestElsewhere) {
    WebConnector::setConnectInfo(true, "main:{0}/", 443);
    Global::Instance().InitConnectConfig(
        "<Root><Row Name='ChangeNameParamInput_IP' Value='side:{0}/'/><Row Name='ChangeNameParamInput_PORT' Value='8'/>"
        "<Row Name='GetGuideParamInput_IP' Value='half:{0}/'/>"
        "<Row Name='ScheduleParamInput_IP' Value='clock:{0}/'/><Row Name='ScheduleParamInput_PORT' Value='9'/></Root>");
    // The address is worked out by Req, so `_URL` is read only afterwards.
    const auto addressOf = [](WWWData& www) {
        www.Req();
        return www._webFormat._URL;
    };
    WebConnector& queue = WebConnector::Instance();
    EXPECT_EQ(addressOf(queue.Add<WWWChangeName>()), "https://side:8/content/account/changeName/");
    EXPECT_EQ(addressOf(queue.Add<WWWSchedule>()), "https://clock:9/content/schedule/schedule/");
    // An address without a port of its own is not used: "half" has no PORT row, so the request
    // goes to main:443. The two requests above have both rows, and their port replaces {0}.
    EXPECT_EQ(addressOf(queue.Add<WWWGetGuide>()), "https://main:443/content/account/getGuide/");
}

TEST(WebErrorCodes, AddTheEndpointsNumberToTheKindOfFailure) {
    using enum WWWErrorCode::CODE;
    // The thousands give the kind of failure and the rest the endpoint: 1071 is 1000 + 71 and 2450
    // is 2000 + 450.
    EXPECT_EQ(WWWErrorCode::GetErrorCode("WWWChangeName", NET_ERROR_CODE), 1071);
    EXPECT_EQ(WWWErrorCode::GetErrorCode("WWWRewardBattlePassMission", CONTEN_ERROR_CODE), 2450);
    EXPECT_EQ(WWWErrorCode::GetErrorCode("", NONE), -2);
}

}  // namespace
