#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_confirm.h"
#include "features/shop/popup_shop_lists.h"
#include "features/shop/popup_shop_monthly_confirm.h"
#include "features/shop/popup_shop_product_probability.h"
#include "features/shop/shop_rows.h"
#include "foundation/util.h"
#include "protocol/gacha/gacha_records.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/popup/popup_manager.h"

namespace {

using ShopScreensTest = ScreenTest;

/// The sample's first package: three contents for 100 gems.
constexpr int kPackageRow = 101;
/// The sample's monthly pass, which the plain confirmation shows in the scripts' way.
constexpr int kPlainRow = 103;

TEST_F(ShopScreensTest, TheQuestionOfGemsTakesOnlyThePlainConfirmationAwayAndTurnsTheShopToItsGems) {
    const auto shopRow = [](int id) { return Tables().getShop(id); };
    for (const bool isPackage : {false, true}) {
        auto& shop = Popups().Show<PopupShop>(PopupAnimation::None, false);
        shop.InitPopup(PopupShop::Tab::TabPackage);
        const auto row = shopRow(isPackage ? kPackageRow : kPlainRow);
        Node& cell = ShopScreens::MakeCell(*row, shop.GetNode());
        if (isPackage)
            Popups().Show<PopupShopPackageConfirm>(PopupAnimation::None, false).InitPopup(row, cell);
        else
            Popups().Show<PopupShopConfirm>(PopupAnimation::None, false).InitPopup(row, cell);
        Settle();

        PopupShopConfirm::callbackCashShop();
        Settle();
        EXPECT_EQ(Popups().GetPopupScript<PopupShopPackageConfirm>() != nullptr, isPackage);
        EXPECT_EQ(Popups().GetPopupScript<PopupShopConfirm>(), nullptr);
        EXPECT_TRUE(shop.Find("Tab/TabCash/On").IsActive()) << isPackage;
        EXPECT_TRUE(shop.Find("CashList").IsActive()) << isPackage;
        Popups().CloseAllPopup();
        Settle();
    }
}

// The shop's chances button asks for the web view only with a link set; the web view itself opens on any link it is
// given, an empty one too, and tells what it cannot show.
TEST_F(ShopScreensTest, TheWebViewOpensOnTheLinkItIsGivenAndTheChancesButtonOnlyWithOne) {
    SetGameConfig("LINK_GACHA", "");
    auto& shop = Popups().Show<PopupShop>(PopupAnimation::None, false);
    shop.InitPopup(PopupShop::Tab::TabPackage);
    shop.Message(shop.Find<Button>("Links/GatchaProbability"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::WebView));
    ShopScreens::OpenWebView("");
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::WebView));
}

// The promotion banner takes its button when the shop's layout is made, before the shop wires its buttons, so the
// shop's wiring reports its press: once, and not a second time from the banner.
TEST_F(ShopScreensTest, ThePromotionBannerMovesAWaitingTutorialStepOnOnce) {
    auto& shop = Popups().Show<PopupShop>(PopupAnimation::None, false);
    shop.InitPopup(PopupShop::Tab::TabPackage);
    Settle();
    WaitingStep step;
    ASSERT_TRUE(step.Start());
    Node* banner = shop.GetNode().TryFindDeep("Promotion");
    ASSERT_TRUE(banner);
    banner->Get<Button>().Click();
    EXPECT_TRUE(step.MovedOnOnce());
}

// The main shop's row template is wired by the director before the list copies it, so a press on a cell opens the
// row's confirmation and moves a waiting tutorial step on once. The guild-hall shop's cells are its own and do not
// report.
TEST_F(ShopScreensTest, AMainShopCellMovesAWaitingTutorialStepOnOnceAndAGuildHallCellDoesNot) {
    SetGameConfig("AgitShopCategory", "21");
    const struct {
        const char* shop;
        std::function<Node&()> open;
        const char* list;
        bool reports;
    } cases[] = {
        {"the main shop",
         []() -> Node& {
             auto& shop = Popups().Show<PopupShop>(PopupAnimation::None, false);
             shop.InitPopup(PopupShop::Tab::TabPackage);
             return shop.GetNode();
         },
         "PackageList/ScrollView/Rows", true},
        {"the guild-hall shop",
         []() -> Node& {
             auto& guildHall = Popups().Show<PopupShopAgit>(PopupAnimation::None, false);
             guildHall.InitPopup();
             return guildHall.GetNode();
         },
         "List/ScrollView/Rows", false},
    };
    WaitingStep step;
    for (const auto& [shop, open, list, reports] : cases) {
        SCOPED_TRACE(shop);
        Node& popup = open();
        Settle();
        Node* cell = popup.Find(list).TryFind("0/0");  // the first cell of the first row
        ASSERT_TRUE(cell);
        const auto opened = Popups().OpenPopups().Count();
        ASSERT_TRUE(step.Start());
        cell->Get<Button>().Click();
        EXPECT_EQ(Popups().OpenPopups().Count(), opened + 1) << "the row's confirmation";
        EXPECT_EQ(step.MovedOnOnce(), reports);
        EXPECT_EQ(step.StillWaits(), !reports);
        Popups().CloseAllPopup();
        Settle();
    }
}

