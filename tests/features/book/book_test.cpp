/*
 * Checks the books of heroes, monsters, items, dungeons and stories, from their bare sorting and
 * filter rules up to whole popups that are opened, pressed and read back through their nodes. Rule
 * tests call static functions with hand-made rows or small tables, while popup tests show,
 * initialise and settle a book before they press. Tables, texts, inventory and open popups are
 * shared, so a test sets its data before the lookup or popup that reads it. Tests that need to
 * know what exploration finds call CalcGlobalData after their last table load.
 */
#include "design/core/collections/design_album_category.h"
#include "design/core/items/design_item_type.h"
#include "design/feature/other_world/design_fort.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/world/design_world.h"
#include "design/lookup/ability_lookups.h"
#include "design/table_manager.h"
#include "features/book/book_find_lines.h"
#include "features/book/popup_book_character.h"
#include "features/book/popup_book_dungeon.h"
#include "features/book/popup_book_item.h"
#include "features/book/popup_book_monster.h"
#include "features/book/popup_book_scenario.h"
#include "features/dungeon/popup_dungeon_remodel.h"
#include "features/tutorial/scenario.h"
#include "features/world/explore/popup_search.h"
#include "foundation/util.h"
#include "model/item.h"
#include "net/content/res_manager.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

using Books = ScreenTest;

// The id, grade and level are all plain ints, so swapping two of them still compiles and quietly
// changes the order being tested.
Shared<DesignMonsterData> MonsterRow(int id, std::uint8_t fightType, int grade, int level) {
    auto row = MakeShared<DesignMonsterData>();
    row->_index = id;
    row->_fightType = fightType;
    row->_grade = grade;
    row->_level = level;
    return row;
}

// The order of the rows is kept, so comparing the ids checks the sorting as well as the filter.
List<int> Ids(const DesignMonster::Rows& rows) {
    List<int> ids;
    for (const auto& row : rows) ids.Add(row->_index);
    return ids;
}

TEST(MonsterBookOrder, OneFightTypeByGradeWithTheHigherLevelFirstEitherWay) {
    const DesignMonster::Rows album{MonsterRow(1, 1, 2, 5), MonsterRow(2, 1, 3, 1), MonsterRow(3, 2, 5, 9),
                                    MonsterRow(4, 1, 2, 8), MonsterRow(5, 1, 1, 3)};
    // Fight type 1 leaves rows 1, 2, 4 and 5. Row 2 leads with grade 3, then 4 and 1 share grade 2
    // with level 8 before level 5, and row 5 ends with grade 1. The flag turns the grades round
    // but not the levels, so 4 stays before 1 in both directions.
    EXPECT_EQ(Ids(PopupBookMonster::SortAndFilter(album, 1, false)), (List<int>{2, 4, 1, 5}));
    EXPECT_EQ(Ids(PopupBookMonster::SortAndFilter(album, 1, true)), (List<int>{5, 4, 1, 2}));
    EXPECT_EQ(Ids(PopupBookMonster::SortAndFilter(album, 2, true)), List<int>{3});
    EXPECT_TRUE(PopupBookMonster::SortAndFilter(album, 4, true).empty());
}

// A sort button keeps the colour of its state, the one in force yellow and the other grey, under the pointer too.
TEST_F(Books, TheSortButtonsShowTheirStatesSpriteWhenHoveredAndPressed) {
    auto& monsters = Popups().Show<PopupBookMonster>(PopupAnimation::None, false);
    monsters.InitPopup();
    Settle();
    const auto both = [](std::string sprite) { return std::pair{sprite, sprite}; };
    EXPECT_EQ(HoverAndPressedSprites(monsters.GetNode().Find("PositionSortSet").Find("Grade")), both("subbt01-yellow"));
    EXPECT_EQ(HoverAndPressedSprites(monsters.GetNode().Find("PositionSortSet").Find("Level")), both("subbt01-gray"));
    monsters.CloseNow();
    Settle();

    auto& items = Popups().Show<PopupBookItem>(PopupAnimation::None, false);
    items.InitPopup();
    TapSettled(items.GetNode().Find("PositionSortSet/ScrollView/Grid/2/Select"));  // materials, sorted by grade
    EXPECT_EQ(HoverAndPressedSprites(items.GetNode().Find("PositionSortSet/Grade")), both("subbt01-yellow"));
}

