#include "features/dungeon/dungeon_endpoints.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "features/dungeon/dungeon_remodel.h"
#include "features/dungeon/dungeon_rules.h"
#include "features/dungeon/dungeon_screens.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/dungeon/popup_dungeon_character.h"
#include "features/dungeon/popup_dungeon_destroy.h"
#include "features/dungeon/popup_dungeon_manage.h"
#include "features/dungeon/popup_dungeon_monster.h"
#include "features/dungeon/popup_dungeon_occupy.h"
#include "features/dungeon/popup_dungeon_remodel.h"
#include "features/monsters/popup_monster.h"
#include "features/union/union_endpoints.h"
#include "foundation/texts.h"
#include "model/monster.h"
#include "net/chains/feature_requests.h"
#include "net/web/popup_check_net.h"
#include "platform/widgets/sprite_frames.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "support/game/addresses.h"
#include "support/game/online.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "support/rules/tables.h"
#include "ui/cards/item_card.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/popup/popup_manager.h"

namespace {

/// The text of the newest toast, or "".
std::string ToastText() {
    const Node* toasts = Engine::Instance().SceneRoot().TryFind("InstanceMsg");
    return toasts && toasts->ChildCount() > 0 ? toasts->Children().back()->Find<Label>("Msg/Msg").Text() : "";
}

class OwnedDungeon : public OnlineTest {
protected:
    OwnedDungeon() {
        LogIn();
        _standIn.Tell({"collapse", "5"});
        using namespace FeatureRequests;
        for (Maker* maker : {GetItem, GetMonster, GetWorld, GetDungeon, GetDungeonEvent}) Send(maker);
        Settle();
        _idx = Inventory::Instance().GetWorld(5)->_dungeonIdx;
    }

    template <class T>
    void Ask(std::function<void(decltype(T::_inputParam)&)> fill = [](auto&) {}) {
        SendRequest<T>([&](auto& input) {
            input._dungeonIdx = _idx;
            fill(input);
        });
        Settle();
        Run(1);
    }
    Shared<Dungeon> Held() const { return Inventory::Instance().GetDungeon(_idx); }
    /// The dungeon's slots change only once its collapse is repaired.
    void Repair() {
        Ask<WWWCompleteDungeonEvent>([](auto& input) { input._type = DungeonEvent::eEventType::collapse; });
    }

