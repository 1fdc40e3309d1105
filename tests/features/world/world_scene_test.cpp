/*
 * Checks what the World scene shows and does for a given account: its areas, gates, town and
 * menus, and the popups, toasts and web requests that come of them. A case first writes the
 * account's state through shared singletons such as GameData, Inventory and Scheduler, then loads
 * the scene with Enter and reads nodes by their paths. A change made after Enter reaches the
 * screen by a direct update call, by the next frame or by the once-a-second step, and which of
 * these is enough is often the point of the case. State that the scene reads while it loads must
 * therefore be set before Enter.
 */
#include "features/world/world_scene.h"

#include "app/global.h"
#include "design/core/items/design_item.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/events/event_buff_manager.h"
#include "features/modes/library/library_endpoints.h"
#include "features/raid/raid_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/explore/popup_search_speed_up.h"
#include "features/world/map/comp_world.h"
#include "features/world/map/entrances.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_friend_menu.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_links.h"
#include "foundation/option.h"
#include "model/item.h"
#include "net/content/data_container.h"
#include "net/web/web_connector.h"
#include "platform/animation/skeleton.h"
#include "state/expedition_info.h"
#include "state/records/town.h"
#include "support/game/screens.h"
#include "support/game/world_fixture.h"
#include "ui/maps/pinch_zoom.h"
#include "ui/messages/quick_notice.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

using namespace WorldFixture;

namespace {

// Shared ground for the scene's cases. The helpers are static and look the scene, map and area up
// on each call, so they stay valid when a case enters the world a second time; a reference kept
// from before that belongs to the earlier scene.
class WorldSceneTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // User 7 is the player in the cases below: an essence owned by 7 counts as the player's
        // own, one owned by 8 as somebody else's, and a join time counts as the player's when it
        // carries this id.
        GameData::Instance()._userId = 7;
        Area(World::kStartWorldId);
    }
    // Loads the scene afresh, gives it three frames to build, and only then starts the entry,
    // which needs WorldScene::Current() to exist. Calling it again within a case replaces the
    // scene, which is how a case sees the same account under changed conditions.
    static void Enter() {
        Engine::Instance().LoadScene("World");
        RunFrames(3);
        WorldScene::Current()->EnterScene();
    }
    static WorldManager& Map() { return *WorldScene::Map(); }
    // Dereferences the result of the lookup without a test, so the scene must be loaded and the id
    // must belong to an area of the map.
    static CompWorld& Comp(int worldId) { return *Map().FindCompWorld(worldId); }
    // A path that leads nowhere counts as not shown, so a false answer does not tell a hidden node
    // from an absent one. Cases that need the difference ask TryFind, and several first assert
    // that the mark does show, so that its later absence means something.
    static bool Shows(const Component& root, std::string_view path) {
        const Node* node = root.TryFind(path);
        return node && node->IsActiveInHierarchy();
    }
    static std::string Text(const Component& root, std::string_view path) { return View(root).LabelAt(path).Text(); }
    /// Whether the popup is open and came up at once, without its open animation.
    static bool IsOpenStill(PopupType type) {
        RunFrames(1);
        const Node* popup = Popups().GetPopup(type);
        // The animation is recognised by an AnimationSequence on the popup's own node; a popup
        // that is not open at all also gives false.
        return popup && !popup->TryGet<AnimationSequence>();
    }
    // Presents the account's own areas and dungeons as those of a friend being visited. Add them
    // before calling this, and call Enter afterwards, since the scene has to be loaded anew to be
    // drawn as a visit.
    static void Visit() {
        ExpeditionInfo& visit = *GameData::Instance()._expeditionInfo;
        visit._worldList = Inventory::Instance()._worldList;
        visit._dungeonList = Inventory::Instance()._dungeonList;
        visit._type = ExpeditionInfo::eType::friend_;
        visit._isExpedition = true;
    }
    /// Switches the quick search to its detailed mode, in which the area cannot be explored and so counts as locked.
    static void SearchInDetailPast(int worldId) {
        // The zero is written to the area's design row, so it has to be in place before the redraw
        // below derives the state from it. The closing assertion proves that the lock took hold;
        // if it fails, it leaves this helper alone and the calling test runs on.
        Tables().GetWorld(worldId)->_extentValue2 = 0;
        Map().ChangeDetailSearch(true);
        Map().UpdateWorldState(WorldScene::kEveryArea);
        RunFrames(1);
        ASSERT_EQ(Comp(worldId)._isPossibleSearchWorld, CompWorld::kLocked);
    }
    /// The names of those marks at `path` that show.
    static List<std::string> Marks(int worldId, std::string_view path) {
        // Both redraws run first, so a caller can change a record and ask for the marks at once,
        // without running a frame. An error thrown while redrawing passes through to the caller.
        Map().UpdateWorldState(worldId);
        Map().UpdateWorldEssenceState(worldId);
        List<std::string> shown;
        // The result follows the order of this list, not that of the screen, and the callers
        // compare it with ElementsAre. A name added in the middle therefore also fixes its place
        // in their expectations, and a mark not named here goes unnoticed.
        for (const char* mark : {"NoEssence", "GetEssence", "NoFuel", "Others", "Win", "Lose", "New", "Shield",
                                 "RewardTouch", "NoReward", "NotOccupy"}) {
            if (Shows(Comp(worldId), Format("{0}/{1}", path, mark))) shown.Add(mark);
        }
        return shown;
    }
};

using testing::ElementsAre;

TEST_F(WorldSceneTest, AreasOpenAlongTheRoadsAndSayWhyAHeroCannotGoThere) {
    AddExplorer(2);
    Enter();
    using enum SelectWorldType;
    // Each row gives the area, its state and what stands in the way of a normal exploration. State
    // and obstacle are separate answers: area 2 is explorable, yet its explorer already there is
    // the obstacle, while areas 3 and 4 are both openable and only 4 has a defence to beat.
    const std::tuple<int, int, SelectWorldType> cases[] = {{1, CompWorld::kExplorable, SelectWorldType::Town},
                                                           {2, CompWorld::kExplorable, SearchCharacter},
                                                           {3, CompWorld::kOpenable, None},
                                                           {4, CompWorld::kOpenable, MonsterDefence},
                                                           {5, CompWorld::kLocked, ImPossibleSearchWorld}};
    for (const auto& [id, state, obstacle] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Comp(id)._isPossibleSearchWorld, state);
        EXPECT_EQ(Comp(id).GetSelectWorldType(World::eExploreType::normal), obstacle);
        EXPECT_EQ(Shows(Comp(id), "EtcPosition/Etc/MonsterDefense"), obstacle == MonsterDefence);
        // A point 40 and 30 units off the area's own position must still find the same area, so
        // the hit test covers ground around it and not just its centre.
        EXPECT_EQ(Map().AreaAt(Comp(id).GetNode().WorldPosition().Flat() + Vec2{40, 30}), &Comp(id));
    }
    // The obstacle depends on the kind of exploration asked for: area 3 has none for a normal one,
    // as the table above says, but refuses a detailed one.
    EXPECT_EQ(Comp(3).GetSelectWorldType(World::eExploreType::detailed), SearchCharacterDetail);
}

// The touch that opens an area's exploration lands on a target that draws nothing, whatever the area's state.
TEST_F(WorldSceneTest, TheTargetThatOpensAnAreaShowsNothing) {
    Enter();
    for (const int id : {2, 3, 5}) {
        SCOPED_TRACE(id);
        const Node& target = Comp(id).Find("SelectArea");
        // The target must be active all the same, or the check below would pass for a node that is
        // simply switched off.
        ASSERT_TRUE(target.IsActiveInHierarchy());
        for (const Sprite* sprite : target.GetAllInChildren<Sprite>()) EXPECT_EQ(sprite->SpriteName(), "");
    }
}

