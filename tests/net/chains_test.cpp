#include "net/chains/chains.h"

#include "app/account/login_query_endpoints.h"
#include "design/table_manager.h"
#include "net/scheduler.h"
#include "net/web/popup_check_net.h"
#include "state/game_data.h"
#include "support/game/online.h"
#include "ui/popup/popup_manager.h"

namespace {

class WWWTestChain : public WWWLoader {
    void AddData() override { AddInTurn({Make<WWWGetOption>, Make<WWWGetTutorial>}); }
    void AddAsyncData() override { AddTogether({Make<WWWGetGuide>, Make<WWWGetScenario>}); }
};

/// Its answer leaves the scene at once, and the chain with it, as an answer that changes scene does.
class WWWGetGuideLeaving : public WWWGetGuide {
    void OnSuccess() override { GetNode().DestroyNow(); }
};

/// Its answer stops the queues, as a failure on a side queue does that takes the player back to the title.
class WWWGetGuideStopping : public WWWGetGuide {
    void OnSuccess() override { WebConnector::Stop(); }
};

class WWWAnsweredThenStoppedChain : public WWWLoader {
    void AddAsyncData() override { AddTogether({Make<WWWGetGuide>, Make<WWWGetGuideStopping>}); }
};

/// Withdrawn at the last moment, so never answered.
class WWWGetOptionWithdrawn : public WWWGetOption {
    bool Correction() override { return false; }
};

class WWWWithdrawnFirstChain : public WWWLoader {
    void AddData() override { AddInTurn({Make<WWWGetOptionWithdrawn>, Make<WWWGetTutorial>}); }
    void AddAsyncData() override { AddTogether({Make<WWWGetGuide>}); }
};

class WWWLeavingChain : public WWWLoader {
    void AddAsyncData() override { AddTogether({Make<WWWGetGuideLeaving>, Make<WWWGetGuideLeaving>}); }
};

class Chains : public OnlineTest {
protected:
    Chains() { LogIn(); }
    static PopupCheckNet* NetPopup() { return Popups().GetPopupScript<PopupCheckNet>(); }
};

TEST_F(Chains, TheLoginChainFillsTheAccountAndRemovesItself) {
    const Handle<Node> chain = WWWLoader::StartFor("Login", "World");
    Run(5);
    EXPECT_FALSE(chain);
    EXPECT_FALSE(NetPopup());
    EXPECT_EQ(Scheduler::Instance()._data._totalTurn, 1);
    EXPECT_TRUE(GameData::Instance()._pushEnable());
    EXPECT_FALSE(WWWLoader::StartFor("World", "Town"));
}

TEST_F(Chains, AFailureStartsTheWholeChainOver) {
    _standIn.Tell({"fail-once", "getTutorial", "result", "0"});
    const Handle<Node> chain = WWWLoader::Start<WWWTestChain>();
    Run(1);
    ASSERT_TRUE(chain && NetPopup());
    EXPECT_THAT(TakePosts(), testing::ElementsAre("content/account/getOption/", "content/account/getTutorial/"));
    Run(3);
    EXPECT_FALSE(chain);
    const List<std::string> posts = TakePosts();
    EXPECT_EQ(posts.Count(), 4);
    EXPECT_EQ(posts.front(), "content/account/getOption/");
}

// A request leaves only once the one before it was answered well: one gone without an answer holds the rest back.
TEST_F(Chains, ARequestThatIsNeverAnsweredHoldsTheRestBack) {
    const Handle<Node> chain = WWWLoader::Start<WWWWithdrawnFirstChain>();
    Run(3);
    EXPECT_TRUE(chain);
    EXPECT_FALSE(NetPopup());
    EXPECT_THAT(TakePosts(), testing::IsEmpty());
}

TEST_F(Chains, FailuresOfOnePassCountOnceAndTheFourthPassIsTheLast) {
    _standIn.Tell({"fail", "getGuide", "result", "0"});
    _standIn.Tell({"fail", "getScenario", "result", "0"});
    const Handle<Node> chain = WWWLoader::Start<WWWTestChain>();
    Run(15);
    EXPECT_TRUE(chain);
    EXPECT_EQ(NetPopup()->getState(), PopupCheckNet::eState::ChangeScene);
    EXPECT_EQ(_standIn.Tell({"count", "getOption"}), "4");
}

TEST_F(Chains, WaitBehindStoppedQueuesButNotBehindAClockMismatch) {
    WebConnector::Stop();
    const Handle<Node> waiting = WWWLoader::Start<WWWTestChain>();
    Run(3);
    EXPECT_TRUE(waiting) << "dropped requests are not answers";
    EXPECT_THAT(TakePosts(), testing::IsEmpty());

    waiting->DestroyNow();
    LogIn();
    PopupCheckNet::Open().InitPopupTime();
    const Handle<Node> going = WWWLoader::Start<WWWTestChain>();
    Run(3);
    EXPECT_FALSE(going);
    EXPECT_THAT(TakePosts(), testing::SizeIs(4));
}

// A block or a clock mismatch already leads only to the title: a failure behind it offers nothing, spends no restart
// and holds nothing back, so the chain ends and its scene opens under the same popup.
TEST_F(Chains, AFailureBehindABlockOrAClockMismatchEndsTheChainUnderIt) {
    for (const bool isBlock : {true, false}) {
        SCOPED_TRACE(isBlock ? "block" : "clock");
        if (NetPopup()) NetPopup()->CloseNow();
        LogIn();
        if (isBlock) {
            PopupCheckNet::Open().InitPopupBlock("Blocked");
        } else {
            PopupCheckNet::Open().InitPopupTime();
        }
        const PopupCheckNet::eState shown = NetPopup()->getState();
        _standIn.Tell({"fail-once", "getGuide", "result", "0"});
        const Handle<Node> chain = WWWLoader::Start<WWWTestChain>();
        Run(3);
        EXPECT_FALSE(chain);
        EXPECT_EQ(NetPopup()->getState(), shown);
        EXPECT_THAT(TakePosts(), testing::SizeIs(4));
    }
}

TEST_F(Chains, AReplyThatCannotBeReadStillOffersTheRestart) {
    _standIn.Tell({"fail-once", "getTutorial", "json", "<html>"});
    const Handle<Node> chain = WWWLoader::Start<WWWTestChain>();
    Run(1);
    ASSERT_TRUE(NetPopup());
    EXPECT_EQ(NetPopup()->getState(), PopupCheckNet::eState::CheckNet);
    Run(3);
    EXPECT_FALSE(chain);
    EXPECT_FALSE(NetPopup());
}

TEST_F(Chains, NoCheckTakesTheWayBackOfStoppedQueuesButOneTakesAWayBackWhileTheyRun) {
    _standIn.Tell({"down"});
    WebConnector::Stop();
    PopupCheckNet::ReturnToTitle("WWWGetGuide", WWWErrorCode::CODE::NET_ERROR_CODE);
    WWWLoader::Start<WWWTestChain>();
    Run(6);
    EXPECT_EQ(NetPopup()->getState(), PopupCheckNet::eState::ChangeScene);

    // The way back of a battle whose winner the server saw otherwise leaves the queues running.
    NetPopup()->CloseNow();
    WebConnector::init();
    PopupCheckNet::ReturnToTitle();
    WWWLoader::Start<WWWTestChain>();
    Run(6);
    EXPECT_EQ(NetPopup()->getState(), PopupCheckNet::eState::CheckNet);
}

TEST_F(Chains, AnAnswerWhoseChainHasGoneIsALostConnection) {
    const Handle<Node> chain = WWWLoader::Start<WWWLeavingChain>();
    Run(1);
    EXPECT_FALSE(chain);
    ASSERT_TRUE(NetPopup());
    EXPECT_EQ(NetPopup()->LabelAt("ChangeScene/Desc").Text(), Tables().String(53591));
}

// Stopped queues hold a chain back only while it still has a request to send: one with nothing left ends.
TEST_F(Chains, StoppedQueuesDoNotHoldAChainThatHasNothingLeftToSend) {
    const Handle<Node> answered = WWWLoader::Start<WWWAnsweredThenStoppedChain>();
    Run(3);
    EXPECT_THAT(TakePosts(), testing::SizeIs(2));
    EXPECT_TRUE(WebConnector::IsStopped());
    EXPECT_FALSE(answered);

    const Handle<Node> empty = WWWLoader::Start<WWWLoader>();
    Run(3);
    EXPECT_FALSE(empty);
}

}  // namespace