    std::int64_t _idx = 0;
};

// The monster inventory, open below, starts its list again from the top; the monster it shows stays shown.
TEST_F(OwnedDungeon, ADeploymentTakesTheMonsterListBackToItsStart) {
    Repair();
    auto& popup = Popups().Show<PopupMonster>(PopupAnimation::None);
    popup.InitPopup();
    Run(0.5f);
    const std::string shown = popup.Find<Label>("Prefab_Info/TopLabel/Name").Text();
    ASSERT_NE(shown, "");
    ScrollView& list = popup.getMonsterList().getScrollView();
    list.SetScrollAmount({0, 1});
    ASSERT_NE(list.ScrollAmount(), Vec2{}) << "the monsters must overflow their list";
    Ask<WWWDeployDungeon>([&](auto& input) { input._monSlot1 = Held()->_monSlot1; });
    EXPECT_EQ(list.ScrollAmount(), Vec2{});
    EXPECT_EQ(popup.Find<Label>("Prefab_Info/TopLabel/Name").Text(), shown);
    Popups().CloseAllPopup();
}

TEST_F(OwnedDungeon, IsDeployedExtendedRemodelledAndClosed) {
    // No monster moves while the dungeon is caved in.
    Repair();
    Ask<WWWDeployDungeon>([&](auto& input) { input._monSlot2 = Held()->_monSlot1; });
    EXPECT_EQ(Held()->_monSlot1, 0);
    EXPECT_GT(Held()->_monSlot2, 0);
    Ask<WWWExtendDungeon>();
    EXPECT_EQ(Held()->_extend, 1);
    Ask<WWWChangeDungeon>([](auto& input) { input._changeDungeonId = 2; });
    EXPECT_EQ(Held()->_dungeonId, 2);
    EXPECT_EQ(Held()->_expeditionCount, 0);
    Ask<WWWCloseDungeon>([](auto& input) { input._worldId = 5; });
    EXPECT_FALSE(Held());
    EXPECT_EQ(Inventory::Instance().GetWorld(5)->_dungeonIdx, 0);
}

TEST_F(OwnedDungeon, ACollapseIsPaidForOnce) {
    ASSERT_TRUE(Inventory::Instance().GetDungeonEvent(_idx)->isEventTime(true));
    for (int attempt = 0; attempt < 2; ++attempt) {
        Ask<WWWCompleteDungeonEvent>([](auto& input) { input._type = DungeonEvent::eEventType::collapse; });
        EXPECT_FALSE(Inventory::Instance().GetDungeonEvent(_idx));
        EXPECT_EQ(GameData::Instance()._gold(), 2'500'000 - 1000);
    }
}

TEST_F(OwnedDungeon, AFoundOneIsGivenUpOrNegotiatedAway) {
    _standIn.Tell({"find-dungeon", "2", "1"});
    _standIn.Tell({"find-dungeon", "3", "1"});
    _standIn.Tell({"close-ads", "2"});
    Run(1);
    FeatureRequests::Send(FeatureRequests::GetWorld);
    FeatureRequests::Send(FeatureRequests::GetDungeonCloseAds);
    Settle();
    const Inventory& inventory = Inventory::Instance();
    ASSERT_EQ(inventory.GetWorld(2)->_findDungeonId, 1);
    ASSERT_TRUE(GameData::Instance()._dungeonAdsList.Contains(2));
    WWWCancelOccupyDungeon::Send(*inventory.GetWorld(2));
    WWWNegotiationCancelOccupyDungeon::Send(inventory.GetWorld(3)->_idx, 3);
    Settle();
    EXPECT_EQ(inventory.GetWorld(2)->_findDungeonId, 0);
    EXPECT_EQ(inventory.GetWorld(3)->_findDungeonId, 0);
    EXPECT_FALSE(GameData::Instance()._dungeonAdsList.Contains(2));
}

// A failed answer says no more than that; the close adverts count whatever the result, so theirs says nothing.
TEST_F(OwnedDungeon, AFailedAnswerIsLoggedPlainlyButNotTheCloseAdverts) {
    const struct {
        const char* path;
        FeatureRequests::Maker* send;
        List<std::string> logged;
    } cases[] = {{"world/getDungeon/", FeatureRequests::GetDungeon, {"response content error"}},
                 {"world/getDungeonCloseAds/", FeatureRequests::GetDungeonCloseAds, {}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        Run(1);
        _standIn.Tell({"fail-once", test.path, "result", "3"});
        const CapturedLog log;
        FeatureRequests::Send(test.send);
        Settle();
        EXPECT_EQ(log.lines.Where([](const auto& line) { return Contains(line, "response content error"); }),
                  test.logged);
        if (auto* popup = Popups().GetPopupScript<PopupCheckNet>()) popup->CloseNow();
        LogIn();
    }
}

TEST_F(OwnedDungeon, ThePickerLeavesTheSavedSlotsAfterACloseAllAndAnAnswerMidEdit) {
    const std::int64_t saved = Held()->_monSlot1;
    for (const bool isAnswered : {false, true}) {
        auto& picker = Popups().Show<PopupDungeonMonster>(PopupAnimation::None);
        picker.InitPopup(Held(), false);
        const auto spare = picker._objectList->_viewList.Find([&](const auto& each) { return each->_idx != saved; });
        ASSERT_TRUE(spare);
        picker.SelectCard(spare, true);
        const std::int64_t chosen = spare->_idx;
        EXPECT_EQ(Held()->_monSlot2, chosen);
        if (isAnswered) {
            // The list comes back while the choice is open: the new record holds what the server holds.
            FeatureRequests::Send(FeatureRequests::GetDungeon);
            Settle();
            EXPECT_EQ(Held()->_monSlot2, 0);
        }
        Popups().CloseAllPopup();
        Run(1);
        EXPECT_EQ(Held()->_monSlot1, saved);
        EXPECT_EQ(Held()->_monSlot2, 0);
    }
}

// The producer picker's list lies at the popup's depth and its hero tool tip ten above it; the monster picker's strip
// draws one layer above the popup and raises its monster tool tip by as much.
TEST_F(OwnedDungeon, ThePickersRaiseTheirToolTipsByTheirListsDepth) {
    auto& heroes = Popups().Show<PopupDungeonCharacter>(PopupAnimation::None);
    heroes.InitPopup(Held(), false);
    const int heroDepth = heroes.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(heroes.Find<ScrollView>("PositionCharacterList/CharacterList/ScrollView").GetPanel().Depth(), heroDepth);
    EXPECT_EQ(heroes.GetNode().Get<CharacterCardToolTip>()._panelDepth, heroDepth + 10);

    auto& monsters = Popups().Show<PopupDungeonMonster>(PopupAnimation::None);
    monsters.InitPopup(Held(), false);
    const int monsterDepth = monsters.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(monsters._objectList->getScrollView().GetPanel().Depth(), monsterDepth + 1);
    EXPECT_EQ(monsters.GetNode().Get<MonsterCardToolTip>()._panelDepth, monsterDepth + 11);
    Popups().CloseAllPopup();
    Run(1);
}

// The producer picker goes only by its frame's "Close": it has no button of its own for that, and a press of any
// other name it does not know, "No" among them, leaves it open.
TEST_F(OwnedDungeon, TheProducerPickerClosesOnlyByItsFramesClose) {
    auto& picker = Popups().Show<PopupDungeonCharacter>(PopupAnimation::None);
    picker.InitPopup(Held(), false);
    const Handle<Node> node = picker.GetNode();
    EXPECT_EQ(node->TryFindDeep("No"), nullptr);
    for (const char* name : {"No", "Cancel", "Back"}) {
        SCOPED_TRACE(name);
        picker.Message(Node::Create(name).Add<Button>());
        Settle();
        EXPECT_TRUE(Popups().IsOpenPopup(PopupType::DungeonCharacter));
    }
    picker.Message(node->Find<Button>("Close"));
    Settle();
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::DungeonCharacter));
}

