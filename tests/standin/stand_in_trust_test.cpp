#include "design/core/heroes/lord/design_honor.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/core/shop/design_general_store.h"
#include "features/arena/arena_records.h"
#include "features/events/event_buff.h"
#include "features/union/union_records.h"
#include "features/world/expedition/expedition_records.h"
#include "features/world/merchant/merchant_records.h"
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
    const auto store = Post<GetGeneralStoreParamOutput>("content/item/getGeneralStore/", "{}")._generalStoreData;
    const int goodsId = const_cast<GeneralStore&>(store).GoodsId(0);
    const int price = Tables().getDesignGeneralStore(goodsId)->_needItemValue;
    const auto buy = [&](int cost) {
        BuyGeneralStoreInput input;
        input._slot = 0;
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
    const int matchPrice = Tables().getRankByPoint(1480)->_goldPlayPrice;  // the veteran's arena points
    EXPECT_EQ(match(0), WWWState::STATE_ERROR);
    EXPECT_EQ(match(matchPrice - 1), WWWState::STATE_ERROR);
    EXPECT_EQ(match(matchPrice), WWWState::STATE_SUCCESS);

    // An expedition costs the honour grade's price, lowered by the unions established, as the client works it out.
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
    EXPECT_EQ(search(0), WWWState::STATE_ERROR);
    EXPECT_EQ(search(searchPrice), WWWState::STATE_SUCCESS);
    EXPECT_EQ(LogIn()._gold, profile._gold - matchPrice - searchPrice);
}

}  // namespace
