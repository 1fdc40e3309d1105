#include "design/feature/town/design_agit_facility.h"
#include "design/table_manager.h"
#include "features/guild/popup_guild_agit_equip_support.h"
#include "features/guild/popup_guild_agit_facility.h"
#include "features/guild/popup_guild_agit_fuel.h"
#include "features/guild/popup_guild_agit_office.h"
#include "features/items/popup_item_info.h"
#include "platform/widgets/scroll_view.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "support/game/screens.h"
#include "support/rules/tables.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

class GuildHallRules : public ScreenTest {};

TEST_F(GuildHallRules, ARequestedMaterialCountsByTheFactorAndAChoiceStaysWithinNeedLimitAndBag) {
    // With a factor of 1.5 three requested items count 4 (4.5 and 0.05, truncated); two others count 2.
    EXPECT_EQ(PopupGuildAgitFuel::ValueOf(3, true, 1.5), 4);
    EXPECT_EQ(PopupGuildAgitFuel::ValueOf(2, false, 1.5), 2);
    EXPECT_EQ(PopupGuildAgitFuel::ValueOf(30, true, 2), 60);
    const struct {
        std::int64_t owned;
        int missing, limit;
        bool isRequested;
        std::int64_t most;
    } cases[] = {
        {10, 7, 100, true, 3},   // 7 / 2 + 0.05 truncated: three, worth 6
        {10, 7, 100, false, 7},  // another item of the grade counts once
        {5, 7, 100, false, 5},   // no more than the bag holds
        {10, 7, 4, false, 4},    // nor than one delivery holds
        {10, 7, 5, true, 2},     // the limit counts by the factor too
        {10, 0, 100, false, 0},  // nothing is missing
    };
    for (const auto& [owned, missing, limit, isRequested, most] : cases)
        EXPECT_EQ(PopupGuildAgitFuel::MostToChoose(owned, missing, limit, isRequested, 2), most)
            << owned << " " << missing << " " << limit << " " << isRequested;
}

TEST_F(GuildHallRules, TheWaitAfterASupportFollowsTheCountAndKeepsItsLastEntry) {
    // The sample waits are 1, 5, 10 and 30 minutes.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 5}, {3, 30}, {9, 30}};
    for (const auto& [count, wait] : cases) EXPECT_EQ(PopupGuildAgitFacility::ReworkCooldown(count), wait) << count;
}

TEST_F(GuildHallRules, SpansReadInWholeHoursOrMinutesAndUnderAMinuteOnceShortOrPast) {
    constexpr int kHours = 106944, kMinutes = 106945, kUnder = 53742;
    const std::pair<double, const char*> cases[] = {{2 * 3600 + 59 * 60, "2 h"}, {3600, "1 h"},
                                                    {59 * 60 + 59, "59 min"},    {60, "1 min"},
                                                    {59, "Under a minute"},      {-600, "Under a minute"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PopupGuildAgitFacility::SpanText(TimeSpan::FromSeconds(seconds), kHours, kMinutes, kUnder), text)
            << seconds;
}

TEST_F(GuildHallRules, MaterialsCountAsCompleteOnlyWhenDeliveredInFull) {
    AgitFacilityPramOutPutData facility;
    facility._matMax = {20, 5, 3};
    facility._matCnt = {20, 4};  // a list shorter than the needs counts as far as it goes
    EXPECT_EQ(PopupGuildAgitFacility::CompleteMaterials(facility), 1);
    facility._matCnt = {25, 5, 3};
    EXPECT_EQ(PopupGuildAgitFacility::CompleteMaterials(facility), 3);
}

// The equipment support's list lies at the popup's depth and offers no tool tip of its own; the chosen item's card
// has the drop tool tip, five above the popup.
TEST_F(GuildHallRules, TheEquipmentSupportsListHasNoToolTipAndItsCardsLieFiveAbove) {
    auto facility = MakeShared<AgitFacilityPramOutPutData>();
    facility->_facilityId = 1;
    auto& popup = Popups().Show<PopupGuildAgitEquipItemSupport>(PopupAnimation::None);
    popup.InitPopup(facility, MakeShared<AgitFacilitySupportPramOutPutData>());
    const int depth = popup.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(popup.Find<ScrollView>("PositionList/ItemList/ScrollView").GetPanel().Depth(), depth);
    EXPECT_EQ(popup.GetNode().TryGet<ItemCardToolTip>(), nullptr);
    EXPECT_EQ(popup.GetNode().Get<ItemCardDropToolTip>()._panelDepth, depth + 15);
    Popups().CloseAllPopup();
    RunFrames(3);
}

// The screens built on the item information's layout, the equipment support among them, close by "Exit" as by
// "Close", even with nothing to show.
TEST_F(GuildHallRules, TheEquipmentSupportAndTheBagCloseByExit) {
    const std::function<void()> openers[] = {
        [] {
            auto facility = MakeShared<AgitFacilityPramOutPutData>();
            facility->_facilityId = 1;
            Popups().Show<PopupGuildAgitEquipItemSupport>().InitPopup(facility,
                                                                      MakeShared<AgitFacilitySupportPramOutPutData>());
        },
        [] { Popups().Show<PopupItemInfo>().InitPopup(false); },
    };
    for (const auto& open : openers) {
        open();
        Settle();
        ASSERT_TRUE(Popups().IsOpenPopup(PopupType::ItemInfo));
        const Node* exit = Popups().GetPopup(PopupType::ItemInfo)->TryFind("Exit");
        ASSERT_NE(exit, nullptr);
        TapSettled(*exit);
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::ItemInfo));
    }
}

