/*
 * Covers the inventory's general holdings: items and currencies, heroes, monsters, mail, shop
 * limits, free draws, fortresses and the tavern. Each test stores replies through the setters and
 * compares what the getters return, mostly as a list of indexes so that order and content are
 * checked together. Several results depend on the clock at the moment of reading or storing, which
 * the tests move by hand. Where it matters, the calls made to the view or the log lines are
 * compared as well.
 */
#include "state/inventory.h"

#include "model/character.h"
#include "model/item.h"
#include "model/monster.h"
#include "state/currency.h"
#include "state/records/character_record.h"
#include "state/records/monster_filter.h"
#include "state/records/monster_record.h"
#include "state/records/other_world.h"
#include "state/records/shop.h"
#include "state/records/town.h"
#include "support/rules/account_fixture.h"

namespace {

using InventoryTest = AccountTest;

// Keeps the list's order, so a test can state an expected sorting by index alone.
template <class T>
List<std::int64_t> IndexesOf(const List<Shared<T>>& objects) {
    return objects.Map([](const auto& object) { return object->_idx; });
}

TEST_F(InventoryTest, RewardListsCarryTotals) {
    account._currency->SetCurrency(List<std::int64_t>(7));
    const auto rewards = Reply<List<Shared<Item>>>(
        "[{'_designId':1,'_count':5000},{'_designId':2,'_count':3},{'_designId':9,'_count':4},"
        "{'_designId':202,'_count':8},{'_designId':207,'_count':9},{'_designId':210,'_count':9},"
        "{'_idx':11,'_designId':50,'_count':2},{'_idx':12,'_designId':50,'_count':5,'_magicId':1}]");
    inventory.changeItemListData(rewards);
    // Applied twice to show that _count is a total and not a rise: id 1 stays at 5000. Ids 2 and 9
    // both answer 3 + 4 = 7, item 50 adds its stacks 2 + 5, and 207 and 210 stay at 0 despite the
    // 9 sent.
    inventory.changeItemListData(rewards);

    for (const auto& [id, amount] :
         OrderedMap<int, int>{{1, 5000}, {2, 7}, {9, 7}, {202, 8}, {207, 0}, {210, 0}, {50, 7}})
        EXPECT_EQ(inventory.GetItemCount(id), amount) << id;
    // Stack 12 carries a _magicId, so only the 2 of stack 11 count.
    EXPECT_EQ(inventory.GetItemCountNotEnchantMagic(50), 2);
    EXPECT_TRUE(view.calls.Contains("money"));

    view.calls.clear();
    // Entries are matched by _idx alone. A count of 0 removes item 11, while item 12 takes over
    // the count but not the enchant level. The reward object still says 5, so the inventory
    // changes an object of its own.
    inventory.changeItemListData(
        Reply<List<Shared<Item>>>("[{'_idx':11,'_count':0},{'_idx':12,'_count':1,'_enchantLevel':3}]"));
    EXPECT_EQ(IndexesOf(inventory.getItemList()), List<std::int64_t>{12});
    EXPECT_EQ(inventory.GetItemData(12)->_enchantLevel, 0);
    EXPECT_EQ(rewards.back()->_count, 5);
    EXPECT_EQ(view.calls, List<std::string>{"costs"});
}

TEST_F(InventoryTest, HeroesAreListedLeaderFirstThenByStrength) {
    inventory.setCharacterListData(Reply<List<GetCharacterPramOutPutData>>(
        "[{'_idx':1,'_grade':3,'_level':9},{'_idx':2,'_grade':3,'_enchantLevel':1},"
        "{'_idx':3,'_grade':1},{'_idx':4,'_grade':5}]"));
    account.myLeaderInfo->_characterIdx = 3;
    // Leader 3 comes first despite the lowest grade, then 4 with grade 5. At equal grade 3, one
    // enchant level puts 2 ahead of 1 with its level 9.
    EXPECT_EQ(IndexesOf(inventory.getCharacterList()), (List<std::int64_t>{3, 4, 2, 1}));
    EXPECT_THROW(inventory.AddCharacter(inventory.GetCharacterData(1)), Error);
}

TEST_F(InventoryTest, MonstersAreFilteredAndListedWithUnknownOnesLast) {
    LoadTable("DesignMonster",
              "<row id='1' grade='1' albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>"
              "<row id='2' grade='4' albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>");
    inventory.setMonsterListData(Reply<List<GetMonsterPramOutPutData>>(
        "[{'_idx':1,'_monsterId':1},{'_idx':2,'_monsterId':99},{'_idx':3,'_monsterId':2},"
        "{'_idx':4,'_monsterId':1,'_enchantLevel':2}]"));
    // Grade 4 leads, then the enchanted monster of grade 1 precedes the plain one. Monster 2 has a
    // design id that is not in the table and goes last.
    EXPECT_EQ(IndexesOf(inventory.getMonsterList()), (List<std::int64_t>{3, 4, 1, 2}));

    const auto filter = account._dungeonMonsterFilter;
    // Bits are numbered by grade: 0b10 is 1 << 1 and lets only grade 1 through, so the monster
    // without a design drops out too.
    filter->_grade = 0b10;
    EXPECT_EQ(IndexesOf(inventory.getMonsterList({}, filter)), (List<std::int64_t>{4, 1}));
}

TEST_F(InventoryTest, MailPagesMergeNewestFirstWithinEachMailbox) {
    inventory.setStorageListData(Reply<List<Shared<Storage>>>(
        "[{'_idx':7,'_strCreateTime':'2025-01-15 09:00:00'},{'_idx':3,'_type':2},{'_idx':5,'_type':9}]"));
    inventory.setStorageListData(Reply<List<Shared<Storage>>>(
        "[{'_idx':7},{'_idx':9,'_strCreateTime':'?'},{'_idx':8,'_type':2},{'_idx':6,'_type':1}]"));

    const auto mail = inventory.GetListStorage(MailTab::eNormal);
    // The mailbox type sorts first and the higher index second: 9 and 7 have no type given, 8 and
    // 3 have type 2. Times play no part, as 9 leads with an unreadable one.
    EXPECT_EQ(IndexesOf(mail), (List<std::int64_t>{9, 7, 8, 3}));
    EXPECT_FALSE(mail[0]->_createTime.IsSet());
    // The second page sent mail 7 without a time, yet the one from the first page is kept.
    EXPECT_EQ(mail[1]->_createTime, At(9));
    inventory.inventoryClear(MailTab::eNormal);
    EXPECT_EQ(inventory.GetTotalStorageCount(), 1);
}

TEST_F(InventoryTest, LimitedPurchasesResetWhenTheirPeriodHasPassed) {
    // Now is Wednesday 2025-01-15 12:00 unless a case says otherwise. Each field of the count's date is weighed
    // against now's on its own, so a count dated later than now resets when one of its fields lies below.
    const struct {
        // 1 resets by the hour, 2 by the day, 3 by the week and 4 by the month; with 0 even a
        // purchase from years ago still counts. Days are weighed as day of the year: 20 days on is
        // day 35 against 15 and keeps the count, 360 days on is day 10 and resets it. Weeks begin
        // on Monday, so from Wednesday two days back still counts and three do not.
        int period;
        DateTime bought;
        int count;
        DateTime now = At(12);
    } cases[] = {
        {1, At(12), 2},
        {1, At(11, 59), 0},
        {1, At(13).AddDays(-1), 0},
        {1, At(13).AddDays(1), 2},
        {1, At(3).AddDays(1), 0},
        {2, At(0), 2},
        {2, At(23).AddDays(-1), 0},
        {2, DateTime(2024, 12, 31, 23, 59), 0},
        {2, At(0).AddDays(20), 2},
        {2, At(0).AddDays(360), 0},
        {3, At(0).AddDays(-2), 2},
        {3, At(23).AddDays(-3), 0},
        {3, DateTime(2024, 12, 31), 0},
        {3, {}, 0},
        {4, At(0).AddDays(-14), 2},
        {4, At(0).AddDays(-15), 0},
        {4, DateTime(2026, 1, 1), 2},
        {4, DateTime(2025, 6, 1), 2, DateTime(2025, 6, 30, 23, 59)},
        {4, DateTime(2026, 3, 1), 0, DateTime(2025, 6, 15)},
        {0, DateTime(2020, 1, 1), 2},
    };
    for (const auto& test : cases) {
        SetNow(test.now);
        LoadTable("DesignShop", Format("<row id='1' limitedType='3' limitedTime='{0}' "
                                       "saleStartDate='2020-01-01 00:00' saleEndDate='2030-01-01 00:00'/>",
                                       test.period));
        const auto bought = Reply<Shared<GetShopBuyCountData>>("{'_shopId':1,'_count':2}");
        bought->_limitTimeDouble = Wire(test.bought);
        inventory.SetShopBuyCount(bought);
        const auto held = inventory.GetShopBuyCount(1);
        EXPECT_EQ(held->_count, test.count) << test.period << " " << test.bought.ToString();
        // A reset also moves the stored time to now, while a kept count keeps its time of
        // purchase.
        EXPECT_EQ(held->_limitTime, test.count ? test.bought : test.now)
            << test.period << " " << test.bought.ToString();
    }
}

TEST_F(InventoryTest, AGachaIsFreeAgainAfterItsCoolTime) {
    EXPECT_TRUE(inventory.isFreeGacha(1, false));
    // Recorded at 11:00:01, the draw is free again one hour later, a second after the clock's
    // noon. The draw asked for with true is tracked apart and stays free.
    inventory.AddCharacterGachaFreeTime(1, Wire(At(11).AddSeconds(1)));
    EXPECT_FALSE(inventory.isFreeGacha(1, false));
    EXPECT_TRUE(inventory.isFreeGacha(1, true));
    clock.Advance(TimeSpan(0, 0, 1));
    EXPECT_TRUE(inventory.isFreeGacha(1, false));
}

TEST_F(InventoryTest, FortressesAndWaitsExpireWhenRead) {
    auto tile = Reply<TilePramOutPutData>("{'_tileId':3,'_fortIdx':8}");
    auto wait = Reply<Shared<WaitBattleTimeData>>("{'_characterIdx':5}");
    tile._fortLimitDouble = wait->_limitTimeDouble = Wire(At(13));
    inventory.SetOtherWorldTile(tile);
    inventory.SetWaitBattleTime(wait);
    inventory.SetFortress(Reply<List<Shared<FortressData>>>(
        "[{'_fortIdx':8,'_worldId':1,'_tileId':3,'_state':1},{'_fortIdx':9,'_state':2}]"));
    EXPECT_EQ(inventory.GetFortressList(1).Count(), 1);
    EXPECT_TRUE(inventory.GetWaitBattleTime(5));

    SetNow(At(13));
    // A limit equal to now has already passed. No call between the two reads removes anything, so
    // reading itself drops fortress 8, while 9, which has no tile with a limit, stays.
    EXPECT_TRUE(inventory.GetFortressList(1).empty());
    EXPECT_EQ(inventory.GetFortressList().Count(), 1);
    EXPECT_FALSE(inventory.GetWaitBattleTime(5));
    EXPECT_TRUE(inventory.GetWaitBattleTimeList().empty());
}

TEST_F(InventoryTest, ATavernSlotMissAndARepeatedSlotBothLogExistPubData) {
    List<std::pair<LogLevel, std::string>> lines;
    // Declared after the list it writes to, so it is destroyed first and cannot write to a dead
    // list.
    const LogListener listener{[&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); }};
    inventory.setPubListData(
        Reply<List<GetPubPramOutPutData>>("[{'_slot':1,'_charId':4},{'_slot':1,'_charId':5},{'_slot':3,'_charId':6}]"));
    EXPECT_EQ(inventory.GetPub(1)->_id, 4) << "the first of a repeated slot stays";
    EXPECT_EQ(inventory.GetPub(3)->_id, 6);
    EXPECT_EQ(inventory.GetPub(2), nullptr);
    using Line = std::pair<LogLevel, std::string>;
    // One line comes from storing slot 1 twice and one from asking for the empty slot 2. Their
    // text is the same, so the count is what tells that both were logged.
    EXPECT_EQ(lines, (List<Line>{{LogLevel::Normal, "Exist Pub Data"}, {LogLevel::Normal, "Exist Pub Data"}}));
}

}  // namespace
