#include "features/auction/auction_endpoints.h"
#include "features/essence/popup_sanctum_pickers.h"
#include "features/essence/sanctum_endpoints.h"
#include "net/web/www_request.h"
#include "platform/runtime/clock.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/new_essence.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace sanctum_join {

constexpr int kPlayer = 501;
constexpr std::int64_t kSanctum = 40;

Button& ButtonOf(PopupBase& popup, std::string_view name) {
    Button* button =
        popup.GetNode().GetAllInChildren<Button>().Find([&](Button* each) { return each->Name() == name; });
    if (!button) throw Error(Format("no button {0}", name));
    return *button;
}

/// A sanctum of the home world and one of the other world, each with the player's hero placed and all six
/// productions still to book.
class SanctumJoin : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameData::Instance()._userId = kPlayer;
        Inventory::Instance()._eventEssenceList.Set(kSanctum, Sanctum(NewEssenceData::kStateOwn));
        Inventory::Instance()._newEssenceList.Set(kSanctum, Sanctum(0));
    }

    static Shared<NewEssenceData> Sanctum(std::int16_t state) {
        auto sanctum = MakeShared<NewEssenceData>();
        sanctum->_idx = kSanctum;
        sanctum->_essenceId = 1;
        sanctum->_essenceState = state;
        sanctum->_materialItemType = 206;
        sanctum->_materialItemValue = 2;
        sanctum->_userList.Add(MakeShared<NewEssenceUser>(kPlayer, 1, 7, 90, 0, 0, 0));
        return sanctum;
    }

    static std::string Count(const PopupBase& popup) { return popup.Find<Label>("CountGroup/Count").Text(); }

    static void GiveMaterial(std::int64_t count) {
        constexpr int kMaterial = 206;
        if (CurrencyId::IsExtra(kMaterial)) {
            List<std::int64_t> held(CurrencyId::ExtraType(kMaterial) - 1, 0);
            held.Add(count);
            GameData::Instance()._currency->SetCurrency(held);
            return;
        }
        auto item = MakeShared<Item>();
        item->_idx = 1;
        item->_designId = kMaterial;
        item->_count = count;
        Inventory::Instance().AddItem(item);
    }

    /// Requests wait in their queue, where the test reads them, on a clock that moves only when told; the player
    /// holds twelve of the material.
    static ManualClock& QueueRequests() {
        auto& clock = ProvideService<Clock, ManualClock>(DateTime::Parse("2026-06-10 12:00:00"));
        WebConnector::init();
        GameData::Instance()._userId = kPlayer;
        GiveMaterial(12);
        return clock;
    }

    /// The attend counts of the requests sent so far, in order.
    static List<int> AttendCounts() {
        List<int> counts;
        for (const auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWAttendEventEssence>())
            counts.Add(www->_inputParam._attendCount);
        return counts;
    }
};

/// An outside answer sets the count in either mode, the invitation's all-at-once count included; "OK" then asks for
/// that count, once for each press.
TEST_F(SanctumJoin, TheCountSetFromOutsideIsWhatEachPressOfOkAsksFor) {
    auto& clock = QueueRequests();
    for (const std::int16_t state : {NewEssenceData::kStateOwn, NewEssenceData::kStateInvitedOccupied}) {
        Inventory::Instance()._eventEssenceList.Set(kSanctum, Sanctum(state));
        auto& join = Popups().Show<PopupEventSanctumJoin>(PopupAnimation::None, false);
        join.InitPopupWithEventEssence(kSanctum);
        join.UpdateCount(1);
        join.Message(ButtonOf(join, "OK"));
        clock.Advance(TimeSpan::FromMilliseconds(500));  // past the request layer's guard against double taps
        join.Message(ButtonOf(join, "OK"));
        EXPECT_EQ(AttendCounts(), List<int>({1, 1})) << "state " << state;
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWAttendEventEssence>()) www->Dispose();
        clock.Advance(TimeSpan::FromMilliseconds(500));
        join.CloseNow();
        RunFrames(1);
    }
}

