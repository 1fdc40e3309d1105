#include "design/core/battle/design_skill.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/table_manager.h"
#include "features/modes/fragment/dimension_fragment_map.h"
#include "features/modes/fragment/popup_dimension_fragment_info.h"
#include "features/modes/library/library_stage.h"
#include "features/modes/library_manager.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/records/dimension.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/skill_card.h"
#include "ui/popup/popup_manager.h"

namespace {

class FragmentTileRules : public ScreenTest {
protected:
    static void Hold(std::initializer_list<std::int16_t> stages) {
        GameData& account = GameData::Instance();
        account._dimensionFragmentInfo.Clear();
        for (const std::int16_t stage : stages)
            account._dimensionFragmentInfo.Set(stage, MakeShared<GetDimensionFragmentPramOutPutData>());
    }
    static DesignFragmentData Stage(std::int16_t stage, List<std::int16_t> openers, List<std::int16_t> hidden = {}) {
        DesignFragmentData row;
        row._stage = stage;
        row._openStage = std::move(openers);
        row._hiddenStage = std::move(hidden);
        return row;
    }
};

TEST_F(FragmentTileRules, RowsInterlockWithEvenRowsHalfAColumnToTheRight) {
    const Vec2 tile{100, 200};
    const struct {
        int x, y;
        Vec2 place;
    } cases[] = {
        {0, 0, {52.5f, 0}},     {1, 1, {105, 165}},        {1, 2, {157.5f, 330}},
        {-1, -1, {-105, -165}}, {-2, -2, {-157.5f, -330}}, {3, -3, {315, -495}},
    };
    for (const auto& [x, y, place] : cases) {
        const Vec2 at = FragmentTiles::Place(x, y, tile);
        EXPECT_FLOAT_EQ(at.x, place.x) << x << "," << y;
        EXPECT_FLOAT_EQ(at.y, place.y) << x << "," << y;
    }
}

TEST_F(FragmentTileRules, AStageOpensThroughAnyHeldOpenerOnceItsOpeningIsShown) {
    GameData& account = GameData::Instance();
    const struct {
        const char* what;
        DesignFragmentData stage;
        std::initializer_list<std::int16_t> held;
        List<std::int16_t> opening;
        bool isOpen;
    } cases[] = {
        {"stage 1 always", Stage(1, {4}), {}, {1}, true},
        {"no openers", Stage(6, {}), {}, {}, true},
        {"no opener held", Stage(4, {2, 3}), {1}, {}, false},
        {"one opener held", Stage(4, {2, 3}), {3}, {}, true},
        {"its opening still to show", Stage(4, {2, 3}), {3}, {4}, false},
        {"another's opening to show", Stage(4, {2, 3}), {3}, {5}, true},
    };
    for (const auto& each : cases) {
        Hold(each.held);
        account._dimensionFragmentOpenRegionStage = each.opening;
        EXPECT_EQ(FragmentTiles::IsOpen(each.stage), each.isOpen) << each.what;
    }
    account._dimensionFragmentOpenRegionStage.clear();
}

TEST_F(FragmentTileRules, AStageIsHiddenUntilOneOfItsHiddenStagesIsHeld) {
    const struct {
        List<std::int16_t> hidden;
        std::initializer_list<std::int16_t> held;
        bool isHidden;
    } cases[] = {{{}, {}, false}, {{2}, {}, true}, {{2}, {1}, true}, {{2, 6}, {6}, false}, {{2}, {2}, false}};
    for (const auto& [hidden, held, isHidden] : cases) {
        Hold(held);
        EXPECT_EQ(FragmentTiles::IsHidden(Stage(5, {4}, hidden)), isHidden) << hidden.Count() << " " << held.size();
    }
}

}  // namespace

