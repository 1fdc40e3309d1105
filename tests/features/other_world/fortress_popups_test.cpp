#include <gtest/gtest.h>

#include <set>

#include "features/monsters/monster_endpoints.h"
#include "features/other_world/popup_fortress.h"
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

// The spoils, a clear's result and the catch are left by their frame's "Close" alone: no other button of theirs leaves,
// and a press on any other name keeps them open with the effects held back.
TEST_F(FortressPopups, TheResultPopupsAreLeftByCloseAlone) {
    const struct {
        PopupType type;
        std::function<PopupBase&()> open;
        std::set<std::string> buttons;
    } cases[] = {
        {PopupType::FortressBattleReward,
         []() -> PopupBase& {
             auto& popup = Popups().Show<PopupFortressBattleReward>(PopupAnimation::None, false);
             popup.InitPopup();
             return popup;
         },
         {"Close"}},
        {PopupType::FortressBattleSkipReward,
         []() -> PopupBase& {
             auto& popup = Popups().Show<PopupFortressBattleSkipReward>(PopupAnimation::None, false);
             popup.InitPopup({});
             return popup;
         },
         {"Close"}},
        {PopupType::FortressGetMonster,
         []() -> PopupBase& {
             auto& popup = Popups().Show<PopupFortressGetMonster>(PopupAnimation::None, false);
             popup.InitPopup();
             return popup;
         },
         {"Sell", "Close"}},
    };
    for (const auto& [type, open, buttons] : cases) {
        const std::string name = EnumName(type);
        GameData::Instance()._fortressNeutralizationID = 5;
        PopupBase& popup = open();
        std::set<std::string> shown;
        for (const Button* button : popup.GetNode().GetAllInChildren<Button>()) shown.insert(button->Name());
        EXPECT_EQ(shown, buttons) << name;

        popup.Message(popup.GetNode().AddChild("OK").Add<Button>());
        Settle();
        EXPECT_EQ(GameData::Instance()._fortressNeutralizationID, 5) << name;
        if (!Popups().IsOpenPopup(type)) {
            ADD_FAILURE() << name << " left by another button";
            continue;
        }

        popup.Message(popup.Find<Button>("Close"));
        Settle();
        EXPECT_FALSE(Popups().IsOpenPopup(type)) << name;
    }
}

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