/// After the server's "changed meanwhile" the count starts again from one, but the label keeps what it showed.
TEST_F(SanctumJoin, ARefusedAttendSetsTheCountToOneWithoutRedrawingIt) {
    auto& clock = QueueRequests();
    for (const std::int16_t state : {NewEssenceData::kStateOwn, NewEssenceData::kStateInvitedOccupied}) {
        Inventory::Instance()._eventEssenceList.Set(kSanctum, Sanctum(state));
        auto& join = Popups().Show<PopupEventSanctumJoin>(PopupAnimation::None, false);
        join.InitPopupWithEventEssence(kSanctum);
        join.UpdateCount(3);
        const std::string shown = Count(join);
        join.UpdateSlider();
        EXPECT_EQ(Count(join), shown) << "state " << state;
        join.Message(ButtonOf(join, "OK"));
        EXPECT_EQ(AttendCounts(), List<int>({1})) << "state " << state;
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWAttendEventEssence>()) www->Dispose();
        clock.Advance(TimeSpan::FromMilliseconds(500));
        join.CloseNow();
        RunFrames(1);
    }
}

/// An auction deal changes what the player holds, so an open join popup starts its count again from one.
TEST_F(SanctumJoin, AnAuctionDealSetsTheCountBackToOne) {
    const auto buy = [] {
        BuyAuctionParamOutput answer;
        answer._result = WWWState::STATE_SUCCESS;
        auto& www = WebConnector::Instance().Add<WWWBuyAuction>();
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(answer))}));
        www.Dispose();
    };
    const auto sell = [] {
        SellAuctionParamOutput answer;
        answer._result = WWWState::STATE_SUCCESS;
        answer._BUY = true;
        auto& www = WebConnector::Instance().Add<WWWSellAuction>();
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(answer))}));
        www.Dispose();
    };
    const auto openHomeJoin = []() -> SanctumJoinBase& {
        auto& join = Popups().Show<PopupEventSanctumJoin>(PopupAnimation::None, false);
        join.InitPopupWithEventEssence(kSanctum);
        return join;
    };
    const auto openOtherJoin = []() -> SanctumJoinBase& {
        auto& join = Popups().Show<PopupSanctumJoin>(PopupAnimation::None, false);
        join.InitPopupWithNewEssence(kSanctum);
        return join;
    };
    for (const auto& open :
         {std::function<SanctumJoinBase&()>(openHomeJoin), std::function<SanctumJoinBase&()>(openOtherJoin)}) {
        for (const auto& deal : {std::function<void()>(buy), std::function<void()>(sell)}) {
            SanctumJoinBase& join = open();
            join.UpdateCount(3);
            ASSERT_EQ(Count(join), "3");
            deal();
            EXPECT_EQ(Count(join), "1");
            join.CloseNow();
            RunFrames(1);
        }
    }
}

/// With a room of one the slider opens full; a press keeps the count at one and puts the slider at its start, where
/// 0 / 0 leaves it.
TEST_F(SanctumJoin, ARoomOfOneKeepsTheCountAndAPressMovesTheSliderToItsStart) {
    Inventory::Instance()._eventEssenceList.Get(kSanctum)->_makeCount = 5;
    auto& join = Popups().Show<PopupEventSanctumJoin>(PopupAnimation::None, false);
    join.InitPopupWithEventEssence(kSanctum);
    const Slider& slider = join.Find<Slider>("CountGroup/Slider");
    ASSERT_EQ(slider.Value(), 1.0f);
    for (const char* pressed : {"Plus", "Minus"}) {
        SCOPED_TRACE(pressed);
        join.Message(ButtonOf(join, pressed));
        EXPECT_EQ(Count(join), "1");
        EXPECT_EQ(slider.Value(), 0.0f);
    }
}

}  // namespace sanctum_join
}  // namespace
