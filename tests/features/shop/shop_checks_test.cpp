/*
 * Tests the shop's rules on limits, prices, guild, honour, quick shop, count slider and chances
 * against small tables written inline. LoadRows fills those tables and sets the server's clock to
 * kNow; Bought and the account's setters then supply the buyer's side, and the expectations
 * compare refusals, logged lines or numbers. Tables, inventory and account are reached through
 * shared instances, so a test that reads rows loads its own before it asks. The texts are single
 * short words, so that an expected string shows which refusal was given.
 */
#include <gtest/gtest.h>

#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/shop/popup_shop_product_probability.h"
#include "features/shop/shop_checks.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "support/rules/tables.h"

namespace {

// A Wednesday afternoon, in the server's time.
const DateTime kCounted(2026, 6, 10, 14, 30);
// Ten minutes after kCounted and within the same hour, so an hourly count taken then still holds,
// with 20 minutes to go until 15:00.
const DateTime kNow(2026, 6, 10, 14, 40);

/// Rows as the tables ask for them, with the dates that these tests leave alone.
std::string Dated(std::string rows, std::string_view dates) {
    // The insertion pushes the row's "/>" back by the length of the dates, so the search resumes
    // behind it; from the old position it would find the same end again and never finish.
    for (std::size_t at = rows.find("/>"); at != std::string::npos; at = rows.find("/>", at + dates.size() + 2))
        rows.insert(at, dates);
    return rows;
}

std::string Items(std::string_view rows) {
    return Dated(std::string(rows), R"( albumDate="2020-01-01 00:00" ticketDate="2020-01-01 00:00")");
}

// Each row gets a start date long past, but an end date only where it brings none, because the
// limit tests set their own. The default in 2099 keeps the other rows on sale at kNow.
std::string Shops(std::string_view rows) {
    std::string dated = Dated(std::string(rows), R"( saleStartDate="2020-01-01 00:00")");
    for (std::size_t at = dated.find("<Row"); at != std::string::npos; at = dated.find("<Row", at + 4)) {
        const std::size_t end = dated.find("/>", at);
        // The search stays within this row's own text; over the whole string, the end date of a
        // later row would pass for this one's.
        if (dated.substr(at, end - at).find("saleEndDate") == std::string::npos)
            dated.insert(end, R"( saleEndDate="2099-01-01 00:00")");
    }
    return dated;
}

// The rows given are those of the shop table; texts, items, honour ranks, guild categories and
// clock are the same for each caller.
void LoadRows(std::string_view rows) {
    for (const auto& [id, text] :
         {std::pair(60030, "ended"), std::pair(60031, "limit"), std::pair(60032, "{0:N0} days"),
          std::pair(60033, "{0:N0} hours"), std::pair(60034, "{0:N0} minutes"), std::pair(60035, "soon"),
          std::pair(54503, "gold"), std::pair(60010, "cash"), std::pair(53670, "items"), std::pair(106818, "guild"),
          std::pair(53610, "need {0}"), std::pair(53788, "max {0}"), std::pair(1, "Squire"), std::pair(2, "I")})
        SetText(id, text);
    LoadTable("DesignItem", Items(R"(<Row id="1" type="99" detailType="1"/><Row id="2" type="99" detailType="2"/>
                                     <Row id="3" type="99" detailType="3"/><Row id="9" type="99" detailType="2"/>
                                     <Row id="204" type="99" detailType="4"/><Row id="500" type="6"/>)"));
    // The points are the bounds that the honour test relies on: its 250 points lie between 100 and
    // 300 and are expected to give rank 2.
    LoadTable("DesignHonor",
              R"(<Row id="1" point="100" name="1" subName="2"/><Row id="2" point="300" name="1" subName="2"/>
                                <Row id="3" point="600" name="1" subName="2"/>)");
    LoadTable("DesignShop", Shops(rows));
    SetGameConfig("AgitShopCategory", "21,22");
    SetServerTime(kNow);
}

// Records `count` purchases of the row as made at `counted`. A second call for the same row
// replaces the first count and does not add to it, which the limit test uses to go from two
// purchases back to one.
void Bought(int shopId, int count, DateTime counted = kCounted) {
    const auto record = MakeShared<GetShopBuyCountData>();
    record->_shopId = shopId;
    record->_count = count;
    record->_limitTimeDouble = Util::gettimeof64bit(counted);
    Inventory::Instance().SetShopBuyCount(record);
}

// `count` is what the buyer asks for now, on top of what Bought has recorded. The row must be in
// the loaded table, since the lookup's result is dereferenced unchecked.
std::string Limit(int shopId, int count) { return ShopChecks::CheckLimit(*Tables().getShop(shopId), count, kNow).text; }

}  // namespace

TEST(ShopChecks, ALimitReachedSaysWhenItOpensAgain) {
    LoadRows(R"(<Row id="1" limitedType="3" limitedCount="2" limitedTime="1" saleEndDate="2099-01-01 00:00"/>
                <Row id="2" limitedType="3" limitedCount="2" limitedTime="2" saleEndDate="2099-01-01 00:00"/>
                <Row id="3" limitedType="3" limitedCount="2" limitedTime="3" saleEndDate="2099-01-01 00:00"/>
                <Row id="4" limitedType="3" limitedCount="2" limitedTime="4" saleEndDate="2099-01-01 00:00"/>
                <Row id="5" limitedType="2" limitedCount="2" saleEndDate="2099-01-01 00:00"/>
                <Row id="6" limitedType="1" saleEndDate="2026-06-10 14:40"/>
                <Row id="7" limitedType="1" saleEndDate="2026-06-10 14:41"/>
                <Row id="8" saleEndDate="2026-06-10 14:41"/>)");
    for (const int shopId : {1, 2, 3, 4, 5}) Bought(shopId, 2);
    // The hour, midnight, the Monday after the Wednesday, the first of the month.
    EXPECT_EQ(Limit(1, 1), "limit\n\n20 minutes");
    // Midnight is 9 hours and 20 minutes away, and only the whole hours of the largest unit are
    // told. The days below are cut in the same way.
    EXPECT_EQ(Limit(2, 1), "limit\n\n9 hours");
    EXPECT_EQ(Limit(3, 1), "limit\n\n4 days");
    EXPECT_EQ(Limit(4, 1), "limit\n\n20 days");
    // Row 5 has no limitedTime, so its limit never opens again and the text names no waiting time.
    EXPECT_EQ(Limit(5, 1), "limit");
    // A sale is over at the very minute of its end date: row 6 ends at kNow and is refused, while
    // row 7 ends a minute later and still sells.
    EXPECT_EQ(Limit(6, 1), "ended");
    EXPECT_EQ(Limit(7, 1), "");
    // Without a limitedType the count is not held against anything, so nine at once pass.
    EXPECT_EQ(Limit(8, 9), "");

    Bought(1, 1);
    // One bought and one asked for make two, which just fills the limit of 2; asking for two would
    // make three and is refused.
    EXPECT_EQ(Limit(1, 1), "");
    EXPECT_EQ(Limit(1, 2), "limit\n\n20 minutes");
    // A count from the hour before has run out.
    Bought(1, 2, kCounted.AddHours(-1));
    EXPECT_EQ(Limit(1, 2), "");
}

// Each row fails at one point only, with the account set just short of it, so that the kind and
// text of the refusal belong to that rule alone.
TEST(ShopChecks, ThePriceTheGuildAndTheHonourRefuseInTheirOwnWays) {
    LoadRows(R"(<Row id="1" sellType="1" price="300" itemType="1"/>
                <Row id="2" sellType="2" price="300" itemType="1"/>
                <Row id="3" sellType="3" price="10" itemType="1"/>
                <Row id="4" sellType="500" price="2" itemType="1"/>
                <Row id="5" category="21" sellType="1" price="1" itemType="1"/>
                <Row id="6" sellType="1" price="1" itemType="1" needHonor="3"/>
                <Row id="7" sellType="1" price="1" itemType="1" maxHonor="1"/>
                <Row id="8" sellType="204" price="30" itemType="1"/>)");
    GameData& account = GameData::Instance();
    // One short of three times 300: two of row 1 cost 600 and pass, three cost 900 and do not.
    account.set_gold(899);
    account.set_cash(100);
    // Together with the 100 cash this makes 299, one short of row 2's price.
    account.set_eventCash(199);
    account.set_actionPoint(9);
    account.set_honorPoint(250);
    // Of item 204, a money item of a kind that the price check leaves to the server.
    account._currency->SetCurrency(List<std::int64_t>{0, 0, 0, 59});
    // Rank 2 lies below the 3 that row 6 needs and above the 1 that row 7 allows, so both rows
    // refuse.
    ASSERT_EQ(ShopChecks::HonorRank(), 2);
    using Kind = ShopRefusal::Kind;
    struct Case {
        int shopId;
        int count;
        Kind kind;
        std::string text;
    };
    // The last two cases ask for 30 and then 60 of the 59 held, and neither is refused here.
    for (const Case& each :
         {Case{1, 2, Kind::None, ""}, Case{1, 3, Kind::ToastTop, "gold"}, Case{2, 1, Kind::AskForCash, "cash"},
          Case{3, 1, Kind::ToastCenter, "ticket count not enough"}, Case{4, 1, Kind::ToastTop, "items"},
          Case{5, 1, Kind::ToastTop, "guild"}, Case{6, 1, Kind::Message, "need Squire I"},
          Case{7, 1, Kind::Message, "max Squire I"}, Case{8, 1, Kind::None, ""}, Case{8, 2, Kind::None, ""}}) {
        const ShopRefusal refusal = ShopChecks::CheckBuy(*Tables().getShop(each.shopId), each.count);
        EXPECT_EQ(refusal.kind, each.kind) << each.shopId;
        EXPECT_EQ(refusal.text, each.text) << each.shopId;
    }
    // Cash and event cash pay together, and a guild opens its categories.
    account.set_eventCash(200);
    // The price of row 5 is 1 and gold was there all along, so the guild alone decides.
    account._guildId = 4;
    EXPECT_FALSE(ShopChecks::CheckBuy(*Tables().getShop(2), 1));
    EXPECT_FALSE(ShopChecks::CheckBuy(*Tables().getShop(5), 1));
}

TEST(QuickShop, AsksForCashAndEventCashAlikeAndLogsEveryCurrencyThatNoShopSells) {
    // Cash (9) is sold, event cash (2) is not, and nothing sells item 500.
    LoadRows(R"(<Row id="1" sellType="1" price="1" itemType="9"/><Row id="2" sellType="1" price="1" itemType="3"/>)");
    const std::string missOfEventCash = "No Data - getShopFromItemIdToShopList - 2";
    const struct {
        int itemId;
        bool isOnSale;
        List<std::string> misses;
    } cases[] = {{2, true, {missOfEventCash}},
                 {9, true, {missOfEventCash}},
                 {3, true, {}},
                 {500, false, {"No Data - getShopFromItemIdToShopList - 500"}}};
    // A fresh log for each pass keeps the misses of one lookup out of the next comparison.
    for (const auto& each : cases) {
        // Whether the caller only asks or wants the rows too, the same lookups are made.
        for (const bool isListed : {false, true}) {
            const CapturedLog log;
            PopupQuickShopList::Rows rows;
            EXPECT_EQ(PopupQuickShopList::isQuickShop(each.itemId, isListed ? &rows : nullptr), each.isOnSale)
                << each.itemId;
            EXPECT_EQ(log.lines, each.misses) << each.itemId << " " << isListed;
        }
    }
}

TEST(ShopChecks, TheCountSliderTruncatesItsPositionAndTakesNoSteps) {
    // With nine more than one to choose from, a slider a little past the middle still counts five, and only its end
    // reaches ten.
    const struct {
        // The results follow one plus the whole part of value times maxCount: 0.55 of 9 is 4.95,
        // which gives 4 and so a count of 5. With a maxCount of 0 the count stays 1 even at the
        // slider's end.
        float value;
        int maxCount, count;
    } cases[] = {{0, 9, 1}, {0.55f, 9, 5}, {0.99f, 9, 9}, {1, 9, 10}, {0.5f, 1, 1}, {1, 1, 2}, {1, 0, 1}};
    for (const auto& c : cases) EXPECT_EQ(ShopChecks::CountAtSlider(c.value, c.maxCount), c.count) << c.value;
}

TEST(ShopChances, AreCutToThreeDecimalsAndCountRowsThatAreNotShown) {
    EXPECT_DOUBLE_EQ(PopupShopProductProbability::Chance(3, 4), 75);
    // Rounding would give 66.667 here and 14.286 below; the digits after the third are dropped
    // instead.
    EXPECT_DOUBLE_EQ(PopupShopProductProbability::Chance(2, 3), 66.666);
    EXPECT_DOUBLE_EQ(PopupShopProductProbability::Chance(1, 7), 14.285);

    SetText(10, "Box");
    SetText(11, "Common");
    LoadTable("DesignItemGrade", R"(<Row itemGrade="1" name="11"/>)");
    LoadTable("DesignItem", Items(R"(<Row id="40" name="10" grade="1" useFunctionType="5" useFunctionValue="7"/>
                                     <Row id="41" name="10" grade="1" useFunctionType="5" useFunctionValue="8"/>
                                     <Row id="50" name="10" grade="1"/><Row id="51" name="10" grade="1"/>
                                     <Row id="52" name="10" grade="9"/>)"));
    // An item's useFunctionValue picks the group. In group 7 the seeds add up to 3 + 1 + 0 + 4 =
    // 8; the only row of group 8 has a seed of 0.
    LoadTable("DesignItemRewardGroup", R"(<Row groupId="7" itemId="50" itemValue="5" itemSeed="3"/>
                                          <Row groupId="7" itemId="51" itemValue="1" itemSeed="1"/>
                                          <Row groupId="7" itemId="51" itemValue="2" itemSeed="0"/>
                                          <Row groupId="7" itemId="52" itemValue="1" itemSeed="4"/>
                                          <Row groupId="8" itemId="50" itemValue="1" itemSeed="0"/>)");
    // Item 40 is named twice but gets one block, item 41 none because its group has nothing to
    // draw, and item 50 none because it opens no group.
    const auto blocks = PopupShopProductProbability::MakeBlocks({40, 41, 40, 50});
    ASSERT_EQ(blocks.Keys(), (List<int>{40}));
    const auto& rows = blocks.Get(40);
    // Of the four rows in group 7, the one with seed 0 and the one whose grade 9 has no grade row
    // are left out.
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[0]._count, 5);
    // The row without a grade is not shown, but its weight is in the total.
    EXPECT_DOUBLE_EQ(PopupShopProductProbability::Chance(rows[0]._seed, rows[0]._seedSum), 37.5);
    // One part in eight; without the hidden row's 4 in the total it would be 25.
    EXPECT_DOUBLE_EQ(PopupShopProductProbability::Chance(rows[1]._seed, rows[1]._seedSum), 12.5);
}