TEST_F(WorldSceneTest, AnAreaIsBuiltWhenItComesIntoView) {
    Enter();
    // At this scale the map is wider than the view, so moving it takes areas out of sight: area 12
    // is outside at x = 300 and inside at (-900, -300), where area 2 has left in its turn.
    Map().SetWorldScale(1.8f);
    Map().SetWorldPosition({300, 0});
    Map().ResetWorldPosition();
    RunFrames(1);
    EXPECT_FALSE(Comp(12).IsShow());
    // The monster is added while area 12 is not shown, and no update is asked for. The area must
    // therefore read its record at the moment it comes into view.
    AddFoundMonster(12, 101, 60);
    Map().SetWorldPosition({-900, -300});
    Map().ResetWorldPosition();
    RunFrames(1);
    EXPECT_TRUE(Shows(Comp(12), "EtcPosition/Etc/Monster"));
    EXPECT_FALSE(Comp(2).IsShow());
}

// A monster found beside the explorer shows with it, in the group of the two. The once-a-second step writes only the
// times and the turns, so the finished exploration shows as such at the next full redraw; when the finds' times are
// up, the found dungeon's time, still shown, redraws the area at the next second, and the explorer stands alone.
TEST_F(WorldSceneTest, TurnsRunDownAndFindsExpireWithoutARefresh) {
    // The ampersand is part of the node's name; one node holds both the monster and the explorer,
    // apart from the nodes used when either stands alone.
    constexpr std::string_view kBeside = "EtcPosition/Etc/Monster&Search";
    AddExplorer(2);
    AddFoundMonster(2, 101, 90);
    AddFoundDungeon(2, 90);
    Enter();
    EXPECT_TRUE(Shows(Comp(2), Format("{0}/Searching/Progress", kBeside)));
    EXPECT_TRUE(Shows(Comp(2), Format("{0}/Monster/LimitTime", kBeside)));
    EXPECT_TRUE(Shows(Comp(2), Format("{0}/Searching/Figure/Rig", kBeside)));
    EXPECT_FALSE(Shows(Comp(2), "EtcPosition/Etc/Monster"));
    EXPECT_FALSE(Shows(Comp(2), "EtcPosition/Etc/SearchCharacter"));
    EXPECT_TRUE(Shows(Comp(2), "DungeonPosition/Dungeon/Dungeon/LimitTime"));

    // An exploration is measured against the scheduler's total of turns, so moving that total on
    // by the area's longest run finishes it without waiting.
    Scheduler::Instance()._data._totalTurn += Comp(2).GetMaxTurn();
    RunSeconds(1.1f);
    Map().UpdateWorldState(2);
    EXPECT_TRUE(Shows(Comp(2), Format("{0}/Searching/Complete", kBeside)));
    EXPECT_TRUE(Shows(Comp(2), Format("{0}/Searching/Tutorial", kBeside)));

    Area(2)._findMonsterLimit = Area(2)._findDungeonLimit = InMinutes(-1);
    // Slightly more than a second, so that one of the once-a-second steps is sure to fall within
    // the run wherever it starts.
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows(Comp(2), "EtcPosition/Etc/SearchCharacter/Searching/Complete"));
    EXPECT_TRUE(Shows(Comp(2), "EtcPosition/Etc/SearchCharacter/Searching/Figure/Rig"));
    EXPECT_FALSE(Shows(Comp(2), kBeside));
    EXPECT_FALSE(Shows(Comp(2), "EtcPosition/Etc/Monster"));
    EXPECT_FALSE(Shows(Comp(2), "DungeonPosition/Dungeon"));
}

// Between full redraws a monster found beside the explorer keeps the group of the two, whose time and turns run on
// past the monster's time; a monster found alone goes at the next second.
TEST_F(WorldSceneTest, AMonsterBesideTheExplorerOutlastsItsTimeUntilTheAreaIsRedrawn) {
    constexpr std::string_view kBeside = "EtcPosition/Etc/Monster&Search";
    AddExplorer(2);
    AddFoundMonster(2, 101, 90);
    AddFoundMonster(3, 101, 90);
    Enter();
    ASSERT_TRUE(Shows(Comp(2), Format("{0}/Monster/LimitTime", kBeside)));
    ASSERT_TRUE(Shows(Comp(3), "EtcPosition/Etc/Monster/LimitTime"));

    // Both monsters are five seconds past their limit, and the explorer's turns are used up in the
    // same step, so areas 2 and 3 differ just in having an explorer. That difference decides which
    // monster stays on screen.
    Area(2)._findMonsterLimit = Area(3)._findMonsterLimit = Util::GetCurrentTime().AddSeconds(-5);
    Scheduler::Instance()._data._totalTurn += Comp(2).GetMaxTurn();
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows(Comp(2), Format("{0}/Monster/LimitTime", kBeside)));
    // A time already past is written as zero and does not run into negative figures.
    EXPECT_EQ(Text(Comp(2), Format("{0}/Monster/LimitTime/Label", kBeside)), "00:00");
    EXPECT_EQ(Text(Comp(2), Format("{0}/Searching/Turn", kBeside)), Tables().String(51257));
    EXPECT_FALSE(Shows(Comp(2), "EtcPosition/Etc/SearchCharacter"));
    EXPECT_FALSE(Shows(Comp(3), "EtcPosition/Etc/Monster"));

    // The full redraw chooses the group again from the records: the monster's time is up, so the
    // explorer moves to its own node, where the finished exploration shows as complete.
    Map().UpdateWorldState(2);
    EXPECT_FALSE(Shows(Comp(2), kBeside));
    EXPECT_TRUE(Shows(Comp(2), "EtcPosition/Etc/SearchCharacter/Searching/Complete"));
}

TEST_F(WorldSceneTest, EssenceMarksGiveWayToOneAnother) {
    constexpr std::string_view kMarks = "DungeonPosition/Essence/Supplier";
    Essence& essence = AddEssence(2);
    // With the player as owner, three defences give "Win" and the protection gives "Shield". Owner
    // 8 then leaves "Others" alone, and a different last owner puts "New" in its place. Back with
    // owner 7 but with the time over, "NoEssence" drives out "Win" and "Shield", though their
    // values have not changed, while "NoFuel" stays beside it.
    essence._owner._getDefence = 3;
    essence._protectionTime = InMinutes(90);
    Enter();
    EXPECT_THAT(Marks(2, kMarks), ElementsAre("NoFuel", "Win", "Shield"));
    essence._owner._userId = 8;
    EXPECT_THAT(Marks(2, kMarks), ElementsAre("Others"));
    Area(2)._findEssenceLastOwner = 9;
    EXPECT_THAT(Marks(2, kMarks), ElementsAre("New"));
    essence._owner._userId = 7;
    essence._limitTime = InMinutes(-1);
    EXPECT_THAT(Marks(2, kMarks), ElementsAre("NoEssence", "NoFuel"));
}

// The line of essences held against the limit follows an essence that is given up at once.
TEST_F(WorldSceneTest, AnEssenceGivenUpLeavesTheCountOfEssencesHeld) {
    // Finds the line again on each call and gives an empty text when there is none, so the
    // comparison at the end holds whether the line changes its words or goes away.
    const auto heldLine = [] {
        Node* line = Engine::Instance().SceneRoot().TryFindDeep("MaxSupplier");
        return line ? View(*line).LabelAt("Label").Text() : std::string();
    };
    AddEssence(2);
    Enter();
    const std::string before = heldLine();
    ASSERT_EQ(Inventory::Instance().GetEssenceCount(), 1);
    // No frame is run after this. The line has to change within the call itself, through whatever
    // listens to the inventory, and not at a later refresh.
    Inventory::Instance().RemoveEssence(2);
    EXPECT_EQ(Inventory::Instance().GetEssenceCount(), 0);
    EXPECT_NE(heldLine(), before);
}

