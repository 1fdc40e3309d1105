#include "app/scene_director.h"
#include "design/core/events/design_period_event.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/lookup/mode_lookups.h"
#include "design/table_manager.h"
#include "features/modes/cube/cube_party.h"
#include "features/modes/cube/dimension_cube_scene.h"
#include "features/modes/dimension/dimension_floor.h"
#include "features/modes/dimension/dimension_tower_scene.h"
#include "features/modes/dimension/popup_dimension_entrance.h"
#include "features/modes/dimension/popup_dimension_tower_auto.h"
#include "features/modes/dimension/popup_dimension_tower_season_info.h"
#include "features/modes/dimension/popup_guide_dimension_info.h"
#include "features/modes/dimension_start_condition.h"
#include "features/modes/mode_endpoints.h"
#include "foundation/option.h"
#include "state/game_data.h"
#include "support/game/addresses.h"
#include "support/game/screens.h"
#include "ui/cards/item_card.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/hud/auto_currency.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

class DimensionRules : public ScreenTest {};

TEST_F(DimensionRules, ACountryIconShowsOnlyItsCountryOrTheOtherWorld) {
    using enum StartConditionType;
    const struct {
        StartConditionType kind;
        int value;
        int shown;
        bool isAnotherWorld;
    } cases[] = {{Country, 1, 0, false},
                 {Country, 6, 5, true},
                 {CountryProhibition, 2, 1, false},
                 {CountryProhibition, 9, 5, true}};
    for (const auto& c : cases) {
        Node& icon = Instantiate("Prefab/Object/Prefab_DimensionProhibitionIcon", nullptr);
        icon.Add<DimensionStartCondition>().InitCondition(c.kind, c.value);
        const Node& holder = icon.Find(EnumName(c.kind));
        const List<Node*> shown = holder.Children().Where([](const Node* child) { return child->IsActive(); });
        ASSERT_EQ(shown.Count(), 1) << EnumName(c.kind) << " " << c.value;
        EXPECT_EQ(shown[0], &holder.Child(c.shown));
        EXPECT_EQ(shown[0]->Name() == "AnotherWorld", c.isAnotherWorld);
    }
}

TEST_F(DimensionRules, TheMonstersOfATowerFloorCheerNowAndThen) {
    // The side panel and each floor that comes into view show the floor's monsters alike.
    const auto row = TableManager::Get<DesignDimension>()._dicDesignDimension.Get(1101);
    ASSERT_TRUE(row);
    Node& floor = Instantiate("DimensionTower/Prefab_TowerSet", nullptr);
    DimensionFloor& component = floor.Add<DimensionFloor>();
    component.InitFloor(row, nullptr);
    component.FloorTrigger(true);
    Node& panel = Node::Create("MonsterGrid");
    ShowTowerMonsters(*row, panel, floor.Find<Widget>("Background"));
    List<ObjectRig*> rigs = floor.Find("MonsterPosition").GetAllInChildren<ObjectRig>();
    rigs.Append(panel.GetAllInChildren<ObjectRig>());
    ASSERT_EQ(rigs.Count(), 4);
    // Each waits three to five seconds before its victory motion.
    List<ObjectRig*> cheered;
    for (float waited = 0; waited < 6.5f; waited += 0.1f) {
        RunSeconds(0.1f);
        for (ObjectRig* rig : rigs) {
            if (rig->GetSkeleton().AnimationName() == "victory" && !cheered.Contains(rig)) cheered.Add(rig);
        }
    }
    EXPECT_EQ(cheered.Count(), 4);
}

// The guide's drop tool tip draws above the popup, by the popup's own depth and five more.
TEST_F(DimensionRules, TheGuidesDropToolTipIsRaisedByThePopupsDepth) {
    auto& guide = Popups().Show<PopupGuideDimensionInfo>();
    guide.InitPopup();
    const int depth = Modal::DepthOf(guide.GetNode());
    ASSERT_GT(depth, 0);
    EXPECT_EQ(guide.GetNode().Get<ItemCardDropToolTip>()._panelDepth, 10 + depth + 5);
}