// Every facility's material popup shows a row for each of its materials, each with its card, and no row without one.
// The popup fills a row for each material of the facility, in order, and leaves the rows past them as the layout has
// them.
TEST_F(GuildHallRules, TheMaterialPopupFillsARowForEachMaterialAndLeavesTheOthersAsTheLayoutHasThem) {
    LoadTable("DesignAgitFacility", R"(<Row id="1" needBuildItemType="2001" needBuildItemValue="20"/>
                                       <Row id="2" needBuildItemType="2002,2001" needBuildItemValue="5,20"/>)");
    const struct {
        int facilityId;
        List<std::string> cards;
    } cases[] = {{1, {"2001", ""}}, {2, {"2002", "2001"}}};
    for (const auto& [facilityId, cards] : cases) {
        auto facility = MakeShared<AgitFacilityPramOutPutData>();
        facility->_facilityId = facilityId;
        auto& popup = Popups().Show<PopupGuildFacilityMaterialSupport>(PopupAnimation::None);
        popup.InitPopup(facility, MakeShared<AgitFacilitySupportPramOutPutData>());
        const Node& rows = popup.Find("ItemInfo");
        ASSERT_EQ(rows.ChildCount(), cards.Count());
        for (int i = 0; i < rows.ChildCount(); ++i) {
            const Node& row = rows.Child(i);
            EXPECT_TRUE(row.IsActive()) << facilityId << " " << i;
            const auto* card = row.Find("ItemCardPosition").TryGetInChildren<ItemCard>();
            EXPECT_EQ(card ? std::to_string(card->GetItem()->_designId) : "", cards[i]) << facilityId << " " << i;
        }
        Popups().CloseAllPopup();
        Settle();
    }
}

// The hero picker's list lies on a layer of its own, raised by the popup's depth.
TEST_F(GuildHallRules, TheHeroPickersListIsRaisedByThePopupsDepth) {
    auto facility = MakeShared<AgitFacilityPramOutPutData>();
    facility->_facilityId = 1;
    auto& popup = Popups().Show<PopupGuildAgitFacilityCharacter>(PopupAnimation::None);
    popup.InitPopup(facility, MakeShared<AgitFacilitySupportPramOutPutData>());
    const Panel& list = popup.Find<ScrollView>("PositionCharacterList/CharacterList/ScrollView").GetPanel();
    EXPECT_TRUE(list.HasOwnDepth());
    EXPECT_EQ(list.Depth(), popup.GetNode().Get<Panel>().Depth());
    Popups().CloseAllPopup();
    Settle();
}