TEST_F(WorldSceneTest, ASanctumOffersItsHarvestUntilThePlayersTimeIsOver) {
    NewEssenceData& sanctum = AddSanctum(3);
    Enter();
    EXPECT_THAT(Marks(3, "DungeonPosition/SanctumObj/Marks"), ElementsAre("RewardTouch"));
    // The entry carries the player's own id and lies eleven minutes back, far enough for the
    // player's share in the sanctum to be over once the state says it is occupied by invitation.
    const auto join = MakeShared<EventEssenceJoinTime>();
    join->_userId = 7;
    join->_strJoinTime = InMinutes(-11).ToString();
    sanctum._joinTimeList.Add(join);
    sanctum._essenceState = NewEssenceData::kStateInvitedOccupied;
    // The harvest mark keeps what it showed: past the ban, only "NoReward" is drawn.
    EXPECT_THAT(Marks(3, "DungeonPosition/SanctumObj/Marks"), ElementsAre("RewardTouch", "NoReward"));
    // The server writes every join time in one form; one that does not read is a broken answer.
    join->_strJoinTime = "12:00";
    // The time is parsed again at each redraw, so the error comes out of the update calls inside
    // Marks.
    EXPECT_THROW(Marks(3, "DungeonPosition/SanctumObj/Marks"), Error);
}

TEST_F(WorldSceneTest, OnlyACampBaseCountsItsBonus) {
    // The flag tells a base from a plain camp. Both stacks come to 4, and only the base, area 3,
    // writes its bonus of 2 behind it.
    AddCamp(2, false);
    AddCamp(3, true);
    Enter();
    EXPECT_EQ(Text(Comp(2), "EtcPosition/Etc/Camp/CampIcon/RewardStack"), "4");
    EXPECT_EQ(Text(Comp(3), "EtcPosition/Etc/Camp/CampIcon/RewardStack"), "4 + 2");
}