TEST_F(OwnedDungeon, ADeployAndACloseRecountTheSpecialFacilitiesForTheUnions) {
    Repair();
    struct Heard : ReportHooks {
        void SendUnionProgress(const UnionCorrectionData& event, const UnionDataParam&) override {
            conditions.Add(event._unionCondition);
        }
        List<UnionCondition> conditions;
    };
    SendRequest<WWWGetUnion>();
    Settle();
    LoadTable("DesignUnion", "<row id='9' needCondition='312' needValue='3'/>");
    ASSERT_EQ(static_cast<int>(UnionCondition::Active_FacilitySpecial), 312);
    Heard& heard = ProvideService<ReportHooks, Heard>();
    Ask<WWWDeployDungeon>([&](auto& input) { input._monSlot1 = Held()->_monSlot1; });
    EXPECT_THAT(heard.conditions, testing::Contains(UnionCondition::Active_FacilitySpecial));
    heard.conditions.clear();
    Ask<WWWCloseDungeon>([](auto& input) { input._worldId = 5; });
    EXPECT_THAT(heard.conditions, testing::Contains(UnionCondition::Active_FacilitySpecial));
}

TEST_F(OwnedDungeon, ADeployRedrawsTheOpenDetailOnTheDeployedDungeonKeepingItsTab) {
    Repair();
    // The repair's celebration ends by opening the repaired dungeon's popup: it is over before this test's own.
    RunSeconds(5);
    Popups().Close(PopupType::Dungeon, PopupAnimation::None);
    Settle();
    const auto other = Inventory::Instance().getDungeonList().Find([&](const Shared<Dungeon>& each) {
        return each->_idx != _idx && each->GetDesignDungeon()->_type != DungeonKind::Fortress;
    });
    ASSERT_TRUE(other);
    Popups().Show<PopupDungeon>(PopupAnimation::None).InitPopup(other->_idx, true, PopupDungeon::Tab::Production);
    Ask<WWWDeployDungeon>([&](auto& input) { input._monSlot1 = Held()->_monSlot1; });
    // The answer's own screens may have been shown since: the popup is looked up again.
    const PopupDungeon* popup = Popups().GetPopupScript<PopupDungeon>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_dungeon, Held());
    EXPECT_EQ(popup->_curTab, PopupDungeon::Tab::Production);
    EXPECT_TRUE(popup->_isOpenDungeonList);
}