// The book of heroes wires its row of cards through the director before the list copies it, so a press on a card
// opens the hero's page and moves a waiting tutorial step on once, as the books' filters and sorts, which come with
// their layouts, do. The book of monsters' cards do their own work and do not report.
TEST_F(Books, AHeroCardOrABooksFilterMovesAWaitingTutorialStepOnOnceAndAMonsterCardDoesNot) {
    // The openers hand back the book's node and not the popup, so that two popup types fit the one
    // function type in the table of cases.
    const auto heroes = [] {
        auto& book = Popups().Show<PopupBookCharacter>(PopupAnimation::None, false);
        book.InitPopup();
        return &book.GetNode();
    };
    const auto monsters = [] {
        auto& book = Popups().Show<PopupBookMonster>(PopupAnimation::None, false);
        book.InitPopup();
        return &book.GetNode();
    };
    const auto shows = [](std::string_view path) {
        // The returned lambda keeps only a view of the path, so the text must outlive the table of
        // cases, as a literal does. The popup is looked up when the check runs, since none is open
        // while the table is built.
        return [path] { return Popups().GetPopup(PopupType::BookMonster)->Find(path).IsActive(); };
    };
    const struct {
        const char* button;
        std::function<Node*()> open;
        const char* path;
        std::function<bool()> didItsWork;
        bool reports;
    } cases[] = {
        {"a hero card", heroes, "CharacterList/ScrollView/Col/0/Cards/Slot1/1",
         [] { return Popups().IsOpenPopup(PopupType::BookCharacterDetail); }, true},
        {"a hero filter", heroes, "Filter/Search",
         [] {
             return Popups().GetPopupScript<PopupBookCharacter>()->CurrentFilter() ==
                    PopupBookCharacter::Filter::Search;
         },
         true},
        {"the monsters' grade sort", monsters, "PositionSortSet/Grade",
         [] {
             // Grade is already the sort in force when the book opens, so this press turns its
             // direction, which the arrow shows.
             return Popups()
                        .GetPopup(PopupType::BookMonster)
                        ->Find<Sprite>("PositionSortSet/Grade/Arrow")
                        .SpriteName() == "tri-up";
         },
         true},
        {"a monster filter", monsters, "PositionSortSet/Filter/2", shows("PositionSortSet/Filter/2/On"), true},
        {"a monster card", monsters, "PositionList/ScrollView/Col/0/Cards/Slot0/0",
         [] { return Popups().IsOpenPopup(PopupType::BookMonsterDetail); }, false},
    };
    WaitingStep step;
    for (const auto& [button, open, path, didItsWork, reports] : cases) {
        SCOPED_TRACE(button);
        Node* book = open();
        Settle();
        // Opening and settling come first, so that only the click can move the step on.
        ASSERT_TRUE(step.Start());
        book->Find<Button>(path).Click();
        // The checks look among the open popups, so they have to run before CloseAllPopup.
        EXPECT_TRUE(didItsWork());
        EXPECT_EQ(step.MovedOnOnce(), reports);
        EXPECT_EQ(step.StillWaits(), !reports);
        Popups().CloseAllPopup();
        Settle();
    }
}

TEST_F(Books, MonsterPreferencesOfAnUnknownKindAreEmpty) {
    EXPECT_EQ(PopupBookMonsterDetail::Preference(9, 1), (std::pair<std::string, std::string>{}));
    // A known kind is asked as well, to show that the empty pair is not simply the answer to
    // everything.
    EXPECT_FALSE(PopupBookMonsterDetail::Preference(1, 1).first.empty());
}

// The page's stat detail is a pair of buttons like its toggles: "On" opens the battle stats, "Off" does nothing.
TEST_F(Books, TheMonsterPagesStatDetailOpensTheStatsByItsOnOnly) {
    auto& page = Popups().Show<PopupBookMonsterDetail>(PopupAnimation::None, false);
    page.InitPopup(Tables().getDesignFort(1)->_monster[0]);
    Settle();
    // The stats are looked for by their prefab's name anywhere under the page, so they count as
    // shown as soon as they have been made.
    const auto statsShown = [&] { return page.GetNode().TryFindDeep("Prefab_BattleStatToolTip") != nullptr; };
    // "Off" goes first: once "On" has made the stats, a press that does nothing could no longer be
    // told from one that opens them.
    page.Message(page.Find<Button>("StatDetail/Off"));
    Settle();
    EXPECT_FALSE(statsShown());
    page.Message(page.Find<Button>("StatDetail/On"));
    Settle();
    EXPECT_TRUE(statsShown());
}

