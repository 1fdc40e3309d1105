#include "features/shop/popup_first_pay_reward.h"
#include "features/shop/shop_endpoints.h"
#include "state/game_data.h"
#include "support/game/account.h"
#include "support/game/addresses.h"
#include "ui/popup/popup_manager.h"

namespace {

class FirstBuyReward : public VeteranTest {};

// The goods granted say whether the claim went through, whatever the result, which the answer does not test: it logs
// no error for it. The failed result still goes on to the request layer, which stops the queues before the saves
// could be read back.
TEST_F(FirstBuyReward, GoodsGrantedUnderAFailedResultRecordTheClaim) {
    _standIn.Tell({"fail-once", "content/item/getFirstBuyReward/", "json",
                   R"({"_result":2,"_rewardList":[{"_designId":9,"_count":300}]})"});
    const CapturedLog log;
    Exchange<WWWGetFirstBuyReward>([](auto&) {});
    EXPECT_EQ(GameData::Instance().GetClientSave(ClientSave::eType::FirstBuyReward), "1");
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::CheckNet));
    EXPECT_FALSE(log.lines.Contains("response content error"));
}

TEST_F(FirstBuyReward, TheClaimHoldsNoButtonWhileItIsOut) {
    GameData::Instance().accumRealMoney = 100;
    auto& popup = Popups().Show<PopupFirstpayReward>(PopupAnimation::None, false);
    popup.InitPopup();
    Button& claim = popup.Find<Button>("GatRewardBtn");
    popup.Message(claim);
    auto* request = WebConnector::Instance().GetNode().TryGet<WWWGetFirstBuyReward>();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->_reqButton);
    EXPECT_TRUE(claim.IsEnabled());
    request->Dispose();
}

// The connect configuration sends a request elsewhere by the name of its record, which is not always its action's.
TEST(ShopAddresses, EachRequestGoesByItsOwnRecord) {
    WebConnector& queue = WebConnector::Instance();
    ExpectEachGoesByItsActionsRecord<WWWBuyItem, WWWGetShopBanner>({
        {&queue.Add<WWWGetFirstBuyReward>(), "GetFirstBuyRewardReq"},
    });
}

}  // namespace
