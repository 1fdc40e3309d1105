#include "state/records/suppressor.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_group.h"
#include "design/table_manager.h"
#include "features/essence/popup_suppressor.h"
#include "features/essence/popup_suppressor_fuel.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/essence/suppressor_endpoints.h"
#include "model/character.h"
#include "net/web/www_request.h"
#include "platform/runtime/clock.h"
#include "platform/widgets/slider.h"
#include "state/inventory.h"
#include "support/game/addresses.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRecommended = 303;
constexpr int kOther = 2001;

Shared<Item> Pieces(int designId, std::int64_t count) {
    auto item = MakeShared<Item>();
    item->_designId = designId;
    item->_count = count;
    return item;
}

TEST(SuppressorFuel, TheSurplusGoesBackLastKindFirstAndAPartialPieceStays) {
    PopupSuppressorFuel::_recommendItemValue = 5;
    struct Case {
        List<std::pair<int, std::int64_t>> chosen;
        std::int64_t most;
        std::int64_t all, refunded;
        List<std::pair<int, std::int64_t>> sent;
    };
    const Case cases[] = {
        // Three recommended pieces are worth 15 against 12: an excess of 3 is less than a piece.
        {{{kRecommended, 3}}, 12, 15, 0, {{kRecommended, 3}}},
        // One recommended, five others, one more recommended: the others entered after, so they go back first.
        {{{kRecommended, 2}, {kOther, 5}}, 12, 15, 3, {{kRecommended, 2}, {kOther, 2}}},
        // Within the need nothing changes.
        {{{kOther, 4}}, 12, 4, 0, {{kOther, 4}}},
        // Every piece of a kind given back drops the kind.
        {{{kRecommended, 1}, {kOther, 7}}, 5, 12, 7, {{kRecommended, 1}}},
    };
    for (const Case& each : cases) {
        PopupSuppressorFuel::Chosen chosen;
        for (const auto& [id, count] : each.chosen) chosen.Set(id, Pieces(id, count));
        const auto refund = PopupSuppressorFuel::TakeSurplus(chosen, each.most, kRecommended);
        EXPECT_EQ(refund.all, each.all);
        EXPECT_EQ(refund.refunded, each.refunded);
        List<std::pair<int, std::int64_t>> sent;
        for (const auto& entry : chosen) sent.Add({entry.key, entry.value->_count});
        EXPECT_EQ(sent, each.sent);
        std::int64_t given = 0;
        for (const auto& item : refund.items) given += item->_count;
        EXPECT_EQ(given > 0, each.refunded > 0);
    }
}

TEST(SuppressorPopup, TheRunningCycleShowsItsMinutesAndAZeroCycleDividesNothing) {
    const auto work = PopupSuppressor::WorkTimeOf(TimeSpan::FromMinutes(75), 90);
    EXPECT_EQ(work.minutes, 15);
    EXPECT_FLOAT_EQ(work.gauge, 15.f / 90.f);
    EXPECT_EQ(PopupSuppressor::WorkTimeOf(TimeSpan::FromMinutes(-5), 90).minutes, 0);
    const auto idle = PopupSuppressor::WorkTimeOf(TimeSpan::FromMinutes(20), 0);
    EXPECT_EQ(idle.minutes, 0);
    EXPECT_EQ(idle.gauge, 0.f);
}

TEST(SuppressorPopup, TheCyclesStillToFuelAreThoseTheStoreDoesNotCover) {
    SuppressorData suppressor;
    suppressor._stabilityPoint = 40;
    suppressor._stabilityPointLimit = 50;
    suppressor._setMaterial = 30;
    EXPECT_EQ(PopupSuppressor::LeftCycles(suppressor, 8), 7);
    suppressor._setMaterial = 80;
    EXPECT_EQ(PopupSuppressor::LeftCycles(suppressor, 8), 0);
    EXPECT_EQ(PopupSuppressor::LeftCycles(suppressor, 0), 10);
}

/// The player's suppressor on area 7, whose points fill its level.
class SuppressorLevelUp : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Requests wait in their queue, where the test reads them, on a clock that moves only when told.
        _clock = &ProvideService<Clock, ManualClock>(DateTime::Parse("2026-06-10 12:00:00"));
        WebConnector::init();
        GetWorldPramOutPutData area;
        area._idx = 70;
        area._worldId = kArea;
        Inventory::Instance().SetWorld(area);
        Inventory::Instance().SetSuppressorData(Full(0));
    }

    static SuppressorData Full(int level) {
        SuppressorData suppressor;
        suppressor._idx = 9;
        suppressor._suppressorId = 1;
        suppressor._worldIdx = 70;
        suppressor._worldId = kArea;
        suppressor._stabilityLevel = level;
        suppressor._stabilityPointLimit = 300;
        suppressor._stabilityPoint = 300;
        return suppressor;
    }

    static List<WWWUpgradeSuppressor*> Sent() {
        return WebConnector::Instance().GetNode().GetAllInChildren<WWWUpgradeSuppressor>();
    }

    static constexpr int kArea = 7;
    ManualClock* _clock = nullptr;
};

