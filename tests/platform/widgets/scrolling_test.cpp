/*
 * Checks the widgets that show many items: a grid of copies, a dragged scroll view, a recycler
 * that reuses a few rows for a long list, and a text list that follows its end. Each test builds
 * the widget from XML, drives it by calls or simulated input, lets frames run where motion or
 * refilling needs them, and compares positions.
 */
#include "support/layouts.h"

using testing::ElementsAre;

namespace {

TEST(Grid, ShowsCopiesInCellsAndSkipsHiddenOnes) {
    const Node& root = BuildLayout(R"(<Node size='300,200'><Grid name='Grid' cell='100,50' columns='fit'>
        <Label name='Cell' template='true'/></Grid></Node>)");
    Grid& grid = root.Find<Grid>("Grid");
    const auto fill = [](Node& cell, int index) { cell.SetName(ToString(index)); };
    grid.Show(6, grid.Find("Cell"), fill);
    // Showing fewer hides the spare copy instead of leaving it visible. Three columns fit in 300,
    // so cell 4 is the middle one of the second row, at x 0.
    grid.Show(5, grid.Find("Cell"), fill);
    EXPECT_FALSE(grid.Find("5").IsActive());
    EXPECT_EQ(grid.Find("4").WorldPosition().Flat(), (Vec2{0, 25}));

    // With cell 0 hidden the others close up, and cell 4 takes the fourth place, the first of the
    // second row.
    View(grid).Hide("0");
    grid.Reposition();
    EXPECT_EQ(grid.Find("4").WorldPosition().Flat(), (Vec2{-100, 25}));
}

TEST(ScrollView, IsDraggedByItsButtonsAndComesToRestWithinItsBounds) {
    Node& root = BuildLayout("<ScrollView size='200,300'><Button name='B$(i)' height='100' repeat='10'/></ScrollView>");
    ScrollView& scroll = root.Get<ScrollView>();
    int clicks = 0;
    Button::RouteAll(root, &scroll, [&](Button&) { ++clicks; });

    // Only the vertical part of the drag counts, and a drag that begins on a button must not click
    // it. The view's centre then lies at 150 + 120 = 270 in the content, inside the third button;
    // the numbering starts at 1.
    DragBy({}, {30, 120});
    EXPECT_EQ(scroll.Position(), (Vec2{0, 120}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Pointer::HitTest({}), &root.Find("B3"));
    // The point is below the view, which ends at -150, so the buttons cut off there must not be
    // hit.
    EXPECT_EQ(Pointer::HitTest({0, -160}), nullptr);

    DragBy({0, -140}, {0, 500}, true);
    RunSeconds(3);
    // Ten buttons of 100 in a view of 300 leave 700 to scroll. The drags add up to 620, so the
    // view must move on by itself and stop at the end.
    EXPECT_NEAR(scroll.Position().y, 700, 0.01);

    SendInput({.kind = InputEvent::Kind::Wheel, .wheel = 100});
    RunSeconds(1);
    EXPECT_NEAR(scroll.Position().y, 0, 0.01);

    scroll.CentreOn(root.Find("B5"));
    EXPECT_NEAR(root.Find("B5").WorldPosition().y, 0, 0.01);
    TapAt({});
    EXPECT_EQ(clicks, 1);
}

TEST(Recycler, RefillsOnlyTheRowsThatMoveAndFollowsAShrinkingList) {
    // Row indices run downwards from 0 in a vertical list and upwards in a horizontal one; sign
    // turns both into the same positive numbers.
    for (const auto& [movement, sign] : {std::pair{"vertical", -1}, {"horizontal", 1}}) {
        Node& root = BuildLayout(Format(R"(<ScrollView size='250' movement='{0}'><Recycler name='Rows' itemSize='100'>
            <Node name='Row' size='100' repeat='4'/></Recycler></ScrollView>)",
                                        movement));
        ScrollView& scroll = root.Get<ScrollView>();
        Recycler& rows = root.Find<Recycler>("Rows");
        List<int> filled;
        rows.onInitializeItem = [&](Node&, int, int index) { filled.Add(index * sign); };
        const auto setCount = [&](int count) { sign < 0 ? rows.SetRange(1 - count, 0) : rows.SetRange(0, count - 1); };
        // The frames run first, then the record is handed over and emptied, so each check sees
        // just the refills since the last one.
        const auto afterFrame = [&] { return RunFrames(), std::exchange(filled, {}); };

        setCount(1000);
        rows.ResetRows();
        scroll.ResetPosition();
        EXPECT_EQ(scroll.Position(), Vec2{});
        EXPECT_THAT(afterFrame(), ElementsAre(0, 1, 2, 3));
        // After 110, row 0 of size 100 is out of view and is the one reused, as row 4.
        scroll.MoveBy(sign < 0 ? Vec2{0, 110} : Vec2{-110, 0});
        EXPECT_THAT(afterFrame(), ElementsAre(4));
        scroll.SetScrollAmount({1, 1});
        EXPECT_THAT(afterFrame(), ElementsAre(996, 997, 998, 999));

        setCount(6);
        rows.Refresh();
        scroll.RestrictWithinBounds(true);
        // Six rows of 100 in a view of 250 end at 350. The order of the refills is left open here.
        EXPECT_THAT(afterFrame(), testing::UnorderedElementsAre(2, 3, 4, 5));
        EXPECT_EQ(scroll.Position().Length(), 350);
        root.DestroyNow();
    }
}

TEST(TextList, KeepsToItsEndUnlessScrolledAway) {
    Node& root = BuildLayout("<TextList size='200,48' followsEnd='true' history='8'/>");
    ScrollView& scroll = root.Get<ScrollView>();
    for (int line = 0; line < 10; ++line) root.Get<TextList>().Add(ToString(line));
    // Ten lines with a history of 8 drop 0 and 1.
    EXPECT_EQ(root.Get<TextList>().Paragraphs().front(), "2");
    EXPECT_NEAR(scroll.ScrollAmount().y, 1, 0.001);
    scroll.ResetPosition();
    root.Get<TextList>().Add("more");
    EXPECT_NEAR(scroll.ScrollAmount().y, 0, 0.001);
}

}  // namespace
