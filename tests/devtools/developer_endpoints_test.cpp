#include "devtools/developer_endpoints.h"
#include "platform/network/http.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "support/game/online.h"

namespace {

constexpr int kSword = 1001;
constexpr int kPotion = 6007;

/// A logged-in client, against a stand-in in developer mode unless a test says otherwise.
class DeveloperRequests : public OnlineTest {
protected:
    DeveloperRequests() { LogIn(); }

    int StatusOf(std::string_view path) const {
        const HttpRequest request({.url = Format("http://127.0.0.1:{0}/{1}", _standIn.Port(), path),
                                   .method = HttpMethod::Post,
                                   .body = "{}"});
        HttpClient::WaitUntilIdle();
        return request.Status();
    }
};

TEST_F(DeveloperRequests, OnlyAServerInDeveloperModeAnswersTheTestPaths) {
    // Refused before anything is decoded, whatever the path, the built tutorial reset included.
    for (const std::string_view path : {"test/tutorialReset/", "test/testGoldCash/", "test/unknown/"})
        EXPECT_EQ(StatusOf(path), 403) << path;
    EXPECT_NE(StatusOf("content/account/getTutorial/"), 403);

    _standIn.Tell({"developer-mode"});
    EXPECT_NE(StatusOf("test/tutorialReset/"), 403);
}

TEST_F(DeveloperRequests, ItemsAndCurrenciesArriveInOneStep) {
    _standIn.Tell({"developer-mode"});
    Inventory& inventory = Inventory::Instance();
    SendRequest<WWWTestAddItem>([](auto& input) {
        input._designItemId = kPotion;
        input._count = 5'000'000'000;  // more than 32 bits hold
    });
    // A second request of one kind within 400 ms would be taken for a double tap.
    Run(0.5f);
    SendRequest<WWWTestAddItem>([](auto& input) {
        input._designItemId = kSword;
        input._count = 2;
        input._enchant = 7;
    });
    Run(0.5f);
    SendRequest<WWWTestGoldCash>();
    Settle();

    EXPECT_GE(inventory.GetItemCount(kPotion), 5'000'000'000);
    EXPECT_EQ(inventory._itemList.CountIf(
                  [](const Shared<Item>& item) { return item->_designId == kSword && item->_enchantLevel == 7; }),
              2);
    EXPECT_EQ(GameData::Instance()._gold(), 100'000'000);
    EXPECT_EQ(GameData::Instance()._eventCash(), 1'000'000);
    EXPECT_EQ(GameData::Instance()._currency->GetCurrency(1), 100'000);
}

TEST_F(DeveloperRequests, AStorySceneBecomesUnseen) {
    _standIn.Tell({"developer-mode"});
    Inventory& inventory = Inventory::Instance();
    inventory.AddScenario(38);
    inventory.AddScenario(39);
    SendRequest<WWWScenarioReset>([](auto& input) { input._group = 38; });
    Settle();
    EXPECT_FALSE(inventory.IsScenarioComplete(38));
    EXPECT_TRUE(inventory.IsScenarioComplete(39));
}

}  // namespace

namespace {

TEST_F(DeveloperRequests, BattleWaitsAndCollectionsAreForgotten) {
    _standIn.Tell({"developer-mode"});
    Inventory::Instance()._waitBattleTimeList.Add(MakeShared<WaitBattleTimeData>());
    GameData::Instance()._collectionRewards = {4, 5};
    SendRequest<WWWTestClearBattleTime>();
    SendRequest<WWWTestResetCollection>();
    Settle();
    EXPECT_TRUE(Inventory::Instance()._waitBattleTimeList.empty());
    EXPECT_TRUE(GameData::Instance()._collectionRewards.empty());
}

}  // namespace