/// Four areas besides the home town, each with a kind of exploration of its own. The operator colours one name.
class FindLines : public testing::Test {
protected:
    void SetUp() override {
        for (const auto& [id, text] : {std::pair(62501, "Explore {0}"),
                                       {62521, "Explore {0} again"},
                                       {62542, "Search {0} closely"},
                                       {62543, "Search {0} closely again"},
                                       {62598, "anywhere"},
                                       {62600, "(now)"},
                                       {9140002, "Barley"},
                                       {9140003, "Tinker"},
                                       {9140004, "[7A5C2E]Mire[-]"}}) {
            SetText(id, text);
        }
        // Each area's randomExploreType is what ties it to the explore rows of that type, so with
        // one type to an area a row speaks of one area only. Areas 1 and 5 ask for no intimacy.
        LoadTable("DesignWorld", R"(<Row id="1" name="9140001"/>
            <Row id="2" name="9140002" randomExploreType="2" needIntimacyPoint4="50"/>
            <Row id="3" name="9140003" randomExploreType="3" needIntimacyPoint4="50"/>
            <Row id="4" name="9140004" randomExploreType="4" needIntimacyPoint4="50"/>
            <Row id="5" name="9140004" randomExploreType="5"/>)");
    }

    static BookFindLines LinesOf(int monsterId) { return BookFindLines::ForMonster(monsterId); }

    // The area goes into the shared inventory, which is where the find lines learn what is held,
    // so this has to come before LinesOf.
    static void Hold(int worldId, int intimacy, std::int64_t heroIdx, std::uint8_t exploreType) {
        auto area = MakeShared<World>();
        area->_worldId = worldId;
        area->_intimacy = intimacy;
        area->_charIdx = heroIdx;
        area->_exploreType = exploreType;
        Inventory::Instance().AddWorld(area);
    }

    // Area 2 without the mark gives "[u][url=1,2]Barley[/url][/u] ", the space at the end
    // included, since the lines are compared whole. The 1 before the comma is the link kind that
    // Follow takes for an area.
    static std::string Place(int worldId, bool isExploring) {
        return Format("[u][url=1,{0}]{1}[/url][/u] {2}", worldId, Tables().String(Tables().GetWorld(worldId)->_name),
                      isExploring ? Tables().String(62600) : std::string());
    }
};

TEST_F(FindLines, HeldAreasComeFirstAndAStabilityFindNeedsTheIntimacy) {
    // A row with isExplore 1 is worded with "Explore" and one with 101 with "Search closely". Area
    // 2 therefore has a find of each kind, area 3 only the closer one and area 4 only the plain
    // one.
    LoadTable("DesignExploreMonster", R"(<Row type="2" eventType="1" monsterId="101" isExplore="1"/>
        <Row type="2" eventType="1" monsterId="101" isExplore="101"/>
        <Row type="3" eventType="1" monsterId="101" isExplore="101"/>
        <Row type="4" eventType="1" monsterId="101" isExplore="1"/>)");
    // The finds are worked out from the loaded rows here, so it stands after the last LoadTable
    // and before LinesOf.
    Tables().CalcGlobalData();
    // Area 2 is held, searched by stability, with too little intimacy; area 3 is held with enough; 4 is not held.
    Hold(2, 10, 7, World::eExploreType::detailed);
    Hold(3, 60, 0, World::eExploreType::normal);
    const BookFindLines lines = LinesOf(101);
    const auto line = [](int textId, const std::string& place) {
        return Format(Tables().String(textId), place) + "\n";
    };
    // Area 2's plain find leads because the area is held, and area 3's closer one follows, its
    // intimacy of 60 reaching the 50 needed. Area 2's closer find has only 10 of 50, so it drops
    // among the areas not held and takes their wording, yet it has the "(now)" because hero 7 is
    // on the detailed search there. Area 4 is not held and comes last.
    EXPECT_EQ(lines.Text(), line(62521, Place(2, false)) + line(62543, Place(3, false)) + line(62542, Place(2, true)) +
                                line(62501, Place(4, false)));
    EXPECT_EQ(lines.Count(), 4);
}

TEST_F(FindLines, AFindInEveryAreaIsOneLineForEachKindOfSearch) {
    // The fixture's areas are replaced by three of the same type, so that one row of type 2 covers
    // every area besides the home town.
    LoadTable("DesignWorld", R"(<Row id="1" name="9140001"/>
        <Row id="2" name="9140002" randomExploreType="2"/><Row id="3" name="9140003" randomExploreType="2"/>
        <Row id="4" name="9140004" randomExploreType="2"/>)");
    LoadTable("DesignExploreMonster", R"(<Row type="2" eventType="1" monsterId="101" isExplore="1"/>
        <Row type="2" eventType="1" monsterId="101" isExplore="101"/>)");
    Tables().CalcGlobalData();
    const BookFindLines lines = LinesOf(101);
    // Three areas with two finds each could make six lines. As both finds hold everywhere, each
    // kind shrinks to a single line without links, and the plain one says "anywhere" in place of a
    // name.
    EXPECT_EQ(lines.Text(), Format(Tables().String(62501), Tables().String(62598)) + "\n" +
                                Format(Tables().String(62542), "") + "\n");
}

