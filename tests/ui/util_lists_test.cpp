/*
 * Checks how Util fills a recycled list: a scroll view 450 tall over a Recycler whose items are
 * 100 tall. Setting up makes the rows and fills them at once, updating changes the count on the
 * rows that are there, and both return whether the list scrolls. The fill callback tags a row with
 * its entry's number, and the tests read the tags back to see which entries stand in the list.
 * After a scroll or a shrink they run a few frames before they read the tags.
 */
#include "ui/util_lists.h"

#include "support/layouts.h"

namespace {

TEST(RecycledList, HasRowsForItsViewAndScrollsOnlyWhenItMust) {
    Node& screen = BuildLayout(R"(
        <Node>
          <ScrollView name='List' size='300,450'><Recycler name='Rows' itemSize='100'/></ScrollView>
          <Node name='Row' template='true' size='300,100'/>
        </Node>)");
    auto& view = screen.Find<ScrollView>("List");
    const Node& rows = view.Find("Rows");
    // Indices come as zero or negative, since rows go down from the top; the sign is turned so
    // that the tag of index -3 is "3".
    const auto fill = [](Node& row, int, int index) { row.SetTag(std::to_string(-index)); };
    const auto shown = [&] { return rows.Children().Map([](Node* row) { return ParseInt(row->Tag()); }); };

    // Three entries take 300 of the 450, so nothing scrolls, yet five rows are made and filled: as
    // many as it takes to cover the view, 450 / 100 rounded up.
    EXPECT_FALSE(Util::SetupWrapContentItem(view, screen.Find("Row"), 3, fill));
    EXPECT_THAT(shown(), testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(Util::SetupWrapContentItem(view, screen.Find("Row"), 10, fill));
    // A list that scrolls has one row more than covers the view, since a view between two places
    // shows parts of six rows.
    EXPECT_EQ(rows.ChildCount(), 6);

    // Far past the end on purpose. Ten entries are 1000 tall, so the view stops at 550 and shows
    // entries 5 to 9; which entry the sixth row holds is left open.
    Util::MoveScrollView(view, view.Position(), {0, 5000}, false, false);
    RunFrames(3);
    EXPECT_THAT(shown(), testing::IsSupersetOf({5, 6, 7, 8, 9}));

    // Shrunk to fit while scrolled: the rows it has go back to the first places, and the view goes back to its start
    // before it stops scrolling, so that the entries left stand in the view.
    EXPECT_FALSE(Util::UpdateWrapContentItem(view, 2, fill));
    EXPECT_EQ(rows.ChildCount(), 6);
    EXPECT_THAT(rows.Children().Map([](Node* row) { return row->Position().y; }),
                testing::ElementsAre(0, -100, -200, -300, -400, -500));
    EXPECT_FALSE(view.IsEnabled());
    EXPECT_TRUE(rows.Get<Recycler>().IsEnabled());
    EXPECT_EQ(view.ScrollAmount().y, 0);
    RunFrames(3);
    EXPECT_THAT(shown(), testing::IsSupersetOf({0, 1}));
}

TEST(RecycledList, ANewCountKeepsTheRowsAndTheRecyclerAsTheSetUpLeftThem) {
    Node& screen = BuildLayout(R"(
        <Node>
          <ScrollView name='List' size='300,450'><Recycler name='Rows' itemSize='100'/></ScrollView>
          <Node name='Row' template='true' size='300,100'/>
        </Node>)");
    auto& view = screen.Find<ScrollView>("List");
    const Node& rows = view.Find("Rows");
    const auto fill = [](Node& row, int, int index) { row.SetTag(std::to_string(-index)); };

    EXPECT_FALSE(Util::SetupWrapContentItem(view, screen.Find("Row"), 3, fill));
    EXPECT_TRUE(Util::UpdateWrapContentItem(view, 10, fill));
    // Still the five rows that three entries were given: an update makes no sixth, and leaves the
    // Recycler off although the view now scrolls.
    EXPECT_EQ(rows.ChildCount(), 5);
    EXPECT_TRUE(view.IsEnabled());
    EXPECT_FALSE(rows.Get<Recycler>().IsEnabled());
    // The lowest index follows the new count: ten entries run from 0 down to -9.
    EXPECT_EQ(rows.Get<Recycler>().MinIndex(), -9);
}

TEST(RecycledList, SetUpAgainMakesItsRowsAnewEvenFromTheSameLayout) {
    AddAsset("Row.layout", "<Node size='300,100'><Label name='Text'/></Node>");
    AddAsset("OtherRow.layout", "<Node size='300,100'><Label name='Text'/></Node>");
    Node& screen = BuildLayout(R"(
        <Node><ScrollView name='List' size='300,450'><Recycler name='Rows' itemSize='100'/></ScrollView></Node>)");
    auto& view = screen.Find<ScrollView>("List");
    const Node& rows = view.Find("Rows");
    const auto fill = [](Node& row, int, int index) { row.SetTag(std::to_string(-index)); };
    const auto shown = [&] { return rows.Children().Map([](Node* row) { return ParseInt(row->Tag()); }); };
    const auto& layout = *FindAsset<Layout>("Row");

    // A row that was made before carries a mark; new rows have none.
    const auto marked = [&] {
        return rows.Children().Where([](Node* row) { return row->TryFind("Mark") != nullptr; }).Count();
    };

    EXPECT_TRUE(Util::SetupWrapContentItem(view, layout, 40, fill));
    for (Node* row : rows.Children()) row->AddChild("Mark");
    Util::MoveScrollView(view, view.Position(), {0, 2000}, false, false);
    RunFrames(3);
    // At 2000 the view stands at entry 20, so a row that still holds entry 0 was not recycled.
    EXPECT_THAT(shown(), testing::Not(testing::Contains(0)));

    // From the top again, on new rows: nothing that the last filling left stays.
    EXPECT_TRUE(Util::SetupWrapContentItem(view, layout, 30, fill));
    EXPECT_EQ(marked(), 0);
    EXPECT_THAT(shown(), testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(view.ScrollAmount().y, 0);

    // Rows of another kind, or of another number, likewise.
    for (Node* row : rows.Children()) row->AddChild("Mark");
    // The same markup under another name, so the rows differ in nothing but the layout they come
    // from.
    EXPECT_TRUE(Util::SetupWrapContentItem(view, *FindAsset<Layout>("OtherRow"), 30, fill));
    EXPECT_EQ(marked(), 0);
    for (Node* row : rows.Children()) row->AddChild("Mark");
    EXPECT_FALSE(Util::SetupWrapContentItem(view, *FindAsset<Layout>("OtherRow"), 2, fill));
    EXPECT_EQ(rows.ChildCount(), 5);
    EXPECT_EQ(marked(), 0);
    EXPECT_THAT(shown(), testing::ElementsAre(0, 1, 2, 3, 4));
}

}  // namespace
