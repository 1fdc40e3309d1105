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
    const auto fill = [](Node& row, int, int index) { row.SetTag(std::to_string(-index)); };
    const auto shown = [&] { return rows.Children().Map([](Node* row) { return ParseInt(row->Tag()); }); };

    EXPECT_FALSE(Util::SetupWrapContentItem(view, screen.Find("Row"), 3, fill));
    EXPECT_THAT(shown(), testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(Util::SetupWrapContentItem(view, screen.Find("Row"), 10, fill));
    EXPECT_EQ(rows.ChildCount(), 6);

    Util::MoveScrollView(view, view.Position(), {0, 5000}, false, false);
    RunFrames(3);
    EXPECT_THAT(shown(), testing::IsSupersetOf({5, 6, 7, 8, 9}));

    EXPECT_FALSE(Util::UpdateWrapContentItem(view, 2, fill));
    EXPECT_THAT(shown(), testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(view.ScrollAmount().y, 0);
}

}  // namespace