TEST_F(Books, AFortressLineNamesTheFortressWithTheOperatorsMarks) {
    SetText(62535, "Held in {0}");
    // Both texts are changed before InitPopup fills the label from them. The line break in the
    // expected text shows that the name, with its closing mark, ends the line, while other lines
    // may stand around it.
    SetText(Tables().getDesignFort(1)->_name, "[7A5C2E]Thorn Keep[-]");
    auto& popup = Popups().Show<PopupBookMonsterDrop>(PopupAnimation::None, false);
    popup.InitPopup(Tables().getDesignFort(1)->_monster[0]);
    EXPECT_THAT(popup.GetNode().Find<Label>("ScrollView/Label").Text(),
                testing::HasSubstr("Held in [7A5C2E]Thorn Keep[-]\n"));
}

// Both find lists draw their text ten layers above the popup, wherever the popup stands.
TEST_F(Books, TheFindListsTextDrawsTenAboveThePopup) {
    // The difference of the two depths is measured, not the depths themselves, so the check does
    // not hang on where the popup manager puts a popup.
    const auto scrollDepthOver = [](PopupBase& popup) {
        return popup.GetNode().Find<ScrollView>("ScrollView").GetPanel().Depth() - popup.GetNode().Get<Panel>().Depth();
    };
    auto& monsters = Popups().Show<PopupBookMonsterDrop>(PopupAnimation::None, false);
    monsters.InitPopup(Tables().getDesignFort(1)->_monster[0]);
    EXPECT_EQ(scrollDepthOver(monsters), 10);
    auto& dungeons = Popups().Show<PopupBookDungeonDrop>(PopupAnimation::None, false);
    dungeons.InitPopup(1);
    EXPECT_EQ(scrollDepthOver(dungeons), 10);
    // Moving the popup after it has been filled shows that the distance is kept up and not only
    // set once on opening.
    Popups().MoveTo(PopupType::BookDungeonDrop, 9000);
    EXPECT_EQ(scrollDepthOver(dungeons), 10);
}

TEST_F(FindLines, OnlyAnAreaLinkToAKnownAreaOpensTheMap) {
    // Each link fails in its own way: "2,2" is of another kind, "1,99" names an area that the
    // table lacks, "1" has no area, and "x,2" and "1,x" have a letter where a number belongs.
    for (const char* link : {"", "2,2", "1,99", "1", "x,2", "1,x"}) {
        BookFindLines::Follow(link);
        EXPECT_EQ(Popups().GetPopupScript<PopupSearch>(), nullptr) << link;
    }
}

}  // namespace

namespace {

using DungeonBooks = ScreenTest;

TEST_F(DungeonBooks, FiltersListAlbumDesignsOfTheirKindInTableOrder) {
    LoadTable("DesignDungeon", R"(
        <Row id="1" techtreePosition="1" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1" isAlbum="1"/>
        <Row id="2" techtreePosition="2" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1"/>
        <Row id="3" techtreePosition="3" dungeonType="1" type="3" name="9210018" attribute="2" dungeonGrade="1" isAlbum="1"/>
        <Row id="4" techtreePosition="4" dungeonType="1" type="2" name="9210018" attribute="1" dungeonGrade="1" isAlbum="1"/>
        <Row id="5" techtreePosition="5" dungeonType="1" type="1" name="9210018" attribute="2" dungeonGrade="1" isAlbum="1"/>
        <Row id="6" techtreePosition="6" dungeonType="1" type="3" name="9210018" attribute="5" dungeonGrade="1" isAlbum="1"/>)");
    const auto ids = [](const List<Shared<DesignDungeonData>>& rows) {
        List<int> listed;
        for (const auto& row : rows) listed.Add(row->_index);
        return listed;
    };
    // RowsOf is asked without InitPopup, so the filters have to work from the tables alone.
    auto& dungeons = Popups().Show<PopupBookDungeon>();
    // Filter 0 takes attribute 1 and filter 1 attribute 2, both among type 1 only. Design 3 has
    // attribute 2 too but is of type 3, so it goes under Special, which ignores the attribute and
    // lists 6 as well. Design 2 matches filter 0 in all but isAlbum and is left out.
    EXPECT_EQ(ids(dungeons.RowsOf(0)), List<int>{1});
    EXPECT_EQ(ids(dungeons.RowsOf(1)), List<int>{5});
    EXPECT_EQ(ids(dungeons.RowsOf(ToInt(PopupBookDungeon::listFilter::Special))), (List<int>{3, 6}));
    auto& fortresses = Popups().Show<PopupBookFortress>();
    // The fortress book draws on the same table but keeps to type 2, which design 4 alone has.
    EXPECT_EQ(ids(fortresses.RowsOf(0)), List<int>{4});
    EXPECT_TRUE(fortresses.RowsOf(1).empty());
}

TEST(DungeonBookRules, TheRemodellingChainIsFollowedToAFoundDesignOrToItsStart) {
    LoadTable("DesignDungeon", R"(
        <Row id="1" techtreePosition="1" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1" canRemodelingDungeonId="2"/>
        <Row id="2" techtreePosition="2" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1" canRemodelingDungeonId="3"/>
        <Row id="3" techtreePosition="3" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1"/>
        <Row id="7" techtreePosition="7" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1" canRemodelingDungeonId="8"/>
        <Row id="8" techtreePosition="8" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1"/>)");
    // Type 2 matches the explore type of area 2 in the table below, and that match is what makes
    // design 1 count as found.
    LoadTable("DesignExploreDungeon", R"(<Row type="2" eventType="1" dungeonId="1" isExplore="1"/>)");
    LoadTable("DesignWorld", R"(<Row id="1"/><Row id="2" randomExploreType="2"/><Row id="3" randomExploreType="3"/>)");
    Tables().CalcGlobalData();
    // The walk goes backwards along canRemodelingDungeonId: 3 comes from 2 and 2 from 1, which
    // exploration finds, so the answer is 1. Design 1 gives 0 although it is found itself, because
    // only designs before the one asked about count.
    EXPECT_EQ(BookOfDungeons::FoundPredecessor(*Tables().GetDungeon(3)), 1);
    EXPECT_EQ(BookOfDungeons::FoundPredecessor(*Tables().GetDungeon(1)), 0);
    // A chain found nowhere ends at its first design.
    EXPECT_EQ(BookOfDungeons::FoundPredecessor(*Tables().GetDungeon(8)), 0);
}

}  // namespace

