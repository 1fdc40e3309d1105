#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/other_world/popup_other_world_town.h"
#include "features/other_world/popup_trade_center.h"
#include "platform/runtime/clock.h"
#include "platform/widgets/widgets.h"
#include "state/action_points.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "support/game/screens.h"
#include "support/rules/account_fixture.h"
#include "ui/popup/popup_manager.h"

namespace {

class TradeCenterRules : public AccountTest {
protected:
    TradeCenterRules() {
        LoadTable("DesignFacilityLevel", R"(
            <row facilityId='22' level='1' supply='10'/>
            <row facilityId='22' level='2' supply='0'/>)");
        LoadTable("DesignProduction", R"(
            <row id='12' productionType='4' category='1' productionItem='2002' limitCount='5'/>
            <row id='13' productionType='4' category='1' productionItem='5005' limitCount='20'/>)");
        Tables().CalcGlobalData();
        trade._id = 22;
        trade._level = 1;
        trade._remainTradeCount = 10;
    }

    TradeCenterData trade;
};

TEST_F(TradeCenterRules, TheUnitsToBuyAreTheDaysCountTheGoodsOwnAndWhatIsLeftOfItToday) {
    const auto good = Tables().GetProduction(12);
    ASSERT_TRUE(good);
    // Ten left today, five a day of the good, two of them left from earlier purchases.
    trade._strItemTypeList = "12";
    trade._strItemCountList = "2";
    EXPECT_EQ(
        PopupOtherWorldTradeCenter::GetLimitCount(trade, *good, PopupOtherWorldTradeCenter::ReadTradeHistory(trade)),
        2);
    trade._strItemTypeList = trade._strItemCountList = "";
    EXPECT_EQ(PopupOtherWorldTradeCenter::GetLimitCount(trade, *good, {}), 5);
    trade._remainTradeCount = 0;
    EXPECT_EQ(PopupOtherWorldTradeCenter::GetLimitCount(trade, *good, {}), 0);
}

TEST_F(TradeCenterRules, TodaysPurchasesPairUpToTheShorterListAndKeepAGoodsFirstEntry) {
    const struct {
        const char* types;
        const char* counts;
        OrderedMap<int, int> expected;
    } cases[] = {
        {"12,13", "2,7", {{2002, 2}, {5005, 7}}},
        {"12,,13,", "2,7", {{2002, 2}, {5005, 7}}},
        {"12,13", "2", {{2002, 2}}},
        {"12,12", "3,1", {{2002, 3}}},
        {"99,13", "1,4", {{5005, 4}}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        trade._strItemTypeList = c.types;
        trade._strItemCountList = c.counts;
        const auto history = PopupOtherWorldTradeCenter::ReadTradeHistory(trade);
        EXPECT_EQ(history.Keys(), c.expected.Keys()) << c.types << " / " << c.counts;
        EXPECT_EQ(history.Values(), c.expected.Values()) << c.types << " / " << c.counts;
    }
}

TEST_F(TradeCenterRules, TheDaysCountComesBackAtTenOClockOfTheDayBefore) {
    TradeCenterData& held = *inventory.GetOtherTownParam()->_tradeCenterData;
    held = trade;
    const DateTime day = At(12).Date();
    const auto refill = [&](DateTime stored, DateTime now) {
        SetNow(now);
        std::int16_t count = 0;
        DateTime refreshTime;
        Util::getRemainTradeTime(stored, held._remainTradeCount, count, refreshTime);
        return std::pair(count, refreshTime);
    };
    // Refreshed at 21:00 two days ago: the boundary of 22:00 yesterday lies after it.
    EXPECT_EQ(refill(day.AddDays(-2).AddHours(21), At(12)), std::pair(std::int16_t{10}, day.AddHours(-2)));
    // Refreshed at 22:00 yesterday or later: not again today.
    EXPECT_EQ(refill(day.AddHours(-2), At(23, 59)), std::pair(std::int16_t{0}, day.AddHours(-2)));
    // A level that gives no trades a day refills nothing.
    held._level = 2;
    EXPECT_EQ(refill(day.AddDays(-3), At(12)).first, 0);
    // A town answer without a trade centre leaves an empty one, which has no level row.
    held = TradeCenterData();
    EXPECT_EQ(refill(DateTime(), At(12)).first, 0);
}

// The slider stands at (count - 1) / (limit - 1); a single unit leaves it at its start, and with none it goes to the
// end, since the count is then 0 as well.
TEST(TradeCenterSlider, TheSliderStandsAtTheCountsShareOfTheRange) {
    const struct {
        int count, limit;
        float position;
    } cases[] = {{1, 5, 0}, {3, 5, 0.5f}, {5, 5, 1}, {1, 1, 0}, {0, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(PopupOtherWorldTradeCenter::SliderPosition(c.count, c.limit), c.position)
            << c.count << " of " << c.limit;
    }
}

class TradeCenterPopupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GetOtherTownParamOutput town;
        town._tradeCenterData->_id = 22;
        town._tradeCenterData->_level = 1;
        town._tradeCenterData->_remainTradeCount = 5;
        Inventory::Instance().SetOtherTownParam(town);
    }
    void TearDown() override {
        EventBuffs().SetBuffList({});
        Popups().CloseAllPopup();
        RunFrames(3);
    }
};

// With no category on sale there is no good to show, yet the day's reset mark and the level still follow the
// trade centre, and the info panel stays shown.
TEST_F(TradeCenterPopupTest, WithNothingOnSaleTheResetMarkAndLevelAreStillUpdated) {
    LoadTable("DesignProductionCategory", R"(
        <row id='5' productionType='4' category='1' name='9230059' order='1' startDate='2020-01-01 00:00'
             endDate='2021-01-01 00:00'/>)");
    auto& popup = Popups().Show<PopupOtherWorldTradeCenter>(PopupAnimation::None);
    popup.InitPopup(0);
    EXPECT_FALSE(popup.Find("Reset/HotTime").IsActive());
    EXPECT_EQ(popup.Find<Label>("TopInfo/Level/Label").Text(), "Level 1");

    const DateTime now = Util::GetCurrentTime();
    const auto sale = MakeShared<EventBuffGroup>();
    sale->_strStartTime = now.AddDays(-1).ToString();
    sale->_strEndTime = now.AddDays(1).ToString();
    sale->_clientBuffList = FromJson<List<Shared<EventBuff>>>(R"([{"_type":91,"_valueList":[2000]}])");
    EventBuffs().SetBuffList({sale});
    Inventory::Instance().GetOtherTownParam()->_tradeCenterData->_level = 2;
    popup.UpdateInformation();
    EXPECT_TRUE(popup.Find("Reset/HotTime").IsActive());
    EXPECT_EQ(popup.Find<Label>("TopInfo/Level/Label").Text(), "Level 2");
    EXPECT_TRUE(popup.Find("Infomation/On").IsActive());
}

// A category with no goods, pressed after a good that needs a higher level was shown, leaves no good chosen: the
// info panel stays shown with that good cleared from it, Buy replaces the level refusal and says that nothing is
// chosen.
TEST_F(TradeCenterPopupTest, AnEmptyCategoryClearsTheGoodChosenBefore) {
    LoadTable("DesignProductionCategory", R"(
        <row id='5' productionType='4' category='1' name='9230059' order='1' startDate='2020-01-01 00:00'
             endDate='2400-01-01 00:00'/>
        <row id='6' productionType='4' category='9' name='9230090' order='2' startDate='2020-01-01 00:00'
             endDate='2400-01-01 00:00'/>)");
    auto& popup = Popups().Show<PopupOtherWorldTradeCenter>(PopupAnimation::None);
    popup.InitPopup(0);
    ASSERT_TRUE(popup.Find("Infomation/On").IsActive());
    Tap(popup.Find("ItemList/ScrollView/Grid/13"));
    ASSERT_NE(popup.Find<Label>("Infomation/On/Name/Label").Text(), "");
    ASSERT_TRUE(popup.Find("Infomation/On/NotEnoughLVBtn").IsActive());
    ASSERT_FALSE(popup.Find("Infomation/On/MakeItemBtn").IsActive());
    Tap(popup.Find("Filter/Grid/9/Off"));
    EXPECT_TRUE(popup.Find("Infomation/On").IsActive());
    EXPECT_EQ(popup.Find<Label>("Infomation/On/Name/Label").Text(), "");
    EXPECT_EQ(popup.Find("Infomation/On/ItemInfo/ItemCard").ChildCount(), 0);
    EXPECT_EQ(popup.Find<Label>("Infomation/On/ItemInfo/Type").Text(), "");
    EXPECT_EQ(popup.Find("ItemList/ScrollView/Grid").ChildCount(), 0);
    EXPECT_FALSE(popup.Find("Infomation/On/NotEnoughLVBtn").IsActive());
    ASSERT_TRUE(popup.Find("Infomation/On/MakeItemBtn").IsActive());
    Tap(popup.Find("Infomation/On/MakeItemBtn"));
    EXPECT_EQ(ToastText(), "Not Selected !!!");
}

}  // namespace