// A press on a hero or monster card opens the card's picker. The list's cards are wired by the director, so a press
// on one also moves a waiting tutorial step on once; the detail's come after the popup has wired its buttons with a
// handler of their own, and a step waiting on one stays where it was.
TEST_F(OwnedDungeon, ADungeonsCardsOpenTheirPickersAndReportOnlyWhereTheDirectorWiresThem) {
    auto& detail = Popups().Show<PopupDungeon>(PopupAnimation::None);
    detail.InitPopup(_idx, false, PopupDungeon::Tab::Production);
    auto& list = Popups().Show<PopupDungeonManage>(PopupAnimation::None);
    list.InitPopup();
    Settle();
    WaitingStep step;
    const struct {
        const PopupBase& screen;
        const char* card;
        PopupType picker;
        bool reports;
    } cases[] = {
        {detail, "ProductionForm/Character/Card", PopupType::DungeonCharacter, false},
        {detail, "StateForm/Monster1/Card", PopupType::DungeonMonster, false},
        {detail, "StateForm/Monster3/Card", PopupType::DungeonMonster, false},
        {list, "DungeonInfo/Character/Card", PopupType::DungeonCharacter, true},
        {list, "DungeonInfo/Monster1/Card", PopupType::DungeonMonster, true},
        {list, "DungeonInfo/Monster3/Card", PopupType::DungeonMonster, true},
    };
    for (const auto& [screen, card, picker, reports] : cases) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(step.Start());
        screen.Find(card).GetAllInChildren<Button>().front()->Click();
        EXPECT_TRUE(Popups().IsOpenPopup(picker));
        EXPECT_TRUE(reports ? step.MovedOnOnce() : step.StillWaits());
        Popups().Close(picker, PopupAnimation::None);
        Settle();
    }
}

TEST_F(OwnedDungeon, APickerOpenedFromTheListLeadsBackToAListOpenedAnew) {
    Repair();
    for (const bool isListOpen : {true, false}) {
        SCOPED_TRACE(isListOpen);
        Handle<Node> list;
        if (isListOpen) {
            auto& shown = Popups().Show<PopupDungeonManage>(PopupAnimation::None);
            shown.InitPopup();
            list = &shown.GetNode();
        }
        Popups().Show<PopupDungeonCharacter>(PopupAnimation::None).InitPopup(Held(), true);
        Ask<WWWDeployDungeon>([&](auto& input) { input._monSlot1 = Held()->_monSlot1; });
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::DungeonCharacter));
        Node* reopened = Popups().GetPopup(PopupType::DungeonManage);
        ASSERT_NE(reopened, nullptr);
        EXPECT_FALSE(list && list.Get() == reopened);
        Popups().CloseAllPopup();
        Run(1);
    }
}

// The list closes by its "Close" and by its way back alike, from a press where the player sees them.
TEST_F(OwnedDungeon, TheListClosesByEitherWayOut) {
    for (const char* way : {"Close", "Exit"}) {
        auto& list = Popups().Show<PopupDungeonManage>(PopupAnimation::None);
        list.InitPopup();
        Run(0.5f);
        Tap(list.Find(way));
        Run(1);
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::DungeonManage)) << way;
    }
}