namespace {

using ItemBook = ScreenTest;

TEST(ItemBookRules, TheEnchantPreviewGoesRoundBothWays) {
    struct Case {
        int value, last;
        bool forwards;
        int expected;
    };
    // With a last level of 3 there are four values, 0 to 3: forwards from 3 comes 0, and backwards
    // from 0 comes 3. A last level of 0 leaves one value, so a step stays on it.
    const Case cases[]{{0, 3, true, 1}, {3, 3, true, 0}, {0, 3, false, 3}, {1, 3, false, 0}, {0, 0, true, 0}};
    for (const Case& test : cases) {
        EXPECT_EQ(PopupBookItem::StepEnchant(test.value, test.last, test.forwards), test.expected) << test.value;
    }
}

TEST_F(ItemBook, EquipmentFiltersKeepTheirKindAndAnItemNotYetOutIsLeftOut) {
    const DateTime now = Util::GetCurrentTime();
    auto album = Tables().GetItemListAlbum();
    const auto typeOf = [](const DesignItemData& item) {
        return Tables().GetDesignItemType(item._type, item._detailType);
    };
    // The album is captured by reference, so the ring added at the end of the test is seen by the
    // last call. One time serves all the calls.
    const auto listed = [&](int filter) { return PopupBookItem::Filtered(album, 1, true, filter, false, now); };

    const auto rings = listed(51);
    // An empty list would pass the check of every ring unnoticed, and the first ring is copied
    // further down.
    ASSERT_FALSE(rings.empty());
    EXPECT_TRUE(rings.All([&](const auto& item) { return typeOf(*item)->IsAccessoryRingType(); }));
    const auto accessories = listed(60);
    // Filter 60 takes accessories of every kind, rings among them, so it has to list more than
    // filter 51 does.
    EXPECT_GT(accessories.Count(), rings.Count());
    EXPECT_TRUE(accessories.All([&](const auto& item) { return typeOf(*item)->IsAccessoryType(); }));
    const auto weapons = listed(1);
    EXPECT_TRUE(weapons.All([&](const auto& item) { return typeOf(*item)->_subType == 1; }));
    // Grade descending; and the filter means nothing outside an equipment category.
    EXPECT_TRUE(std::ranges::is_sorted(listed(0), std::greater{}, [](const auto& item) { return item->_grade; }));
    EXPECT_EQ(PopupBookItem::Filtered(album, 1, false, 51, false, now).Count(), listed(0).Count());

    // The copy differs from a ring that is listed only in its album date, a day ahead, so nothing
    // but the date can keep it out. Copying also leaves the shared table row unchanged.
    auto later = MakeShared<DesignItemData>(*rings[0]);
    later->_albumDate = now.AddDays(1);
    album.Add(later);
    EXPECT_EQ(listed(51).Count(), rings.Count());
}

TEST_F(ItemBook, CardsShowTheDesignWithNoCountOutsideEquipment) {
    auto& book = Popups().Show<PopupBookItem>();
    book.InitPopup();
    TapSettled(book.GetNode().Find("PositionSortSet/ScrollView/Grid/2/Select"));
    Settle();
    ASSERT_EQ(book.Category(), 2);
    ASSERT_FALSE(book.Listed().empty());
    // Cards that the list has switched off are skipped, since they need not show any design.
    const auto cards = book.GetNode().Find("PositionList/ScrollView/Col").GetAllInChildren<ItemCard>(Inactive::Skip);
    ASSERT_FALSE(cards.empty());
    const ItemCard& panel = *book.GetNode().Find("Info/TopLabel/PositionCard").TryGetInChildren<ItemCard>();
    for (const ItemCard* card : cards) {
        EXPECT_TRUE(card->getState()) << card->GetNode().Name();
        EXPECT_FALSE(card->GetNode().Find("On/StackLabel").IsActive()) << card->GetNode().Name();
    }
    // Nothing has been picked yet, so the panel shows the first item of the list.
    EXPECT_EQ(panel._designItem, book.Listed()[0]);
    EXPECT_FALSE(panel.GetNode().Find("On/StackLabel").IsActive());
}

// What the next enchant levels add follows what the panel says of the item, the description as well as the ability
// text.
TEST_F(ItemBook, TheEnchantPreviewFollowsTheDescriptionAndTheAbilityText) {
    auto& book = Popups().Show<PopupBookItem>();
    book.InitPopup();
    TapSettled(book.GetNode().Find("PositionSortSet/ScrollView/Grid/2/Select"));  // materials, described
    Settle();
    ASSERT_FALSE(book.Listed().empty());
    const auto design = book.Listed()[0];
    // The row is written for the item that the panel will show, the first one listed, and gives
    // its enchant level 1 something to preview.
    LoadTable("DesignItemEnchant", Format(R"(<Row itemId="{0}" enchantLevel="1" previewCheck="1"
        CharacterFunctionType="21" CharacterFunctionCondition="0" CharacterFunctionValue="15"/>)",
                                          design->_index));
    const std::string preview = DisplayItem(design->_index)->GetPreviewAbility();
    // If the preview were empty, the comparison below could not tell whether it had been added.
    ASSERT_FALSE(preview.empty());
    // This is a reference to the shared table row and not a copy, so the popup sees the flag
    // change. ResultEquipFilter then fills the list and the panel afresh to take it up.
    DesignAlbumCategoryData& category = *TableManager::Get<DesignAlbumCategory>().GetData(2);
    for (const bool isDescription : {true, false}) {
        category._isDescription = isDescription;
        book.ResultEquipFilter(0);
        const std::string said =
            isDescription ? Tables().String(design->_description) : AbilityLookups::GetEquipAbilityLanguage(design);
        EXPECT_EQ(book.Find<Label>("Info/ItemDescInfo/Equip/Scrollview/Label").Text(), said + "\n\n" + preview)
            << isDescription;
    }
}