TEST_F(WorldSceneTest, EachVisitorPaysACoinOfAnEqualShareOfTheGold) {
    AddDungeon(2);
    Enter();
    // The coins are added as children of the area's node, so the count before the first payment is
    // the mark to which it must return.
    const int children = Comp(2).GetNode().ChildCount();
    // The share is a whole number: 100 among 3 visitors gives 33 each with the remainder dropped,
    // and 100 among 25 gives 4.
    for (const auto& [visitors, coin] : {std::pair{3, "+33"}, std::pair{25, "+4"}}) {
        Map().UpdateDungeonExpedition(2, visitors, 100);
        EXPECT_EQ(Comp(2).GetNode().ChildCount(), children + visitors);
        EXPECT_EQ(Text(Comp(2), "Prefab_Reward/Reward/Label"), coin);
        // Allows a tenth of a second for each visitor and two more for the last coin to finish:
        // 2.3 s for 3 visitors, 4.5 s for 25. The coins must be gone before the next round, or its
        // count would start too high.
        RunSeconds(0.1f * static_cast<float>(visitors) + 2);
        EXPECT_EQ(Comp(2).GetNode().ChildCount(), children);
    }
    // However many visitors a raised visit limit lets in, each pays its coin.
    Map().UpdateDungeonExpedition(2, 10'001, 10'001);
    EXPECT_EQ(Comp(2).GetNode().ChildCount(), children + 10'001);
}

TEST_F(WorldSceneTest, TheMapTakesItsRememberedPlaceATenthOfASecondAfterItIsMadeAndItsScaleAsStored) {
    GameData::Instance()._lastWorldPos = {-900, -300, 0};
    for (const char* stored : {"2.5", "0.9"}) {
        SCOPED_TRACE(stored);
        Option::SetOption(Option::OptionType::WorldScale, 1);
        Option::SetOption(Option::OptionType::WorldScaleValue, stored);
        // Loads the scene without starting the entry, so that the place is seen to come from the
        // map itself. The remembered position is set once, outside the loop, and must still serve
        // the second load.
        Engine::Instance().LoadScene("World");
        RunFrames(1);
        const Vec3 drawn = Map().GetWorldPosition();
        EXPECT_NE(drawn.x, -900);
        EXPECT_EQ(Map().GetWorldScale(), std::stof(stored));
        // The zoom is switched off by hand to leave a trace: that it is on again at the end shows
        // that the delayed step has run and has given the map back to the player's touch.
        Map().GetNode().Find("WorldRoot/World").Get<PinchZoom>().SetEnabled(false);
        // These few frames stay within the tenth of a second, so the map must not have moved yet;
        // the run that follows carries it past that point.
        RunFrames(4);
        EXPECT_EQ(Map().GetWorldPosition(), drawn);
        RunSeconds(0.1f);
        EXPECT_EQ(Map().GetWorldPosition(), (Vec3{-900, -300, 0}));
        EXPECT_TRUE(Map().GetNode().Find("WorldRoot/World").Get<PinchZoom>().IsEnabled());
    }
}

TEST_F(WorldSceneTest, TheFarShoresOpenTheirChooserAtOnce) {
    GameData::Instance().honorPoint = 1000000;
    // The gate needs both of these tutorials done, besides the honour, before its button leads to
    // the chooser.
    for (const auto group : {TutorialGroup::GoOtherWorld_Open, TutorialGroup::MultiWorld_Open})
        Inventory::Instance().AddTutorial(static_cast<int>(group));
    Enter();
    auto& gate = Map().Find("WorldRoot/World/OtherWorldGate").Get<CompGoOtherWorld>();
    // Hands the press straight to the gate, so the case does not depend on where the button lies
    // on screen or on what covers it.
    gate.Message(gate.Find<Button>("GoOtherWorld"));
    EXPECT_TRUE(IsOpenStill(PopupType::WorldMap));
}

// The far shores' event mark is the player's: a bonus held to a range of honour marks it only within that range.
TEST_F(WorldSceneTest, TheFarShoresMarkOnlyABonusThePlayersHonourEarns) {
    const auto bonus = MakeShared<EventBuffGroup>();
    bonus->_strStartTime = InMinutes(-60).ToString();
    bonus->_strEndTime = InMinutes(60).ToString();
    bonus->_clientBuffList = FromJson<List<Shared<EventBuff>>>(
        R"([{"_type":94,"_valueList":[1000],"_conditionList":[{"_conditionType":1,"_conditionValueList":[100,200]}]}])");
    EventBuffs().SetBuffList({bonus});
    // 150 lies inside the condition's range of 100 to 200, and the 1000 set later lies outside it.
    // The bonus itself runs from an hour ago to an hour ahead throughout, so honour alone decides
    // the mark.
    GameData::Instance().honorPoint = 150;
    Enter();
    auto& gate = Map().Find("WorldRoot/World/OtherWorldGate").Get<CompGoOtherWorld>();
    EXPECT_TRUE(Shows(gate, "EventMark"));
    GameData::Instance().honorPoint = 1000;
    gate.UpdateState();
    EXPECT_FALSE(Shows(gate, "EventMark"));
    // The list of bonuses is shared beyond this case, so it is emptied again.
    EventBuffs().SetBuffList({});
}

TEST_F(WorldSceneTest, ALockedGateNamesTheGradeItWaitsForAgain) {
    GameData::Instance().honorPoint = 1000000;
    Enter();
    ASSERT_FALSE(Shows(Map(), "WorldRoot/World/LibraryGate/Lock/Label"));
    // The gate was drawn open to this honour, so the update has to bring back a label it had
    // hidden, and not merely leave a first drawing as it was.
    GameData::Instance().honorPoint = 0;
    Map().UpdateLibraryState();
    EXPECT_TRUE(Shows(Map(), "WorldRoot/World/LibraryGate/Lock/Label"));
}

TEST_F(WorldSceneTest, TheFirstBookIsAskedForWithoutHoldingTheLibraryDoor) {
    WebConnector::init();  // Requests stay queued where the test can see them.
    // The account values of SetUp are written again after the connector's init, so the case does
    // not rest on what that call leaves of them.
    GameData::Instance()._userId = 7;
    Area(World::kStartWorldId);
    GameData::Instance().honorPoint = 1000000;
    Inventory::Instance().AddTutorial(static_cast<int>(TutorialGroup::Library_Open));
    Enter();
    auto& gate = Map().Find("WorldRoot/World/LibraryGate").Get<CompLibrary>();
    Button& door = gate.Find<Button>("Library");
    gate.Message(door);
    ASSERT_NE(WebConnector::Instance().GetNode().TryGet<WWWOpenLibrary>(), nullptr);
    // The request is still queued at this point, with no answer to it, so an enabled door shows
    // that the wait does not lock the button.
    EXPECT_TRUE(door.IsEnabled());
}

TEST_F(WorldSceneTest, AWonForcedCancelShowsItsRewardAtOnce) {
    GameData& account = GameData::Instance();
    account._coercionCancelOccupyDungeonID = 1;
    account._coercionCancelOccupyDungeonWin = true;
    Enter();
    RunSeconds(0.3f);
    EXPECT_TRUE(IsOpenStill(PopupType::DungeonDestroyReward));
}

// Its name block stands where the area stands, as every area's does, and the map puts the area where that clears the
// town's own name.
TEST_F(WorldSceneTest, TheHomeAreaCarriesItsNameBesideTheTown) {
    Enter();
    EXPECT_TRUE(Shows(Comp(1), "Info/Normal"));
    EXPECT_EQ(Text(Comp(1), "Info/Normal/Name"), Tables().String(Tables().GetWorld(1)->_name));
    const Node& info = Comp(1).Find("Info");
    // The block has no offset of its own, so the gap to the town's name, measured below in world
    // bounds, must come from where the area itself is placed.
    EXPECT_EQ(info.Position(), Vec3{});
    const Rect name = info.Find<Widget>("Normal").WorldBounds();
    EXPECT_FALSE(name.Overlaps(Map().Find<Widget>("WorldRoot/World/Town/Info").WorldBounds()));
}

TEST_F(WorldSceneTest, AHostsDungeonShowsNoUpgradeByTheVisitorsOwnItems) {
    GameData::Instance().honorPoint = 1000000;
    GameData::Instance().set_gold(1'000'000);
    List<Shared<Item>> items;
    // Plenty of gold, honour and these three items make the dungeon ready for both upgrades. The
    // assertions on the first entry prove it; without them the hidden marks of the visit could
    // have another cause.
    for (const int designId : {2001, 2002, 5006}) {
        items.Add(MakeShared<Item>());
        items.back()->_idx = items.back()->_designId = designId;
        items.back()->_count = 100;
    }
    Inventory::Instance().changeItemListData(items);
    AddDungeon(2);
    Enter();
    ASSERT_TRUE(Shows(Comp(2), "DungeonPosition/Dungeon/Dungeon/New"));
    ASSERT_TRUE(Shows(Comp(2), "DungeonPosition/Dungeon/Dungeon/New2"));
    Visit();
    Enter();
    EXPECT_FALSE(Shows(Comp(2), "DungeonPosition/Dungeon/Dungeon/New"));
    EXPECT_FALSE(Shows(Comp(2), "DungeonPosition/Dungeon/Dungeon/New2"));
}

TEST_F(WorldSceneTest, TheExplorerStepsAsideWhileAPopupOtherThanQuickSearchIsOpen) {
    AddExplorer(2);
    Enter();
    const auto figure = [] { return Shows(Comp(2), "EtcPosition/Etc/SearchCharacter/Searching/Figure/Rig"); };
    ASSERT_TRUE(figure());
    // One popup hides the figure and its closing brings it back before quick search is opened, so
    // the last check cannot pass merely because the figure had never gone.
    Popups().Show<PopupSearchSpeedUp>(PopupAnimation::None).InitPopup(2);
    RunFrames(1);
    EXPECT_FALSE(figure());
    Popups().CloseAllPopup();
    RunFrames(1);
    EXPECT_TRUE(figure());
    WorldLinks::OpenFastSearch();
    RunFrames(1);
    EXPECT_TRUE(figure());
}

TEST_F(WorldSceneTest, VisitorsTintTheirMarkAndItsCountRed) {
    AddDungeon(2)._expeditionCount = 1500;
    Enter();
    const Color halfRed{0.5f, 0, 0};
    // The mark and its count are separate widgets, so the tint is checked on each of them.
    EXPECT_EQ(Comp(2).Find<Widget>("DungeonPosition/Dungeon/Dungeon/Visitor").GetColor(), halfRed);
    EXPECT_EQ(Comp(2).Find<Widget>("DungeonPosition/Dungeon/Dungeon/Visitor/Label").GetColor(), halfRed);
}

// Quick search tints the area under the dragged hero. An area picked keeps its tint through redraws and gives back the
// colour it had when it was picked; a refused one goes back to its state's colour at the next redraw.
TEST_F(WorldSceneTest, APickedAreaKeepsItsTintThroughRedrawsAndARefusedOneDoesNot) {
    Area(2);
    Area(3)._state = World::eExploreState::open;
    Enter();
    const auto tint = [](int worldId) { return Comp(worldId).Find<Widget>("Land").GetColor(); };
    const Color explorable = tint(2);
    const Color openable = tint(3);
    ASSERT_EQ(Comp(3)._isPossibleSearchWorld, CompWorld::kOpenable);
    ASSERT_NE(explorable, openable);

    // The first argument says whether a hero is held over the area, the second what obstacle it
    // meets. An obstacle gives the refusal's colour, which the next UpdateState replaces even
    // though the hero has not been taken away.
    Comp(2).SelectFastSearch(true, SelectWorldType::SearchCharacter);
    const Color refused = tint(2);
    ASSERT_NE(refused, explorable);
    Comp(2).UpdateState();
    EXPECT_EQ(tint(2), explorable);
    Comp(2).SelectFastSearch(false, SelectWorldType::None);
    EXPECT_EQ(tint(2), explorable);

    Comp(3).SelectFastSearch(true, SelectWorldType::None);
    const Color picked = tint(3);
    ASSERT_NE(picked, refused);
    // The state changes while the area is picked, so the colour of the state and the colour
    // remembered from the pick now differ. Letting go must give back the openable colour, which
    // shows that the remembered one is used.
    Area(3)._state = World::eExploreState::explore;
    Map().UpdateWorldState(3);
    EXPECT_EQ(tint(3), picked);
    Comp(3).SelectFastSearch(false, SelectWorldType::None);
    EXPECT_EQ(tint(3), openable);
}

// A running event takes the place of the state's warning and of the visitors, but a dungeon whose reserves are used
// up says so beside any event.
TEST_F(WorldSceneTest, AnEmptiedDungeonSaysSoEvenBesideItsEvent) {
    constexpr std::string_view kIcon = "DungeonPosition/Dungeon/Dungeon";
    struct Case {
        bool isAttacked;
        int reservesLeft;
        List<std::string> marks;
    };
    // With an event, 5 reserves of 10 give no warning, although the dungeon is not at its best,
    // and 0 of 10 add "NoGood" to "Attacked". Without an event, both amounts show the visitors and
    // the warning together.
    for (const auto& [isAttacked, reservesLeft, marks] : List<Case>{{true, 0, {"Attacked", "NoGood"}},
                                                                    {true, 5, {"Attacked"}},
                                                                    {false, 0, {"Visitor", "NoGood"}},
                                                                    {false, 5, {"Visitor", "NoGood"}}}) {
        SCOPED_TRACE(Format("attacked {0}, reserves {1}", isAttacked, reservesLeft));
        Tables().GetDungeon(1)->_reserves = 10;
        Dungeon& dungeon = AddDungeon(2);
        dungeon._reservesRemain = reservesLeft;
        dungeon._expeditionCount = 4;
        ASSERT_FALSE(dungeon.IsInBestState());
        // The rounds share one account, so the attack of an earlier round has to be cleared or the
        // later rounds would still show it.
        Inventory::Instance()._dicDungeonEvent.Clear();
        if (isAttacked) {
            auto attack = MakeShared<DungeonEventAttacked>();
            attack->_dungeonIdx = 2;
            attack->_strStartTime = InMinutes(-60).ToString();
            attack->_strEndTime = InMinutes(60).ToString();
            Inventory::Instance().setDungeonEventListData({attack});
        }
        Enter();
        List<std::string> shown;
        for (const char* mark : {"Attacked", "Collapse", "Strike", "Visitor", "NoGood"}) {
            if (Shows(Comp(2), Format("{0}/{1}", kIcon, mark))) shown.Add(mark);
        }
        EXPECT_EQ(shown, marks);
    }
}

// An invitation sanctum marks only what its state says, and leaves the rest as the last redraw had it.
TEST_F(WorldSceneTest, AnInvitationSanctumKeepsTheMarksItsStateDoesNotName) {
    constexpr std::string_view kMarks = "DungeonPosition/SanctumObj/Marks";
    NewEssenceData& sanctum = AddSanctum(3);
    sanctum._essenceState = NewEssenceData::kStateInvited;
    // Thirty minutes ahead the remaining time shows beside "NotOccupy". Moved a minute into the
    // past, the limit adds "NoReward" and hides the time. The player's own state with an empty
    // user list then names neither mark, so both stay from the redraw before.
    sanctum._limitTimeDouble = Util::gettimeof64bit(InMinutes(30));
    Enter();
    EXPECT_THAT(Marks(3, kMarks), ElementsAre("NotOccupy"));
    EXPECT_TRUE(Shows(Comp(3), Format("{0}/LimitTime", kMarks)));
    sanctum._limitTimeDouble = Util::gettimeof64bit(InMinutes(-1));
    EXPECT_THAT(Marks(3, kMarks), ElementsAre("NoReward", "NotOccupy"));
    EXPECT_FALSE(Shows(Comp(3), Format("{0}/LimitTime", kMarks)));
    sanctum._essenceState = NewEssenceData::kStateOwn;
    sanctum._userList.clear();
    EXPECT_THAT(Marks(3, kMarks), ElementsAre("NoReward", "NotOccupy"));
}

TEST_F(WorldSceneTest, ASanctumsMarksFollowItsRecordWithinTheFrame) {
    NewEssenceData& sanctum = AddSanctum(3);
    Enter();
    ASSERT_TRUE(Shows(Comp(3), "DungeonPosition/SanctumObj/Marks/RewardTouch"));
    // Just past a whole second, so that the area's once-a-second step has run.
    RunSeconds(std::ceil(Time().sinceStart) - Time().sinceStart + 0.05f);
    // The next once-a-second step is now almost a second away: from 7.3 s, for example, the run
    // above ends at 8.05 s. A change seen after one frame must therefore come from work done each
    // frame.
    sanctum._userList[0]->_getEssence = 0;
    RunFrames(1);
    EXPECT_FALSE(Shows(Comp(3), "DungeonPosition/SanctumObj/Marks/RewardTouch"));
}

// The detailed quick search counts an area that cannot be explored in detail as locked: that locks its exploring, not
// the sanctum that stands on it, which still shows and is still recalculated once a minute while it produces.
TEST_F(WorldSceneTest, ASanctumStandsAndIsRecalculatedOnAnAreaTheDetailedQuickSearchLocks) {
    // Time stands still on this clock until it is advanced, so the minute between two calculations
    // passes exactly when the case says so, however many frames are run.
    ManualClock& clock = ProvideService<Clock, ManualClock>(DateTime::Parse("2026-06-10 03:00:00"));
    WebConnector::init();  // Requests stay queued where the test can see them.
    GameData::Instance()._userId = 7;
    Area(World::kStartWorldId);
    NewEssenceData& sanctum = AddSanctum(3);
    sanctum._makeCount = 1;
    Enter();
    const auto asked = [] {
        // Queued requests stay where they are and are counted together, so 1 after the entry and 2
        // later mean one new request, not two.
        return WebConnector::Instance().GetNode().GetAllInChildren<WWWCalcEventEssence>().Count();
    };
    ASSERT_EQ(asked(), 1);
    SearchInDetailPast(3);
    EXPECT_TRUE(Shows(Comp(3), "DungeonPosition/SanctumObj/Marks/RewardTouch"));
    // One second over the minute, followed by a single frame: the sanctum has to notice the time
    // by itself, without an update call.
    clock.Advance(TimeSpan::FromSeconds(61));
    RunFrames(1);
    EXPECT_EQ(asked(), 2);
}

// Nor does that lock stop the calculation of a camp at work there.
TEST_F(WorldSceneTest, ACampIsStillCalculatedOnAnAreaTheDetailedQuickSearchLocks) {
    WebConnector::init();  // Requests stay queued where the test can see them.
    GameData::Instance()._userId = 7;
    Area(World::kStartWorldId);
    // The camp is at work because a character is assigned to it; its request on entry is the first
    // of the two counted below.
    AddCamp(3, false)._characterIdxs.Add(1);
    Enter();
    const auto asked = [] { return WebConnector::Instance().GetNode().GetAllInChildren<WWWCalcWorldCamp>().Count(); };
    ASSERT_EQ(asked(), 1);
    SearchInDetailPast(3);
    RunSeconds(21);
    EXPECT_EQ(asked(), 2);
}

// Nor does it keep the rewards collected from an essence there from rising.
TEST_F(WorldSceneTest, TheRewardsOfAnEssenceRiseOnAnAreaTheDetailedQuickSearchLocks) {
    AddEssence(3);
    Enter();
    SearchInDetailPast(3);
    ASSERT_TRUE(Shows(Comp(3), "DungeonPosition/Essence/Supplier"));
    const int children = Comp(3).GetNode().ChildCount();
    Map().AddWorldEssenceGetFx(3, 50);
    Map().AddWorldEssenceDefenceGetFx(3, 2, 30);
    // The collected reward and the defence rewards together add three children to the area, the
    // same way the visitors' coins do.
    EXPECT_EQ(Comp(3).GetNode().ChildCount(), children + 3);
}

TEST_F(WorldSceneTest, AnEssenceWhoseRecordIsMissingIsHiddenAndComesBackAsItWas) {
    constexpr std::string_view kMarker = "DungeonPosition/Essence";
    Essence& essence = AddEssence(2);
    essence._owner._getOffense = 1;
    Enter();
    ASSERT_THAT(Marks(2, Format("{0}/Supplier", kMarker)), testing::Contains("Lose"));
    const auto held = Inventory::Instance()._essenceList.Get(2);
    // The area still names its essence while the record is gone. That is the hidden state: the
    // marker's node must remain, so that the returning record finds it ready.
    Inventory::Instance()._essenceList.Remove(2);
    Map().UpdateWorldEssenceState(2);
    ASSERT_NE(Comp(2).TryFind(kMarker), nullptr);
    EXPECT_FALSE(Shows(Comp(2), kMarker));
    const int children = Comp(2).GetNode().ChildCount();
    Map().AddWorldEssenceDefenceGetFx(2, 3, 30);
    EXPECT_EQ(Comp(2).GetNode().ChildCount(), children) << "no defence gold rises from an essence that is not held";
    RunFrames(1);
    Inventory::Instance()._essenceList.Set(2, held);
    EXPECT_THAT(Marks(2, Format("{0}/Supplier", kMarker)), testing::Contains("Lose"));
    // Zero means that the area has no essence at all. Now the marker is removed and not just
    // hidden, and a frame is run first because the node goes away with the frame and not within
    // the call.
    Area(2)._findEssenceIdx = 0;
    Map().UpdateWorldEssenceState(2);
    RunFrames(1);
    EXPECT_EQ(Comp(2).TryFind(kMarker), nullptr);
}

TEST_F(WorldSceneTest, TheTownReportNeedsADungeonAndFillsUp) {
    // One turn short of a full report, so that the single turn added below takes it exactly to the
    // limit and from "Progress" to "Complete".
    Scheduler::Instance()._data._totalTurn = Tables().GameConfigInt("REPORT_MAXTURN") - 1;
    Enter();
    EXPECT_FALSE(Shows(Map(), "WorldRoot/World/Town/Report"));
    AddDungeon(2);
    Map().UpdateReport();
    EXPECT_TRUE(Shows(Map(), "WorldRoot/World/Town/Report/Progress"));
    ++Scheduler::Instance()._data._totalTurn;
    Map().UpdateReport();
    EXPECT_TRUE(Shows(Map(), "WorldRoot/World/Town/Report/Complete"));
}

TEST_F(WorldSceneTest, ArrivalEffectsQueueInTheirOrderAndGoOnByThemselves) {
    GameData& account = GameData::Instance();
    account._missMonster = true;
    account._coercionCancelOccupyDungeonID = 1;
    Enter();
    using enum WorldScene::ShowEffect;
    // The order is the queue's own and not that in which the account's flags were set. The raid
    // scenario stands last although this case asks for nothing of the kind, so an entry always
    // added there has to be counted in this list.
    EXPECT_THAT(WorldScene::Current()->GetEffectList(),
                ElementsAre(MissMonster, CoercionCancelOccupyDungeon, RaidScenario_ID19_Ignore_newUser));
    RunSeconds(0.6f);
    EXPECT_EQ(ToastText(), Tables().String(53652));
    // The flag is cleared once the effect has played, which lets other cases use it as the sign
    // that the queue has moved on.
    EXPECT_FALSE(account._missMonster);
}

// A dungeon list that arrives while the attacked effect plays may no longer hold the dungeon: the effect then opens
// no dungeon popup, and the effects queued behind it still come.
TEST_F(WorldSceneTest, AnAttackedEffectWhoseDungeonHasGoneOpensNothingAndTheQueueGoesOn) {
    AddDungeon(2);
    GameData& account = GameData::Instance();
    account._dungeonEventAttackedIdx = 2;
    account._missMonster = true;
    Enter();
    RunSeconds(0.4f);
    ASSERT_TRUE(Popups().IsOpenPopup(PopupType::FX_DungeonEvent_Attacked));
    Inventory::Instance().RemoveDungeon(2);
    // Long enough for the attacked effect to end and for the missed monster's effect behind it to
    // play.
    RunSeconds(5);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::FX_DungeonEvent_Attacked));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::Dungeon));
    EXPECT_FALSE(account._missMonster) << "the next effect has played";
}

