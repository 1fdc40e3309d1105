#include "features/auction/auction_endpoints.h"
#include "features/essence/popup_sanctum_pickers.h"
#include "net/web/www_request.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/new_essence.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace sanctum_join {

constexpr int kPlayer = 501;
constexpr std::int64_t kSanctum = 40;

/// A sanctum of the home world and one of the other world, each with the player's hero placed and all six
/// productions still to book.
class SanctumJoin : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameData::Instance()._userId = kPlayer;
        Inventory::Instance()._eventEssenceList.Set(kSanctum, Sanctum(NewEssenceData::kStateOwn));
        Inventory::Instance()._newEssenceList.Set(kSanctum, Sanctum(0));
    }

    static Shared<NewEssenceData> Sanctum(std::int16_t state) {
        auto sanctum = MakeShared<NewEssenceData>();
        sanctum->_idx = kSanctum;
        sanctum->_essenceId = 1;
        sanctum->_essenceState = state;
        sanctum->_materialItemType = 206;
        sanctum->_materialItemValue = 2;
        sanctum->_userList.Add(MakeShared<NewEssenceUser>(kPlayer, 1, 7, 90, 0, 0, 0));
        return sanctum;
    }

    static std::string Count(const PopupBase& popup) { return popup.Find<Label>("CountGroup/Count").Text(); }
};

/// An auction deal changes what the player holds, so an open join popup starts its count again from one.
TEST_F(SanctumJoin, AnAuctionDealSetsTheCountBackToOne) {
    const auto buy = [] {
        BuyAuctionParamOutput answer;
        answer._result = WWWState::STATE_SUCCESS;
        auto& www = WebConnector::Instance().Add<WWWBuyAuction>();
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(answer))}));
        www.Dispose();
    };
    const auto sell = [] {
        SellAuctionParamOutput answer;
        answer._result = WWWState::STATE_SUCCESS;
        answer._BUY = true;
        auto& www = WebConnector::Instance().Add<WWWSellAuction>();
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(answer))}));
        www.Dispose();
    };
    const auto openHomeJoin = []() -> SanctumJoinBase& {
        auto& join = Popups().Show<PopupEventSanctumJoin>(PopupAnimation::None, false);
        join.InitPopupWithEventEssence(kSanctum);
        return join;
    };
    const auto openOtherJoin = []() -> SanctumJoinBase& {
        auto& join = Popups().Show<PopupSanctumJoin>(PopupAnimation::None, false);
        join.InitPopupWithNewEssence(kSanctum);
        return join;
    };
    for (const auto& open :
         {std::function<SanctumJoinBase&()>(openHomeJoin), std::function<SanctumJoinBase&()>(openOtherJoin)}) {
        for (const auto& deal : {std::function<void()>(buy), std::function<void()>(sell)}) {
            SanctumJoinBase& join = open();
            join.UpdateCount(3);
            ASSERT_EQ(Count(join), "3");
            deal();
            EXPECT_EQ(Count(join), "1");
            join.CloseNow();
            RunFrames(1);
        }
    }
}

}  // namespace sanctum_join
}  // namespace
