#include "design/core/shop/design_general_store.h"
#include "design/feature/world/design_world_camp.h"
#include "design/feature/world/design_world_camp_buff.h"
#include "design/table_manager.h"
#include "features/essence/suppressor_endpoints.h"
#include "features/events/event_buff_manager.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/camp/popup_camp_character.h"
#include "features/world/camp/popup_camp_defense.h"
#include "features/world/camp/popup_camp_report.h"
#include "features/world/camp/popup_camp_shop.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/expedition/popup_expedition_battle_result.h"
#include "features/world/expedition/popup_expedition_dungeon.h"
#include "features/world/expedition/popup_expedition_dungeon_list.h"
#include "features/world/expedition/popup_expedition_quick_setting.h"
#include "features/world/map/comp_world.h"
#include "features/world/map/world_manager.h"
#include "features/world/merchant/popup_general_store.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "model/monster.h"
#include "net/chains/feature_requests.h"
#include "net/web/web_connector.h"
#include "protocol/events/event_prices.h"
#include "state/currency.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "state/records/suppressor.h"
#include "state/records/world.h"
#include "support/game/addresses.h"
#include "support/game/online.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "support/game/world_fixture.h"
#include "support/layouts.h"
#include "support/rules/tables.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

TEST(CampPrices, ABuffCostsATenthForEachTenthOfLifeLeft) {
    const struct {
        int fullPrice, secondsLeft, price;
    } cases[] = {{1000, 359, 100},   {1000, 360, 200}, {1000, 3599, 1000},
                 {1000, 3600, 1000}, {5, 3000, 1},     {0, 3000, 0}};
    for (const auto& [fullPrice, secondsLeft, price] : cases) {
        const DesignWorldCampBuffData buff{._needItemType = 1, ._needItemValue = fullPrice};
        EXPECT_EQ(buff.GetPrice(3600, TimeSpan::FromSeconds(secondsLeft)), price) << secondsLeft;
    }
}

TEST(EventPrices, ADiscountIsRoundedDownAndNeverPaysOut) {
    EXPECT_EQ(LowerByBuff(45, 2000), 36);
    EXPECT_EQ(LowerByBuff(9, 1000), 9);
    EXPECT_EQ(LowerByBuff(45, 20000), 0);
}

TEST(MerchantPrices, OnlyGoldAndCashPricesShowTheirSaleButEveryKindButGoldIsPaidAtTheCashSale) {
    const DateTime now(2026, 6, 14, 12);
    SetServerTime(now);
    const auto sale = MakeShared<EventBuffGroup>();
    sale->_strStartTime = now.AddDays(-1).ToString();
    sale->_strEndTime = now.AddDays(1).ToString();
    sale->_clientBuffList =
        FromJson<List<Shared<EventBuff>>>(R"([{"_type":71,"_valueList":[5000]}, {"_type":72,"_valueList":[2000]}])");
    EventBuffs().SetBuffList({sale});
    // The cell shows free goods at 0 and an unknown kind at its table price, but the price checked and asked for
    // is the table price under the gold sale for gold and under the cash sale for every other kind.
    const struct {
        int kind, shownPrice, buff;
        std::string_view icon;
        int paidPrice;
    } cases[] = {{0, 0, 0, "", 36},
                 {1, 23, 5000, "resourceicon-gold", 23},
                 {2, 36, 2000, "resourceicon-gem", 36},
                 {3, 36, 2000, "resourceicon-gem", 36},
                 {4, 45, 0, "", 36}};
    for (const auto& [kind, shownPrice, buff, icon, paidPrice] : cases) {
        const auto shown = PopupGeneralStore::PriceInCell({._needItemType = kind, ._needItemValue = 45});
        EXPECT_EQ(shown.price, shownPrice) << kind;
        EXPECT_EQ(shown.buff, buff) << kind;
        EXPECT_EQ(shown.icon ? std::string_view(shown.icon) : "", icon) << kind;
        EXPECT_EQ(PopupGeneralStore::PriceToPay({._needItemType = kind, ._needItemValue = 45}), paidPrice) << kind;
    }
    EventBuffs().SetBuffList({});
}

