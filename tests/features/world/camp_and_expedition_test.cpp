#include "design/feature/world/design_world_camp_buff.h"
#include "features/events/event_prices.h"
#include "features/world/expedition/popup_expedition_battle_result.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/online.h"
#include "ui/popup/popup_manager.h"

namespace {

TEST(CampPrices, ABuffCostsATenthForEachTenthOfLifeLeft) {
    const struct {
        int fullPrice, secondsLeft, price;
    } cases[] = {{1000, 359, 100},   {1000, 360, 200}, {1000, 3599, 1000},
                 {1000, 3600, 1000}, {5, 3000, 1},     {0, 3000, 0}};
    for (const auto& [fullPrice, secondsLeft, price] : cases) {
        const DesignWorldCampBuffData buff{._needItemType = 1, ._needItemValue = fullPrice};
        EXPECT_EQ(buff.GetPrice(3600, TimeSpan::FromSeconds(secondsLeft)), price) << secondsLeft;
    }
}

TEST(EventPrices, ADiscountIsRoundedDownAndNeverPaysOut) {
    EXPECT_EQ(LowerByBuff(45, 2000), 36);
    EXPECT_EQ(LowerByBuff(9, 1000), 9);
    EXPECT_EQ(LowerByBuff(45, 20000), 0);
}

using ExpeditionResult = OnlineTest;

TEST_F(ExpeditionResult, AWinCanBeRepeatedThreeTimes) {
    LogIn();
    Inventory::Instance()._expeditionRewardList.emplace_back(MakeShared<ExpeditionReward>())->_itemId = 2001;
    GameData::Instance().honorPoint = 8000;
    const int actionPoints = GameData::Instance().actionPoint = 120;
    auto& popup = Popups().Show<PopupExpeditionBattleResult>();
    popup.InitPopup(1);
    for (int repeat = 0; repeat < 3; ++repeat) {
        ASSERT_TRUE(popup.Find("Again").IsActive());
        popup.OnExpeditionAgain(nullptr);
        Run(3);
    }
    EXPECT_FALSE(popup.Find("Again").IsActive());
    EXPECT_EQ(popup.Find("Reward/Grid").ChildCount(), 1);
    EXPECT_EQ(GameData::Instance()._actionPoint(), actionPoints - 3);
}

}  // namespace