TEST_F(ShopScreensTest, AMonthlyPassCountsItsDaysLeftAlsoOnceItHasRunOut) {
    // The sample pass gives seven days of rewards.
    struct Case {
        int daysAgo;
        std::string dayCount, repurchase, limit;
    };
    const Case cases[]{{0, "Day 1 of 7", "7", "6"}, {6, "Day 7 of 7", "1", "0"}, {8, "Day 9 of 7", "-1", "-2"}};
    for (const Case& each : cases) {
        const auto pass = MakeShared<GetMonthlyOutputData>();
        pass->_shopID = kPlainRow;
        pass->_startTime = Util::GetCurrentTime().AddDays(-each.daysAgo);
        Inventory::Instance()._monthlyDataList.Set(kPlainRow, pass);
        const auto row = Tables().getShop(kPlainRow);
        auto& popup = Popups().Show<PopupShopMonthlyConfirm>(PopupAnimation::None, false);
        Node& cell = ShopScreens::MakeCell(*row, popup.GetNode());
        popup.InitPopup(row, cell);
        cell.Destroy();
        EXPECT_EQ(popup.Find<Label>("AfterBuy/DayCount").Text(), each.dayCount);
        EXPECT_NE(popup.Find<Label>("AfterBuy/Repurchase").Text().find(" " + each.repurchase + " "), std::string::npos)
            << popup.Find<Label>("AfterBuy/Repurchase").Text();
        const Label& limit = popup.Find("PositionCard/Card").TryFindDeep("Limit")->Find<Label>("Label");
        EXPECT_TRUE(limit.Text().starts_with(each.limit + " ")) << limit.Text();
        popup.CloseNow();
        Settle();
    }
    Inventory::Instance()._monthlyDataList.Clear();
}

// Each guild-hall category with rows has its tab, read by its place in the three lists, even where the currency and
// picture lists fall short of it.
TEST_F(ShopScreensTest, EachGuildHallCategoryWithRowsHasItsTab) {
    SetGameConfig("AgitShopCategory", "21,22");
    SetGameConfig("AgitShopMoney", "205");
    SetGameConfig("AgitShopTabImage", "wax-seal#D87868");
    auto& guildHall = Popups().Show<PopupShopAgit>(PopupAnimation::None, false);
    guildHall.InitPopup();
    const auto tabs = guildHall.Find("TabGroup_Scroll/Grid").GetAllInChildren<ShopAgitCategory>();
    ASSERT_EQ(tabs.Count(), 2);
    EXPECT_EQ(tabs[0]->_moneyId, 205);
    EXPECT_EQ(tabs[1]->_categoryId, 22);
}

TEST_F(ShopScreensTest, TheSpecialShopShowsItsTabCurrencysOwnIconAndTheGuildHallShopItsRoundOne) {
    // The first tabs' currencies, each given a round icon unlike its own.
    constexpr int kSpecialMoney = 209, kGuildHallMoney = 205;
    for (const int id : {kSpecialMoney, kGuildHallMoney}) Tables().GetDesignItem(id)->_roundImage = "medal#F2B84B";
    auto& special = Popups().Show<PopupShopSpecial>(PopupAnimation::None, false);
    special.InitPopup(PopupShopSpecial::Tab::Tab1);
    EXPECT_EQ(special.Find<Sprite>("EventMoney/Icon").SpriteName(), Tables().GetDesignItem(kSpecialMoney)->_image);
    auto& guildHall = Popups().Show<PopupShopAgit>(PopupAnimation::None, false);
    guildHall.InitPopup();
    EXPECT_EQ(guildHall.Find<Sprite>("EventMoney/Icon").SpriteName(), "medal#F2B84B");
    Popups().CloseAllPopup();
    Settle();
}

TEST_F(ShopScreensTest, AnItemGachasChancesAreHeadedByItsOwnNameEvenWhenThatIsEmpty) {
    constexpr int kTextBlockTitle = 60925;
    GachaGroup gacha;
    GachaData medal;
    medal._characterId = 204;
    medal._characterSeed = 1;
    gacha._gachaDataList = {medal};
    for (const std::string name : {"Spring Pull", ""}) {
        gacha._name = name;
        auto& popup = Popups().Show<PopupShopProductProbability>(PopupAnimation::None, false);
        popup.InitPopupItemGacha(gacha);
        EXPECT_EQ(popup.Find<Label>("ProductProbability/ScrollView/Grid/1_1/NameLabel").Text(),
                  Format(Tables().String(kTextBlockTitle), name));
        popup.CloseNow();
        Settle();
    }
}

}  // namespace
