#include "design/table_manager.h"
#include "features/town/facility_endpoints.h"
#include "features/town/popup_alchemy_fuel.h"
#include "features/town/popup_facility.h"
#include "features/town/popup_pub.h"
#include "features/town/popup_report.h"
#include "features/town/popup_town_character.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "net/web/web_connector.h"
#include "platform/runtime/clock.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widgets.h"
#include "protocol/town/town_report_records.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "support/game/screens.h"
#include "ui/cards/base_card.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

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

/// The first town row takes two heroes; three are deployed, as after the town was brought down a level.
TEST_F(TownPopupsTest, TheFirstOpeningShowsEveryDeployedHeroEvenBeyondTheTownsShare) {
    Inventory& inventory = Inventory::Instance();
    TownStatePramOutPutData state;
    state._townId = 1;
    state._charSlot1 = 11;
    state._charSlot2 = 12;
    state._charSlot4 = 13;
    for (const std::int64_t idx : {11, 12, 13}) {
        auto hero = Character::Create(static_cast<int>(idx - 10), 1, 1);
        hero->_idx = idx;
        inventory.AddCharacter(hero);
    }
    inventory.GetTownState(false)->SetTownState(state);
    auto& popup = Popups().Show<PopupTownCharacter>(PopupAnimation::None);
    popup.InitPopup();
    EXPECT_EQ(popup.Selected().Map([](const auto& hero) { return hero->_idx; }), (List<std::int64_t>{11, 12, 13}));
    EXPECT_EQ(popup.Find<Label>("CharaterRoot/EffectDesc/CountLabel").Text(), "3/2");
}

// The strip draws one layer above the popup; the hero tool tip lies ten above the effect view, set anew at every
// redraw and at a second opening, never raised again by the strip.
TEST_F(TownPopupsTest, TheHeroToolTipLiesTenAboveTheEffectViewAtEveryRedraw) {
    auto hero = Character::Create(1, 1, 1);
    hero->_idx = 11;
    Inventory::Instance().AddCharacter(hero);
    Inventory::Instance().GetTownState(false)->_townId = 1;
    auto& popup = Popups().Show<PopupTownCharacter>(PopupAnimation::None);
    const int depth = popup.GetNode().Get<Panel>().Depth();
    const auto& toolTip = [&]() -> const CharacterCardToolTip& { return popup.GetNode().Get<CharacterCardToolTip>(); };
    popup.InitPopup();
    EXPECT_EQ(popup.Find<ScrollView>("CharaterRoot/ObjectList/Prefab_ObjectListBottom/ScrollView").GetPanel().Depth(),
              depth + 1);
    EXPECT_EQ(popup.Find<ScrollView>("CharaterRoot/EffectDesc/ScrollView").GetPanel().Depth(), depth);
    EXPECT_EQ(toolTip()._panelDepth, depth + 10);
    popup.SelectCard(hero, true);
    EXPECT_EQ(toolTip()._panelDepth, depth + 10);
    popup.InitPopup();
    EXPECT_EQ(toolTip()._panelDepth, depth + 10);
}

/// The advisor stands a few places above the report's backdrop; a leader on the podium stands just below his name.
TEST_F(TownPopupsTest, FiguresStandWhereTheReportsPutThem) {
    Inventory::Instance().GetTownState(false)->_curNpc = 1;
    auto& report = Popups().Show<PopupReport>(PopupAnimation::None);
    report.UpdateNpc();
    const auto* advisor = report.Find("AllRoot/NpcPosition").TryGetInChildren<ObjectRig>();
    ASSERT_TRUE(advisor);
    EXPECT_EQ(advisor->GetRenderQValue(), 3);

    IncomeTopRankData first;
    first._rankData._rank = 1;
    first._rankData._userName = "Aldric";
    first._leaderInfo._characterId = 1;
    auto& podium = Popups().Show<PopupReportCongratulation>(PopupAnimation::None);
    podium.InitPopup(IncomeRankReportData{}, {first});
    const auto* leader = podium.Find("Rank/1/RigPosition").TryGetInChildren<ObjectRig>();
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->GetRenderQValue(), -1);
}