/// The merchant's screen over a merchant who offers the first goods in slots 0 and 1, and has sold slot 0.
class Merchant : public OnlineTest {
protected:
    Merchant() {
        LogIn();
        GameData::Instance().gold = 1'000'000;
        auto store = MakeShared<GeneralStore>();
        store->_startTime = Util::GetCurrentTime().AddHours(-1);
        store->_endTime = Util::GetCurrentTime().AddHours(1);
        store->GoodsId(0) = store->GoodsId(1) = 1;
        store->GoodsId(2) = 2;
        store->IsSold(0) = true;
        Inventory::Instance()._generalStore = store;
        popup.InitPopup();
        Settle();
    }
    void Press(std::string_view path) { popup.Message(popup.Find<Button>(path)); }
    static bool IsAsking() { return Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two") != nullptr; }

    PopupGeneralStore& popup = Popups().Show<PopupGeneralStore>();
};

TEST_F(Merchant, GoodsOfferedTwiceAreSoldWithTheirFirstSlot) {
    EXPECT_TRUE(popup.Find("GachaList/ScrollView/Grid/1/Prohibition").IsActive());
    Press("GachaList/ScrollView/Grid/1");
    EXPECT_FALSE(IsAsking());
    Press("GachaList/ScrollView/Grid/2");
    EXPECT_TRUE(IsAsking());
}

TEST_F(Merchant, WhileAnAdvertRunsTheScreenTakesNoOtherPress) {
    Press("Ads");
    for (const char* path : {"Leave", "GachaList/ScrollView/Grid/2", "Close", "Ads"}) Press(path);
    EXPECT_FALSE(IsAsking());
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::GeneralStore));
}

using QuickSettings = OnlineTest;

TEST_F(QuickSettings, ACountIsBroughtDownToTheMaximumOnlyWhenThereIsAChoiceOfCounts) {
    const struct {
        std::string_view maximum;
        int stored, shown;
        float slider;
    } cases[] = {{"", 12, 10, 1}, {"4", 2, 2, 1 / 3.0f}, {"4", 9, 4, 1}, {"1", 3, 3, 1}, {"0", 2, 2, 1}};
    for (const auto& [maximum, stored, shown, slider] : cases) {
        SetGameConfig("quickExpeditionRepeatCount", maximum);
        Option::SetOption(Option::OptionType::ExpeditionQuickRepeat, stored);
        auto& popup = Popups().Show<PopupExpeditionQuickSetting>(PopupAnimation::None);
        popup.InitPopup();
        EXPECT_EQ(popup.LabelAt("DungeonSetting/CountSlider/Label").Text(), Format("Expeditions in a row: {0}", shown))
            << maximum << " " << stored;
        EXPECT_NEAR(popup.Find<Slider>("DungeonSetting/CountSlider/Slider").Value(), slider, 1e-6f) << maximum;
        popup.CloseNow();
        Settle();
    }
}

TEST_F(QuickSettings, MinusMovesTheSliderToItsStepForTheNewCountEvenWithoutAChoiceOfCounts) {
    // Without a choice of counts the step is 0, so a lowered count leaves the slider at its start.
    const struct {
        std::string_view maximum;
        int stored, shown;
        float slider;
    } cases[] = {{"1", 3, 2, 0}, {"0", 2, 1, 0}, {"1", 1, 1, 1}, {"4", 4, 3, 2 / 3.0f}, {"4", 2, 1, 0}};
    for (const auto& [maximum, stored, shown, slider] : cases) {
        SetGameConfig("quickExpeditionRepeatCount", maximum);
        Option::SetOption(Option::OptionType::ExpeditionQuickRepeat, stored);
        auto& popup = Popups().Show<PopupExpeditionQuickSetting>(PopupAnimation::None);
        popup.InitPopup();
        popup.Message(popup.Find<Button>("DungeonSetting/CountSlider/Minus"));
        EXPECT_EQ(popup.LabelAt("DungeonSetting/CountSlider/Label").Text(), Format("Expeditions in a row: {0}", shown))
            << maximum << " " << stored;
        EXPECT_NEAR(popup.Find<Slider>("DungeonSetting/CountSlider/Slider").Value(), slider, 1e-6f)
            << maximum << " " << stored;
        popup.CloseNow();
        Settle();
    }
}

using VisitedDungeon = OnlineTest;