// A rebuilt list keeps its selection, so the first row, when it is the one held, is not selected again.
TEST_F(OwnedDungeon, ARebuiltListKeepsItsSelection) {
    auto& list = Popups().Show<PopupDungeonManage>(PopupAnimation::None);
    list.InitPopup();
    const std::int64_t first = list._selectDungeonIdx;
    const Node& mark = list.GetNode().Find(Format("ScrollView/Grid/{0}/Sellect", first));
    ASSERT_TRUE(first > 0 && mark.IsActive());
    list.InitDungeonList();
    EXPECT_EQ(list._selectDungeonIdx, first);
    EXPECT_FALSE(list.GetNode().Find(Format("ScrollView/Grid/{0}/Sellect", first)).IsActive());
    EXPECT_TRUE(list.GetNode().Find("MoveDungeon").IsActive());
}

// A list emptied under its shown event hides only the detail and the way in, and says that no dungeon is held.
TEST_F(OwnedDungeon, AnEmptiedListHidesOnlyTheDetailAndTheWayIn) {
    auto& list = Popups().Show<PopupDungeonManage>(PopupAnimation::None);
    list.InitPopup();
    list.Message(list.Find<Button>(Format("ScrollView/Grid/{0}", _idx)));
    ASSERT_TRUE(list.Find("Collapse").IsActive());
    Inventory::Instance().setDungeonListData({});
    list.InitDungeonList();
    EXPECT_TRUE(list.Find("NoDungeon").IsActive());
    EXPECT_FALSE(list.Find("DungeonInfo").IsActive());
    EXPECT_FALSE(list.Find("MoveDungeon").IsActive());
    EXPECT_TRUE(list.Find("Collapse").IsActive());
}

TEST_F(OwnedDungeon, ARechargeIsRefusedOnlyWhenUsedUpOrWithMoreThanThirtyPerCentLeft) {
    _standIn.Tell({"own-dungeon", "7", "12"});
    Run(1);
    for (FeatureRequests::Maker* maker : {FeatureRequests::GetWorld, FeatureRequests::GetDungeon})
        FeatureRequests::Send(maker);
    Settle();
    const auto special = Inventory::Instance().GetDungeon(Inventory::Instance().GetWorld(7)->_dungeonIdx);
    ASSERT_TRUE(special);
    struct Case {
        int remain, limit, charges;
        int refusal;  // 0: the price is asked
    };
    // Without a limit, nothing left is no share at all and may be restored, and anything left is plenty.
    for (const Case& each :
         {Case{0, 0, 0, 0}, {5, 0, 0, 52216}, {30, 100, 0, 0}, {31, 100, 0, 52216}, {0, 100, 3, 52214}}) {
        SCOPED_TRACE(Format("{0} of {1}, {2} used", each.remain, each.limit, each.charges));
        special->_reservesRemain = each.remain;
        special->_reservesLimit = each.limit;
        special->_reservesChargeCount = each.charges;
        DungeonRules::AskReservesCharge(special->_idx, DungeonRules::WhileVisiting::Ask);
        EXPECT_EQ(Popups().IsOpenPopup(PopupType::BuySell), each.refusal == 0);
        if (each.refusal != 0) EXPECT_EQ(ToastText(), Tables().String(each.refusal));
        Popups().CloseAllPopup();
        Run(2);
    }
}

// "Ok" recharges the dungeon that the question was asked about, whatever became of the held records meanwhile.
TEST_F(OwnedDungeon, TheRechargeConfirmationSendsTheDungeonItAskedAbout) {
    _standIn.Tell({"own-dungeon", "7", "12", "0"});
    Run(1);
    for (FeatureRequests::Maker* maker : {FeatureRequests::GetWorld, FeatureRequests::GetDungeon})
        FeatureRequests::Send(maker);
    Settle();
    const auto special = Inventory::Instance().GetDungeon(Inventory::Instance().GetWorld(7)->_dungeonIdx);
    ASSERT_TRUE(special);
    GameData::Instance().set_eventCash(100);
    DungeonRules::AskReservesCharge(special->_idx, DungeonRules::WhileVisiting::Ask);
    auto* offer = Popups().GetPopupScript<PopupBuySell>();
    ASSERT_NE(offer, nullptr);
    Inventory::Instance().setDungeonListData({});
    Run(3);
    TakePosts();
    Button* ok = offer->GetNode().GetAllInChildren<Button>().Find([](Button* each) { return each->Name() == "Ok"; });
    ASSERT_NE(ok, nullptr);
    offer->Message(*ok);
    Settle();
    EXPECT_THAT(TakePosts(), testing::Contains("content/world/reservesChargeDungeon/"));
    EXPECT_TRUE(Inventory::Instance().GetDungeon(special->_idx));
}

