#include <gtest/gtest.h>

#include "features/world/menu/global_menu.h"
#include "support/rules/tables.h"

TEST(GlobalMenuMarks, ASkinPromotionPairsTheTwoListsWithoutTheirEmptyEntries) {
    SetServerTime(DateTime(2020, 1, 15));
    LoadTable("DesignShop",
              "<Row id='1' category='5' saleStartDate='2020-01-01 00:00' saleEndDate='2020-01-31 23:59'/>"
              "<Row id='2' category='7' saleStartDate='2020-02-01 00:00' saleEndDate='2020-02-28 23:59'/>");
    const struct {
        const char* categories;
        const char* types;
        bool isPromotion;
    } cases[] = {
        {"5", "1", true},
        {"5", "0", false},
        {"7", "1", false},
        // An empty entry in one list must not shift the other's entries onto the wrong category.
        {"7,,5", "0,1", true},
        {"7,5", ",1,0", false},
        {",5,", "1", true},
        {"", "", false},
    };
    for (const auto& [categories, types, isPromotion] : cases) {
        SetGameConfig("SkinShopCategory", categories);
        SetGameConfig("SkinShopType", types);
        EXPECT_EQ(GlobalMenu::IsSkinPromotion(), isPromotion) << categories << " / " << types;
    }
}