TEST_F(VisitedDungeon, AnAnswerForADungeonThatTheVisitDoesNotKnowTakesItsMonstersNamesAndOpensItsScreen) {
    LogIn();
    ExpeditionInfo& visited = *GameData::Instance()._expeditionInfo;
    visited._userId = 77;
    _standIn.Tell({"fail-once", "ExpeditionGetDungeon", "json",
                   R"({"_result":1,"_isExists":true,"_dungeonIdx":5,"_dungeonId":1,)"
                   R"("_monster1":{"_idx":31,"_monsterId":1,"_conditionId":2,"_enchantLevel":3,)"
                   R"("_skill1EnchantLevel":4,"_specialSkillId":9,"_specialSkillLevel":2}})"});
    {
        // The visit always holds the dungeon it asks about; without it, the screen has no record to read.
        ExpectedFaults faults;
        WWWExpeditionGetDungeon::Send(5);
        Settle();
        EXPECT_EQ(faults.faults.Count(), 1);
    }
    // Not a vanished dungeon: nothing is said.
    const Node* toasts = Engine::Instance().SceneRoot().TryFind("InstanceMsg");
    EXPECT_TRUE(!toasts || toasts->ChildCount() == 0);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::ExpeditionDungeon));
    const auto monster = visited.GetMonsterData(31);
    ASSERT_TRUE(monster);
    EXPECT_EQ(std::tuple(monster->_designId, monster->_conditionId, monster->_enchantLevel), std::tuple(1, 2, 3));
    EXPECT_EQ(std::tuple(monster->getSkillEnchantLevel(1), monster->_specialSkillId), std::tuple(0, 0));
}

using SuppressorMark = OnlineTest;

TEST_F(SuppressorMark, TheLevelUpMarkIsNotHeldWhileItsRequestIsOut) {
    LogIn();
    Engine::Instance().LoadScene("World");
    RunFrames(3);
    WorldScene::Current()->EnterScene();
    Settle();
    WorldFixture::AddSuppressor(2)._state = SuppressorData::SuppressorState::LEVEL_UP;
    WorldScene::Map()->UpdateWorldState(2);
    RunFrames(2);
    Node* mark = WorldScene::Map()->FindCompWorld(2)->GetNode().TryFindDeep("SuppressorLVUP");
    ASSERT_TRUE(mark && mark->IsActiveInHierarchy());
    _standIn.Tell({"fail-once", "upgradeSuppressor", "delay", "1"});
    mark->Get<Button>().Click();
    const auto* request = WebConnector::Instance().GetNode().TryGet<WWWUpgradeSuppressor>();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->_reqButton) << "a second touch is sent too";
    Settle();
}

using ExpeditionResult = OnlineTest;

TEST_F(ExpeditionResult, AWinCanBeRepeatedThreeTimes) {
    LogIn();
    Inventory::Instance()._expeditionRewardList.emplace_back(MakeShared<ExpeditionReward>())->_itemId = 2001;
    GameData::Instance().honorPoint = 8000;
    const int actionPoints = GameData::Instance().actionPoint = 120;
    auto& popup = Popups().Show<PopupExpeditionBattleResult>();
    popup.InitPopup(1);
    for (int repeat = 0; repeat < 3; ++repeat) {
        ASSERT_TRUE(popup.Find("Again").IsActive());
        popup.OnExpeditionAgain(nullptr);
        Run(3);
    }
    EXPECT_FALSE(popup.Find("Again").IsActive());
    EXPECT_EQ(popup.Find("Reward/Grid").ChildCount(), 1);
    EXPECT_EQ(GameData::Instance()._actionPoint(), actionPoints - 3);
}

using DefenceAndVisitScreens = ScreenTest;

// The camp's defence strip draws one depth above the popup and lifts its monster tool tip by as much.
TEST_F(DefenceAndVisitScreens, TheCampDefenceStripOffersItsMonsterSwitchAndLiesOneAboveThePopupWithItsToolTip) {
    constexpr int kCampArea = 2;
    WorldFixture::AddCamp(kCampArea, false);
    auto& popup = Popups().Show<PopupCampDefenseParty>(PopupAnimation::None, false);
    popup.InitPopup(kCampArea);
    const int depth = popup.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(popup.Find("ObjectList").Children()[0]->Find<Panel>("ScrollView").Depth(), depth + 1);
    EXPECT_EQ(popup.GetNode().Get<MonsterCardToolTip>()._panelDepth, depth + 11);
    // The strip offers its "Monsters" switch alone. Made after the popup has wired its buttons and sent to the popup
    // alone, a press on it leaves the party open and a waiting tutorial step where it is.
    Node& switches = popup.Find("ObjectList").Children()[0]->Find("Button");
    EXPECT_TRUE(switches.IsActive());
    EXPECT_TRUE(switches.Find("Monster").IsActive());
    EXPECT_FALSE(switches.Find("Character").IsActive());
    WaitingStep step;
    ASSERT_TRUE(step.Start());
    switches.Find<Button>("Monster").Click();
    EXPECT_TRUE(step.StillWaits());
    Settle();
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::CampDefenseParty));
    Popups().CloseAllPopup();
    Settle();
    Inventory::Instance()._campList.Remove(kCampArea);
}