// The event that starts as the running one ends shows the item it makes, and a long press opens that item's drop tool
// tip; a later event shows its item hidden, and a long press on the question mark gives nothing away.
TEST_F(DimensionRules, OnlyAShownItemOfTheGuideOpensItsDropToolTip) {
    SetServerTime(DateTime(2026, 6, 10, 12, 0, 0));
    TableManager::Get<DesignPeriodEvent>()._dicPeriodEvent.Get(3)->_makeItemType = 209;
    auto& guide = Popups().Show<PopupGuideDimensionInfo>(PopupAnimation::None, false);
    guide.InitPopup();
    Settle();
    const auto& toolTip = guide.GetNode().Get<ItemCardDropToolTip>();
    const struct {
        const char* event;
        bool isHidden;
    } cases[] = {{"3", true}, {"2", false}};
    for (const auto& [event, isHidden] : cases) {
        const ItemCard* item = guide.Find(Format("ScrollView/Grid/{0}/ItemGrid", event)).TryGetInChildren<ItemCard>();
        ASSERT_TRUE(item) << event;
        const Node& card = item->GetNode();
        EXPECT_EQ(card.Find("On/Hidden").IsActiveInHierarchy(), isHidden) << event;
        SendInput({InputEvent::Kind::PointerDown, card.WorldPosition().Flat()});
        RunSeconds(1);
        EXPECT_EQ(toolTip._isActive, !isHidden) << event;
        SendInput({InputEvent::Kind::PointerUp, Pointer::Instance().LastPoint()});
        Settle();
    }
}

TEST_F(DimensionRules, ARevivePriceIsTheNextOfTheSortedPricesAndThenTheLast) {
    const struct {
        const char* prices;
        int revives;
        int price;
    } cases[] = {
        {"300,100,200", 0, 100},  {"300,100,200", 2, 300}, {"300,100,200", 7, 300},
        {"300,100,200", -1, 100}, {"40", 3, 40},
    };
    GameData& account = GameData::Instance();
    for (const auto& [prices, revives, price] : cases) {
        SetGameConfig("CUBE_REVIVEPRICE", prices);
        account._dimensionReviveList.Clear();
        account._dimensionReviveList.Set(3, revives);
        EXPECT_EQ(account.GetDimensionRevivePrice(3), price) << prices << " after " << revives;
    }
    // Every part is a price: one that is none is an error of the configuration.
    for (const char* prices : {"", "free", "50,x,20"}) {
        SetGameConfig("CUBE_REVIVEPRICE", prices);
        EXPECT_THROW(account.GetDimensionRevivePrice(3), ParseError) << prices;
    }
}

// The cube's party popup lays its hero strip one above itself, which raises the hero tool tip by as much; the skill
// tool tip lies at the popup's depth and the attribute tool tip two above it, each drawn there as it stands.
TEST_F(DimensionRules, TheCubePartysToolTipsAreRaisedByItsDepthAndItsStrip) {
    auto& popup = Popups().Show<PopupDimensionCubeBattle>(PopupAnimation::None, false);
    popup.InitPopup(1, 1, Tables().GetCube(1, 1)->_monsterID, false, nullptr);
    const Node& node = popup.GetNode();
    const int depth = Modal::DepthOf(node);
    EXPECT_EQ(node.Find("ObjectList").TryGetInChildren<ObjectListBottom>()->Find<Panel>("ScrollView").Depth(),
              depth + 1);
    const std::pair<const BaseCardToolTip*, int> cases[] = {{&node.Get<CharacterCardToolTip>(), depth + 1},
                                                            {&node.Get<SkillCardToolTip>(), depth},
                                                            {&node.Get<MonsterAttributeStatToolTip>(), depth + 2}};
    for (const auto& [toolTip, raise] : cases) {
        EXPECT_EQ(toolTip->_panelDepth, 10 + raise) << raise - depth;
    }
}