// Each rebuild asks for the level-up while the points fill the level: one while an earlier request is unanswered,
// the one inside a level-up answer that leaves the next level full too, and the one after a request that ended
// without an answer.
TEST_F(SuppressorLevelUp, EveryRebuildAsksAgain) {
    auto& popup = Popups().Show<PopupSuppressor>(PopupAnimation::None, false);
    popup.InitPopup(kArea);
    ASSERT_EQ(Sent().Count(), 1);
    _clock->Advance(TimeSpan::FromSeconds(1));  // after the request layer's guard against double taps
    popup.InitPopup(kArea);
    ASSERT_EQ(Sent().Count(), 2) << "the same points asked for again while the first request is unanswered";
    Sent()[1]->Dispose();

    UpgradeSuppressorParamOutput answer;
    answer._result = WWWState::STATE_SUCCESS;
    answer._data = Full(1);
    answer._worldData._idx = 70;
    answer._worldData._worldId = kArea;
    WWWUpgradeSuppressor& first = *Sent()[0];
    _clock->Advance(TimeSpan::FromSeconds(1));  // an answer after the request layer's guard against double taps
    EXPECT_TRUE(first.Ack(WebReply{true, JsonDocument(ToJson(answer))}));
    first.Dispose();
    ASSERT_EQ(Sent().Count(), 1) << "the answer's rebuild asks for the next level";
    EXPECT_EQ(Sent()[0]->_inputParam._stabilityPoint, 300);

    Sent()[0]->Dispose();  // dropped, never answered
    _clock->Advance(TimeSpan::FromSeconds(1));
    popup.InitPopup(kArea);
    EXPECT_EQ(Sent().Count(), 1);
    Popups().CloseAllPopup();
    Settle();
}

// The group's part of the popup is its label and its gauge: the group is not named there.
TEST_F(SuppressorLevelUp, TheGroupShowsItsCountAndGaugeWithoutItsName) {
    const auto group = Tables().GetWorldGroup(Tables().GetWorld(kArea)->_group);
    ASSERT_TRUE(group);
    const std::string name = Tables().String(group->_name);
    ASSERT_NE(name, "");
    auto& popup = Popups().Show<PopupSuppressor>(PopupAnimation::None, false);
    popup.InitPopup(kArea);
    EXPECT_NE(popup.Find<Label>("Group/Gauge/Label").Text(), "");
    for (const Label* label : popup.Find("Group").GetAllInChildren<Label>()) EXPECT_NE(label->Text(), name);
    Popups().CloseAllPopup();
    Settle();
}

// The group counts the areas it has besides the home area, which has no suppressor and is always held: with the
// home area and four areas of group one, the label reaches Max only when all four are at their last level.
TEST_F(SuppressorLevelUp, TheGroupCountsItsAreasBesideTheHomeArea) {
    struct Case {
        List<int> levels;  // of areas 2 to 5; the last level of each is 5
        std::string label;
        float gauge;
    };
    const Case cases[] = {
        {{5, 5, 5, 4}, "3 / 4", 0.75f},
        {{5, 5, 5, 5}, "Max", 1.f},
        {{0, 0, 0, 0}, "0 / 4", 0.f},
    };
    Inventory::Instance().setWorldListData({});
    for (const Case& each : cases) {
        for (int area = 2; area <= 5; ++area) {
            GetWorldPramOutPutData held;
            held._idx = area * 10;
            held._worldId = area;
            held._state = World::eExploreState::explore;
            held._stabilityLevel = each.levels[area - 2];
            Inventory::Instance().SetWorld(held);
        }
        auto suppressor = Full(each.levels[0]);
        suppressor._worldIdx = 20;
        suppressor._worldId = 2;
        Inventory::Instance().SetSuppressorData(suppressor);
        auto& popup = Popups().Show<PopupSuppressor>(PopupAnimation::None, false);
        popup.InitPopup(2);
        EXPECT_EQ(popup.Find<Label>("Group/Gauge/Label").Text(), each.label);
        EXPECT_FLOAT_EQ(popup.Find<Slider>("Group/Gauge").Value(), each.gauge);
        Popups().CloseAllPopup();
        Settle();
    }
}

// The picker's list shows the heroes' new marks, and the heroes it has shown are new no longer.
TEST_F(SuppressorLevelUp, ThePickersHeroesAreNewNoLongerOnceShown) {
    auto hero = Character::Create(1);
    hero->_idx = 11;
    hero->_isNew = true;
    Inventory::Instance()._characterList.Set(hero->_idx, hero);
    auto& picker = Popups().Show<PopupSuppressorCharacter>(PopupAnimation::None, false);
    picker.InitPopup(9);
    picker.CloseNow();
    RunFrames(2);
    EXPECT_FALSE(hero->_isNew);
}

// The picker is left by its frame's Close alone; it has no Back button of its own beside Place.
TEST_F(SuppressorLevelUp, ThePickerHasPlaceAndCloseAndNoBack) {
    auto& picker = Popups().Show<PopupSuppressorCharacter>(PopupAnimation::None, false);
    picker.InitPopup(9);
    const auto buttons = picker.GetNode().GetAllInChildren<Button>();
    EXPECT_FALSE(buttons.Find([](Button* b) { return b->Name() == "No"; }));
    EXPECT_TRUE(buttons.Find([](Button* b) { return b->Name() == "Setting"; }));
    Button* close = buttons.Find([](Button* b) { return b->Name() == "Close"; });
    ASSERT_TRUE(close);
    TapSettled(close->GetNode());
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::SuppressorCharacter));
}

// The connect configuration sends a request elsewhere by the name of its record, which is its action's.
TEST(SuppressorAddresses, EachRequestGoesByItsOwnAction) {
    ExpectEachGoesByItsActionsRecord<WWWGetSuppressor, WWWCalcSuppressor, WWWDeploySuppressor, WWWBoostSuppressor,
                                     WWWUpgradeSuppressor, WWWAddFuelSuppressor, WWWDestroySuppressor>();
}

}  // namespace
