#include <gtest/gtest.h>

#include "features/monsters/monster_endpoints.h"
#include "features/other_world/popup_fortress_get_monster.h"
#include "model/monster.h"
#include "net/web/web_connector.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/rewards.h"
#include "support/game/screens.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/popup/popup_manager.h"

namespace {

class FortressPopups : public ScreenTest {
protected:
    /// A caught monster of that design, held by the player.
    static void Catch(std::int64_t idx, int designId) {
        Inventory::Instance()._monsterList.Add(idx, Monster::Create(designId))->_idx = idx;
        auto& record = *GameData::Instance()._fortressGetMonsterList.emplace_back(
            MakeShared<BattleOpenRegionMonsterPramOutPutData>());
        record._idx = idx;
        record._monsterId = designId;
    }
};

// A held catch is offered for sale whatever its design row; one without a row adds nothing to the price.
TEST_F(FortressPopups, ACaughtMonsterWithoutADesignRowIsSoldForNothing) {
    constexpr int kSampleMonster = 101, kSamplePrice = 150, kNoRow = 999999;
    Catch(1, kSampleMonster);
    Catch(2, kNoRow);
    auto& popup = Popups().Show<PopupFortressGetMonster>(PopupAnimation::None, false);
    popup.InitPopup();
    popup.Message(popup.Find<Button>("Sell"));
    const auto* offer = Popups().GetPopupScript<PopupBuySell>();
    ASSERT_NE(offer, nullptr) << ToastText();
    EXPECT_EQ(offer->getPrice(), kSamplePrice);

    // Alone, it is still something to sell, and the sale sends it.
    Popups().CloseAllPopup();
    Settle();
    WebConnector::init();  // requests wait in their queue
    Catch(3, kNoRow);
    auto& alone = Popups().Show<PopupFortressGetMonster>(PopupAnimation::None, false);
    alone.InitPopup();
    alone.Message(alone.Find<Button>("Sell"));
    offer = Popups().GetPopupScript<PopupBuySell>();
    ASSERT_NE(offer, nullptr) << ToastText();
    EXPECT_EQ(offer->getPrice(), 0);
    alone.OnSell();
    const auto* sale = WebConnector::Instance().GetNode().TryGet<WWWSellMonster>();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->_inputParam._listData, List<std::int64_t>{3});
    for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
}

}  // namespace