// While visiting, the dungeon's own popup refuses a recharge as it refuses every change; the dungeon list asks the
// price for a row of the visited realm as it does at home.
TEST_F(OwnedDungeon, WhileVisitingOnlyTheDungeonListOffersARecharge) {
    ExpeditionInfo& visited = *GameData::Instance()._expeditionInfo;
    const auto dungeon = MakeShared<Dungeon>();
    dungeon->_idx = 40;
    dungeon->_dungeonId = 12;
    dungeon->_reservesLimit = 900;
    visited._dungeonList.Set(dungeon->_idx, dungeon);
    visited._isExpedition = true;
    const auto pressRecharge = [this](PopupBase& popup) {
        Button* recharge = popup.GetNode().GetAllInChildren<Button>().Find(
            [](Button* each) { return each->Name() == "ReservesReset" && each->GetNode().IsActiveInHierarchy(); });
        ASSERT_NE(recharge, nullptr);
        popup.Message(*recharge);
        Run(0.1f);
    };

    auto& list = Popups().Show<PopupDungeonManage>(PopupAnimation::None);
    list.InitPopup();
    pressRecharge(list);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::BuySell));
    Popups().CloseAllPopup();
    Run(1);

    auto& popup = Popups().Show<PopupDungeon>(PopupAnimation::None);
    popup.InitPopup(dungeon->_idx, false, PopupDungeon::Tab::State);
    pressRecharge(popup);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::BuySell));
    EXPECT_EQ(ToastText(), Tables().String(Texts::kNotWhileVisiting));
}

TEST_F(OwnedDungeon, ARemodelMovesTheTreesMarkAndLeavesTheChosenNodeAsDrawn) {
    auto& popup = Popups().Show<PopupDungeonRemodel>(PopupAnimation::None);
    popup.InitPopup(_idx);
    Run(1);
    const Label& level = popup.GetNode().Find<Label>("SelectForm/Header/Info/Level");
    const std::string drawn = level.Text();
    Held()->_extend += 1;
    popup.ResetDungeon(_idx);
    EXPECT_EQ(level.Text(), drawn);
    EXPECT_TRUE(popup.GetNode().Find("Tree/RemodelTree").Find(Format("{0}/NowType", Held()->_dungeonId)).IsActive());
}

TEST_F(OwnedDungeon, TheNegotiationNamesTheAreaThePopupWasOpenedFor) {
    _standIn.Tell({"find-dungeon", "3", "1"});
    Run(1);
    FeatureRequests::Send(FeatureRequests::GetWorld);
    Settle();
    const auto area = Inventory::Instance().GetWorld(3);
    auto& popup = Popups().Show<PopupDungeonDestroy>(PopupAnimation::None);
    popup.InitPopup(area->_idx, 3, 1);
    // The area's record changed under the popup.
    const std::int64_t opened = std::exchange(area->_idx, area->_idx + 1);
    Run(1);
    TakePosts();
    popup.SendNegotiationCancelOccupyDungeon();
    Settle();
    EXPECT_THAT(TakePosts(), testing::Contains("content/world/negotiationCancelOccupyDungeon/"));
    EXPECT_EQ(Inventory::Instance().GetWorld(3)->_idx, opened);
    EXPECT_EQ(Inventory::Instance().GetWorld(3)->_findDungeonId, 0);
}

