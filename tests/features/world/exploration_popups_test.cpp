#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/world/design_explore.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_info.h"
#include "features/world/explore/comp_fast_search.h"
#include "features/world/explore/comp_search_world.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/explore/popup_fast_search.h"
#include "features/world/explore/popup_search.h"
#include "features/world/explore/popup_search_character.h"
#include "features/world/explore/popup_search_drop_info.h"
#include "foundation/texts.h"
#include "net/chains/feature_requests.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/online.h"
#include "support/game/screens.h"
#include "support/game/world_fixture.h"
#include "ui/cards/character_card.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"

using namespace WorldFixture;

namespace {

// An area whose kind yields dungeons and fortresses.
constexpr int kArea = 7;

class ExplorationPopups : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Inventory::Instance().GetTownState(true)->_townId = 1;  // every account's town is one of the tables
    }
    static bool Shows(const Node& node, std::string_view path) {
        const Node* found = node.TryFind(path);
        return found && found->IsActiveInHierarchy();
    }
    static List<Node*> Cards(PopupSearchDropInfo& popup, const char* tab) {
        popup.Message(popup.Find<Button>(Format("Tab/{0}/Off", tab)));
        return popup.Find("List/Grid").Children();
    }
};

TEST_F(ExplorationPopups, TheDropListMarksEventMonstersAndFortressesWithNothingElse) {
    constexpr int kEventId = 1;
    constexpr int kEventMonsters = 3;
    Area(kArea)._findMonsterId = 108;  // the first monster of the event's group
    const auto event = MakeShared<MonsterEventData>();
    event->_worldId = kArea;
    event->_eventId = kEventId;
    GameData::Instance()._monsterEventList.Set(kArea, event);
    for (const int monsterId : {108, 109, 114})
        TableManager::Get<DesignMonster>().GetMonster(monsterId)->_enchantLevel = 2;
    auto& dungeons = TableManager::Get<DesignExploreDungeon>();
    for (const auto& row : dungeons._rows) dungeons._fallenEventList.Add(row->_id);

    auto& popup = Popups().Show<PopupSearchDropInfo>(PopupAnimation::None);
    popup.InitPopup(kArea);
    const List<Node*> monsters = Cards(popup, "Monster");
    ASSERT_GT(monsters.Count(), kEventMonsters);
    for (int i = 0; i < monsters.Count(); ++i) {
        const bool isEventMonster = i >= monsters.Count() - kEventMonsters;
        EXPECT_EQ(Shows(*monsters[i], "On/Image_Event"), isEventMonster) << i;
        EXPECT_FALSE(Shows(*monsters[i], "On/Event")) << i;
        EXPECT_FALSE(Shows(*monsters[i], "On/Enchant")) << i;
    }
    const List<Node*> fortresses = Cards(popup, "Fortress");
    ASSERT_FALSE(fortresses.empty());
    for (const Node* card : fortresses) EXPECT_FALSE(Shows(*card, "FallenEvent"));
    const List<Node*> sites = Cards(popup, "Dungeon");
    ASSERT_FALSE(sites.empty());
    for (const Node* card : sites) EXPECT_TRUE(Shows(*card, "FallenEvent"));
}

// A dungeon that needs a search names it on its own label as well as on the mark of what it needs.
TEST_F(ExplorationPopups, ADungeonCardNamesTheSearchItNeeds) {
    constexpr int kDungeonArea = 6;  // its kind yields dungeons 4 and 6, in that order
    Tables().GetDungeon(4)->_needExploreSearch = 3;
    auto& popup = Popups().Show<PopupSearchDropInfo>(PopupAnimation::None);
    popup.InitPopup(kDungeonArea);
    const List<Node*> sites = Cards(popup, "Dungeon");
    ASSERT_EQ(sites.Count(), 2);
    const std::string needed = Format(Tables().String(Texts::kNeedsSearch), 3);
    ASSERT_TRUE(Shows(*sites[0], "Discovery"));
    EXPECT_EQ(View(*sites[0]).LabelAt("Discovery").Text(), needed);
    EXPECT_EQ(View(*sites[0]).LabelAt("DropIntimacy/Label").Text(), needed);
    EXPECT_FALSE(Shows(*sites[1], "Discovery"));
}

