/*
 * Opens the multi world shop under different configurations and checks which tabs it shows and
 * which confirmation a tapped row leads to. Each case writes its configuration before OpenShop,
 * which shows the popup without animation, and closes the popups afterwards so that the next case
 * starts without them.
 */
#include <gtest/gtest.h>

#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/multi_world/popup_multi_world_shop.h"
#include "features/shop/popup_shop_confirm.h"
#include "features/shop/popup_shop_monthly_confirm.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using MultiWorldShopScreen = ScreenTest;

PopupMultiWorldShop& OpenShop() {
    auto& shop = Popups().Show<PopupMultiWorldShop>(PopupAnimation::None, false);
    shop.InitPopup();
    return shop;
}

TEST_F(MultiWorldShopScreen, TabsFollowTheConfigurationAndUnequalListsShowNothing) {
    struct Case {
        std::string categories, names;
        int tabs, firstTab;
    };
    // Categories and names pair up by position, and firstTab is a position in that list, not among
    // the tabs shown: with 77 empty only one tab shows, yet it is tab 1. Two categories with one
    // name give no tab, -1 and an empty grid.
    for (const Case& c : List<Case>{{"31,32", "9100035,9100036", 2, 0},
                                    // A category without rows on sale is no tab, and the first one shown is chosen.
                                    {"77,32", "9100035,9100036", 1, 1},
                                    {"31,32", "9100035", 0, -1}}) {
        SetGameConfig("multiWorldShopType", c.categories);
        SetGameConfig("multiWorldShopTabName", c.names);
        const CapturedLog log;
        PopupMultiWorldShop& shop = OpenShop();
        int shown = 0;
        for (Node* tab : shop.Find("Tab").Children()) shown += tab->IsActive() ? 1 : 0;
        EXPECT_EQ(shown, c.tabs) << c.categories << " / " << c.names;
        EXPECT_EQ(shop.CurrentTab(), c.firstTab) << c.categories << " / " << c.names;
        if (c.firstTab < 0) EXPECT_EQ(shop.Find("Item_Panel/Item_Grid").ChildCount(), 0);
        shop.CloseNow();
        Settle();
    }
    // A part that is no number is no id: the configuration does not read.
    SetGameConfig("multiWorldShopType", "31,x,32");
    EXPECT_THROW(OpenShop(), ParseError);
    // The throw leaves no shop reference to close, so the popup manager has to do it.
    Popups().SetCloseAllPopup();
    Settle();
}

TEST_F(MultiWorldShopScreen, ARowOpensThePackageConfirmationWhenItHasContentsElseThePlainOneEvenForAMonthlyPass) {
    SetGameConfig("multiWorldShopType", "31");
    SetGameConfig("multiWorldShopTabName", "9100035");
    const auto row = Tables().getShop(3101);
    row->_functionType = DesignShopData::FunctionType::Montyly;
    // The plain case must come first: the contents are written to the table's own row and stay
    // there for the next round.
    for (const bool isPackage : {false, true}) {
        if (isPackage) row->_packageItem = {{6006, 1}};
        PopupMultiWorldShop& shop = OpenShop();
        TapSettled(shop.Find("Item_Panel/Item_Grid/3101"));
        EXPECT_EQ(Popups().GetPopupScript<PopupShopMonthlyConfirm>(), nullptr) << isPackage;
        EXPECT_EQ(Popups().GetPopupScript<PopupShopPackageConfirm>() != nullptr, isPackage);
        EXPECT_EQ(Popups().GetPopupScript<PopupShopConfirm>() != nullptr, !isPackage);
        Popups().CloseAllPopup();
        Settle();
    }
}

}  // namespace
