#include <gtest/gtest.h>

#include "features/multi_world/popup_multi_world_shop.h"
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
    for (const Case& c : List<Case>{{"31,32", "9100035,9100036", 2, 0},
                                    // A category without rows on sale is no tab, and the first one shown is chosen.
                                    {"77,32", "9100035,9100036", 1, 1},
                                    {"31,x,32", "9100035,9100036", 2, 0},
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
}

}  // namespace
