#include "features/other_world/fortress_endpoints.h"
#include "net/web/www_request.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr std::int64_t kClearedFort = 9001;

class ClearAnswer : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameData::Instance()._otherWorldID = GameData::Instance()._otherWorldCityID = 1;
        Engine::Instance().LoadScene("OtherWorld");
        RunFrames(3);
        auto fort = MakeShared<FortressData>();
        fort->_fortIdx = kClearedFort;
        fort->_fortId = 1;
        fort->_worldId = fort->_cityId = 1;
        fort->_state = FortressState::TRY;
        fort->_timeLimitDouble = 4.0e12;
        Inventory::Instance().SetFortress(fort);
    }

    /// The clear of the held fortress, whose first reward line is of that item.
    static std::string ClearWithFirstReward(int itemId) {
        SweepFortressParamOutput answer;
        answer._result = WWWState::STATE_SUCCESS;
        auto& line = *answer._rewardList.emplace_back(MakeShared<FortressReward>());
        line._itemId = itemId;
        line._itemCount = 1;
        *answer._fortressData = *Inventory::Instance().GetFortress(kClearedFort);
        answer._fortressData->_state = FortressState::COMPLETE;
        answer._curHonorPoint = answer._maxHonorPoint = GameData::Instance()._honorPoint();
        return ToJson(answer);
    }
};

/// The mailbox check reads the first reward's row; one that the tables lack is not a used item, and the clear goes on
/// to drop the fortress and play its animation.
TEST_F(ClearAnswer, AFirstRewardWithoutARowStillFinishesTheClear) {
    auto& www = WebConnector::Instance().Add<WWWSweepFortress>();
    www._inputParam._worldId = 1;
    EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ClearWithFirstReward(987654))}));
    www.Dispose();
    EXPECT_FALSE(Inventory::Instance().GetFortress(kClearedFort));
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::Fx_Battle_Skip01));
}

}  // namespace
