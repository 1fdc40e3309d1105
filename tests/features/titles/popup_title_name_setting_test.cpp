#include "features/titles/popup_title_name_setting.h"

#include "features/titles/title_endpoints.h"
#include "net/web/web_connector.h"
#include "state/game_data.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using TitleWindows = ScreenTest;

bool IsChangeSent() { return WebConnector::Instance().GetNode().TryGet<WWWTitleChange>() != nullptr; }

TEST(TitleRules, PagesGoRoundBothEnds) {
    struct Case {
        int page, count;
        bool forwards;
        int expected;
    };
    const Case cases[]{{0, 3, true, 1}, {2, 3, true, 0}, {0, 3, false, 2}, {1, 3, false, 0}, {0, 1, true, 0}};
    for (const Case& test : cases) {
        EXPECT_EQ(PopupTitleNameSetting::NextPage(test.page, test.count, test.forwards), test.expected)
            << test.page << "/" << test.count;
    }
}

TEST_F(TitleWindows, NewThenHeldTitlesComeFirstAndTheFirstListedIsTheChoice) {
    std::string rows;
    for (int id = 1; id <= 15; ++id) {
        rows += Format(R"(<Row id="{0}" name="9050081" order="{1}" getType="{2}" getValue="1,{3}"
                              description="9050082"/>)",
                       id, 100 - id, id == 9 ? 1 : 5, id);
    }
    LoadTable("DesignTitle", rows);
    WebConnector::init();  // A fresh account, and requests that stay queued where the test can see them.
    GameData& account = GameData::Instance();
    account._newTitleList = {4};
    account._titleId = 9;

    auto& window = Popups().Show<PopupTitleNameSetting>();
    window.InitPopup();
    Settle();
    EXPECT_EQ(window.PageCount(), 3);
    const Node& grid = window.GetNode().Find("Grid");
    ASSERT_EQ(grid.ChildCount(), 7);
    // The new one, then the only one held (a base title), then by order: the later ids have the lower orders.
    EXPECT_EQ(grid.Child(0).Name(), "4");
    EXPECT_EQ(grid.Child(1).Name(), "9");
    EXPECT_EQ(grid.Child(2).Name(), "15");
    EXPECT_TRUE(grid.Child(0).Find("New").IsActive());
    // The first title listed is the choice to begin with.
    EXPECT_EQ(window.SelectedTitle(), 4);
    EXPECT_TRUE(grid.Child(0).Find("Select").IsActive());
    EXPECT_EQ(window.GetNode().Find<Label>("Page/Page_Number").Text(), "1 / 3");

    // Nothing is sent for the title already worn, and a title not held is refused and the choice kept.
    Tap(grid.Child(1));
    EXPECT_EQ(window.SelectedTitle(), 9);
    Tap(window.GetNode().Find("OK"));
    EXPECT_FALSE(IsChangeSent());
    Tap(grid.Child(2));
    EXPECT_EQ(ToastText(), "You have not earned that title yet.");
    EXPECT_EQ(window.SelectedTitle(), 9);

    // With the worn title listed first, "OK" sends nothing until another is chosen; with none worn it sends that one.
    account._newTitleList.clear();
    window.InitPopup();
    EXPECT_EQ(window.SelectedTitle(), 9);
    Tap(window.GetNode().Find("OK"));
    EXPECT_FALSE(IsChangeSent());
    account._titleId = 0;
    window.InitPopup();
    Tap(window.GetNode().Find("OK"));
    EXPECT_TRUE(IsChangeSent());
    WebConnector::Stop();
}

TEST_F(TitleWindows, AnEmptyTitleTableShowsNoPagesAndOkAsksForTheTitleNotChosen) {
    LoadTable("DesignTitle", "");
    WebConnector::init();
    GameData::Instance()._titleId = 0;
    auto& window = Popups().Show<PopupTitleNameSetting>();
    window.InitPopup();
    Settle();
    EXPECT_EQ(window.GetNode().Find("Grid").ChildCount(), 0);
    EXPECT_EQ(window.GetNode().Find<Label>("Page/Page_Number").Text(), "1 / 0");
    // Nothing is chosen, and that is not the title worn: the request goes, and the server refuses it.
    EXPECT_EQ(window.SelectedTitle(), -1);
    Tap(window.GetNode().Find("OK"));
    ASSERT_TRUE(IsChangeSent());
    EXPECT_EQ(WebConnector::Instance().GetNode().Get<WWWTitleChange>()._inputParam._titleId, -1);
    WebConnector::Stop();
}

}  // namespace