TEST_F(ExplorationPopups, TheYieldStaysWhereItWasScrolledToAsAnotherHeroIsChosen) {
    constexpr int kExplorer = 7;  // of a calling that explores
    GetCharacterPramOutPutData hero;
    hero._grade = hero._level = 1;
    hero._characterId = kExplorer;
    List<GetCharacterPramOutPutData> heroes;
    for (hero._idx = 1; hero._idx <= 2; ++hero._idx) heroes.Add(hero);
    Inventory::Instance().setCharacterListData(heroes);
    auto& popup = Popups().Show<PopupSearchCharacter>(PopupAnimation::None);
    popup.InitPopup(kArea);
    Settle();
    auto& yield = popup.Find<ScrollView>("SearchInfo/Resource/RewardItem");
    yield.SetScrollAmount({1, 0});
    ASSERT_EQ(yield.ScrollAmount(), (Vec2{1, 0}));
    popup.Find<CharacterList>("PositionCharacterList/CharacterList").OnSelectObject(nullptr, 1);
    Settle();
    EXPECT_EQ(yield.ScrollAmount(), (Vec2{1, 0}));
}

// The hero choice raises the yield's drop tool tip by its own depth as it opens, before any hero is chosen.
TEST_F(ExplorationPopups, TheHeroChoicesDropToolTipIsRaisedByItsDepthAtOpening) {
    auto& popup = Popups().Show<PopupSearchCharacter>(PopupAnimation::None);
    popup.InitPopup(kArea);
    EXPECT_EQ(popup.GetNode().Get<ItemCardDropToolTip>()._panelDepth, popup.GetNode().Get<Panel>().Depth() + 10);
}

// The hero choice closes by its "Close" and by its way back at the title's start alike.
TEST_F(ExplorationPopups, TheHeroChoiceClosesByEitherWayOut) {
    for (const char* way : {"Close", "Exit"}) {
        auto& popup = Popups().Show<PopupSearchCharacter>(PopupAnimation::None);
        popup.InitPopup(kArea);
        Settle();
        TapSettled(popup.Find(way));
        Settle();
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::SearchCharacter)) << way;
    }
}

// Where a detailed exploration is offered its switch stands with a start button of its own, in the place of the
// plain one; either way the player has one start, which answers also when no hero is free.
TEST_F(ExplorationPopups, TheHeroChoiceOffersOneStartWithOrWithoutTheDetailedSwitch) {
    const struct {
        int honorPoint;
        bool isOffered;
    } cases[] = {{0, false}, {1'000'000, true}};
    for (const auto& [honorPoint, isOffered] : cases) {
        GameData::Instance().honorPoint = honorPoint;
        auto& popup = Popups().Show<PopupSearchCharacter>(PopupAnimation::None);
        popup.InitPopup(kArea);
        Settle();
        EXPECT_TRUE(Shows(popup.GetNode(), "NoCharacter")) << isOffered;
        EXPECT_EQ(Shows(popup.GetNode(), "Precision"), isOffered);
        EXPECT_EQ(Shows(popup.GetNode(), "Searching"), !isOffered);
        const Node* start = popup.GetNode().TryFind(isOffered ? "Precision/Searching" : "Searching");
        ASSERT_TRUE(start && start->IsActiveInHierarchy()) << isOffered;
        TapSettled(*start);
        EXPECT_EQ(ToastText(), "Not Select Character") << isOffered;
        popup.CloseNow();
        Settle();
    }
}

// A suppressor has no level, and the panel's one icon would otherwise keep the level of the last camp shown.
TEST_F(ExplorationPopups, ASuppressorShowsNoLevelAfterACamp) {
    constexpr int kCampArea = 2;
    constexpr int kSuppressorArea = 3;
    AddCamp(kCampArea, false)._level = 3;
    AddSuppressor(kSuppressorArea);
    auto& popup = Popups().Show<PopupSearch>(PopupAnimation::None);
    popup.InitPopup(kCampArea);
    const auto level = [&] { return View(popup).LabelAt("AreaInfo/Normal/CampPosition/Lv").Text(); };
    ASSERT_EQ(level(), "LV.3");
    popup.InitPopup(kSuppressorArea);
    EXPECT_EQ(level(), "");
}