/// The cube scene with Monday's cube in front and finished for the day.
class FinishedCube : public DimensionRules {
protected:
    void SetUp() override {
        DimensionRules::SetUp();
        SetGameConfig("CUBE_REVIVEPRICE", "100");
        GameData::Instance()._dimensionCompleteList = {1};
    }
    static DimensionCubeScene& Enter() {
        Engine::Instance().LoadScene("DimensionCube");
        RunFrames(3);
        auto& scene = *SceneDirector::GetCurScene<DimensionCubeScene>();
        scene.EnterScene();
        return scene;
    }
    static bool Shows(const DimensionCubeScene& scene, std::string_view button) {
        return scene.Root().Find(Format("DimensionCubeScene/RightInfo/{0}", button)).IsActiveInHierarchy();
    }
};

TEST_F(FinishedCube, OffersItsReviveOnceItsGuardianLiesInItsTombWhateverThePrice) {
    DimensionCubeScene& scene = Enter();
    // The first selection, before the front cube has opened, leaves the buttons as the screen has them.
    EXPECT_TRUE(Shows(scene, "StartBtn"));
    EXPECT_FALSE(Shows(scene, "ResetBtn"));
    RunSeconds(2);
    EXPECT_FALSE(Shows(scene, "StartBtn"));
    ASSERT_TRUE(Shows(scene, "ResetBtn"));
    TapSettled(scene.Root().Find("DimensionCubeScene/RightInfo/ResetBtn"));
    EXPECT_TRUE(Popups().GetPopup(PopupType::BuySell));
}

TEST_F(FinishedCube, WithoutItsGuardianLeavesTheButtonsAlone) {
    Tables().GetCube(1, 1)->_monsterID = 0;
    DimensionCubeScene& scene = Enter();
    RunSeconds(2);
    EXPECT_TRUE(Shows(scene, "StartBtn"));
    EXPECT_FALSE(Shows(scene, "ResetBtn"));
}

/// The season tower of the sample tables: two levels of three floors, the second the last.
class SeasonTower : public DimensionRules {
protected:
    static DimensionTowerScene& Enter(int level, int cleared) {
        GameData& account = GameData::Instance();
        account._curDimensionEventID = 2;
        account._dimensionLastLevel = static_cast<std::uint8_t>(level);
        account._dimensionLastFloor = static_cast<std::int16_t>(cleared);
        account._lastDimensionFloor = 0;
        Engine::Instance().LoadScene("DimensionTower");
        RunFrames(3);
        auto& scene = *DimensionTowerScene::Current();
        scene.EnterScene();
        Settle();
        return scene;
    }
    static int CountOf(std::string_view service) {
        const Node* node = Engine::Instance().SceneRoot().TryFind(service);
        return node ? node->ChildCount() : 0;
    }
};

TEST_F(SeasonTower, OnePressOfTheClimbAnswersOnce) {
    // The climb is a copy of a button of the screen, and is wired again as a copy: it must not answer twice.
    const struct {
        int level;
        int cleared;
        int toasts;
        int boxes;
    } cases[] = {{1, 0, 1, 0}, {2, 3, 1, 0}, {1, 3, 0, 1}};
    for (const auto& [level, cleared, toasts, boxes] : cases) {
        DimensionTowerScene& scene = Enter(level, cleared);
        const int toastsBefore = CountOf("InstanceMsg");
        const int boxesBefore = CountOf("MsgBoxRoot");
        scene.Root().Find<Button>("DimensionTowerScene/Tower/ScrollView/Grid/Elevation").Click();
        RunFrames(1);
        EXPECT_EQ(CountOf("InstanceMsg") - toastsBefore, toasts) << "level " << level << ", " << cleared << " cleared";
        EXPECT_EQ(CountOf("MsgBoxRoot") - boxesBefore, boxes) << "level " << level << ", " << cleared << " cleared";
    }
}

// The floors stand in the order of their rows between the two decorations, and the climb to the next level ends the
// tower.
TEST_F(SeasonTower, TheFloorsStandInTheOrderOfTheirRowsAndTheClimbEndsTheTower) {
    DimensionTowerScene& scene = Enter(1, 0);
    const Node& grid = scene.Root().Find("DimensionTowerScene/Tower/ScrollView/Grid");
    const List<std::string> names = grid.Children().Map([](const Node* child) { return child->Name(); });
    EXPECT_THAT(names, testing::ElementsAre("DecoTop", "Floor1", "Floor2", "Floor3", "DecoBottom", "Elevation"));
}

