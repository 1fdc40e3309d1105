#include "features/monsters/monster_endpoints.h"
#include "features/monsters/popup_monster.h"
#include "model/monster.h"
#include "net/web/web_connector.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

using MonsterInventoryTest = ScreenTest;

// The skill tool tip lies above the list's scroll view, which lies at the popup's depth, and the battle-stat tool
// tip five above the popup.
TEST_F(MonsterInventoryTest, TheToolTipsAreRaisedAboveTheListAndThePopup) {
    Inventory::Instance().Clear();
    auto& popup = Popups().Show<PopupMonster>(PopupAnimation::None, false);
    popup.InitPopup();
    const int depth = popup.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(popup.getMonsterList().getScrollView().GetPanel().Depth(), depth);
    EXPECT_EQ(popup.GetNode().Get<SkillCardToolTip>()._panelDepth, depth + 10);
    EXPECT_EQ(popup.GetNode().Get<BattleStatToolTip>()._panelDepth, depth + 15);
    Popups().CloseAllPopup();
    Settle();
}

// A confirmed price sells what sell mode has picked, as it stands. In list mode the one monster chosen is no sale, so
// a sale confirmed in a capture's popup over the inventory sells only the capture.
TEST_F(MonsterInventoryTest, OnlyWhatSellModeHasPickedIsSold) {
    WebConnector::init();  // requests wait in their queue
    Inventory::Instance().Clear();
    for (const std::int64_t idx : {900001, 900002}) {
        auto monster = Monster::Create(101);
        monster->_idx = idx;
        Inventory::Instance().AddMonster(monster);
    }
    auto& popup = Popups().Show<PopupMonster>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    MonsterList& list = popup.getMonsterList();
    ASSERT_EQ(list.GetSelectedDictionary().Count(), 1);
    const auto sales = [] {
        List<List<std::int64_t>> sold;
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWSellMonster>())
            sold.Add(www->_inputParam._listData);
        return sold;
    };
    popup.OnSell();
    EXPECT_TRUE(sales().empty());

    const auto buttons = popup.GetNode().GetAllInChildren<Button>();
    popup.Message(*buttons.Find([](Button* each) { return each->Name() == "Sell"; }));
    Settle();
    popup.OnSell();
    EXPECT_EQ(sales(), List<List<std::int64_t>>{{}});
    for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
    WebConnector::init();
    list.SelectListFromObjectIdx(900002);
    popup.OnSell();
    EXPECT_EQ(sales(), List<List<std::int64_t>>{{900002}});
    for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
    Popups().CloseAllPopup();
    Settle();
}

// Every pick and every release sets the sale panel up again from its first row, as after a sale.
TEST_F(MonsterInventoryTest, TheSalePanelStartsFromItsFirstRowAfterEachPick) {
    Inventory::Instance().Clear();
    for (std::int64_t idx = 900001; idx <= 900013; ++idx) {
        auto monster = Monster::Create(101);
        monster->_idx = idx;
        Inventory::Instance().AddMonster(monster);
    }
    auto& popup = Popups().Show<PopupMonster>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    const auto buttons = popup.GetNode().GetAllInChildren<Button>();
    popup.Message(*buttons.Find([](Button* each) { return each->Name() == "Sell"; }));
    Settle();
    MonsterList& list = popup.getMonsterList();
    for (std::int64_t idx = 900001; idx <= 900012; ++idx) list.SelectListFromObjectIdx(idx);
    auto& panel = popup.Find<ScrollView>("Prefab_SellList/ScrollView");
    // A row down, where the picked monsters still show.
    const auto scrollDown = [&] {
        panel.MoveBy({0, 196});
        ASSERT_GT(panel.ScrollAmount().y, 0);
    };
    scrollDown();
    list.SelectListFromObjectIdx(900013);
    EXPECT_EQ(panel.ScrollAmount().y, 0) << "a pick";
    EXPECT_EQ(popup.LabelAt("Prefab_SellList/TopLabel/ListCount/Label").Text(), "13/60");

    // A card of the panel that is pressed leaves the sale.
    scrollDown();
    RunFrames(1);
    const auto cells = popup.Find("Prefab_SellList/ScrollView/Grid").Children();
    const Node* shown = cells.Find([&](const Node* cell) {
        return cell->SiblingIndex() < 12 && panel.GetPanel().View().Contains(PositionIn(*cell, panel.GetNode()));
    });
    ASSERT_NE(shown, nullptr);
    Tap(*shown);
    EXPECT_EQ(popup.LabelAt("Prefab_SellList/TopLabel/ListCount/Label").Text(), "12/60");
    EXPECT_EQ(panel.ScrollAmount().y, 0) << "a release";
    Popups().CloseAllPopup();
    Settle();
}

// "Close" and the way back alike leave sell mode for the list, and from the list close the inventory.
TEST_F(MonsterInventoryTest, EitherWayOutLeavesSellModeAndThenTheInventory) {
    Inventory::Instance().Clear();
    auto monster = Monster::Create(101);
    monster->_idx = 900001;
    Inventory::Instance().AddMonster(monster);
    for (const char* way : {"Close", "Exit"}) {
        auto& popup = Popups().Show<PopupMonster>(PopupAnimation::None, false);
        popup.InitPopup();
        Settle();
        const auto buttons = popup.GetNode().GetAllInChildren<Button>();
        popup.Message(*buttons.Find([](Button* each) { return each->Name() == "Sell"; }));
        Settle();
        ASSERT_TRUE(popup.isSell());
        TapSettled(popup.Find(way));
        EXPECT_FALSE(popup.isSell()) << way;
        ASSERT_TRUE(Popups().IsOpenPopup(PopupType::Monster)) << way;
        TapSettled(popup.Find(way));
        Settle();
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::Monster)) << way;
    }
}

}  // namespace
