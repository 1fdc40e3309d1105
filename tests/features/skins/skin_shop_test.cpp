#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/skins/popup_skin_shop.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using SkinShopScreens = ScreenTest;

/// The sample's winter outfit, on sale without end.
constexpr int kWinterRow = 4102;

TEST_F(SkinShopScreens, TheConfirmationCountsDownUnlessTheSaleEndsAfterTheYear2400) {
    const auto row = Tables().getShop(kWinterRow);
    ASSERT_NE(row, nullptr);
    const DateTime saved = row->_endTime;
    for (const auto& [end, isCounted] :
         {std::pair{DateTime(2400, 12, 31, 0, 0), true}, {DateTime(2401, 1, 1), false}}) {
        row->_endTime = end;
        auto& confirm = Popups().Show<PopupSkinShopConfirm>(PopupAnimation::None, false);
        confirm.InitPopup(kWinterRow);
        EXPECT_EQ(confirm.Find<Label>("TimeLabel").Text().empty(), !isCounted) << end.Year();
        confirm.CloseNow();
        Settle();
    }
    row->_endTime = saved;
}

}  // namespace
