#include "app/account/account_endpoints.h"

#include "app/account/guidance_endpoints.h"
#include "app/account/login_query_endpoints.h"
#include "app/account/schedule_endpoints.h"
#include "app/account/session_endpoints.h"
#include "app/global.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/story/tutorial_group.h"
#include "design/table_manager.h"
#include "net/scheduler.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/addresses.h"
#include "support/game/online.h"
#include "support/rules/tables.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

using testing::ElementsAre;

class AccountEndpoints : public OnlineTest {
protected:
    // Holds for every test of this fixture: one that provokes the CheckNet popup on purpose has to
    // close it before it ends.
    void TearDown() override { EXPECT_FALSE(Popups().IsOpenPopup(PopupType::CheckNet)); }

    // The pack may be empty, which sends the request with its default input. Settling alone is not
    // the end of it: another half second is run so that follow-up work is done before a test
    // checks the result.
    template <class T, class... Fill>
    void Exchange(Fill... fill) {
        SendRequest<T>(fill...);
        Settle();
        Run(0.5f);
    }
    // The id is stored first, so that it is in place by the time Login is called.
    void LogInAs(const std::string& id) {
        Global::SetLastLoginID(id);
        WebConnector::init();
        WebConnector::Login();
        WebConnector::Login();
        Settle();
    }
};

TEST_F(AccountEndpoints, AFirstLoginFillsTheAccountAndAsksForAName) {
    LogInAs("guest");
    EXPECT_THAT(TakePosts(), ElementsAre("connect/"));
    const GameData& account = GameData::Instance();
    EXPECT_EQ(account._gold(), 5000);
    EXPECT_EQ(account._createTime, DateTime(2026, 6, 10, 21));
    EXPECT_FALSE(account._lastLogoutTime.IsSet());
    EXPECT_EQ(account._userInfo->_userCode, Global::GetUserCode());
    EXPECT_EQ(Global::Instance()._serverInfo.GameDB_ShardNumber, 1);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::NameInput));
}

TEST_F(AccountEndpoints, RefusalsThatAreExpectedKeepTheQueuesRunning) {
    LogIn();
    // The box proves that this name was refused. Two more requests follow before a good name goes
    // out, and that name only arrives if none of the refusals stopped the queue.
    Exchange<WWWChangeName>([](auto& input) { input._userName = "Rowan"; });
    EXPECT_TRUE(MsgBox::Instance().IsMsgBoxOpen());
    Exchange<WWWAccountMove>([](auto& input) { input._userInfo._userCode = "UNKNOWN"; });
    Global::Instance()._intergrationID = "secret-login";
    Exchange<WWWIntergration>();
    Exchange<WWWChangeName>([](auto& input) { input._userName = "Maud"; });
    EXPECT_EQ(GameData::Instance()._userName, "Maud");
}

TEST_F(AccountEndpoints, AnAccountOfAnotherPlatformAsksForItsPassword) {
    // The connect answer carries a result of 53 and a user code. The client has to keep the code
    // even though the login did not go through, because the password popup concerns that account.
    _standIn.Tell({"fail-once", "connect/", "json", R"({"_result":53,"_userInfo":{"_userCode":"ABCD1234"}})"});
    LogInAs("guest");
    EXPECT_EQ(GameData::Instance()._userInfo->_userCode, "ABCD1234");
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::AccountMovePWInput));
}

TEST_F(AccountEndpoints, ABoostPausesTheClockUntilItIsConfirmed) {
    LogIn();
    Scheduler& clock = Scheduler::Instance();
    clock._data._boost = 2;
    clock.chagneBoost();
    // The clock stands still from the moment the boost is sent until its answer has arrived, which
    // Settle brings about.
    EXPECT_FALSE(clock.getActive());
    Settle();
    EXPECT_TRUE(clock.getActive());
    // With a boost of 2 an advance of 10 gives a total of 3 turns. The quick expedition test below
    // sets no boost and needs 25 for the same total.
    _standIn.Tell({"advance", "10"});
    Exchange<WWWSchedule>();
    EXPECT_EQ(clock._data._totalTurn, 3);
}

TEST_F(AccountEndpoints, AClockAnswerWithAnOldKeySaysSoOnce) {
    LogIn();
    _standIn.Tell({"fail-once", "schedule/schedule", "result", "2"});
    const CapturedLog log;
    Exchange<WWWSchedule>();
    // Comparing the whole filtered list, not just looking for the line, also catches a second
    // report of the same error.
    EXPECT_EQ(log.lines.Where([](const auto& line) { return Contains(line, "response content error"); }),
              List<std::string>{"response content error - STATE_INVALID_REQUEST_KEY"});
}