TEST_F(ItemBook, ThePanelSaysWhatCannotBeSoldOrAuctioned) {
    auto& book = Popups().Show<PopupBookItem>();
    book.InitPopup();
    Settle();
    ASSERT_FALSE(book.Listed().empty());
    const Node& top = book.GetNode().Find("Info/TopLabel");
    struct Case {
        int banAuction, salePrice;
        bool isAuctionShown;
        int text;
    };
    // A ban of 0 hides the auction line while 2, 3 and 4 show it. The sell line goes by the price
    // alone, so only the second case, priced 0, shows it. A text of 0 means that the label is not
    // compared.
    const Case cases[]{{0, 5, false, 0}, {2, 0, true, 52607}, {3, 5, true, 52608}, {4, 5, true, 0}};
    for (const Case& test : cases) {
        // Every listed item is altered, so it does not matter which one the panel shows after the
        // refill.
        for (const auto& item : book.Listed()) {
            item->_banAuction = test.banAuction;
            item->_salePrice = test.salePrice;
        }
        book.ResultEquipFilter(0);
        EXPECT_EQ(top.Find("SellInfo").IsActive(), test.salePrice == 0) << test.banAuction;
        EXPECT_EQ(top.Find("AuctionInfo").IsActive(), test.isAuctionShown) << test.banAuction;
        if (test.text) EXPECT_EQ(top.Find<Label>("AuctionInfo/Label").Text(), Tables().String(test.text));
    }
}

}  // namespace

