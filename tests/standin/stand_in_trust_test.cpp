#include "design/core/heroes/lord/design_honor.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/core/shop/design_general_store.h"
#include "platform/runtime/files.h"
#include "protocol/arena/arena_records.h"
#include "protocol/events/event_buff.h"
#include "protocol/heroes/roster_records.h"
#include "protocol/shop/shop_records.h"
#include "protocol/skins/skin_records.h"
#include "protocol/titles/title_records.h"
#include "protocol/union/union_records.h"
#include "protocol/world/camp_records.h"
#include "protocol/world/expedition_records.h"
#include "protocol/world/merchant_records.h"
#include "protocol/world/world_records.h"
#include "state/currency.h"
#include "state/union_manager.h"
#include "support/game/stand_in_client.h"
#include "support/rules/tables.h"

namespace {

/// A veteran on a stand-in of its own, with the sample tables at hand to work out what things cost.
class StandInTrust : public StandInTest {
protected:
    StandInTrust() : StandInTest("veteran", "trust-test") { LoadSampleTables(); }

    /// Logs in again, as the client does to learn the account's totals.
    ConnectParamOutPut LogIn() {
        auto profile = Post<ConnectParamOutPut>("connect/", R"({"_userKey":"trust-test"})");
        _key = profile._requestKey;
        return profile;
    }
};

TEST_F(StandInTrust, TheMerchantChargesItsOwnPriceWithTheBuffThatRuns) {
    _standIn.Tell({"merchant"});
    auto store = Post<GetGeneralStoreParamOutput>("content/item/getGeneralStore/", "{}")._generalStoreData;
    // The goods come at random; the first of them sold for gold, which the buff lowers.
    int slot = 0;
    while (Tables().getDesignGeneralStore(store.GoodsId(slot))->_needItemType != CurrencyId::kGold) ++slot;
    const int goodsId = store.GoodsId(slot);
    const int price = Tables().getDesignGeneralStore(goodsId)->_needItemValue;
    const auto buy = [&](int cost) {
        BuyGeneralStoreInput input;
        input._slot = static_cast<std::uint8_t>(slot);
        input._buyGeneralStoreId = goodsId;
        input._reqCost = cost;
        return Send<BuyGeneralStoreOutput>("content/item/buyGeneralStore/", input)._result;
    };

    _standIn.Tell({"buff", ToString(static_cast<int>(EventBuff::type::down_generalStore_gold_price)), "5000", "Sale"});
    const std::int64_t before = LogIn()._gold;
    // Nothing, less than the lowered price, and the full price that the buff has lowered are all refused.
    for (const int cost : {0, price / 2 - 1, price}) EXPECT_EQ(buy(cost), WWWState::STATE_EVENT_NOT_SYNC) << cost;
    EXPECT_EQ(buy(price / 2), WWWState::STATE_SUCCESS);
    EXPECT_EQ(LogIn()._gold, before - price / 2);
}

TEST_F(StandInTrust, MatchesCostWhatTheTablesSay) {
    const ConnectParamOutPut profile = LogIn();
    const auto match = [&](int gold) {
        PvpMatchingInput input;
        input._consumeType = PvpMatchingInput::eConsumeType::money;
        input._reqCount = 2;
        input._goldAmount = gold;
        return Send<PvpMatchingOutput>("content/Pvp/pvpMatching/", input)._result;
    };
    // Whatever the client names, the price of the tables is charged.
    const int matchPrice = Tables().getRankByPoint(1480)->_goldPlayPrice;  // the veteran's arena points
    EXPECT_EQ(match(1), WWWState::STATE_SUCCESS);

    // An expedition costs the honour grade's price, lowered by the unions established, whatever the client names.
    List<UnionDataParam> unions;
    for (const auto& data : Post<GetUnionParamOutput>("content/union/getUnion/", "{}")._listData) unions.Add(*data);
    const std::int64_t searchPrice =
        UnionManager::CalcUnionValue(unions, Tables().GetDesignHonorByPoint(profile._honorPoint)->_worldExplorePrice,
                                     UnionManager::FunctionType::Expedition_Cost);
    const auto search = [&](std::int64_t gold) {
        ExpeditionMatchingParamInput input;
        input._reqCount = 1;
        input._reqGold = static_cast<int>(gold);
        return Send<ExpeditionMatchingParamOutput>("content/Expedition/ExpeditionMatching/", input)._result;
    };
    EXPECT_EQ(search(0), WWWState::STATE_SUCCESS);
    EXPECT_EQ(LogIn()._gold, profile._gold - matchPrice - searchPrice);
}

TEST_F(StandInTrust, ARankedSearchIsPaidForAndItsFreeRenewalsAreCounted) {
    using Consume = PvpMatchingInput::eConsumeType;
    const auto search = [&](int consumeType) {
        return Post<PvpMatchingOutput>("content/Pvp/pvpMatching/",
                                       Format(R"({{"_consumeType":{0},"_reqCount":2}})", consumeType));
    };
    const ConnectParamOutPut before = LogIn();
    // No payment, or a payment of a kind that there is not, finds no rival.
    for (const int kind : {ToInt(Consume::none), 4, 7, -1})
        EXPECT_EQ(search(kind)._result, WWWState::STATE_ERROR) << kind;
    const PvpMatchingOutput paid = search(ToInt(Consume::ap));
    ASSERT_EQ(paid._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(paid._pvpActionPoint, before._pvpActionPoint - 1);
    // The ticket pays for so many other rivals in place of the one found; after them another costs cash.
    for (int i = 0; i < Tables().GameConfigInt("RANKING_MATCHCHANGE"); ++i)
        EXPECT_EQ(search(ToInt(Consume::none))._result, WWWState::STATE_SUCCESS) << i;
    EXPECT_EQ(search(ToInt(Consume::none))._result, WWWState::STATE_ERROR);
    const PvpMatchingOutput bought = search(ToInt(Consume::cash));
    ASSERT_EQ(bought._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(bought._cash + bought._eventCash,
              before._cash + before._eventCash - Tables().GameConfigInt("RANKING_CHANGEPRICE"));
    EXPECT_EQ(bought._pvpActionPoint, paid._pvpActionPoint);
    EXPECT_EQ(_standIn.Tell({"errors"}), "");
}

TEST_F(StandInTrust, RequestsNamingKindsOrPagesThatAreNotThereAreRefused) {
    constexpr int kLastPage = 2147483647;
    _standIn.Tell({"guild-join"});
    LogIn();
    const std::int64_t hero =
        Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData.at(0)._idx;
    const int area = Post<GetWorldParamOutput>("content/world/getWorld/", "{}")
                         ._listData
                         .Find([](const auto& each) {
                             return each._state >= World::eExploreState::open && each._charIdx == 0 &&
                                    each._campIdx == 0 && each._campBaseIdx == 0;
                         })
                         ._worldId;
    const std::pair<std::string_view, std::string> kRequests[] = {
        {"content/Pvp/pvpMatching/", R"({"_consumeType":7,"_reqCount":1})"},
        {"content/Pvp/FriendShipMatching/", R"({"_consumeType":-1,"_otherUserId":7000})"},
        {"content/character/lockCharacter/", Format(R"({{"_Idx":{0},"_type":3}})", hero)},
        {"content/Storage/getStorage/", R"({"_type":-1})"},
        {"content/item/getGeneralStore/", R"({"_type":2})"},
        {"content/rank/getRaidBossGuildRanking/", R"({"_rankType":5})"},
        {"content/world/exploreWorld/", Format(R"({{"_worldId":{0},"_charIdx":{1},"_exploreType":2}})", area, hero)},
        {"content/account/intergration/", R"({"_intergrationKey":"gp-7","_intergrationType":9})"},
        {"connect/", R"({"_userKey":"someone-else","_loginType":-1})"},
        {"content/Pvp/getPvpRank/", R"({"loadedPageNumber":-1})"},
        {"content/Pvp/getPvpRank/", Format(R"({{"loadedPageNumber":{0}}})", kLastPage)},
        {"content/Pvp/getPvpRank2/", R"({"_loadedPageNumber":-1})"},
        {"content/Pvp/getPvpRank2/", Format(R"({{"_loadedPageNumber":{0}}})", kLastPage)},
        {"content/Pvp/getPvpRank2/", R"({"_loadedPageNumber":1000})"},
        {"content/Pvp/getPvpRecord/", R"({"loadedPageNumber":-1})"},
        {"content/Pvp/getPvpRecord/", Format(R"({{"loadedPageNumber":{0}}})", kLastPage)},
    };
    for (const auto& [path, input] : kRequests)
        EXPECT_EQ(Post<WWWParamOutput>(path, input)._result, WWWState::STATE_ERROR) << path << " " << input;
    // Each was refused as such, and none met a fault of the stand-in's own; the first page is still there.
    EXPECT_EQ(_standIn.Tell({"errors"}), "");
    EXPECT_FALSE(Post<GetPvpRank2ParamOutput>("content/Pvp/getPvpRank2/", "{}")._listData.empty());
}

TEST_F(StandInTrust, RequestsNamingRowsThatAreNotThereAreRefused) {
    const auto areas = [&] { return Post<GetWorldParamOutput>("content/world/getWorld/", "{}")._listData; };
    const auto isFree = [](const auto& area) {
        return area._campIdx == 0 && area._campBaseIdx == 0 && area._charIdx == 0;
    };
    const int worldId = areas().Find(isFree)._worldId;
    _standIn.Tell({"pitch-camp", ToString(worldId)});
    const std::int64_t campIdx = areas().Find([&](const auto& area) { return area._worldId == worldId; })._campIdx;
    const std::pair<std::string_view, std::string> kRequests[] = {
        {"content/camp/constructCamp/", R"({"_campId":999999})"},
        {"content/camp/buyCampBaseBattleSkill/", Format(R"({{"_campIdx":{0},"_campBuffId":999999}})", campIdx)},
        {"content/title/titleProgress/", R"({"_titleId":999999,"_addValue":1})"},
        {"content/mission/missionProgress/", R"({"_missionID":999999,"_curValue":1})"},
        {"content/mission/missionReward/", R"({"_missionID":999999})"},
        {"content/battlePass/RewardBattlePassMission", R"({"_missionId":999999})"},
    };
    for (const auto& [path, input] : kRequests)
        EXPECT_EQ(Post<WWWParamOutput>(path, input)._result, WWWState::STATE_ERROR) << path;
    // Each was refused as such, and none met a fault of the stand-in's own.
    EXPECT_EQ(_standIn.Tell({"errors"}), "");
}

TEST_F(StandInTrust, AFractionOrANullIsRefusedWhereAWholeNumberBelongs) {
    constexpr std::string_view kBuy = "content/item/buyItem/";
    constexpr int kGemsForGold = 205;  // 20,000 gold each, up to ten at once
    const auto buy = [&](std::string_view count) {
        return Post<BuyItemParamOutput>(kBuy, Format(R"({{"_shopId":{0},"_buyCount":{1}}})", kGemsForGold, count));
    };
    const std::int64_t before = LogIn()._gold;
    // A null would leave the record's own count of one, as a missing field does.
    for (const std::string_view count : {"1.5", R"("two")", "null"})
        EXPECT_EQ(buy(count)._result, WWWState::STATE_ERROR) << count;
    EXPECT_EQ(LogIn()._gold, before);
    // A whole number may be written with a point, and a field that takes fractions keeps them.
    EXPECT_EQ(buy("2.0")._buyCount, 2);
    EXPECT_EQ(LogIn()._gold, before - 40'000);
    EXPECT_EQ(Post<ScheduleBoostParamOutput>("content/schedule/scheduleBoost/", R"({"_boost":1.5})")._boost, 1.5f);
}

TEST_F(StandInTrust, ANameFollowsTheRulesOfTheNamePopup) {
    const std::pair<std::string_view, WWWState> kNames[] = {
        {R"("M")", WWWState::STATE_USERNAME_IMPOSSIBLE_LENGTH},
        {R"("Maudlinesque")", WWWState::STATE_USERNAME_IMPOSSIBLE_LENGTH},
        {R"("Ma\u0001ud")", WWWState::STATE_USERNAME_IMPOSSIBLE},
        {R"("Ma\tud")", WWWState::STATE_USERNAME_IMPOSSIBLE},
        {R"("Tom Lee")", WWWState::STATE_USERNAME_IMPOSSIBLE},
        {R"("Ma-ud")", WWWState::STATE_USERNAME_IMPOSSIBLE},
        {R"("Maud2")", WWWState::STATE_SUCCESS},
    };
    for (const auto& [name, result] : kNames) {
        EXPECT_EQ(Post<WWWParamOutput>("content/account/changeName/", Format(R"({{"_userName":{0}}})", name))._result,
                  result)
            << name;
    }
}

TEST_F(StandInTrust, FriendsAreFoundOnlyByTheIdsOfASocialNetwork) {
    Post<ConnectParamOutPut>("connect/", R"({"_userKey":"fb-42","_loginType":1})");
    const auto rows =
        Post<GetFriendsInfoParamOutput>("content/account/getFriendsInfo/", R"({"_idList":["fb-42","trust-test"]})")
            ._dataList;
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_GT(rows[0]._userId, 0);
    // A guest's login id is as good as a password, so no one may learn that it leads anywhere.
    EXPECT_EQ(rows[1]._userId, -1);
    EXPECT_EQ(rows[1]._userName, "");
}

/// A stand-in over a data folder that outlives it, spoken to as the client would.
class StandInFiles : public testing::Test {
protected:
    StandInFiles() { Restart(); }

    void Restart() {
        _standIn.reset();
        _standIn = std::make_unique<StandInProcess>(_folder.Path());
    }
    template <class Output>
    Output Post(std::string_view path, std::string_view input, std::string_view key = "") const {
        const HttpRequest request(FramedRequest(*_standIn, path, input, key));
        HttpClient::WaitUntilIdle();
        if (!request.Succeeded()) throw Error(request.ErrorText());
        Output output;
        ReadJson(MessageHelper::GetMessage(request.Body(), true).data.Root(), output);
        return output;
    }
    ConnectParamOutPut LogIn(std::string_view userKey) const {
        return Post<ConnectParamOutPut>("connect/", Format(R"({{"_userKey":"{0}"}})", userKey));
    }
    WWWState Move(std::string_view code, std::string_view password, std::string* baseKey = nullptr) const {
        AccountMoveParamInput input;
        input._userInfo._userCode = code;
        input._userInfo._word = password;
        const auto answer = Send<AccountMoveParamOutput>("content/account/AccountMove/", input);
        if (baseKey) *baseKey = answer._baseKey;
        return answer._result;
    }
    template <class Output, class Input>
    Output Send(std::string_view path, const Input& input, std::string_view key = "") const {
        return Post<Output>(path, ToJson(input), key);
    }
    std::string AccountFile(int userId) const {
        return ReadFile(Format("{0}/accounts/{1}.json", _folder.Path(), userId));
    }

    TemporaryFolder _folder;
    std::unique_ptr<StandInProcess> _standIn;
};

TEST_F(StandInFiles, KeepsTheTransferPasswordAsAHashAndLocksOutGuessers) {
    const ConnectParamOutPut first = LogIn("old-phone");
    const std::string code = first._userInfo._userCode;
    AccountMoveInputParamInput setting;
    setting._userInfo._word = "RIVER123";
    EXPECT_EQ(Send<WWWParamOutput>("content/account/AccountMoveInput/", setting, first._requestKey)._result,
              WWWState::STATE_SUCCESS);
    EXPECT_FALSE(Contains(AccountFile(first._userId), "RIVER123"));
    // The client is told only that one is set, and may change it with what it was told.
    const ConnectParamOutPut again = LogIn("old-phone");
    EXPECT_EQ(again._userInfo._word, "********");
    setting._prevWord = again._userInfo._word;
    setting._userInfo._word = "RIVER456";
    EXPECT_EQ(Send<WWWParamOutput>("content/account/AccountMoveInput/", setting, again._requestKey)._result,
              WWWState::STATE_SUCCESS);

    // Five wrong guesses lock the code, so that even the right password waits.
    EXPECT_EQ(Move(code, "RIVER123"), WWWState::STATE_NOT_HAVE_PERMISSION);
    for (const std::string_view wrong : {"AAAAAAAA", "", "********", "RIVER45"})
        EXPECT_EQ(Move(code, wrong), WWWState::STATE_NOT_HAVE_PERMISSION) << wrong;
    EXPECT_EQ(Move(code, "RIVER456"), WWWState::STATE_NOT_HAVE_PERMISSION);
    _standIn->Tell({"advance", "1000"});
    std::string baseKey;
    EXPECT_EQ(Move(code, "RIVER456", &baseKey), WWWState::STATE_SUCCESS);
    EXPECT_EQ(LogIn(baseKey)._userId, first._userId);
}

TEST_F(StandInFiles, AClearPasswordOfAnOlderFileIsHashedAsItLoads) {
    const ConnectParamOutPut profile = LogIn("old-phone");
    const std::string path = Format("{0}/accounts/{1}.json", _folder.Path(), profile._userId);
    const std::string saved = ReadFile(path);
    const std::string field = R"("_word":"")";
    ASSERT_TRUE(Contains(saved, field));
    WriteFile(path, Replace(saved, field, R"("_word":"OLDWORD1")"));
    Restart();
    EXPECT_FALSE(Contains(AccountFile(profile._userId), "OLDWORD1"));
    std::string baseKey;
    EXPECT_EQ(Move(profile._userInfo._userCode, "OLDWORD1", &baseKey), WWWState::STATE_SUCCESS);
    EXPECT_EQ(LogIn(baseKey)._userId, profile._userId);
}

TEST_F(StandInFiles, TheSkinsOfAnOlderFileAreOwnedAndWornUnderTheirPresentNumbers) {
    _standIn->Tell({"account", "veteran"});
    const int userId = LogIn("old-outfits")._userId;
    const std::string path = Format("{0}/accounts/{1}.json", _folder.Path(), userId);
    const std::string saved = ReadFile(path);
    // The skins are a part of their own, kept as text within the account.
    const std::string owned = R"(\"_owned\":[901])";
    ASSERT_TRUE(Contains(saved, owned));
    WriteFile(path, Replace(Replace(saved, owned, R"(\"_owned\":[1])"), R"("_skinId":0)", R"("_skinId":1)"));
    Restart();
    const std::string key = LogIn("old-outfits")._requestKey;
    EXPECT_EQ(Post<GetSkinParamOutput>("content/skin/getSkin/", "{}", key)._list, List<int>{901});
    const auto heroes = Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}", key)._listData;
    ASSERT_FALSE(heroes.empty());
    for (const auto& hero : heroes) EXPECT_EQ(hero._skinId, 901) << hero._characterId;
}

TEST_F(StandInFiles, ADamagedAccountRefusesUnknownLoginsRatherThanStartAgain) {
    const int userId = LogIn("phone")._userId;
    const std::string path = Format("{0}/accounts/{1}.json", _folder.Path(), userId);
    const std::string saved = ReadFile(path);
    WriteFile(path, saved.substr(0, saved.size() / 2));
    Restart();
    // The player's own login id is in the damaged file, so the stand-in cannot tell it from a new one.
    EXPECT_EQ(LogIn("phone")._result, WWWState::STATE_ERROR);
    EXPECT_EQ(ReadFile(path), saved.substr(0, saved.size() / 2));

    WriteFile(path, saved);
    Restart();
    EXPECT_EQ(LogIn("phone")._userId, userId);
}

}  // namespace
