#include "features/modes/library_manager.h"
#include "net/chains/chains.h"
#include "platform/network/http.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "support/game/online.h"

namespace {

using testing::ElementsAreArray;

const List<std::string> kInTurn = {
    "getPopularMonster", "schedule",   "getOption",       "getMonthly",      "returnAuction", "getCharacter",
    "getItem",           "getMonster", "getWorld",        "getDungeon",      "getTown",       "getTutorial",
    "getMission",        "getTitle",   "getRegistration", "getDungeonEvent", "getUnion",      "getStorageCount"};

/// Frees the login, so that the next one makes another account.
class WWWForgetLogin : public Endpoint<> {
public:
    WWWForgetLogin() : Endpoint("content/account/resetAccount/") {}
};

class LoginChain : public OnlineTest {
protected:
    LoginChain() { LogIn(); }

    /// False when the chain has not ended after a while.
    bool RunChain() {
        const Handle<Node> chain = WWWLoader::StartFor("Login", "World");
        for (int seconds = 0; chain && seconds < 30; ++seconds) Run(1);
        return !chain;
    }
    /// The last segments of the paths posted since the last call.
    List<std::string> TakeNames() {
        return TakePosts().Map([](const std::string& path) { return Split(path, '/', EmptyPieces::Drop).back(); });
    }
    /// Without what the answers ask for in their turn.
    static List<std::string> OnlyInTurn(const List<std::string>& names) {
        return names.Where([](const std::string& name) { return kInTurn.Contains(name); });
    }
    /// A chain makes all its requests as it starts.
    static int CountRequests() {
        Node& chain = *WWWLoader::StartFor("Login", "World");
        const int count = chain.GetAllInChildren<WWWData>().Count();
        chain.DestroyNow();
        return count;
    }
    int Count(const std::string& pathPart) { return ParseInt(_standIn.Tell({"count", pathPart})); }
};

TEST_F(LoginChain, SendsEighteenInTurnAndThenTheRestTogether) {
    // The rest are counted as the client starts them, not as they reach the stand-in: on a busy machine the stand-in
    // can take longer than a request's time-out to answer them all, and one sent again goes a frame later.
    int started = 0;
    HttpClient::Instance().SetOnStart([&started] { ++started; });
    const Handle<Node> chain = WWWLoader::StartFor("Login", "World");
    List<std::string> posted;
    int mostInOneFrame = 0;
    for (int frame = 0; frame < 1000 && !posted.Contains("getGuide"); ++frame) {
        Run(kFrameSeconds / 2);
        HttpClient::WaitUntilIdle();
        mostInOneFrame = std::max(mostInOneFrame, std::exchange(started, 0));
        posted.Append(TakeNames());
    }
    HttpClient::Instance().SetOnStart(nullptr);
    EXPECT_THAT(OnlyInTurn(posted), ElementsAreArray(kInTurn));
    EXPECT_EQ(mostInOneFrame, 51);
    Run(3);
    EXPECT_FALSE(chain);
    EXPECT_EQ(_standIn.Tell({"unhandled"}), "");
}

TEST_F(LoginChain, TheLibraryAddsOneRequestAndAGuildFour) {
    EXPECT_EQ(CountRequests(), 18 + 51);
    GameData::Instance().set_honorPoint(8000);
    EXPECT_EQ(CountRequests(), 18 + 52);
    GameData::Instance()._guildId = 1;
    EXPECT_EQ(CountRequests(), 18 + 56);
    EXPECT_TRUE(RunChain());
}

TEST_F(LoginChain, AFailureInEitherHalfStartsAgainFromTheFirstRequest) {
    _standIn.Tell({"fail-once", "getTown/", "result", "0"});
    _standIn.Tell({"fail-once", "getGuide/", "result", "0"});
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(Count("getPopularMonster/"), 3);
    EXPECT_EQ(Count("getStorageCount/"), 2);
    EXPECT_EQ(Count("getScenario/"), 2);
    EXPECT_EQ(Inventory::Instance().GetCharacterCount(), 16);
}

// A dungeon event's time that does not read as a date makes the events' answer a broken reply: the chain starts again.
TEST_F(LoginChain, ADungeonEventTimeThatIsNoDateBreaksItsReply) {
    const ExpectedFaults expected;
    _standIn.Tell(
        {"fail-once", "getDungeonEvent/", "json",
         R"({"_result":1,"_collapseList":[{"_strStartTime":"soon","_strEndTime":"later","_dungeonIdx":7}]})"});
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(Count("getPopularMonster/"), 2);
    EXPECT_TRUE(Contains(Join(expected.faults, "\n"), "is not a date"));
    EXPECT_FALSE(Inventory::Instance().GetDungeonEvent(7));
}

TEST_F(LoginChain, HoldsTheVeteranAndKeepsNothingOfHimForTheNextAccount) {
    const Inventory& held = Inventory::Instance();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(held.GetCharacterCount(), 16);
    EXPECT_GE(held.GetMonsterCount(), 19);
    EXPECT_GT(held.GetItemCount(), 19);
    EXPECT_GE(held.GetWorldCount(), 8);
    EXPECT_GT(held.GetDungeonCount(), 0);
    EXPECT_GT(held.GetTownCount(), 0);
    EXPECT_GT(held._missionList.Count(), 0);
    EXPECT_FALSE(UnionManager::Instance().GetEstablishedUnionList().empty());
    EXPECT_TRUE(held.IsScenarioComplete(1));

    LibraryManager::Instance().SetLibraryStatus({LibraryStatusData()});

    SendRequest<WWWForgetLogin>();
    Settle();
    LogIn("new");
    EXPECT_EQ(held.GetCharacterCount() + held.GetWorldCount() + held.GetTownCount() + held._missionList.Count(), 0);
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(held.GetCharacterCount(), 4);
    EXPECT_EQ(held.GetMonsterCount(), 1);
    EXPECT_EQ(held.GetItemCount(), 2);
    EXPECT_EQ(held.GetDungeonCount(), 0);
    EXPECT_TRUE(UnionManager::Instance().GetEstablishedUnionList().empty());
    EXPECT_FALSE(held.IsScenarioComplete(1));
    EXPECT_TRUE(LibraryManager::Instance()._libraryStatusList.empty());
}

TEST_F(LoginChain, OutlivesUnknownIdsRepeatedIndexesAndBadDates) {
    const struct {
        std::string path, fields, logged;
    } cases[] = {
        // A hero, monster or item of no known design is kept without a word; its screens show what they can.
        {"getCharacter/", R"("_listData":[{"_idx":7,"_characterId":987654,"_grade":1,"_level":1}])", ""},
        {"getMonster/", R"("_listData":[{"_idx":7,"_monsterId":987654}])", ""},
        {"getItem/", R"("_listData":[{"_idx":7,"_designId":987654,"_count":1}])", ""},
        {"getMonster/", R"("_listData":[{"_idx":7,"_monsterId":101},{"_idx":7,"_monsterId":102}])", "Repeated key 7"},
        {"getWorld/", R"("_listData":[{"_idx":7,"_worldId":2},{"_idx":7,"_worldId":2}])", "Exist World Data - 2"},
        {"MyRank/", R"("_curPvpInfo":{"_strStartTime":"soon"})", "Not a date"},
        {"getShopBuyCount/", R"("_dataList":[{"_shopId":1,"_limitTimeDouble":1e300}])", "out of range"},
    };
    for (const auto& [path, fields, logged] : cases) {
        SCOPED_TRACE(path + fields);
        LogIn();
        const ExpectedFaults expected;
        const CapturedLog log;
        _standIn.Tell({"fail-once", path, "json", R"({"_result":1,)" + fields + "}"});
        EXPECT_TRUE(RunChain());
        EXPECT_TRUE(Contains(Join(expected.faults, "\n") + Join(log.lines, "\n"), logged));
    }
}

}  // namespace