// A floor that is selected is brought to the middle of the view, also where that goes past the tower's top: the first
// floor, under the top decoration, as the tower opens.
TEST_F(SeasonTower, TheSelectedFloorIsBroughtToTheMiddleOfTheView) {
    DimensionTowerScene& scene = Enter(1, 0);
    const Node& grid = scene.Root().Find("DimensionTowerScene/Tower/ScrollView/Grid");
    const Node& view = scene.Root().Find("DimensionTowerScene/Tower");
    RunSeconds(2);
    EXPECT_NEAR(grid.Find("Floor1").WorldPosition().y, view.WorldPosition().y, 1);
}

TEST_F(SeasonTower, TheTopBarsTitleStandsOnOneLineInsideTheBar) {
    DimensionTowerScene& scene = Enter(1, 0);
    const Node& bar = scene.Root().Find("DimensionTowerScene/TopInfo");
    const Label& title = bar.Find<Label>("Title");
    EXPECT_EQ(title.Lines()->LineCount(), 1);
    const Rect inside = bar.Get<Widget>().WorldBounds();
    EXPECT_EQ(inside.Intersection(title.WorldBounds()), title.WorldBounds());
}

/// The atlas and name of a picture.
std::string PictureOf(const Sprite& sprite) { return sprite.AtlasPath() + "/" + sprite.SpriteName(); }

/// The entrance over an empty scene, with the sample's running modes.
class Entrance : public DimensionRules {
protected:
    static PopupDimensionEntrance& Open() {
        auto& entrance = Popups().Show<PopupDimensionEntrance>(PopupAnimation::None, false);
        entrance.InitPopup();
        return entrance;
    }
};

TEST_F(Entrance, ATowerCardShowsItsTemplatesPicture) {
    // The row's icon is its tower's button in the tower scene; the card keeps the picture that its template has.
    const auto row = Tables().GetDimensionEvent(2);
    row->_iconImage = "padlock#silver";
    const Node* card = Open().GetNode().TryFindDeep("SeasonDimensionTower");
    ASSERT_TRUE(card);
    const Node& alone = Instantiate("Prefab/Object/" + row->_entrancePrefabName, nullptr);
    EXPECT_EQ(PictureOf(card->Find<Sprite>("Background")), PictureOf(alone.Find<Sprite>("Background")));
}

// The sample's first fragment world runs for years: its card groups the days as its stages' popup does.
TEST_F(Entrance, AFarEndGroupsItsDaysByThousands) {
    const Node* card = Open().GetNode().TryFindDeep("DimensionFragment");
    ASSERT_TRUE(card);
    EXPECT_THAT(card->Find<Label>("TimeLabel/Label").Text(), testing::MatchesRegex("[0-9],[0-9]+ d left"));
}