// A dungeon closed while its attacked effect waits for the next world entry: the effect's icon lookup throws and is
// reported, the effect still plays its clip and opens no dungeon popup, and the effects queued behind it still come.
TEST_F(WorldSceneTest, AnAttackedEffectOfAClosedDungeonPlaysWithoutItAndTheQueueGoesOn) {
    AddDungeon(2);
    GameData& account = GameData::Instance();
    account._dungeonEventAttackedIdx = 2;
    account._missMonster = true;
    Inventory::Instance().RemoveDungeon(2);
    // Must stand before Enter, as the fault is raised while the effect comes up. The list is
    // compared in full, so a second fault would fail the case as well as none.
    const ExpectedFaults iconLookup;
    Enter();
    RunSeconds(0.4f);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::FX_DungeonEvent_Attacked));
    EXPECT_THAT(iconLookup.faults, ElementsAre(testing::HasSubstr("empty Shared<Dungeon>")));
    RunSeconds(5);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::FX_DungeonEvent_Attacked));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::Dungeon));
    EXPECT_FALSE(account._missMonster) << "the next effect has played";
}

// Off screen the town switches its sprite off and hides its name, marks and income, which its refresh leaves hidden.
TEST_F(WorldSceneTest, TheTownHidesWhatItShowsWhileOffScreen) {
    Enter();
    const Node& town = Map().GetNode().Find("WorldRoot/World/Town");
    // Reads the parts' own switches and not whether they are visible in the hierarchy, since the
    // town hides them one by one while its own node stays.
    const auto shown = [&] {
        List<std::string> parts;
        if (town.Get<Sprite>().IsEnabled()) parts.Add("Sprite");
        for (const char* part : {"Info", "PubNew", "UpgradeNew", "Income"}) {
            if (town.Find(part).IsActive()) parts.Add(part);
        }
        return parts;
    };
    const List<std::string> onScreen = shown();
    // What else shows depends on the account, so only these three are demanded here. The full list
    // is kept for the comparison at the end, when the town must come back with exactly the same
    // parts.
    ASSERT_THAT(onScreen, testing::IsSupersetOf({"Sprite", "Info", "PubNew"}));
    Map().SetWorldScale(1.8f);
    Map().SetWorldPosition({-900, -300});
    Map().ResetWorldPosition();
    // Stays away for more than a second, so that a once-a-second refresh happens off screen and
    // has the chance to bring something back wrongly.
    RunSeconds(1.5f);
    EXPECT_THAT(shown(), ElementsAre());
    Map().SetWorldPosition({300, 0});
    Map().ResetWorldPosition();
    RunFrames(1);
    EXPECT_EQ(shown(), onScreen);
}