namespace {

using StoryBook = ScreenTest;

TEST(StoryBookRules, TheFirstTabIsTheFirstNotNumberedNoughtUnlessItIsAlone) {
    // The order of the list decides and not the size of the number: 3 wins over 1 because it
    // stands first after the 0. An empty list gives 0 as well.
    EXPECT_EQ(PopupBookScenario::FirstTab({0, 3, 1}), 3);
    EXPECT_EQ(PopupBookScenario::FirstTab({1, 2}), 1);
    EXPECT_EQ(PopupBookScenario::FirstTab({0}), 0);
    EXPECT_EQ(PopupBookScenario::FirstTab({}), 0);
}

TEST_F(StoryBook, StoriesGoByTheirPlacesAndOnlySeenOrOpenOnesCanBeWatched) {
    const List<int> stories = PopupBookScenarioDetail::SortedStories(1);
    // A single story would count as sorted whatever the rule. Both the place and the permission to
    // replay are read from a story's last step.
    ASSERT_GT(stories.Count(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(stories, {},
                                       [](int story) { return Tables().getScenarioLastStep(story)->_tabGroupOrder; }));
    // A new account has seen nothing: only a story open to replay may be watched.
    for (const int story : stories) {
        EXPECT_EQ(PopupBookScenarioDetail::IsWatchable(story), Tables().getScenarioLastStep(story)->_openReplay);
    }
}

// The tiles and the lines are made after their popup has wired its buttons, and are bound to the popup alone: a press
// does its work and reports nothing to the director. A tile opens its list and a waiting tutorial step keeps waiting;
// the tutorial that a step waits on, replayed from its line, begins at its first step, which the report would skip; a
// story line plays its story, which puts any tutorial away, and its buttons hear the list alone.
TEST_F(StoryBook, ATileOrALineDoesItsWorkAndReportsNoPress) {
    WaitingStep step;
    // The waiting tutorial is one of the third tile's.
    LoadTable("DesignTutorial", R"(
        <Row tutorialGroup="9" step="1" descLocation="2" languageID="9250034" descCharacterLocation="3"
             prefab="PressCompany" tabOrder="3" tabName="9250033"/>
        <Row tutorialGroup="9" step="2" descLocation="2" languageID="9250034" descCharacterLocation="3"
             prefab="PressExplore"/>
        <Row tutorialGroup="9" step="3" descLocation="2" languageID="9250034" descCharacterLocation="3"/>)");
    // Story 1 is entered as seen so that its line can be watched in the last case; the end of the
    // test takes it out of the shared inventory again.
    Inventory::Instance()._scenarioList.Add(1);
    // The popup does not exist while the table of cases is built, so it is looked up at each
    // check. The lookup gives null if the press opened nothing, which is why the tile's check
    // tests it before asking IsOpen.
    const auto detail = [] { return Popups().GetPopupScript<PopupBookScenarioDetail>(PopupType::BookScenarioDetail); };
    const struct {
        const char* what;
        std::function<PopupBase&()> open;
        const char* button;
        std::function<bool()> didItsWork;
    } cases[] = {
        {"a tile",
         []() -> PopupBase& {
             auto& book = Popups().Show<PopupBookScenario>(PopupAnimation::None, false);
             book.InitPopup();
             return book;
         },
         "List/ScrollView/Grid/1/BG", [&] { return detail() && detail()->IsOpen() && step.StillWaits(); }},
        {"a tutorial line",
         []() -> PopupBase& {
             auto& list = Popups().Show<PopupBookScenarioDetail>(PopupAnimation::None, false);
             // 3 is the tabOrder that group 9 has in the table above, and the group's line is then
             // found under its number, "9".
             list.InitPopupTutorial(3);
             return list;
         },
         "List/ScrollView/Grid/9/ViewBtn", [&] { return step.StillWaits(); }},
        {"a story line",
         []() -> PopupBase& {
             auto& list = Popups().Show<PopupBookScenarioDetail>(PopupAnimation::None, false);
             list.InitPopup(1);
             return list;
         },
         "List/ScrollView/Grid/1/ViewBtn", [] { return Scenario::IsScenario(); }},
    };
    for (const auto& [what, open, button, didItsWork] : cases) {
        SCOPED_TRACE(what);
        PopupBase& popup = open();
        Settle();
        Button& pressed = popup.Find<Button>(button);
        ASSERT_TRUE(pressed.GetNode().IsActiveInHierarchy());
        // The owners of the click are checked as well as its effect, because the story line's own
        // check says nothing about the waiting step; a listener of the director's would show here.
        EXPECT_FALSE(pressed.onClick.HasOwnerBesides({&popup}));
        ASSERT_TRUE(step.Start());
        pressed.Click();
        EXPECT_TRUE(didItsWork());
        // A story begun by the press is not a popup, so closing the popups is not relied on to end
        // it.
        Scenario::RemoveScenario();
        Popups().CloseAllPopup();
        Settle();
    }
    Inventory::Instance().RemoveScenario(1);
}

}  // namespace

namespace {

/// The packed screens, with only the tables that a dungeon's panel reads.
class DungeonPanel : public testing::Test {
protected:
    void SetUp() override {
        // The packed content is chosen before any popup is shown, so that the screens are built
        // from it.
        ResManager::UsePackedContent();
        for (const auto& [id, text] :
             {std::pair(62611, "Remodel to find it"), {62612, "Found nowhere"}, {9210018, "Mine"}, {9140001, "Vale"}}) {
            SetText(id, text);
        }
        // The four designs cover the cases of the panel: 1 is found by exploring, 2 is remodelled
        // from 1, 3 is in the book with no way to get it, and 4 is missing from the book for want
        // of isAlbum.
        LoadTable("DesignDungeon", R"(
            <Row id="1" techtreePosition="1" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1"
                 isAlbum="1" canRemodelingDungeonId="2"/>
            <Row id="2" techtreePosition="2" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1"
                 isAlbum="1"/>
            <Row id="3" techtreePosition="3" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1"
                 isAlbum="1"/>
            <Row id="4" techtreePosition="4" dungeonType="1" type="1" name="9210018" attribute="1" dungeonGrade="1"/>)");
        LoadTable("DesignExploreDungeon", R"(<Row type="2" eventType="1" dungeonId="1" isExplore="1"/>)");
        LoadTable("DesignWorld", R"(<Row id="1"/><Row id="2" name="9140001" randomExploreType="2"/>
            <Row id="3" name="9140001" randomExploreType="3"/>)");
        Tables().CalcGlobalData();
    }