TEST_F(Entrance, ATowerWithoutItsTemplateGetsNoCardQuietly) {
    Tables().GetDimensionEvent(3)->_entrancePrefabName = "Prefab_NoSuchEntrance";
    List<std::string> errors;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const PopupDimensionEntrance& entrance = Open();
    EXPECT_FALSE(entrance.GetNode().TryFindDeep("EventDimensionTower"));
    EXPECT_FALSE(entrance.Cards().Any([](const Handle<DimensionCard>& card) {
        return card->GetEntranceType() == PopupDimensionEntrance::EntranceType::EventDimensionTower;
    }));
    EXPECT_TRUE(entrance.GetNode().TryFindDeep("SeasonDimensionTower"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(DimensionRules, TheCountPopupIsTheSameForBattlesAndSkips) {
    GameData::Instance().dimensionAP = 5;
    using Type = PopupDimensionTowerAutoCount::Type;
    const auto shown = [](Type type) {
        auto& popup = Popups().Show<PopupDimensionTowerAutoCount>(PopupAnimation::None, false);
        popup.InitPopup(2101, type);
        List<std::string> names;
        for (const Node* child : popup.Find("Background").Children()) {
            if (child->IsActive()) names.Add(child->Name());
        }
        popup.CloseNow();
        RunFrames(1);
        return names;
    };
    EXPECT_EQ(shown(Type::Auto), shown(Type::Skip));
}

TEST_F(DimensionRules, TheSeasonListGreysAllButTheCurrentSeasonOnTheEntrysOwnPicture) {
    GameData::Instance()._dimensionLastLevel = 2;
    for (const auto& [id, season] : Tables().GetDimensionSeasonList()) season->_image = "padlock#silver";
    const std::string own =
        PictureOf(Instantiate("Prefab/Object/Prefab_DimensionTowerMini", nullptr).Find<Sprite>("Img"));
    auto& popup = Popups().Show<PopupDimensionTowerSeasonInfo>(PopupAnimation::None, false);
    popup.InitPopup();
    int entries = 0;
    for (const auto& [id, season] : Tables().GetDimensionSeasonList()) {
        const Node* entry = popup.GetNode().TryFindDeep(std::to_string(id));
        ASSERT_TRUE(entry) << id;
        const auto& picture = entry->Find<Sprite>("Img");
        EXPECT_EQ(PictureOf(picture), own) << id;
        EXPECT_EQ(picture.GetColor() == Color::Rgb(0x4B4B4B), id != 2) << id;
        ++entries;
    }
    EXPECT_EQ(entries, 2);
}

TEST_F(DimensionRules, AnHonourTooLowIsToldByTheNameAndSubNameOfTheHonourNeeded) {
    // Both toasts take the two parts apart, so that a language may put them in its own order.
    constexpr int kLowHonour = 53794;
    constexpr int kEventLowHonour = 53615;
    SetText(kLowHonour, "{1} of {0}");
    SetText(kEventLowHonour, "{1} of {0}");
    GameData::Instance().honorPoint = 0;
    const auto worded = [](int honour) {
        const auto row = Tables().GetDesignHonor(honour);
        return Format("{0} of {1}", Tables().String(row->_subName), Tables().String(row->_name));
    };
    // Buttons of the scene's names, made once the scene is there.
    const auto press = [](auto& scene, const char* name) { scene.Message(Node::Create(name).Add<Button>()); };

    // The second level of Monday's cube, whose first level was never cleared.
    Engine::Instance().LoadScene("DimensionCube");
    RunFrames(3);
    auto& cube = *SceneDirector::GetCurScene<DimensionCubeScene>();
    cube.EnterScene();
    RunSeconds(2);
    press(cube, "LevelUp");
    ASSERT_EQ(cube.Level(), 2);
    press(cube, "StartBtn");
    EXPECT_EQ(ToastText(), worded(Tables().GetCube(1, 2)->_needHonor));

    Engine::Instance().LoadScene("DimensionEventCube");
    RunFrames(3);
    auto& eventCube = *SceneDirector::GetCurScene<DimensionEventCubeScene>();
    eventCube.EnterScene();
    RunSeconds(1);
    press(eventCube, "StartBtn");
    EXPECT_EQ(ToastText(), worded(Tables().GetEventCubeLevel(1)->_needHonor));
}

// Levels that ask for different tickets: after going back and forth, the one counter at the top shows the level's
// ticket, and its buy button sells that ticket.
TEST_F(DimensionRules, TheEventCubeKeepsOneTicketCounterForTheLevelShown) {
    constexpr int kScoutReports = 6;
    Tables().GetEventCubeLevel(2)->_needItemType = kScoutReports;
    Engine::Instance().LoadScene("DimensionEventCube");
    RunFrames(3);
    auto& scene = *SceneDirector::GetCurScene<DimensionEventCubeScene>();
    scene.EnterScene();
    Settle();
    for (const char* name : {"LevelUp", "LevelDown", "LevelUp"}) {
        scene.Message(Node::Create(name).Add<Button>());
        Settle();
    }
    ASSERT_EQ(scene.Level(), 2);
    const Node& ticket = scene.Root().Find("DimensionCubeScene/TopInfo/TicketPosition");
    EXPECT_EQ(ticket.GetAllInChildren<AutoCurrency>().Count(), 1);
    ASSERT_EQ(ticket.ChildCount(), 1);
    const Node& counter = *ticket.Children()[0];
    EXPECT_EQ(counter.Name(), Format("Prefab_Money {0}", kScoutReports));
    counter.Find<Button>("AnchorsOff/TimeOffBuyOn/Buy/On").Click();
    Settle();
    const Node* confirm = Popups().GetPopup(PopupType::ShopConfirm);
    ASSERT_TRUE(confirm);
    EXPECT_THAT(confirm->Find<Label>("LongDesc").Text(), testing::HasSubstr("scouts"));
}

TEST_F(DimensionRules, TheCubeSceneLooksUpOnlyTheCubesThatWereFought) {
    const int wednesdayTwo = Tables().GetCube(3, 2)->_id;
    struct Case {
        std::string week, wednesday;
        int front, level;
        List<std::string> misses;
    };
    const Case cases[] = {
        {"", "", 1, 1, {}},
        {"3", std::to_string(wednesdayTwo), 3, 2, {}},
        {"3", "0", 3, 1, {}},
        // A cube that the tables no longer hold is looked up, missed and left for the first level.
        {"3", "999999", 3, 1, {"No Data - GetCube - 999999", "No Data - GetCube - 999999"}},
    };
    for (const Case& each : cases) {
        Option::SetOption("DimensionCube_Play_Week", each.week);
        Option::SetOption("DimensionCube_Play_Wednesday", each.wednesday);
        const CapturedLog log;
        Engine::Instance().LoadScene("DimensionCube");
        RunFrames(3);
        auto& scene = *SceneDirector::GetCurScene<DimensionCubeScene>();
        scene.EnterScene();
        // The front cube opens and is chosen a second time.
        RunSeconds(2);
        EXPECT_EQ(scene.DayOfWeek(), each.front) << each.wednesday;
        EXPECT_EQ(scene.Level(), each.level) << each.wednesday;
        EXPECT_EQ(log.lines.Where([](const std::string& line) { return line.find("GetCube") != std::string::npos; }),
                  each.misses)
            << each.wednesday;
    }
}

TEST_F(DimensionRules, TheCarouselTurnsRoundFiveCubes) {
    // "Left" (not to the left) brings the cube from the last place to the front.
    const struct {
        int position;
        bool isLeft;
        int next;
    } cases[] = {{1, true, 5}, {5, true, 4}, {2, true, 1}, {1, false, 2}, {5, false, 1}, {3, false, 4}};
    for (const auto& [position, isLeft, next] : cases)
        EXPECT_EQ(CompDimensionCubeRig::NextPosition(position, isLeft), next) << position << " " << isLeft;
    int position = 1;
    for (int turn = 0; turn < 5; ++turn) position = CompDimensionCubeRig::NextPosition(position, false);
    EXPECT_EQ(position, 1) << "five turns bring the front cube back";
}

TEST_F(DimensionRules, TheCountOfASliderIsATruncatedSinglePrecisionProductAndAtLeastOne) {
    const struct {
        float value;
        int most;
        int count;
    } cases[] = {{1.0f, 100, 100}, {0.0f, 100, 1}, {0.01f, 100, 1},     {0.999f, 3, 2},
                 {0.5f, 3, 1},     {0.7f, 10, 7},  {1.0f / 3.0f, 3, 1}, {2.0f / 3.0f, 3, 2}};
    for (const auto& [value, most, count] : cases)
        EXPECT_EQ(PopupDimensionTowerAutoCount::CountAt(value, most), count) << value << " of " << most;
}

// The connect configuration sends a request elsewhere by the name of its record: the tower's own, one of them not
// named after its action.
TEST_F(DimensionRules, EachTowerRequestGoesByItsOwnRecord) {
    WebConnector& queue = WebConnector::Instance();
    ExpectEachGoesByItsActionsRecord<WWWGetDimension, WWWGetDimensionFloorList, WWWGetDimensionGuildList>({
        {&queue.Add<WWWNextDimensionSeason>(), "NextDimensionSeasonReq"},
    });
}

}  // namespace