// A second unlock while the first one plays starts the clip again, and that call's end follows it.
TEST_F(WorldSceneTest, AnUnlockCalledAgainWhileItPlaysEndsWithTheLaterCall) {
    GameData::Instance().honorPoint = 1000000;
    Enter();
    Map().OpenDimension(TutorialGroup::DimensionTower_Open);
    RunSeconds(0.5f);
    Map().OpenDimension(TutorialGroup::DimensionCube_Open);
    // This is 1.2 s after the first call but 0.7 s after the second, and the popup must not be
    // open. The next 0.6 s lead to 1.3 s after the second call, by which time it must be.
    RunSeconds(0.7f);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::DimensionEntrance));
    RunSeconds(0.6f);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::DimensionEntrance));
    // The cube's unlock completes the tower's as well.
    EXPECT_TRUE(Tutorial::IsTutorialComplete(TutorialGroup::DimensionTower_Open));
}

TEST_F(WorldSceneTest, AGateAwaitingItsUnlockShowsTheKeyAndOnlyTheLibraryKeepsItsPadlock) {
    GameData::Instance().honorPoint = 1000000;
    Enter();
    const struct {
        const char* gate;
        const char* kind;
        bool keepsLock;
    } cases[] = {{"DimensionGate", "Dimension", false}, {"LibraryGate", "Library", true}};
    for (const auto& [gate, kind, keepsLock] : cases) {
        const std::string root = Format("WorldRoot/World/{0}/", gate);
        EXPECT_TRUE(Shows(Map(), root + "Open" + kind)) << gate;
        EXPECT_FALSE(Shows(Map(), root + kind)) << gate;
        EXPECT_EQ(Shows(Map(), root + "Lock"), keepsLock) << gate;
        EXPECT_FALSE(Shows(Map(), root + "Lock/Label")) << gate;
    }
    // With the tutorial recorded and the gate updated, the library gives up its padlock too and
    // shows as open.
    Inventory::Instance().AddTutorial(static_cast<int>(TutorialGroup::Library_Open));
    Map().UpdateLibraryState();
    EXPECT_FALSE(Shows(Map(), "WorldRoot/World/LibraryGate/Lock"));
    EXPECT_TRUE(Shows(Map(), "WorldRoot/World/LibraryGate/Library"));
}

TEST_F(WorldSceneTest, ASpeedUpItemThatTakesNoTurnsOffKeepsTheMostOfTheItemChosenBefore) {
    AddExplorer(2);
    Enter();
    const auto held = [](std::int64_t idx, int designId) {
        auto item = MakeShared<Item>();
        item->_idx = idx;
        item->_designId = designId;
        item->_count = 50;
        return item;
    };
    Inventory::Instance().changeItemListData({held(11, 6031), held(12, 6032)});
    // Written to the design row before the popup opens, so that choosing this item later meets a
    // value of zero, where no number of items could be worked out from the turns left.
    Tables().GetDesignItem(6032)->_useFunctionValue = 0;
    auto& popup = Popups().Show<PopupSearchSpeedUp>();
    popup.InitPopup(2);
    const std::string most = Text(popup, "Count/Label");
    // If the most were one item, a popup that fell back to one would look the same as a popup that
    // kept its count.
    ASSERT_NE(most, Format(Tables().String(51268), 1)) << "the fixture needs more than one turn to go";
    popup.UpdateInformation(6032);
    EXPECT_EQ(Text(popup, "Count/Label"), most);
    // An item that takes no turns off leaves the turns after its use equal to those before.
    EXPECT_EQ(Text(popup, "TurnLeft/After"), Text(popup, "TurnLeft/Before"));
}

