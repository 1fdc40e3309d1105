/*
 * Builds cost rows and checks what they say a player can pay or lacks. A test fills the holdings,
 * which are the item list in Inventory and the gold and cash in GameData, gives a row its cost
 * through init, and reads check, CanPay, Conditions or the cards. A check reads the holdings at
 * the time of the call, while the static refreshConsume redraws the rows that are alive.
 */
#include "design/core/heroes/design_character_promotion.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/town/design_production.h"
#include "features/auction/popup_auction_filters.h"
#include "model/item.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/costs/check_consume_production.h"
#include "ui/popup/popup_manager.h"

namespace {

using enum CheckConsume::eResult;

// Costs name all of these by one kind of id, but 1 and 2 are paid from GameData and the others
// from the item list.
constexpr int kGold = 1, kCash = 2, kSword = 1001, kOre = 2001;

class CostTest : public ScreenTest {
protected:
    template <class Check>
    static Check& Make() {
        // The scene root owns the row, so the reference holds only until the root's children are
        // destroyed.
        return Instantiate("Costs/Row", &Engine::Instance().SceneRoot()).Add<Check>();
    }
    // The idx tells one held piece from another and is its key in the list, while designId is the
    // kind that a cost asks for.
    static void Hold(std::int64_t idx, int designId, int count, int enchantLevel = 0) {
        const auto item = MakeShared<Item>();
        item->_idx = idx;
        item->_designId = designId;
        item->_count = count;
        item->_enchantLevel = enchantLevel;
        Inventory::Instance()._itemList.Set(idx, item);
    }
    static Shared<DesignProductionData> Recipe(OrderedMap<int, int> needs) {
        return MakeShared<DesignProductionData>(DesignProductionData{._needItemList = std::move(needs)});
    }
};

TEST_F(CostTest, ReportsTheFirstShortageAndCountsBothKindsOfCash) {
    auto& cost = Make<CheckConsumeFacility>();
    // The need with id 0 is passed over: no such item is held, yet the cost is completed below.
    cost.init(Recipe({{kOre, 2}, {kGold, 100}, {kCash, 10}, {0, 5}}), nullptr);
    EXPECT_EQ(cost.check(), result_require_Item);
    Hold(1, kOre, 7);
    EXPECT_EQ(cost.check(), result_require_Gold);
    GameData::Instance().set_gold(700);
    GameData::Instance().set_cash(9);
    EXPECT_EQ(cost.check(), result_require_Cash);
    // Cash is now 9 + 41 = 50, enough for 5 times. Gold allows 700 / 100 = 7 and ore 7 / 2 = 3, so
    // the scarcest sets the maximum of 3, and 4 times would need 8 ore.
    GameData::Instance().set_eventCash(41);
    EXPECT_EQ(cost.check(-1), result_Completed);
    EXPECT_EQ(cost.GetMaxCraftCount(), 3);
    EXPECT_EQ(cost.check(4), result_require_Item);
}

TEST_F(CostTest, OnlyARecipeTakesEnchantedEquipmentAndAsksOnceWhichPiece) {
    Hold(5, kSword, 1, 3);
    auto& plain = Make<CheckConsumeSanctumAttend>();
    plain.init(kSword, 1, nullptr);
    EXPECT_FALSE(plain.CanPay());

    auto& recipe = Make<CheckConsumeFacility>();
    recipe.init(Recipe({{kSword, 1}}), nullptr);
    EXPECT_TRUE(recipe.CanPay() && recipe.isEquipChoicePopup());
    // The piece is named by its idx, 5, and the choice must outlast the refresh.
    recipe.SelectEquip(kSword, 5);
    CheckConsume::refreshConsume();
    EXPECT_FALSE(recipe.isEquipChoicePopup());
}

TEST_F(CostTest, LiveChecksRedrawAfterAChangeOfHoldingsAndKeepTheirMultiple) {
    // This row is destroyed before the refreshes, which must then reach only living ones.
    Make<CheckConsumeFacility>().init(Recipe({}), nullptr);
    Engine::Instance().SceneRoot().DestroyChildren();
    auto& cost = Make<CheckConsumeSanctumAttend>();
    cost.init(kOre, 2, nullptr);
    CheckConsume::refreshMultipleConsume(3);
    Hold(1, kOre, 6);
    // The plain refresh keeps the 3 set before: 2 ore times 3 makes the 6 needed, beside 6 held.
    CheckConsume::refreshConsume();
    EXPECT_EQ(View(cost).LabelAt("ItemSet/1/ItemCard/On/StackLabel").Text(), "6 / 6");
}

TEST_F(CostTest, SlotsPastTheCostShowAnEmptyCard) {
    auto& cost = Make<CheckConsumeFacility>();
    const auto shown = [&] {
        std::string slots;
        for (const Node* slot : cost.GetNode().Find("ItemSet").Children()) {
            // A plus is a filled card, a minus an empty one, and a question mark a slot that is
            // off altogether.
            slots += !slot->IsActive() ? '?' : slot->Find("ItemCard/On").IsActive() ? '+' : '-';
        }
        return slots;
    };
    cost.init(Recipe({{kOre, 2}, {kGold, 100}, {kCash, 10}}), nullptr);
    EXPECT_EQ(shown(), "+++-");
    cost.init(Recipe({{kOre, 2}}), nullptr);
    EXPECT_EQ(shown(), "+---");
}

TEST_F(CostTest, APromotionShowsTheLastStepsMaterialsButIsTestedOnAll) {
    const auto last =
        MakeShared<DesignCharacterPromotionData>(DesignCharacterPromotionData{._item1 = kGold, ._itemCount1 = 30});
    const auto first = MakeShared<DesignCharacterPromotionData>(
        DesignCharacterPromotionData{._item1 = kOre, ._item2 = kGold, ._itemCount1 = 1, ._itemCount2 = 12});
    auto& cost = Make<CheckConsumeCharacterPromotion>();
    cost.init(last, nullptr, {first, last});
    ASSERT_EQ(cost.Conditions().Count(), 1);
    // Gold adds up over both steps, 12 + 30, while the ore of the first step is left out of what
    // is shown.
    EXPECT_EQ(cost.Conditions()[0]._count, 42);
    cost.initOnlyScript({first, last});
    // Ore counts here too, and gold is still a single entry; unmerged, the two steps would give
    // three.
    EXPECT_EQ(cost.Conditions().Count(), 2);
}

TEST_F(CostTest, TheToolTipThatACostAddsToItsPopupLiesFifteenAboveIt) {
    auto& popup = Popups().Show<PopupAuctionGrade>(PopupAnimation::None, false);
    const int popupDepth = popup.GetNode().Get<Panel>().Depth();
    auto& cost = Make<CheckConsumeFacility>();
    cost.init(Recipe({{kOre, 2}}), &popup);
    cost.init(Recipe({{kOre, 2}}), &popup);  // The tool tip that is there already is not raised again.
    auto& toolTip = popup.GetNode().Get<ItemCardDropToolTip>();
    EXPECT_EQ(toolTip._panelDepth, popupDepth + 15);

    const auto ore = MakeShared<Item>();
    ore->_designId = kOre;
    toolTip.Open(ore);
    RunFrames(2);
    const Node& panel = popup.GetNode().Find("Prefab_ItemDropToolTip");
    EXPECT_EQ(panel.Get<Panel>().Depth(), popupDepth + 16);
}

TEST_F(CostTest, AStrikerWithoutAStrikeCostAddsNothingAndSaysNothing) {
    const auto striker = TableManager::Get<DesignMonster>().GetMonster(101);
    ASSERT_FALSE(striker->_strikeItemList.empty());
    const auto [itemId, count] = striker->_strikeItemList.AtPosition(0);
    // Emptying 102 in the table leaves 101 as the one source of cost.
    TableManager::Get<DesignMonster>().GetMonster(102)->_strikeItemList.Clear();
    auto& cost = Make<CheckConsumeDungeonEventStrike>();
    const CapturedLog log;
    cost.init({101, 102}, nullptr);
    EXPECT_THAT(log.lines, testing::IsEmpty());
    ASSERT_EQ(cost.Conditions().Count(), 1);
    EXPECT_EQ(cost.Conditions()[0]._count, count);
    EXPECT_EQ(cost.Conditions()[0]._designItem->_index, itemId);
}

// The second argument is in ten-thousandths: 500 takes 5% off 1999, giving 1899.05, cut to 1899.
// At 12000, or 120%, the price would fall to -10 and stops at 0.
TEST(TradeCenter, DiscountsInSinglePrecision) {
    EXPECT_EQ(CheckConsumeTradeCenter::Discounted(1999, 500), 1899);
    EXPECT_EQ(CheckConsumeTradeCenter::Discounted(50, 12000), 0);
    // 2^24 + 1 is no float; in double precision this would be 16775539.
    EXPECT_EQ(CheckConsumeTradeCenter::Discounted(16'777'217, 1), 16'775'538);
}

}  // namespace