// The week's reward cards start beside their label and stay inside the room kept for them.
TEST_F(TownPopupsTest, TheWeeksRewardCardsLieInTheirPlaceBesideTheLabel) {
    GetIncomeRankingReportParamOutput reply;
    for (const int id : {1, 2, 3, 4}) reply._rewardList.Add(DisplayItem(id, 10));
    auto& week = Popups().Show<PopupReportCalculate>(PopupAnimation::None);
    week.InitPopup(reply);
    Settle();
    const Rect room = week.Find<Widget>("Rank/Reward").WorldBounds();
    const List<Node*> cards = week.Find("Rank/Reward/Grid").Children().Where(std::mem_fn(&Node::IsActive));
    ASSERT_EQ(cards.Count(), 4);
    for (const Node* card : cards) {
        const Rect bounds = card->Get<Widget>().WorldBounds();
        EXPECT_TRUE(room.Intersection(bounds) == bounds) << card->Name();
    }
}

// The income a turn is the report's gold over its turns in single precision. The world map offers a report only once
// some turns have passed, so a report of none would come only from a configuration that offers it at once; it shows
// the bare quotient.
TEST_F(TownPopupsTest, TheReportsIncomeATurnIsItsGoldOverItsTurns) {
    struct Case {
        std::int64_t gold;
        std::int64_t turns;
        const char* text;  // null: not the figure of nothing earned
    };
    for (const Case& each :
         {Case{1000, 8, "125.0 gold a turn"}, Case{1000, 3, "333.3 gold a turn"}, Case{0, 0, nullptr}}) {
        ReportTownParamOutput answer;
        answer._getMoney = each.gold;
        answer._calcTurn = each.turns;
        answer._data = *Inventory::Instance().GetTownState(false);
        auto& report = Popups().Show<PopupReport>(PopupAnimation::None);
        report.InitPopup(answer, PopupReport::eTab::all);
        const std::string shown = report.Find<Label>("AllRoot/GoldProfit/Income/NowProfit").Text();
        if (each.text)
            EXPECT_EQ(shown, each.text);
        else
            EXPECT_NE(shown, "0.0 gold a turn") << "no turns are not read as nothing earned";
        Popups().CloseAllPopup();
        RunFrames(3);
    }
}

// A visitor facility's bar is its profit over the best profit with three tenths above it; a report in which no facility
// earned anything leaves every bar empty.
TEST_F(TownPopupsTest, TheFacilityBarsMeasureAgainstTheBestProfitWithAMargin) {
    struct Case {
        int best;
        int other;
        float bars[2];
    };
    for (const Case& each : {Case{1000, 650, {1000 / 1300.0f, 0.5f}}, Case{0, 0, {0.0f, 0.0f}}}) {
        ReportTownParamOutput answer;
        answer._data = *Inventory::Instance().GetTownState(false);
        answer._facilityList.Add(FacilityReportTownPramOutPutData(1, each.best, 0));
        answer._facilityList.Add(FacilityReportTownPramOutPutData(2, each.other, 0));
        auto& report = Popups().Show<PopupReport>(PopupAnimation::None);
        report.InitPopup(answer, PopupReport::eTab::town);
        const List<Slider*> bars =
            report.Find<Grid>("VillageDetailRoot/ScrollView/Grid").GetNode().GetAllInChildren<Slider>(Inactive::Skip);
        ASSERT_EQ(bars.Count(), 2);
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(bars[i]->Value(), each.bars[i], 1e-4f) << each.best;
        Popups().CloseAllPopup();
        RunFrames(3);
    }
}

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

// The workshop's list cards tell where an item is had. Their tool tip is raised by the depth of the layer that the list
// draws in, the popup's own, and the copies of dragged cards lie two above it.
TEST_F(AlchemyRecordTest, TheListsCardsTellWhereAnItemIsHadAboveTheList) {
    auto stack = MakeShared<Item>();
    stack->_idx = 1;
    stack->_designId = 301;
    stack->_count = 5;
    Inventory::Instance().AddItem(stack);
    auto& fuel = Popups().Show<PopupAlchemyFuel>(PopupAnimation::None);
    fuel.InitPopup(kAlchemy);
    Settle();
    const int depth = fuel.GetNode().Get<Panel>().Depth();
    const auto* toolTip = fuel.GetNode().TryGet<ItemCardDropToolTip>();
    ASSERT_TRUE(toolTip);
    EXPECT_EQ(fuel.GetNode().TryGetInChildren<ItemList>()->FindBaseCard(1)->_toolTipScript.Get(), toolTip);
    EXPECT_EQ(toolTip->_panelDepth, depth + 10);
    EXPECT_EQ(fuel.Find<Panel>("PositionList/PositionDuplicate").Depth(), depth + 12);
}

