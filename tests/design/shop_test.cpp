#include <gtest/gtest.h>

#include "design/core/heroes/design_character_skin.h"
#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "support/rules/tables.h"

namespace {

void LoadShopEntries(const List<std::string>& entries) {
    SetServerTime(DateTime(2020, 1, 31, 23, 59));
    std::string rows;
    for (const std::string& entry : entries)
        rows += Format("<Row saleStartDate='2020-01-01 00:00' saleEndDate='2020-01-31 23:59' {0}/>", entry);
    LoadTable("DesignShop", rows);
}

List<int> ShownShopIds() {
    return Tables().getShopListCategory(0).Map([](const auto& shop) { return shop->_id; });
}

}  // namespace

TEST(Shop, ShowsTheOpenStepWithinTheSaleAndTheHonourBand) {
    LoadShopEntries({"id='1' stepGroup='1' step='1' stepCompleteValue='3'", "id='2' stepGroup='1' step='2'",
                     "id='3' needHonor='5'", "id='4' needHonor='5' maxHonor='10'", "id='5' stepGroup='2' step='2'"});
    EXPECT_EQ(ShownShopIds(), (List<int>{1, 3}));

    const auto bought = MakeShared<GetShopBuyCountForStepData>();
    bought->_shopId = 1;
    bought->_count = 3;
    Inventory::Instance().SetShopBuyCountForStep(bought);
    EXPECT_EQ(ShownShopIds(), (List<int>{2, 3}));

    SetServerTime(DateTime(2020, 2, 1));
    EXPECT_TRUE(ShownShopIds().empty());
}

TEST(Shop, AMonthlyEntryIsASourceOfItsDailyRewards) {
    LoadShopEntries({"id='40' itemType='901'", "id='12' functionType='1'"});
    LoadTable("DesignShopReward", R"(<Row shopId="12" rewardDay="0"/><Row shopId="12" rewardDay="1"/>
        <Row shopId="12" rewardDay="2" rewardItemType="901" rewardItemValue="1"/>
        <Row shopId="99" rewardItemType="901" rewardItemValue="1"/>)");
    Tables().CalcGlobalData();
    EXPECT_EQ(Tables().getShopFromItemIdToShopList(901).Keys(), (List<int>{12, 40}));

    const DateTime bought(2020, 1, 1, 23, 59);
    EXPECT_FALSE(Tables().IsFinishShopMonthly(12, bought, DateTime(2020, 1, 2, 23, 59)));
    EXPECT_TRUE(Tables().IsFinishShopMonthly(12, bought, DateTime(2020, 1, 3)));
}

TEST(Shop, NamesAndJudgesEntriesByTheirGoods) {
    LoadSampleTables();
    EXPECT_EQ(Tables().getShop(201)->GetShopItemName(), "Gold x10,000");
    EXPECT_FALSE(Tables().isExistGacha(Tables().getShop(201)));
    EXPECT_TRUE(Tables().isExistGacha(Tables().getShop(101)));
    EXPECT_TRUE(Tables().isExistGacha(Tables().getShop(103)));
    EXPECT_EQ(TableOf<DesignShop>().FindShopCharacterSkin(901).Count(), 1);
}

// A row sells a skin when its item's use value names one, whatever the item's use: in the sample only the skin
// items' values may name skins, or a crate bought would be taken for a skin and its daily count lost.
TEST(Shop, SampleRowsSellSkinsOnlyWithSkinItems) {
    LoadSampleTables();
    for (const auto& [id, shop] : Tables().getDesignShopDictionary()) {
        Shared<DesignCharacterSkinData> skin;
        const auto item = Tables().GetDesignItem(shop->_itemType);
        const bool isSkinItem = item && item->_useFunctionType == DesignItemData::functionType::characterSkin;
        EXPECT_EQ(shop->IsSkinItem(skin), isSkinItem) << "row " << id;
    }
}

// The buy popup shows the row's cell, with its description, above its long description: in the sample the two say
// different things.
TEST(Shop, SampleRowsTellMoreInTheirBuyPopupThanOnTheirCell) {
    LoadSampleTables();
    for (const auto& [id, shop] : Tables().getDesignShopDictionary()) {
        if (shop->_longDescription == 0) continue;
        EXPECT_NE(Tables().String(shop->_longDescription), Tables().String(shop->_description)) << "row " << id;
    }
}