namespace {

TEST_F(FragmentTileRules, ChosenBuffsArePricedTogetherInTheItemOfTheFirst) {
    DesignFragmentData stage;
    stage._buffSkill = {37, 38, 37};
    stage._buffCostType = {1, 2, 1};
    // A price list shorter than the buffs prices the rest at nothing.
    stage._buffCostValue = {100, 5};
    const struct {
        List<bool> flags;
        int itemId;
        int price;
    } cases[] = {
        {{}, 0, 0},
        {{true}, 1, 100},
        {{true, true}, 1, 105},
        {{false, true, true}, 2, 5},
        {{true, false, true, true}, 1, 100},
    };
    for (const auto& [flags, itemId, price] : cases) {
        const auto priced = PopupDimensionFragmentBuffBuy::PriceOf(stage, flags);
        EXPECT_EQ(priced.itemId, itemId) << flags.Count();
        EXPECT_EQ(priced.amount, price) << flags.Count();
    }
    // A first chosen buff without a cost item leaves the choice of the item to the next.
    stage._buffCostType = {0, 2, 1};
    const auto priced = PopupDimensionFragmentBuffBuy::PriceOf(stage, {true, true});
    EXPECT_EQ(priced.itemId, 2);
    EXPECT_EQ(priced.amount, 105);
    // The sum is held in 32 bits: past their limit, the prices wrap.
    stage._buffCostValue = {std::numeric_limits<int>::max(), 1};
    EXPECT_EQ(PopupDimensionFragmentBuffBuy::PriceOf(stage, {true, true}).amount, std::numeric_limits<int>::min());
}

// The cards are named by their buffs' places in the row, but marked by their own places in the grid: after a buff
// without a skill row, each card shows the flag of the buff before its own.
TEST_F(FragmentTileRules, ChosenBuffsAreMarkedByThePlacesOfTheirCards) {
    constexpr int kNoSkill = 99999;
    const auto isMarked = [](const Node& grid, int place) {
        const auto cards = grid.Child(place).GetAllInChildren<SkillCard>();
        return !cards.empty() && cards.front()->GetNode().Find("On/Select").IsActive();
    };

    const auto stage = Tables().GetFragment(11, 1);
    ASSERT_TRUE(stage);
    stage->_buffSkill = {kNoSkill, 37, 38};
    auto& info = Popups().Show<PopupDimensionFragmentInfo>(PopupAnimation::None);
    info.InitPopup(true, 11, 1);
    const Node& buffs = info.Find("PurchaseBuff");
    ASSERT_EQ(buffs.ChildCount(), 2);
    EXPECT_EQ(buffs.Child(0).Name(), "1");
    info.SelectPurchaseBuff(*buffs.Child(0).GetAllInChildren<Button>().front());
    EXPECT_EQ(GameData::Instance()._dimensionFragmentPurchaseBuff, (List<bool>{false, true, false}));
    EXPECT_FALSE(isMarked(buffs, 0));
    EXPECT_TRUE(isMarked(buffs, 1));

    const auto row = MakeShared<DesignLibraryStageData>();
    row->_buffSkill = {kNoSkill, 37, 38};
    Node& page = Instantiate("Prefab/Object/Prefab_LibraryStageEnter_Open", nullptr);
    LibraryStage& open = page.Add<LibraryStage>();
    open.AddStageEnterOpen(row, nullptr);
    open.Draw();
    LibraryManager::Instance()._libraryPurchaseBuff = {false, true, false};
    open.UpdatePurchaseBuff();
    const Node& cards = page.Find("PageGroup/Grid_Skill");
    ASSERT_EQ(cards.ChildCount(), 2);
    EXPECT_FALSE(isMarked(cards, 0));
    EXPECT_TRUE(isMarked(cards, 1));
}

// The price's icon is the first buff's cost item, chosen or not, while the sum is checked in the first chosen buff's
// item. Each chosen buff is described on the line of its own place in the row, so the first line stays empty; every
// stage of the content has a line for each buff it offers.
TEST_F(FragmentTileRules, TheBuffPopupShowsEachChosenBuffInItsPlaceAndTheFirstBuffsCostItem) {
    const auto stage = Tables().GetFragment(11, 1);
    ASSERT_TRUE(stage);
    stage->_buffSkill = {37, 38};
    stage->_buffCostType = {1, 2};
    stage->_buffCostValue = {300, 5};
    GameData::Instance()._dimensionFragmentPurchaseBuff = {false, true};
    auto& buy = Popups().Show<PopupDimensionFragmentBuffBuy>(PopupAnimation::None);
    buy.InitPopup(stage);
    ASSERT_NE(Tables().GetDesignItem(1)->_roundImage, Tables().GetDesignItem(2)->_roundImage);
    EXPECT_EQ(buy.Find<Sprite>("Price").SpriteName(), Tables().GetDesignItem(1)->_roundImage);
    EXPECT_EQ(buy.Find<Label>("Price/Label").Text(), "5");

    const Node& lines = buy.Find("SkillDesc");
    ASSERT_GE(lines.ChildCount(), 2);
    EXPECT_FALSE(lines.Child(0).IsActive());
    EXPECT_TRUE(lines.Child(1).IsActive());
    EXPECT_EQ(lines.Child(1).Get<Label>().Text(), Tables().GetSkill(38, 1)->FunctionDescription());
    for (const auto& row : TableOf<DesignFragment>()._rows)
        EXPECT_LE(row->_buffSkill.Count(), lines.ChildCount()) << "fragment stage " << row->_id;
    for (const auto& row : TableOf<DesignLibraryStage>()._rows)
        EXPECT_LE(row->_buffSkill.Count(), lines.ChildCount()) << "library stage " << row->_id;
}

// A stage that offers no buffs shows its buff grid empty, with nothing in its place.
TEST_F(FragmentTileRules, AStageWithoutBuffsShowsAnEmptyBuffGridAlone) {
    const auto stage = Tables().GetFragment(11, 1);
    ASSERT_TRUE(stage);
    stage->_buffSkill = {};
    auto& info = Popups().Show<PopupDimensionFragmentInfo>(PopupAnimation::None);
    info.InitPopup(true, 11, 1);
    EXPECT_EQ(info.Find("PurchaseBuff").ChildCount(), 0);
    const Node* notice = info.GetNode().TryFindDeep("NoBuff");
    EXPECT_FALSE(notice && notice->IsActiveInHierarchy());
}

// With heroes deployed, the interval counts only those the player holds; with none of them held it is the configured
// 600 s, so a production can still come due.
TEST_F(FragmentTileRules, AnArtifactWhoseDeployedHeroesAreNotHeldProducesAtTheConfiguredInterval) {
    constexpr std::int16_t kArtifactStage = 3;
    constexpr std::int64_t kArtifact = 7, kStranger = 99;
    GameData& account = GameData::Instance();
    account._dimensionFragmentEventID = 11;
    const auto held = MakeShared<GetDimensionFragmentPramOutPutData>();
    held->_artifactIdx = kArtifact;
    account._dimensionFragmentInfo.Set(kArtifactStage, held);
    const DateTime now = Util::GetCurrentTime();
    const struct {
        int secondsAgo;
        bool isDue;
    } cases[] = {{601, true}, {590, false}};
    for (const auto& [secondsAgo, isDue] : cases) {
        ArtifactParamOutPutData artifact;
        artifact._idx = kArtifact;
        artifact._artifactId = 1;
        artifact._artifactType = 1;
        artifact._lastProduceTimeDouble = Util::gettimeof64bit(now.AddSeconds(-secondsAgo));
        artifact._limitTimeDouble = Util::gettimeof64bit(now.AddDays(1));
        ArtifactCharacterParamOutputData worker;
        worker._charIdx = kStranger;
        worker._slotNum = 1;
        artifact._characterDataList.Add(worker);
        account.SetArtifact(artifact);

        Node& object = Instantiate("DimensionFragment/Prefab_DimensionFragmentTile", nullptr);
        object.SetName(std::to_string(kArtifactStage));
        CompDimensionFragmentTile& tile = object.Add<CompDimensionFragmentTile>();
        tile.InitArea();
        tile.UpdateArtifactState();
        EXPECT_EQ(tile.IsProductionTime(), isDue) << secondsAgo;
        EXPECT_EQ(object.Find("ArtifactCardObj/RewardTouch").IsActive(), isDue) << secondsAgo;
        object.Destroy();
    }
}

// A locked stage's lock opens the stage's popup and reports to the director after its work. Its reward icon, made
// after the tile's buttons were wired, is wired to nothing: a press on it opens nothing and a waiting tutorial step
// stays where it was.
TEST_F(FragmentTileRules, ALockedStagesLockAnswersAndReportsAndItsRewardIconDoesNeither) {
    GameData::Instance()._dimensionFragmentEventID = 11;
    Hold({});
    Node& tile = Instantiate("DimensionFragment/Prefab_DimensionFragmentTile", &Engine::Instance().SceneRoot());
    tile.SetName("2");
    tile.Add<CompDimensionFragmentTile>().InitArea();
    RunFrames();
    WaitingStep step;
    const struct {
        const char* button;
        bool answers;
    } cases[] = {{"Off", true}, {"ItemIconPosition/Reward", false}};
    for (const auto& [path, answers] : cases) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(tile.Find(path).IsActive());
        Button* button = tile.Find(path).GetAllInChildren<Button>().Get(0);
        ASSERT_TRUE(button);
        ASSERT_TRUE(step.Start());
        button->Click();
        EXPECT_EQ(Popups().IsOpenPopup(PopupType::DimensionFragmentInfo), answers);
        EXPECT_TRUE(answers ? step.MovedOnOnce() : step.StillWaits());
        Popups().CloseAllPopup();
        RunFrames();
    }
    tile.Destroy();
}