// A report shows one card per item, the higher grade first, each with the count of all its lines added up in 32 bits
// (a camp's haul, capped by its level, never nears the limit).
TEST_F(DefenceAndVisitScreens, TheCampReportAddsUpTheLinesOfAnItemInThirtyTwoBits) {
    constexpr int kCampArea = 2;
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    const auto line = [](int designId, std::int64_t count) {
        ItemReportTownPramOutPutData result;
        result._designId = designId;
        result._count = count;
        return result;
    };
    const auto cardsOf = [](const PopupCampReport& popup) {
        List<std::pair<int, std::int64_t>> cards;
        for (const Node* card : popup.Find("Reward/ItemList/Grid").Children()) {
            const auto& item = card->Get<ItemCard>()._data.As<Item>();
            cards.Add({item->_designId, item->_count});
        }
        return cards;
    };
    using Cards = List<std::pair<int, std::int64_t>>;
    WorldFixture::AddCamp(kCampArea, false);
    const auto camp = Inventory::Instance()._campList.Get(kCampArea);

    auto& own = Popups().Show<PopupCampReport>(PopupAnimation::None, false);
    own.InitPopup(camp, 9, {line(2001, 3), line(2002, 5), line(2001, 4)});
    EXPECT_EQ(cardsOf(own), (Cards{{2002, 5}, {2001, 7}}));
    own.InitPopup(camp, 9, {line(2001, kMost), line(2001, 1)});
    EXPECT_EQ(cardsOf(own), (Cards{{2001, std::numeric_limits<int>::min()}}));

    auto& other = Popups().Show<PopupCampReport>(PopupAnimation::None, false);
    other.InitPopupOtherCampBase(3, 9, {DisplayItem(2001, kMost), DisplayItem(2001, 1)});
    EXPECT_EQ(cardsOf(other), (Cards{{2001, std::numeric_limits<int>::min()}}));
    Popups().CloseAllPopup();
    Settle();
    Inventory::Instance()._campList.Remove(kCampArea);
}

// The visited dungeon's popup raises both its tool tips by its own depth; the visit's dungeon list raises its reward
// cards' tool tip by the depth of its rows' scroll panel, which draws in the list's own layer.
TEST_F(DefenceAndVisitScreens, TheVisitedDungeonScreensRaiseTheirToolTipsByTheirOwnDepth) {
    auto& visited = *GameData::Instance()._expeditionInfo;
    const auto dungeon = MakeShared<Dungeon>();
    dungeon->_idx = 40;
    dungeon->_dungeonId = 1;
    visited._dungeonList.Set(dungeon->_idx, dungeon);

    auto& list = Popups().Show<PopupExpeditionDungeonList>(PopupAnimation::None, false);
    list.InitPopup();
    const int rows = list.Find<ScrollView>("ScrollView").GetPanel().Depth();
    EXPECT_EQ(rows, list.GetNode().Get<Panel>().Depth());
    EXPECT_EQ(list.GetNode().Get<ItemCardToolTip>()._panelDepth, rows + 10);

    auto& screen = Popups().Show<PopupExpeditionDungeon>(PopupAnimation::None, false);
    screen.InitPopup(dungeon->_idx, true);
    const int depth = screen.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(screen.GetNode().Get<ItemCardToolTip>()._panelDepth, depth + 10);
    EXPECT_EQ(screen.GetNode().Get<SkillCardToolTip>()._panelDepth, depth + 10);
    Popups().CloseAllPopup();
    Settle();
    visited._dungeonList.Remove(dungeon->_idx);
}

/// The shop on an area where everything may be built, with gold to spare.
class CampShop : public OnlineTest {
protected:
    CampShop() {
        LogIn();
        FeatureRequests::Send(FeatureRequests::GetWorld);
        Settle();
        GameData::Instance().gold = 1'000'000'000;
        GameData::Instance().honorPoint = 1'000'000;
    }