TEST_F(AccountEndpoints, AParkedTransferIsSentInPlaceOfConnect) {
    LogInAs("old-device");
    // Taken by value, so the identity sent later is the one from this login.
    const UserInfoPramOutPutData identity = *GameData::Instance()._userInfo;
    Exchange<WWWAccountMoveInput>([](auto& input) { input._userInfo._word = "BRIAR123"; });
    // Drops the posts made so far, so that the check below sees only what WWWGetSession sets off.
    TakePosts();

    std::string baseKey;
    auto& move = WebConnector::Instance().Add<WWWAccountMove>();
    move._inputParam._userInfo = identity;
    move._inputParam._userInfo._word = "BRIAR123";
    // The callback refers to a local and to the request itself, so it must run before the test
    // returns. It does so during the Exchange below.
    move._callBack = [&](WWWData&) { baseKey = move._outputParam._baseKey; };
    // The transfer has to be parked before the session is asked for, as that is what makes it go
    // out in place of connect.
    Global::Instance()._AccountMove = move;
    Exchange<WWWGetSession>();
    EXPECT_THAT(TakePosts(), ElementsAre("content/account/AccountMove/"));
    // The base key from the transfer's answer serves as the login id of the moved account.
    LogInAs(baseKey);
    // The server keeps only a hash, and says no more than that a password is set.
    EXPECT_EQ(GameData::Instance()._userInfo->_word, "********");
}

TEST_F(AccountEndpoints, ProgressAndOptionsComeBackAtTheNextLogin) {
    LogInAs("guest");
    const int scenario = TableManager::Get<DesignScenario>()._dicDesignScenario.Keys().front();
    Exchange<WWWTutorial>([](auto& input) { input._tutorialGroup = ToInt(TutorialGroup::Search); });
    Exchange<WWWScenario>([&](auto& input) { input._scenarioID = scenario; });
    Exchange<WWWGuideReward>([](auto& input) { input._guideID = 1; });
    // A new account starts with 5000, so anything above that came from the guide reward.
    EXPECT_GT(GameData::Instance()._gold(), 5000);
    Exchange<WWWOptionChange>([](auto& input) { input._pushRaidBossEnable = 1; });
    GameData::Instance().SendClientSave(ClientSave::eType::FirstBuyReward, "1");
    Settle();

    LogInAs("guest");
    Exchange<WWWGetTutorial>();
    Exchange<WWWGetScenario>();
    Exchange<WWWGetGuide>();
    Exchange<WWWGetOption>();
    Exchange<WWWClientSaveGet>();
    const Inventory& inventory = Inventory::Instance();
    const GameData& account = GameData::Instance();
    EXPECT_TRUE(inventory.IsTutorialComplete(TutorialGroup::Search));
    EXPECT_TRUE(inventory.IsScenarioComplete(scenario));
    EXPECT_TRUE(inventory.IsRewardGuide(1));
    // Only the raid boss option was sent as 1. The other must come back off, which shows that the
    // two are not mixed up.
    EXPECT_TRUE(account._pushRaidBossEnable && !account._pushWorldBossEnable);
    EXPECT_EQ(account.GetClientSave(ClientSave::eType::FirstBuyReward), "1");
}

TEST_F(AccountEndpoints, TheStoredFlagsAreTakenFromAnyAnswer) {
    LogIn();
    GameData::Instance().SendClientSave(ClientSave::eType::FirstBuyReward, "1");
    Settle();
    // The result is not a success, yet the empty list in it must still replace the flag stored
    // above.
    _standIn.Tell({"fail-once", "content/account/clientSaveGet/", "json", R"({"_result":2,"_clientSaves":[]})"});
    Exchange<WWWClientSaveGet>();
    EXPECT_FALSE(GameData::Instance().IsClientSave(ClientSave::eType::FirstBuyReward));
    // TearDown fails the test if this popup is still open.
    Popups().Close(PopupType::CheckNet, PopupAnimation::None);
}

TEST_F(AccountEndpoints, OnlyANewTurnMovesAQuickExpeditionOn) {
    LogIn();
    SetGameConfig("EXPLOREWORLD_NEEDTICKET", "1");
    GameData& account = GameData::Instance();
    account.actionPoint = 1;
    account._isExpeditionQuick = true;
    account._expeditionQuickRepeat = 3;
    _standIn.Tell({"fail", "ExpeditionQuick/", "json", R"({"_result":1})"});  // It takes no turns.
    Exchange<WWWSchedule>();
    Exchange<WWWSchedule>();
    // Two clock answers arrived but the repeats fell by one, from 3 to 2, so the second answer,
    // with no new turn in it, changed nothing.
    EXPECT_EQ(account._expeditionQuickRepeat, 2);
    EXPECT_EQ(_standIn.Tell({"count", "getNotice"}), "1");

    // One ticket is needed, so with no action points left the next new turn ends the expedition
    // although repeats remain.
    account.actionPoint = 0;
    _standIn.Tell({"advance", "25"});
    Exchange<WWWSchedule>();
    EXPECT_EQ(Scheduler::Instance()._data._totalTurn, 3);
    EXPECT_FALSE(account._isExpeditionQuick);
}

// The connect configuration sends a request elsewhere by the name of its record; the developers' reset of a
// tutorial goes apart from the tutorial's record.
TEST(GuidanceAddresses, EachRequestGoesByItsOwnRecord) {
    ExpectEachGoesByItsActionsRecord<WWWTutorial, WWWTutorialReset, WWWScenario, WWWGuideReward>();
}

}  // namespace
