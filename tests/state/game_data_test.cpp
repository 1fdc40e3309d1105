/*
 * Checks the account's state and the parts of the inventory tied to it: counters that refill with
 * time, limits and prices read from configuration, and what a login clears or keeps. Most tests
 * write stored fields directly, set the configuration and the clock, and then read through methods
 * that work out the present value. Others feed in server replies and look at which entries remain,
 * and in what order. The fixture's clock starts at noon on 2025-01-15 unless a test moves it.
 */
#include "state/game_data.h"

#include "design/feature/modes/design_dimension_event.h"
#include "foundation/option.h"
#include "model/item.h"
#include "state/expedition_info.h"
#include "state/records/dimension.h"
#include "state/records/dungeon.h"
#include "state/records/new_essence.h"
#include "state/records/shop.h"
#include "support/rules/account_fixture.h"

namespace {

using GameDataTest = AccountTest;

TEST_F(GameDataTest, GoldReportsRisesAndCohortChanges) {
    // Both fields are written directly, so the starting amount itself reports nothing and the
    // first rise is 50'000 - 49'999 = 1.
    account.gold = account._beforeMoney = 49'999;
    for (std::int64_t gold : List<std::int64_t>{50'000, 100'000, 20, 30, 9'000'000'000}) account.set_gold(gold);

    // A cohort is reported only when the band changes: 100'000 stays in gold_5 and 30 in gold_0.
    EXPECT_EQ(reports.cohorts, (List<std::string>{"gold_5", "gold_0", "gold_5000"}));
    // The fall to 20 adds no amount. The last rise is 8'999'999'970, which less twice 2^32 leaves
    // 410'065'378.
    EXPECT_EQ(reports.missionAmounts, (List<int>{1, 50'000, 10, 410'065'378}));  // the rise cut to 32 bits
}

TEST_F(GameDataTest, TicketsRegenerateOnTheHourUpToTheCap) {
    SetGameConfig("RANKING_MAXTICKET", "5");
    // Tickets come when the clock passes a full hour, not an hour after the update: from 10:30,
    // the first is due at 11:00. By 13:15 three hours have struck, giving 3 from 0. A stored count
    // above the cap is kept, as 7 is. The time left is not held at zero, so a full account can
    // read a negative figure, such as -150.
    const struct {
        std::int16_t stored;
        DateTime since, now;
        int count, minutesLeft;
    } cases[] = {
        {3, At(10, 30), At(10, 59), 3, 1},  {3, At(10, 30), At(11), 4, 60},     {3, At(10), At(10), 3, 60},
        {0, At(10, 30), At(13, 15), 3, 45}, {3, At(10, 30), At(13, 10), 5, 50}, {4, At(10, 30), At(15, 30), 5, -150},
        {7, At(10, 30), At(12), 7, -60},
    };
    for (const auto& test : cases) {
        account.pvpActionPoint = test.stored;
        account._pvpActionPointUpdateTime = test.since;
        SetNow(test.now);
        EXPECT_EQ(account._pvpActionPoint(), test.count) << test.now.ToString();
        EXPECT_EQ(account._pvpActionPointRemainTime().TotalMinutes(), test.minutesLeft) << test.now.ToString();
    }
}

TEST_F(GameDataTest, BossTriesRegenerateFromTheLastUpdate) {
    SetGameConfig("tryGenTime", "30");
    SetGameConfig("tryGenPoint", "2");
    SetGameConfig("tryPointLimit", "6");
    // From 10:45 to 12:00 two whole periods of 30 minutes pass, each giving 2 tries, and the next
    // is due at 12:15.
    account._newBossAPTime = At(10, 45);
    EXPECT_EQ(account._newBossAP(), 4);
    EXPECT_EQ(account._newBossAPRemainTime().TotalMinutes(), 15);
    account.newBossAP = 5;
    // 5 + 4 would be 9; the limit holds it to 6.
    EXPECT_EQ(account._newBossAP(), 6);

    // The counts of the rule are required whole numbers.
    SetGameConfig("tryGenTime", "30.5");
    EXPECT_THROW(account._newBossAP(), ParseError);
}

TEST_F(GameDataTest, AuctionTicketsRefillOnTheFirstReadOfADay) {
    SetGameConfig("AUCTION_DEFAULTTICKET", "10");
    account.auctionActionPoint = 2;
    account._auctionActionPointUpdateTime = At(1);
    EXPECT_EQ(account._auctionActionPoint(), 2);

    // The same day and month a year later must still count as a new day, so a comparison that
    // ignored the year would fail here.
    SetNow(At(3).AddYears(1));
    // This read does the refill and also moves the update time to midnight, which the next line
    // sees. The time left runs to the following midnight, 21 hours from 3:00.
    EXPECT_EQ(account._auctionActionPoint(), 10);
    EXPECT_EQ(account._auctionActionPointUpdateTime, At(0).AddYears(1));
    EXPECT_EQ(account._auctionActionPointRemainTime().TotalHours(), 21);
}

TEST_F(GameDataTest, StorageLimitsFollowTheExtensionsBought) {
    SetGameConfig("ITEMINVENTORY_DEFAULT", "2");
    SetGameConfig("ITEMINVENTORY_EXTEND", "5");
    SetGameConfig("ITEMINVENTORY_EXTENDMAX", "10,20,30");
    SetGameConfig("ITEMINVENTORY_EXTENDPRICE", "1,2,3");
    inventory.changeItemListData(Reply<List<Shared<Item>>>("[{'_idx':1,'_count':1}]"));
    // One item is held and the limit is 2, so one more fits and two do not.
    EXPECT_FALSE(account.isItemFull(1));
    EXPECT_TRUE(account.isItemFull(2));
    inventory.changeItemListData(Reply<List<Shared<Item>>>("[{'_idx':2,'_count':1}]"));
    // With 2 of 2 held the storage is full even when nothing is to be added. The reply above added
    // its item to the first rather than replacing it.
    EXPECT_TRUE(account.isItemFull(0));

    // The field counts extensions, not slots: 2 + 3 x 5 = 17. That lies past the first step of 10
    // and short of 20, hence level 2.
    account._itemStorageMax = 3;
    EXPECT_EQ(account.getItemInventoryMax(), 17);
    EXPECT_EQ(account._itemStorageExtendLevel(), 2);
    account._itemStorageMax = 6;
    EXPECT_EQ(account._itemStorageExtendLevel(), 3);
}

TEST_F(GameDataTest, PremiumRaisesLimitsUntilItEnds) {
    SetGameConfig("premiumDungeonAdd", "2");
    account._premiumService->_endDateString = "2025-01-15 13:00:00";
    account._premiumService->Init();
    EXPECT_EQ(inventory.GetMaxDungeonCount(), 5);
    // Passing true leaves the premium's 2 extra out, giving the plain limit of 3.
    EXPECT_EQ(inventory.GetMaxDungeonCount(true), 3);
    // The end is exclusive: at 13:00 exactly the premium is already over.
    SetNow(At(13));
    EXPECT_EQ(inventory.GetMaxDungeonCount(), 3);
}

TEST_F(GameDataTest, RevivePricesRiseToTheHighest) {
    SetGameConfig("CUBE_REVIVEPRICE", "300,100,200");
    // The prices are taken in rising order, whatever their order in the configuration, and indexed
    // by the revivals made. Event 0 has no entry and pays the lowest, event 1 with one revival
    // pays 200, and event 2 with five runs past the list and pays the last, 300.
    account._dimensionReviveList = {{1, 1}, {2, 5}};
    EXPECT_EQ(account.GetDimensionRevivePrice(0), 100);
    EXPECT_EQ(account.GetDimensionRevivePrice(1), 200);
    EXPECT_EQ(account.GetDimensionRevivePrice(2), 300);
}

TEST_F(GameDataTest, ALoginLeavesNothingForTheNextAccountToInherit) {
    account._userId = 7;
    account.gold = 5;
    account.SetArtifact(Reply<ArtifactParamOutPutData>("{'_idx':1}"));
    account._missionQuickNoticeData.Add({});
    // Each call builds a new event, so the inventory and the expedition do not share one object
    // and each can be checked on its own.
    const auto strike = [] {
        auto event = MakeShared<DungeonEventStrike>();
        event->_strStartTime = "2026-06-10 12:00:00";
        event->_strEndTime = "2026-06-10 13:00:00";
        return event;
    };
    inventory.setDungeonEventListData({strike()});
    account._expeditionInfo->setDungeonEventListData({strike()});

    account.Init();
    EXPECT_EQ(account._userId, 0);
    EXPECT_FALSE(account.GetArtifact(1));
    EXPECT_TRUE(account._missionQuickNoticeData.empty());
    // Init() does not reset every field: gold keeps its old value.
    EXPECT_EQ(account.gold, 5);
    // A dungeon's event is kept until one for the same dungeon replaces it: another account holds no such dungeon.
    EXPECT_EQ(inventory.GetDungeonEventList().Count(), 1);
    EXPECT_TRUE(account._expeditionInfo->GetDungeonEventList().empty()) << "a visit's events go with it";
}

TEST_F(GameDataTest, SeenMarksSurviveALoginOnceSaved) {
    account.AddFortressNew(4);
    account.AddFortressNew(5);
    account.DisableFortressNew(4);
    // Saving has to come before Init(), since the marks are read back from what was saved.
    account.SaveNewObjectData();
    account.Init();

    // Adding 4 again must not make it new, because it was saved as seen; 5 was saved unseen and
    // stays new.
    account.AddFortressNew(4);
    EXPECT_FALSE(account.GetFortressNew(4));
    EXPECT_TRUE(account.GetFortressNew(5));
    // Fortresses and sanctums keep separate marks, so the same number in one does not show in the
    // other.
    EXPECT_FALSE(account.GetSanctumNew(5));
}

TEST_F(GameDataTest, AnInvitationOwnsItsSanctum) {
    account.SetEventEssenceInviteRequest(Reply<List<Shared<EventEssenceRequestData>>>("[{'_idx':1,'_eseenceIdx':9}]"),
                                         Reply<List<Shared<NewEssenceData>>>("[{'_idx':9}]"));
    // The invitation already holds sanctum 9, so this updates that one and leaves the inventory's
    // own list empty, while the lookup by index still finds it.
    inventory.SetEventEssence(Reply<Shared<NewEssenceData>>("{'_idx':9,'_makeCount':4}"));
    EXPECT_TRUE(inventory._eventEssenceList.empty());
    EXPECT_EQ(inventory.GetEventEssence(9)->_makeCount, 4);

    // The argument is the very entry that the setter erases.
    account.SetEventEssenceInviteRequest(account._eventEssenceInviteRequestList.At(1));
    EXPECT_EQ(account.FindEventEssenceInviteRequest(1)->_eseenceIdx, 9);
    // The form with one argument brings no sanctum, so the one held by the replaced entry is gone.
    EXPECT_FALSE(inventory.GetEventEssence(9));
}

// Storing one artifact or one invitation again puts it after the others: the first artifact to list a hero, and the
// order in which invitations are shown, change with it.
TEST_F(GameDataTest, AnEntryStoredAgainGoesLast) {
    // Both artifacts list hero 5, so the lookup can only be settled by their order.
    account.SetArtifact(Reply<List<ArtifactParamOutPutData>>(
        "[{'_idx':1,'_characterDataList':[{'_charIdx':5}]},{'_idx':2,'_characterDataList':[{'_charIdx':5}]}]"));
    ASSERT_EQ(account.GetCharacterArtifact(5)->_idx, 1);
    account.SetArtifact(Reply<ArtifactParamOutPutData>("{'_idx':1,'_characterDataList':[{'_charIdx':5}]}"));
    EXPECT_EQ(account._artifactInfo.Keys(), (List<std::int64_t>{2, 1}));
    EXPECT_EQ(account.GetCharacterArtifact(5)->_idx, 2);

    account.SetEventEssenceInviteRequest(
        Reply<List<Shared<EventEssenceRequestData>>>("[{'_idx':1,'_eseenceIdx':8},{'_idx':2,'_eseenceIdx':9}]"),
        Reply<List<Shared<NewEssenceData>>>("[{'_idx':8},{'_idx':9}]"));
    // The entry keeps its key 1 but moves behind 2.
    account.SetEventEssenceInviteRequest(Reply<Shared<EventEssenceRequestData>>("{'_idx':1,'_eseenceIdx':8}"));
    EXPECT_EQ(account._eventEssenceInviteRequestList.Keys(), (List<std::int64_t>{2, 1}));
    EXPECT_FALSE(account.FindEventEssenceInviteRequestData(8)) << "the sanctum goes with the entry it replaces";
}

TEST_F(GameDataTest, TheTowersFullTimeIsKeptOnTheDeviceUntilItPasses) {
    LoadTable("DesignDimensionEvent",
              "<row eventId='1' eventType='1' startDate='2025-01-01 00:00' endDate='2025-02-01 00:00'/>");
    const auto event = Tables().GetDimensionEventList()[0];
    Option::SetOption(Option::OptionType::PushDimensionAPUpdate, 1);
    SetNow(At(10, 20));
    // Three points are missing and they come on the full hour, at 11:00, 12:00 and 13:00, so the
    // tower is full at 13:00 and not at 13:20.
    account.dimensionAP = 7;
    account._dimensionAPMax = 10;
    account._dimensionAPUpdateTime = At(10, 20);
    account.AddDimensionAPFulTime(event, At(10, 20));
    EXPECT_EQ(Option::GetDimensionAPTime(1), "2025-01-15 13:00");

    // Clearing the copy in memory proves that the time comes back from the device.
    account._dimensionAPFullTimeDic.Clear();
    account.LoadDimensionAPTime();
    EXPECT_EQ(account._dimensionAPFullTimeDic.Get(1), At(13));

    // A time before the present 10:20 and text that is no date are treated alike: loading erases
    // the saved option.
    for (const char* stale : {"2025-01-15 10:00", "soon"}) {
        Option::SetDimensionAPTime(1, stale);
        account.LoadDimensionAPTime();
        EXPECT_EQ(Option::GetDimensionAPTime(1), "");
    }
}

}  // namespace