TEST_F(WorldSceneTest, AVisitShowsTheHostsDungeonsAndNothingOfTheirFinds) {
    AddDungeon(2);
    AddFoundMonster(2, 101, 60);
    ExpeditionInfo& visit = *GameData::Instance()._expeditionInfo;
    visit._worldList = Inventory::Instance()._worldList;
    visit._dungeonList = Inventory::Instance()._dungeonList;
    visit._type = ExpeditionInfo::eType::friend_;
    visit._isExpedition = true;
    Enter();
    EXPECT_TRUE(Shows(Comp(2), "DungeonPosition/Dungeon/Dungeon"));
    EXPECT_FALSE(Shows(Comp(2), "EtcPosition/Etc/Monster"));
    EXPECT_FALSE(Shows(Map(), "WorldRoot/World/LibraryGate"));
    EXPECT_FALSE(WorldScene::Menu()->IsRunning());
    // The friend's menu takes the place of the player's own, which must not be running. The way
    // back is offered, while searching again belongs to visits of the expedition type and stays
    // off for a friend.
    const Node& menu = WorldScene::Current()->Root().Find("GlobalFriendMenu");
    EXPECT_TRUE(menu.Find("Back").IsActiveInHierarchy());
    EXPECT_FALSE(menu.Find("AgainSearch").IsActive());
}

TEST_F(WorldSceneTest, TheQuickExpeditionEffectLoopsUntilTheRunIsOver) {
    Enter();
    // A repeat count of 1 keeps the effect in its loop, so it is still there after three seconds.
    // Set to 0, it lets the loop end and the effect remove itself within the next two.
    GameData::Instance()._expeditionQuickRepeat = 1;
    WorldScene::Menu()->ShowFxExpedition(0, 1, nullptr);
    RunSeconds(3);
    EXPECT_NE(WorldScene::Menu()->GetFxExpedition(), nullptr);
    GameData::Instance()._expeditionQuickRepeat = 0;
    RunSeconds(2);
    EXPECT_EQ(WorldScene::Menu()->GetFxExpedition(), nullptr);
}

TEST_F(WorldSceneTest, TheTouchThatOpensAMenuNeverClosesItHoweverLongItsFrame) {
    Enter();
    Settle();
    const GlobalMenu& menu = *WorldScene::Menu();
    const Vec2 button = menu.Find("Background/Menus/Control").WorldPosition().Flat();
    // Posts the release after the press and then runs one frame of the given length, so the length
    // of the frame that handles the touch is the caller's choice. The answer says whether the
    // submenu is open once everything has settled.
    const auto openIn = [&](float frameSeconds) {
        SendInput({InputEvent::Kind::PointerDown, button});
        InputState::Instance().Post({InputEvent::Kind::PointerUp, button});
        Engine::Instance().RunFrame(frameSeconds);
        Settle();
        return Shows(menu, "Background/SubMenus/Control");
    };
    EXPECT_TRUE(openIn(1 / 30.0f));
    // A touch outside closes the submenu, so that the round with the long frame also starts from a
    // closed one.
    TapAt({0, 0});
    RunFrames(1);
    EXPECT_FALSE(Shows(menu, "Background/SubMenus/Control"));
    // The world's first frames after a scene change are long: the press must not close what it opened.
    EXPECT_TRUE(openIn(0.3f));
    TapAt({0, 0});
    RunFrames(1);
    EXPECT_FALSE(Shows(menu, "Background/SubMenus/Control"));
}

TEST_F(WorldSceneTest, AnInvitationsBlockTimeIsReadHoweverTheServerWritesIt) {
    Enter();
    const auto invitation = [](std::int64_t idx, int from, std::string block) {
        auto request = MakeShared<EventEssenceRequestData>();
        request->_idx = idx;
        request->_otherUserId = from;
        request->_strBlockTime = std::move(block);
        return request;
    };
    // One invitation's time is written with dashes and seconds, the other's with slashes and
    // without seconds. The first lies a minute back and so no longer blocks, the second twenty
    // minutes ahead.
    const std::string earlier = InMinutes(-1).ToString("yyyy-MM-dd HH:mm:ss");
    auto& invitations = GameData::Instance()._eventEssenceInviteRequestList;
    // A slot still blocked, its time written without seconds, keeps a later invitation from counting as new.
    invitations.Set(1, invitation(1, 0, InMinutes(20).ToString("yyyy/MM/dd HH:mm")));
    invitations.Set(2, invitation(2, 9001, earlier));
    WorldScene::Menu()->UpdateEventEssenceRequest();
    EXPECT_FALSE(Shows(*WorldScene::Menu(), "Background/Offers/InviteSacntum/New"));
    // With the blocked slot gone, the remaining invitation counts as new. This proves that the
    // blocked slot, and no fault in the second record, held the mark back.
    invitations.Remove(1);
    WorldScene::Menu()->UpdateEventEssenceRequest();
    EXPECT_TRUE(Shows(*WorldScene::Menu(), "Background/Offers/InviteSacntum/New"));
}

TEST_F(WorldSceneTest, AMenuStaysOpenOnlyForATouchOnOneOfItsOwnButtons) {
    Enter();
    Settle();
    const GlobalMenu& menu = *WorldScene::Menu();
    const auto open = [&] {
        Tap(menu.Find("Background/Menus/Control"));
        Settle();
        // A failed assertion leaves the lambda and not the test, so the checks after it still run.
        ASSERT_TRUE(Shows(menu, "Background/SubMenus/Control"));
    };
    open();
    Tap(menu.Find("Background/SubMenus/Control/Monster"));
    RunFrames(1);
    EXPECT_TRUE(Shows(menu, "Background/SubMenus/Control"));
    Popups().CloseAllPopup();
    Settle();

    // The panel's own backdrop is not one of its buttons.
    const Rect panel = menu.Find<Widget>("Background/SubMenus/Control").WorldBounds();
    // Just inside the panel's corner, where its buttons do not reach.
    TapAt(panel.min + Vec2{4, 4});
    RunFrames(1);
    EXPECT_FALSE(Shows(menu, "Background/SubMenus/Control"));
}

TEST_F(WorldSceneTest, TheReportsWaitForTheirTutorialEvenWhileAnotherRuns) {
    Enter();
    Settle();
    GlobalMenu& menu = *WorldScene::Menu();
    // Makes sure that a tutorial is under way, starting the introduction if none is, since a
    // running tutorial must not let the press through.
    ASSERT_TRUE(Tutorial::IsTutorial() || Tutorial::CheckTutorial(TutorialGroup::Intro));
    menu.Message(menu.Find<Button>("Background/Notices/SearchReport"));
    Settle();
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::SearchReport));
    // The press is refused in silence: no popup, no question and no toast.
    EXPECT_EQ(Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two"), nullptr);
    EXPECT_EQ(ToastText(), "");
}

TEST_F(WorldSceneTest, TheArenaUnlockLeavesTheBarAsItWasAndGoesOn) {
    Enter();
    Settle();
    GlobalMenu& menu = *WorldScene::Menu();
    const bool wasLocked = Shows(menu, "Background/Pvp/Lock");
    // Puts the padlock in the opposite state to the one the menu gave it. If the unlock set the
    // bar up again, it would restore the old state, and the last check would see it.
    menu.Find("Background/Pvp/Lock").SetActive(!wasLocked);
    menu.ShowPVPOpen();
    RunSeconds(2);
    // The effect's object is the unlock's to keep; the bar is not set up anew.
    EXPECT_NE(menu.TryFind("Background/Pvp/PVPOpenEffect"), nullptr);
    EXPECT_EQ(Shows(menu, "Background/Pvp/Lock"), !wasLocked);
}

TEST_F(WorldSceneTest, AMissingHonourRowLeavesAControlEntryUnlocked) {
    // No honour row answers to this grade, and an entry whose row cannot be found has to count as
    // open. The label is checked as well, because a missing lock alone would also fit an entry
    // that is not shown.
    SetGameConfig("MENUOPEN_INDUSTRY", "999");
    Enter();
    Settle();
    GlobalMenu& menu = *WorldScene::Menu();
    menu.Message(menu.Find<Button>("Background/Menus/Control"));
    EXPECT_FALSE(Shows(menu, "Background/SubMenus/Control/Industry/Lock"));
    EXPECT_TRUE(Shows(menu, "Background/SubMenus/Control/Industry/Label"));
}

