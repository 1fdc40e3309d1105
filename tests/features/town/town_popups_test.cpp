#include "features/town/facility_endpoints.h"
#include "features/town/popup_alchemy_fuel.h"
#include "features/town/popup_facility.h"
#include "net/web/web_connector.h"
#include "platform/runtime/clock.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

class TownPopupsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Inventory::Instance().Clear();
    }
    void TearDown() override {
        Popups().CloseAllPopup();
        RunFrames(3);
    }
};

/// The alchemy workshop with a product chosen and 60 of its 200 fuel stored, whose record an answer replaces while
/// the popups are open: the server has burnt no fuel yet as far as the popups know.
class AlchemyRecordTest : public TownPopupsTest {
protected:
    void SetUp() override {
        TownPopupsTest::SetUp();
        ProvideService<Clock, ManualClock>(DateTime::Parse("2026-06-10 12:00:00"));
        WebConnector::init();
        Inventory::Instance().SetTown(Town::From(Record(60)));
    }
    static GetTownPramOutPutData Record(std::int64_t fuel) {
        GetTownPramOutPutData record;
        record._idx = 108;
        record._slot = 8;
        record._facilityId = kAlchemy;
        record._level = 1;
        record._period = 11;
        record._value = fuel;
        return record;
    }
    template <class Endpoint>
    static List<std::int64_t> SentFuel() {
        return WebConnector::Instance().GetNode().GetAllInChildren<Endpoint>().Map(
            [](const Endpoint* www) { return www->_inputParam._data._value; });
    }
    static constexpr int kAlchemy = 8;
};

TEST_F(AlchemyRecordTest, ThePopupsKeepAndSendTheRecordTakenAtOpening) {
    auto& choice = Popups().Show<PopupAlchemySelectItem>(PopupAnimation::None);
    choice.InitPopup(kAlchemy);
    auto& fuel = Popups().Show<PopupAlchemyFuel>(PopupAnimation::None);
    fuel.InitPopup(kAlchemy);
    Inventory::Instance().SetTown(Town::From(Record(150)));

    // 200 less the 60 kept leaves 140: 139 more still leaves one to spare.
    EXPECT_FALSE(fuel.isOverFuel(139));
    EXPECT_TRUE(fuel.isOverFuel(140));
    fuel.OnSellItem();
    EXPECT_EQ(SentFuel<WWWAddFuelAlchemyFacility>(), (List<std::int64_t>{60}));
    choice.OnSelect(choice.Find<Button>("SellectItem"));
    EXPECT_EQ(SentFuel<WWWChangeItemAlchemyFacility>(), (List<std::int64_t>{60}));
}

}  // namespace