TEST_F(OwnedDungeon, TheDetailFollowsANewListOnlyWhileItsDungeonIsInIt) {
    auto& popup = Popups().Show<PopupDungeon>(PopupAnimation::None);
    popup.InitPopup(_idx, false, PopupDungeon::Tab::State);
    const Shared<Dungeon> before = Held();
    Run(3);  // The same request is not sent twice within a second.
    TakePosts();
    FeatureRequests::Send(FeatureRequests::GetDungeon);
    Settle();
    ASSERT_THAT(TakePosts(), testing::Contains("content/world/getDungeon/"));
    ASSERT_NE(Held(), before);
    EXPECT_EQ(popup._dungeon, Held());

    const Shared<Dungeon> shown = Held();
    Inventory::Instance().setDungeonListData({});
    DungeonScreens::RereadShownDungeon();
    EXPECT_EQ(popup._dungeon, shown);
}

using FoundDungeonPopup = ScreenTest;

TEST_F(FoundDungeonPopup, PlaysItsVisitors) {
    // The special dungeon lists its visitors.
    auto& popup = Popups().Show<PopupDungeonOccupy>(PopupAnimation::None);
    popup.InitPopup(5, 12);
    const Node& grid = popup.GetNode().Find("Stats/VisitorInfo/Grid");
    ASSERT_GT(grid.ChildCount(), 0);
    for (const Node* entry : grid.Children()) EXPECT_NE(entry->Find("Icon").TryGet<SpriteFrameAnimation>(), nullptr);
    Popups().CloseAllPopup();
}

// The found dungeon's and fortress's popups badge the icon of a design of the fallen event, and the dungeon's marks it
// once more; the remodel tree's node does not, and none names the family; the closing popup shows no header at all.
TEST_F(FoundDungeonPopup, HeadersShowWhatTheirScreenAsksFor) {
    LoadTable("DesignExploreDungeon",
              "<row type='2' eventType='1' dungeonId='1' isExplore='11'/>"
              "<row type='2' eventType='1' dungeonId='9' isExplore='11'/>");
    ASSERT_TRUE(Tables().CheckDungeonFallenEvent(1) && Tables().CheckDungeonFallenEvent(9));
    struct Case {
        std::function<Node&()> open;
        std::string_view header;
        bool isFallen;
        bool isMarked;
    };
    const Case cases[] = {
        {[]() -> Node& {
             auto& popup = Popups().Show<PopupDungeonOccupy>(PopupAnimation::None);
             popup.InitPopup(5, 1);
             return popup.GetNode();
         },
         "Header", true, true},
        {[]() -> Node& {
             auto& popup = Popups().Show<PopupDungeonFortressOccupy>(PopupAnimation::None);
             popup.InitPopup(5, 9);
             return popup.GetNode();
         },
         "Header", true, false},
        {[]() -> Node& {
             auto& popup = Popups().Show<PopupDungeonDestroy>(PopupAnimation::None);
             popup.InitPopup(0, 5, 1);
             return popup.GetNode();
         },
         "", false, false},
        {[]() -> Node& {
             auto& popup = Popups().Show<PopupDungeonRemodel>(PopupAnimation::None);
             popup.InitPopup(1);
             return popup.GetNode();
         },
         "SelectForm/Header", false, false},
    };
    for (const Case& each : cases) {
        Node& popup = each.open();
        Settle();
        SCOPED_TRACE(popup.Name());
        if (each.header.empty()) {
            EXPECT_EQ(popup.TryFind("Header"), nullptr);
        } else {
            const Node& header = popup.Find(each.header);
            const Node* fallen = header.Find("Icon").TryFind("FallenEvent");
            EXPECT_EQ(fallen && fallen->IsActive(), each.isFallen);
            EXPECT_EQ(header.TryFind("Info/Line/Type"), nullptr);
            const Node* mark = popup.TryFind("Fallen");
            EXPECT_EQ(mark && mark->IsActive(), each.isMarked);
        }
        Popups().CloseAllPopup();
        Settle();
    }
}

using RemodelTree = ScreenTest;