// Without the chat server the one-line chat is hidden; the see-through button where it stands stays, and opens the
// chat.
TEST_F(WorldSceneTest, WithoutTheChatServerOnlyTheChatLineIsHidden) {
    Global::Instance().InitConnectConfig("<Root><Row Name='SOCKET_IO_CHAT_FLAG' Value='0'/></Root>");
    Enter();
    Settle();
    GlobalMenu& menu = *WorldScene::Menu();
    EXPECT_FALSE(Shows(menu, "Background/TransparencyButton/Chatting"));
    ASSERT_TRUE(Shows(menu, "Background/TransparencyButton"));
    menu.Message(menu.Find<Button>("Background/TransparencyButton"));
    Settle();
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::Chatting));
}

// Three cards stand one cell apart; when the middle one goes, the last takes its place a tenth of a second later.
TEST_F(WorldSceneTest, QuickNoticesStandInOneColumnThatClosesItsGaps) {
    Enter();
    Settle();
    for (int i = 0; i < 3; ++i) QuickNotice::AddCollection();
    RunSeconds(1);
    const Node& column = QuickNotice::Instance()->GetNode();
    ASSERT_EQ(column.ChildCount(), 3);
    const auto heights = [&] { return column.Children().Map([](const Node* card) { return card->Position().y; }); };
    EXPECT_THAT(heights(), testing::ElementsAre(0, -78, -156));
    Node& middle = column.Child(1);
    // The notice is taken off the column's books and its node destroyed, two separate steps.
    // Shortly afterwards two cards are left and the last still stands at -156; it then moves up
    // one cell of 78, with a small tolerance for the end of its movement.
    QuickNotice::Remove(middle);
    middle.Destroy();
    RunSeconds(0.05f);
    EXPECT_THAT(heights(), testing::ElementsAre(0, -156));
    RunSeconds(1);
    EXPECT_THAT(heights(), testing::ElementsAre(0, testing::FloatNear(-78, 0.5f)));
}

TEST_F(WorldSceneTest, TheRaidButtonShowsForAnyCurrentRaid) {
    RaidSchedule waiting;
    waiting._idx = 3;
    // The schedule exists but no boss has appeared in it, so the button must follow the raid and
    // not the boss's state.
    waiting._bossState = RaidSchedule::eBossState::None;
    RaidManager::Instance().SetRaidSchedule(waiting);
    Enter();
    Settle();
    EXPECT_TRUE(Shows(*WorldScene::Menu(), "Background/Notices/RaidBoss"));
}

// Adds what the quick expedition's cases share: the press on the mode button, the effect it plays
// and the tutorial that permits it. ChangeEffect gives null while no effect is there, and so
// serves as the test for whether a press was accepted.
class QuickExpeditionMenu : public WorldSceneTest {
protected:
    static GlobalMenu& Menu() { return *WorldScene::Menu(); }
    static void PressChange() { Menu().Message(Menu().Find<Button>("Background/ExpeditionChange")); }
    static Node* ChangeEffect() { return Menu().TryFind("Background/FX_QuickExpedition_Change"); }
    static void CompleteTutorial() { Inventory::Instance()._tutorialList.Add(ToInt(TutorialGroup::ExpeditionQuick)); }
};

TEST_F(QuickExpeditionMenu, TheModeChangesOnlyOnceItsTutorialIsDone) {
    Enter();
    Settle();
    ASSERT_TRUE(Tutorial::IsTutorial() || Tutorial::CheckTutorial(TutorialGroup::Intro));
    PressChange();
    EXPECT_EQ(ChangeEffect(), nullptr) << "another tutorial runs, and this one has not been done";
    // Both obstacles are lifted before the second press: the running tutorial is ended and the
    // mode's own is recorded as done.
    Tutorial::RemoveTutorial();
    CompleteTutorial();
    PressChange();
    EXPECT_NE(ChangeEffect(), nullptr);
}

TEST_F(QuickExpeditionMenu, TheChangeEffectGoesAtOnceAndARefreshShowsTheModeMeanwhile) {
    CompleteTutorial();
    Enter();
    Settle();
    PressChange();
    ASSERT_NE(ChangeEffect(), nullptr);
    EXPECT_FALSE(Shows(Menu(), "Background/Expedition"));
    EXPECT_FALSE(Shows(Menu(), "Background/QuickExpedition"));
    // While the effect plays, neither mode is drawn. A refresh in that time draws the mode still
    // in force, as the change is made only when the effect ends.
    Menu().UpdateExpeditionQuick();
    EXPECT_TRUE(Shows(Menu(), "Background/Expedition"));

    bool isGoneInTheSameFrame = false;
    // Looks at the menu from inside the clip's completion, so an effect removed a frame later
    // would still be found there and fail the case.
    ChangeEffect()->Get<Skeleton>().OnComplete(
        Menu(), [&](const std::string&) { isGoneInTheSameFrame = ChangeEffect() == nullptr; });
    RunSeconds(1);
    EXPECT_TRUE(isGoneInTheSameFrame);
    EXPECT_TRUE(GameData::Instance()._isQuickExpedition);
    EXPECT_TRUE(Shows(Menu(), "Background/QuickExpedition"));
}

TEST_F(QuickExpeditionMenu, TheRunEffectHeedsOnlyItsOwnStepsAndTheEndOfOut) {
    // An "effect" too early and an animation of no step must move nothing.
    DataContainer::Instance().AddData("World/QuickExpedition", DecodeAsset(R"(<Rig><Bone name="rider"/>
        <Animation name="in" length="0.4"><Event at="0.1" name="effect"/></Animation>
        <Animation name="loop" length="0.5"/>
        <Animation name="out" length="0.5"/>
        <Animation name="wave" length="0.3"/></Rig>)",
                                                                           "QuickExpedition.rig"));
    Enter();
    Settle();
    GameData::Instance()._expeditionQuickRepeat = 1;
    Menu().ShowFxExpedition(0, 1, nullptr);
    RunSeconds(1);
    // The early event, a tenth of a second into "in", has long passed by now, and it must not have
    // opened the report.
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::ExpeditionReport));
    Skeleton* effect = Menu().GetFxExpedition();
    ASSERT_NE(effect, nullptr);
    // This clip ends after 0.3 s, well within the second that follows. Its end must not be taken
    // for the end of "out", which is what removes the effect.
    effect->SetAnimation(0, "wave", false);
    RunSeconds(1);
    EXPECT_EQ(Menu().GetFxExpedition(), effect);
}

TEST_F(WorldSceneTest, OnlyAnExpeditionVisitOffersItsDungeonsAndASearchAgainPricedInRed) {
    ExpeditionInfo& visit = *GameData::Instance()._expeditionInfo;
    visit._isExpedition = true;
    visit._type = ExpeditionInfo::eType::friend_;
    GameData::Instance().set_gold(0);
    Enter();
    Settle();
    auto& menu = WorldScene::Current()->Root().Find("GlobalFriendMenu").Get<GlobalFriendMenu>();
    // Both buttons are pressed directly although this is a friend's visit, so the handler itself
    // must refuse them, with no popup, no wait for an answer and no toast.
    for (const char* button : {"DungeonList", "AgainSearch"}) menu.Message(menu.Find<Button>(button));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::ExpeditionDungeonList));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::InteractionWait));
    EXPECT_EQ(ToastText(), "");

    visit._type = ExpeditionInfo::eType::expedition;
    menu.UpdateInfo();
    // The account has no gold, so the cost cannot be paid and is written in red. Only the three
    // colour parts are compared; the transparency is left open.
    const Color price = menu.Find<Label>("AgainSearch/Cost").GetColor();
    EXPECT_EQ(std::tuple(price.r, price.g, price.b), std::tuple(1.0f, 0.0f, 0.0f));
}

}  // namespace