// An open stage's monster figure and a held artifact stage's card are made after the tile's buttons were wired: a press
// on either opens its popup and does not report, so a waiting tutorial step stays where it was.
TEST_F(FragmentTileRules, AMonsterFigureAndAnArtifactCardAnswerWithoutReporting) {
    constexpr std::int16_t kArtifactStage = 3;
    constexpr std::int64_t kArtifact = 7;
    GameData& account = GameData::Instance();
    account._dimensionFragmentEventID = 11;
    Hold({kArtifactStage});
    account._dimensionFragmentInfo.Get(kArtifactStage)->_artifactIdx = kArtifact;
    ArtifactParamOutPutData artifact;
    artifact._idx = kArtifact;
    artifact._artifactId = 1;
    artifact._artifactType = 1;
    artifact._limitTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddDays(1));
    account.SetArtifact(artifact);
    WaitingStep step;
    const struct {
        std::int16_t stage;
        const char* part;
        const char* button;
        PopupType popup;
    } cases[] = {
        {1, "MonsterObj", "Monster", PopupType::DimensionFragmentInfo},
        {kArtifactStage, "ArtifactCardObj", "ArtiFact", PopupType::Artifact},
    };
    for (const auto& [stage, part, name, popup] : cases) {
        SCOPED_TRACE(part);
        Node& tile = Instantiate("DimensionFragment/Prefab_DimensionFragmentTile", &Engine::Instance().SceneRoot());
        tile.SetName(std::to_string(stage));
        tile.Add<CompDimensionFragmentTile>().InitArea();
        RunFrames();
        Button* button = nullptr;
        for (Button* each : tile.Find(part).GetAllInChildren<Button>())
            if (each->Name() == name) button = each;
        ASSERT_TRUE(button && button->GetNode().IsActiveInHierarchy());
        ASSERT_TRUE(step.Start());
        button->Click();
        EXPECT_TRUE(Popups().IsOpenPopup(popup));
        EXPECT_TRUE(step.StillWaits());
        Popups().CloseAllPopup();
        RunFrames();
        tile.Destroy();
    }
}

// Every row of the event is a tile, a stage listed twice as well; the map finds such a stage at its last tile.
TEST_F(FragmentTileRules, EveryRowOfTheEventIsATile) {
    LoadTable("DesignFragment",
              "<row id='1' type='11' stage='1' tileId='2' x='1' y='1'/>"
              "<row id='2' type='11' stage='3' tileId='4' x='1' y='2'/>"
              "<row id='3' type='11' stage='3' tileId='4' x='2' y='2'/>"
              "<row id='4' type='12' stage='5' tileId='2' x='3' y='3'/>");
    GameData::Instance()._dimensionFragmentEventID = 11;
    Node& map = Instantiate("DimensionFragment/Prefab_DimensionFragment", nullptr);
    const auto& manager = map.Add<DimensionFragmentManager>();
    const List<Node*> tiles = map.Find("WorldRoot/World/TileParent").Children();
    ASSERT_EQ(tiles.Count(), 3);
    EXPECT_EQ(manager.GetCompWorldList(), (List<std::int16_t>{1, 3}));
    EXPECT_EQ(&manager.FindCompTile(3)->GetNode(), tiles[2]);
    map.Destroy();
}

}  // namespace