// The workshop's list keeps a picked card chosen. Emptying a slot lets the choice go without picking it again, and a
// press on the chosen card is a pick like any other.
TEST_F(AlchemyRecordTest, APickKeepsTheCardChosenAndOnlyPressesPick) {
    constexpr std::int64_t kStack = 1;
    Inventory::Instance().SetTown(Town::From(Record(199)));  // room for one more piece of fuel
    auto stack = MakeShared<Item>();
    stack->_idx = kStack;
    stack->_designId = 301;  // burns for 1
    stack->_count = 5;
    Inventory::Instance().AddItem(stack);
    auto& fuel = Popups().Show<PopupAlchemyFuel>(PopupAnimation::None);
    fuel.InitPopup(kAlchemy);
    Settle();
    auto& list = *fuel.GetNode().TryGetInChildren<ItemList>();
    const auto pressCard = [&] { TapSettled(list.FindBaseCard(kStack)->_btn->GetNode()); };
    const auto filled = [&] { return fuel.Find<Label>("Info/TopLabel/ItemCount/Label").Text(); };

    pressCard();
    EXPECT_EQ(filled(), "1 / 60");
    EXPECT_TRUE(list.GetSelectedDictionary().Contains(kStack));

    TapSettled(fuel.Find("Info/ItemList/ScrollView/Grid").Children().front()->TryGetInChildren<Button>()->GetNode());
    EXPECT_EQ(filled(), "0 / 60");
    EXPECT_FALSE(list.GetSelectedDictionary().Contains(kStack));

    pressCard();
    pressCard();  // lets the card go, and asks for a piece that no longer fits
    EXPECT_EQ(filled(), "1 / 60");
    EXPECT_EQ(ToastText(), Tables().String(Texts::kFuelFull));
}

// The tavern waits for the advert it asked for however long that takes: closing it, another advert and its theme
// shop are held back until the advert has answered.
TEST_F(TownPopupsTest, TheTavernHoldsItsButtonsWhileItsAdvertIsPending) {
    auto& tavern = Popups().Show<PopupPub>(PopupAnimation::None, false);
    tavern.Message(tavern.Find<Button>("Ads"));
    ASSERT_TRUE(Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_One")) << "no advert to be had, as here";
    RunSeconds(61);
    tavern.Message(tavern.Find<Button>("Close"));
    Settle();
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::Pub));
}

// The guild hall's thanks comes and goes with the popup clips, and its own reward clip plays on under the opening.
TEST_F(TownPopupsTest, TheSupportThanksOpensAndClosesAnimatedWhileItsRewardClipRunsToItsEnd) {
    Handle<PopupFacilityRewardGet> thanks = Popups().Show<PopupFacilityRewardGet>();
    thanks->InitPopup({DisplayItem(1, 500)});
    RunFrames(3);
    EXPECT_LT(thanks->GetNode().Scale().x, 1) << "no opening clip";
    EXPECT_LT(thanks->Find("RewardList").Scale().x, 1);
    Settle();
    EXPECT_FLOAT_EQ(thanks->GetNode().Scale().x, 1);
    EXPECT_FLOAT_EQ(thanks->Find("RewardList").Scale().x, 1);
    EXPECT_FLOAT_EQ(AlphaOf(thanks->Find("RewardList")), 1);

    Tap(thanks->Find("Close"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::FacilityRewardGet));
    RunFrames(3);
    ASSERT_TRUE(thanks) << "gone at once, without its closing clip";
    EXPECT_LT(AlphaOf(thanks->GetNode()), 1);
    Settle();
    EXPECT_FALSE(thanks);
}

}  // namespace