TEST_F(RemodelTree, MarksTheCurrentDungeonAndReportsEveryFocus) {
    Node& node = Instantiate("Dungeon/RemodelTree", &Engine::Instance().SceneRoot());
    auto& tree = node.Get<DungeonRemodel>();
    List<int> heard;
    tree.SetDungeonType(1, Tables().GetDungeon(1)->_dungeonType, [&](int id) { heard.Add(id); }, false);
    TapSettled(node.Find("2"));
    tree.FocusDungeon(999);
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 999));
    EXPECT_TRUE(node.Find("1/NowType").IsActive());
    EXPECT_FALSE(node.Find("1/Img").IsActive());

    tree._curDungeonId = 3;
    tree.ResetDungeon();
    EXPECT_TRUE(node.Find("3/NowType").IsActive());
    EXPECT_FALSE(node.Find("1/NowType").IsActive());
    EXPECT_TRUE(node.Find("2/Img").IsActive());
}

// The tree in its popup: a press on a node selects that dungeon for the popup and moves a waiting tutorial step on
// once, after the selection.
TEST_F(RemodelTree, ANodePressedInThePopupSelectsItsDungeonAndMovesAWaitingTutorialStepOnOnce) {
    auto& popup = Popups().Show<PopupDungeonRemodel>(PopupAnimation::None, false);
    popup.InitPopup(1);
    Settle();
    Node& tree = popup.GetNode().Find("Tree/RemodelTree");
    WaitingStep step;
    ASSERT_TRUE(step.Start());
    tree.Find<Button>("2").Click();
    EXPECT_TRUE(tree.Find("2/Img").IsActive());
    EXPECT_FALSE(tree.Find("1/Img").IsActive());
    EXPECT_EQ(popup.GetNode().Find<Label>("SelectForm/Header/Info/Name").Text(),
              Tables().String(Tables().GetDungeon(2)->_name));
    EXPECT_TRUE(step.MovedOnOnce());
    Popups().CloseAllPopup();
}

// A node's goods are drawn for the design alone: beyond its reach an empty slot, above its first level the item
// crossed out, never the dungeon detail's level-up or producer marks.
TEST_F(RemodelTree, ShowsWhatANodeMakesWithinItsReach) {
    // The second mine makes resources from 50 and reaches 50 + 4 × 8 = 82; its goods need 0, 25, 60 and 100.
    auto& popup = Popups().Show<PopupDungeonRemodel>(PopupAnimation::None, false);
    popup.InitPopup(2);
    Settle();
    struct Expected {
        std::string_view slot;
        bool isItem;
        bool isProhibited;
    };
    for (const auto& [slot, isItem, isProhibited] : {Expected{"Slot1", true, false}, Expected{"Slot2", true, false},
                                                     Expected{"Slot3", true, true}, Expected{"Slot4", false, false}}) {
        SCOPED_TRACE(slot);
        const Node& holder = popup.GetNode().Find("SelectForm/Production/Slots").Find(slot);
        const auto* card = holder.TryGetInChildren<ItemCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getCardType(), CardType::Item_Reward);
        EXPECT_EQ(card->GetItem() != nullptr, isItem);
        const Node* mark = card->GetNode().TryFind("On/Prohibition");
        EXPECT_EQ(mark && mark->IsActive(), isProhibited);
        const Node* levelUp = card->GetNode().TryFind("On/DungeonLvUP");
        EXPECT_FALSE(levelUp && levelUp->IsActive());
    }
    Popups().CloseAllPopup();
}

// The connect configuration sends a request elsewhere by the name of its record, which is its action's.
TEST(DungeonAddresses, EachRequestGoesByItsOwnAction) {
    ExpectEachGoesByItsActionsRecord<WWWGetDungeon, WWWGetDungeonCloseAds, WWWDeployDungeon, WWWChangeDungeon,
                                     WWWChangeDungeonUseItem, WWWExtendDungeon, WWWExtendDungeonUseItem,
                                     WWWCloseDungeon, WWWReservesChargeDungeon, WWWCancelOccupyDungeon,
                                     WWWCancelOccupyDungeonAll, WWWNegotiationCancelOccupyDungeon>();
}

}  // namespace