// An area whose conditions are unmet offers a button in the place of "Explore" that answers like the popup's others.
TEST_F(ExplorationPopups, TheButtonOfAnAreaWithUnmetConditionsCanBePressed) {
    constexpr int kTextOnlyOnWorldMap = 51274;
    Area(kArea)._state = World::eExploreState::open;  // its honour is beyond the player's
    auto& popup = Popups().Show<PopupSearch>(PopupAnimation::None);
    popup.InitPopup(kArea);
    const Node& button = popup.Find("CantSearch");
    ASSERT_TRUE(button.IsActiveInHierarchy());
    TapSettled(button);
    EXPECT_EQ(ToastText(), Tables().String(kTextOnlyOnWorldMap));
}

TEST_F(ExplorationPopups, OnlyAnAreaReachedOrUnknownIsNamedOnTheMap) {
    const struct {
        int state;  // -1: no record of the area
        bool isNamed;
    } cases[] = {{-1, true},
                 {World::eExploreState::close, false},
                 {World::eExploreState::monster, false},
                 {World::eExploreState::open, true},
                 {World::eExploreState::explore, true}};
    auto& popup = Popups().Show<PopupSearch>(PopupAnimation::None);
    for (const auto& [state, isNamed] : cases) {
        Inventory::Instance()._worldList.Remove(kArea);
        if (state >= 0) Area(kArea)._state = static_cast<std::uint8_t>(state);
        popup.InitPopup(kArea);
        const auto buttons = popup.GetNode().GetAllInChildren<CompSearchWorld>();
        const auto button = std::ranges::find(buttons, kArea, &CompSearchWorld::_worldID);
        ASSERT_NE(button, buttons.end());
        EXPECT_EQ(Shows((*button)->GetNode(), "AreaState/Normal"), isNamed) << state;
    }
}

/// The quick-search panel over four explorers, the second of them in a sanctum.
class QuickSearchPanel : public ExplorationPopups {
protected:
    void SetUp() override {
        ExplorationPopups::SetUp();
        constexpr int kExplorer = 7;  // of a calling that explores
        GetCharacterPramOutPutData hero;
        hero._grade = hero._level = 1;
        hero._characterId = kExplorer;
        List<GetCharacterPramOutPutData> heroes;
        for (hero._idx = 1; hero._idx <= 4; ++hero._idx) heroes.Add(hero);
        Inventory::Instance().setCharacterListData(heroes);
        AddSanctum(kArea)._userList[0]->_charIdx = 2;
    }
    PopupFastSearch& Open() {
        auto& popup = Popups().Show<PopupFastSearch>(PopupAnimation::None, false);
        popup.InitPopup();
        Settle();
        return popup;
    }
    static List<std::string> CardOrder(const PopupFastSearch& popup) {
        List<std::string> names;
        for (const Node* slot : popup.Find("Info/ScrollView/Grid").Children()) {
            const auto* card = slot->IsActive() ? slot->TryGetInChildren<CharacterCard>() : nullptr;
            if (card) names.Add(card->GetNode().Name());
        }
        return names;
    }
};

TEST_F(QuickSearchPanel, AReturningHeroTakesItsPlaceCountingTheHeroesInSanctums) {
    PopupFastSearch& popup = Open();
    ASSERT_EQ(CardOrder(popup), (List<std::string>{"Card_1", "Card_3", "Card_4"}));
    popup.RemoveList({3});
    // Third among the heroes with the sanctum's: past the end of the two cards left.
    popup.AddCard(3);
    EXPECT_EQ(CardOrder(popup), (List<std::string>{"Card_1", "Card_4", "Card_3"}));
    popup.RemoveList({1});
    popup.AddCard(1);
    EXPECT_EQ(CardOrder(popup), (List<std::string>{"Card_1", "Card_4", "Card_3"}));
}

TEST_F(QuickSearchPanel, TheListIsJudgedEmptyOnlyAtOpeningAndAnEmptyRemovalChangesNothing) {
    PopupFastSearch& popup = Open();
    popup.RemoveList({1, 3, 4});
    EXPECT_FALSE(Shows(popup.GetNode(), "Info/NoCharacter"));
    Label& count = popup.LabelAt("Info/SearchCountLabel");
    count.SetText("unchanged");
    popup.RemoveList({});
    EXPECT_EQ(count.Text(), "unchanged");
    popup.CloseNow();
    Settle();
    Inventory::Instance().setCharacterListData({});
    EXPECT_TRUE(Shows(Open().GetNode(), "Info/NoCharacter"));
}

