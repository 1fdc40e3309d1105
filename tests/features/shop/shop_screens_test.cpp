#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_confirm.h"
#include "features/shop/shop_rows.h"
#include "state/game_data.h"
#include "support/game/screens.h"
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

}  // namespace