    /// Presses "FindInfo" with a design chosen.
    static void FindFor(int dungeonId) {
        auto& book = Popups().Show<PopupBookDungeon>();
        book.InitPopup(dungeonId, false, false);
        RunSeconds(0.5f);
        // A failed ASSERT ends only FindFor and not the test that called it, which would go on
        // without the press.
        ASSERT_EQ(book.SelectedDungeon(), dungeonId);
        Tap(book.GetNode().Find("Info/Buttons/FindInfo"));
        RunSeconds(0.5f);
    }
};

TEST_F(DungeonPanel, ADesignFoundNowhereSaysSoAndOneFoundBeforeItsRemodellingOffersTheTree) {
    FindFor(1);
    EXPECT_NE(Popups().GetPopupScript<PopupBookDungeonDrop>(), nullptr);
    Popups().CloseAllPopup();
    RunSeconds(0.5f);
    // No explore row names design 3 and no other design is remodelled into it, so neither the find
    // list nor the tree has anything to offer.
    FindFor(3);
    const Node* toasts = Engine::Instance().SceneRoot().TryFind("InstanceMsg");
    ASSERT_NE(toasts, nullptr);
    // The last child is the newest message, so an earlier one that is still showing does not get
    // in the way.
    EXPECT_EQ(toasts->Children().back()->Find<Label>("Msg/Msg").Text(), "Found nowhere");
    Popups().CloseAllPopup();
    RunSeconds(0.5f);
    // Dungeon 2 is had by remodelling dungeon 1, which exploration finds.
    // A notice with one button, which opens the tree.
    FindFor(2);
    // The notice is looked for from the root of the scene and not under the book. It is a node of
    // its own, unlike the find list, which is asked for as a popup.
    Node* box = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_One");
    ASSERT_NE(box, nullptr);
    Tap(*box->TryFindDeep("Yes"));
    RunSeconds(0.5f);
    EXPECT_NE(Popups().GetPopupScript<PopupDungeonRemodel>(), nullptr);
}

TEST_F(DungeonPanel, ADesignThatTheListLacksIsNotSelected) {
    // Dungeon 4 is not in the book: the card of the place past the list's end stays unused.
    auto& book = Popups().Show<PopupBookDungeon>();
    book.InitPopup(4, false, false);
    RunSeconds(0.5f);
    // The tables do know design 4, so it is the list that decides; 0 stands for no selection.
    EXPECT_EQ(book.SelectedDungeon(), 0);
}

// Both tool tips of the book draw above it, raised by its own depth.
TEST_F(DungeonPanel, TheBooksToolTipsAreRaisedByItsDepth) {
    auto& book = Popups().Show<PopupBookDungeon>();
    book.InitPopup(1, false, false);
    RunSeconds(0.5f);
    // The depth is read from the opened book and not written as a number, so the check holds
    // wherever the manager has placed it. Both tool tips sit on the book's own node and must carry
    // the same sum.
    const int depth = book.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(book.GetNode().Get<ItemCardToolTip>()._panelDepth, 10 + depth);
    EXPECT_EQ(book.GetNode().Get<ItemCardDropToolTip>()._panelDepth, 10 + depth);
}

}  // namespace