TEST_F(QuickSearchPanel, TheListScrollsOnlyOnceItsCardsHaveComeIn) {
    auto& popup = Popups().Show<PopupFastSearch>(PopupAnimation::None, false);
    popup.InitPopup();
    const ScrollView& list = popup.Find<ScrollView>("Info/ScrollView");
    EXPECT_FALSE(list.IsEnabled());
    RunSeconds(3);
    EXPECT_TRUE(list.IsEnabled());
}

// The quick search's hero tool tip is raised by its scroll view's depth, which is the popup's own layer.
TEST_F(QuickSearchPanel, TheHeroToolTipIsRaisedByTheScrollViewsDepth) {
    PopupFastSearch& popup = Open();
    const int depth = popup.Find<ScrollView>("Info/ScrollView").GetPanel().Depth();
    EXPECT_EQ(depth, popup.GetNode().Get<Panel>().Depth());
    EXPECT_EQ(popup.GetNode().Get<CharacterCardToolTip>()._panelDepth, depth + 10);
}

TEST_F(QuickSearchPanel, ClosingThePanelLeavesADragToItsFinger) {
    PopupFastSearch& popup = Open();
    popup.SetupFastSearchData(Inventory::Instance().GetCharacterData(1),
                              *popup.Find("Info/ScrollView/Grid").TryGetInChildren<CharacterCard>());
    ASSERT_TRUE(popup.IsDraggingHero());
    popup.ClosePopup();
    EXPECT_TRUE(popup.IsDraggingHero());
}

// The tool tip stands 220 across and 70 up or down from the finger, towards the middle, wherever the finger is.
TEST(QuickSearchDrag, TheToolTipStandsBesideTheFingerTowardsTheMiddle) {
    const struct {
        Vec2 finger, tip;
    } cases[] = {
        {{-300, -100}, {-80, -30}}, {{300, 100}, {80, 30}},     {{0, 0}, {-220, -70}},
        {{-500, 330}, {-280, 260}}, {{500, -330}, {280, -260}},
    };
    for (const auto& each : cases) {
        const Vec2 tip = CompFastSearch::ToolTipPosition(each.finger);
        EXPECT_EQ(tip.x, each.tip.x) << each.finger.x << ", " << each.finger.y;
        EXPECT_EQ(tip.y, each.tip.y) << each.finger.x << ", " << each.finger.y;
    }
}

class ExplorationOnline : public OnlineTest {};

// A hero who is back, from a cancelled exploration or a collected one, takes the hero list back to its start.
TEST_F(ExplorationOnline, AHeroBackFromAnExplorationTakesTheHeroListBackToItsStart) {
    LogIn();
    FeatureRequests::Send(FeatureRequests::GetWorld);
    FeatureRequests::Send(FeatureRequests::GetCharacter);
    Settle();
    const auto heroes = Inventory::Instance().getCharacterList();
    ASSERT_FALSE(heroes.empty());
    const std::pair<const char*, void (*)(const World&)> ways[] = {
        {"cancelled", [](const World& area) { WWWCancelExploreWorld::Send(area); }},
        {"collected", [](const World& area) { WWWResultExploreWorld::Send(area); }},
    };
    for (const auto& [way, bringBack] : ways) {
        WWWExploreWorld::Start(kArea, heroes[0]->_idx, 0);
        Settle();
        const auto area = Inventory::Instance().GetWorld(kArea);
        ASSERT_TRUE(area && area->_charIdx > 0) << way;

        auto& popup = Popups().Show<PopupCharacterInfo>(PopupAnimation::None);
        popup.InitPopup(false);
        Run(0.5f);
        ScrollView& list = popup.getCharacterList().getScrollView();
        list.SetScrollAmount({0, 1});
        ASSERT_NE(list.ScrollAmount(), Vec2{}) << "the heroes must overflow their list";
        bringBack(*area);
        Settle();
        Run(0.5f);
        EXPECT_EQ(list.ScrollAmount(), Vec2{}) << way;
        Popups().CloseAllPopup();
        Run(0.5f);
    }
}

}  // namespace