    PopupCampShop& Open() {
        auto& shop = Popups().Show<PopupCampShop>();
        shop.InitPopup(kArea);
        Run(1);
        TakePosts();
        return shop;
    }

    static constexpr int kArea = 7;
};

TEST_F(CampShop, TheChecksReadTheAreaAsItWasWhenTheShopOpened) {
    PopupCampShop& shop = Open();
    // An answer meanwhile has the area explored: the shop still builds by the record that it opened with.
    auto explored = MakeShared<World>(*Inventory::Instance().GetWorld(kArea));
    explored->_charIdx = 77;
    Inventory::Instance()._worldList.Set(kArea, explored);
    Button& construct = shop.Find<Button>("Construct");
    shop.Message(construct);
    // Nothing holds the button while the camp is built.
    EXPECT_TRUE(construct.IsEnabled());
    Settle();
    EXPECT_TRUE(TakePosts().Contains("content/camp/constructCamp/"));
}

// An area open for exploration that the player has never entered has no record: each tab lists only what stands
// apart from the area, and building there is refused as on an area not held.
TEST_F(CampShop, AnAreaWithoutARecordListsOnlyThePlayersOwnLinesAndIsNotBuiltOn) {
    Inventory::Instance()._worldList.Remove(kArea);
    ASSERT_TRUE(Inventory::Instance().PossibleSearchWorld(kArea));
    PopupCampShop& shop = Open();
    const Label& conditions = shop.Find<Label>("FacilityInfo/Condition/Condition");
    struct Case {
        const char* tab;
        int lines;
    };
    for (const Case& each : {Case{"TabCamp", 2}, {"TabExplorationBase", 2}, {"TabETC", 1}}) {
        SCOPED_TRACE(each.tab);
        shop.Message(shop.Find<Button>(Format("{0}/Off", each.tab)));
        EXPECT_EQ(std::ranges::count(conditions.Text(), '\n') + 1, each.lines);
        shop.Message(shop.Find<Button>("Construct"));
        EXPECT_EQ(NewestToastText(), Tables().String(Texts::kAreaNotHeld));
    }
    EXPECT_TRUE(TakePosts().empty());
}

TEST_F(CampShop, TheSuppressorLeavesTheCurrencyIconsAsTheyWere) {
    // The suppressor's price is in gold, which its card's own icon already shows.
    Tables().GetDesignWorldCamp(1)->_buildPriceType = CurrencyId::kCash;
    PopupCampShop& shop = Open();
    shop.Message(shop.Find<Button>("TabETC/Off"));
    const std::string shown = shop.Find<Sprite>("FacilityInfo/Cost/Icon").SpriteName();
    EXPECT_EQ(shown, shop.Find<Sprite>("CampList/ScrollView/Grid/1/Icon").SpriteName());
}

TEST_F(CampShop, TheCampsNewHeroIsSentWithoutHoldingTheButton) {
    FeatureRequests::Send(FeatureRequests::GetCharacter);
    Settle();
    PopupCampShop& shop = Open();
    shop.Message(shop.Find<Button>("Construct"));
    Settle();
    const auto camp = Inventory::Instance().GetWorldCamp(kArea);
    ASSERT_TRUE(camp);
    auto& picker = Popups().Show<PopupCampCharacter>();
    picker.InitPopup(camp, 0);
    Run(1);
    Tap(picker.Find("PositionCharacterList/CharacterList/ScrollView/Col/0/0"));
    TakePosts();
    Button& setting = picker.Find<Button>("Setting");
    picker.Message(setting);
    EXPECT_TRUE(setting.IsEnabled());
    // The held camp takes the new hero before the request leaves; the answer then lays the server's camp over it.
    EXPECT_EQ(camp->_characterIdxs.Count(), 1);
    Settle();
    EXPECT_TRUE(TakePosts().Contains("content/camp/changeCharacterCamp/"));
}

// The connect configuration sends a request elsewhere by the name of its record, which is not always its action's.
TEST(CampAddresses, EachRequestGoesByItsOwnRecord) {
    WebConnector& queue = WebConnector::Instance();
    ExpectEachGoesByItsActionsRecord<WWWCalcWorldCamp, WWWGetInfoWorldCamp, WWWGetTicketWorldCamp>({
        {&queue.Add<WWWGetFindCampBase>(), "GetFindCampBaseReq"},
        {&queue.Add<WWWGetCampBaseBattleHistory>(), "GetCampBaseBattleHistoryReq"},
    });
}

}  // namespace