TEST_F(GuildHallRules, AnOrderMeetsTheFirstRefusalInItsOrder) {
    constexpr int kNotOwner = 53733, kNoRoom = 53732, kNoRow = 53552, kTooMany = 53548, kGrade = 53735, kCost = 53503;
    Agit& hall = *GameData::Instance()._agit;
    const auto standing = [&](std::initializer_list<int> facilityIds) {
        List<AgitFacilityPramOutPutData> facilities;
        std::int16_t slot = 0;
        for (const int id : facilityIds) {
            AgitFacilityPramOutPutData& facility = facilities.emplace_back();
            facility._idx = ++slot;
            facility._slot = slot;
            facility._facilityId = id;
        }
        hall.SetAgitInfo(facilities);
    };
    // A grade 2 hall holds three facilities; the infirmary (3) needs grade 2 and costs 300 medals.
    hall._data->_level = 102;
    hall._dataGuild->_accumMedal = 250;
    standing({1, 2});
    hall._position = GuildPosition::member;
    EXPECT_EQ(PopupGuildAgitFacilityShop::Refusal(3), kNotOwner);
    standing({1, 2, 3});
    EXPECT_EQ(PopupGuildAgitFacilityShop::Refusal(1), kNotOwner);  // before anything else
    hall._position = GuildPosition::owner;
    EXPECT_EQ(PopupGuildAgitFacilityShop::Refusal(1), kNoRoom);
    standing({1});
    EXPECT_EQ(PopupGuildAgitFacilityShop::Refusal(99), kNoRow);
    EXPECT_EQ(PopupGuildAgitFacilityShop::Refusal(1), kTooMany);
    EXPECT_EQ(PopupGuildAgitFacilityShop::Refusal(3), kCost);
    hall._dataGuild->_accumMedal = 300;
    EXPECT_EQ(PopupGuildAgitFacilityShop::Refusal(3), 0);
    hall._data->_level = 101;
    EXPECT_EQ(PopupGuildAgitFacilityShop::Refusal(3), kGrade);
    EXPECT_EQ(PopupGuildAgitFacilityShop::ConditionText(*Tables().GetAgitFacility(3)),
              "Already built: 0 of 1\nHall grade: [FF0000FF]Guild House[-]");
}

// The deadline's label shows while the facility is built and goes once it is active; what it stands in stays.
TEST_F(GuildHallRules, TheDeadlinesLabelShowsOnlyWhileTheFacilityIsBuilt) {
    AgitFacilityPramOutPutData facility;
    facility._facilityId = 1;
    const auto inHours = [](int hours) { return Util::gettimeof64bit(Util::GetCurrentTime().AddHours(hours)); };
    facility._timeLimitDouble = inHours(3);
    facility._timeActiveDouble = inHours(5);
    auto& popup = Popups().Show<PopupGuildAgitFacility>(PopupAnimation::None, false);
    for (const bool isActive : {false, true, false}) {
        SCOPED_TRACE(isActive);
        facility._isActive = isActive;
        popup.InitPopup(facility, AgitFacilitySupportPramOutPutData());
        EXPECT_EQ(popup.Find("LimitTime/LimitTimeLabel").IsActive(), !isActive);
        EXPECT_TRUE(popup.Find("LimitTime").IsActive());
    }
    EXPECT_NE(popup.Find<Label>("LimitTime/LimitTimeLabel").Text(), "");
    Popups().CloseAllPopup();
    Settle();
}

// The level-up shows its cost while there is a next level, and at the highest says so instead; the cost's panel stays.
TEST_F(GuildHallRules, TheLevelUpShowsItsCostOnlyBelowTheHighestLevel) {
    GameData& account = GameData::Instance();
    if (!account._agit) account._agit = MakeShared<Agit>();
    for (const auto& [level, hasNext] : {std::pair{102, true}, {103, false}}) {
        SCOPED_TRACE(level);
        account._agit->_data->_level = level;
        auto& popup = Popups().Show<PopupGuildAgitLevelUp>(PopupAnimation::None, false);
        popup.InitPopup();
        EXPECT_EQ(popup.Find("Resource/ConsumeCondition").IsActive(), hasNext);
        EXPECT_TRUE(popup.Find("Resource").IsActive());
        EXPECT_EQ(popup.Find("MaxLevel").IsActive(), !hasNext);
        popup.CloseNow();
        Settle();
    }
}

// Past the wait, while a hero still works, the facility is asked for again each second that no answer is awaited,
// also after the answer has come.
TEST_F(GuildHallRules, PastTheWaitTheFacilityIsAskedForEachSecondThatNoAnswerIsAwaited) {
    AgitFacilityPramOutPutData facility;
    facility._facilityId = 1;
    AgitFacilitySupportPramOutPutData support;
    support._lastSupportType = static_cast<std::uint8_t>(AgitFacilitySupportPramOutPutData::Kind::Equipment);
    support._charIdx = 5;
    support._timeSupportDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddMinutes(-10));
    auto& popup = Popups().Show<PopupGuildAgitFacility>(PopupAnimation::None, false);
    popup.InitPopup(facility, support);
    RunSeconds(1.5f);
    EXPECT_TRUE(popup._isRefresh);
    for (int answer = 1; answer <= 3; ++answer) {
        popup.InitPopup(facility, support);  // as the answer does
        popup._isRefresh = false;
        RunSeconds(1.1f);
        EXPECT_TRUE(popup._isRefresh) << answer;
    }
    Popups().CloseAllPopup();
    Settle();
}

}  // namespace
