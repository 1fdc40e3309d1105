#include "features/other_world/popup_other_world_report.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace other_world_report {

using OtherWorldReport = ScreenTest;

// A report of posts always ends in the card of the total, even when no post has a row that names its reward.
TEST_F(OtherWorldReport, AReportOfPostsShowsItsTotalCardEvenWithoutARewardItem) {
    const struct {
        int guardpostId;
        bool namesReward;
    } cases[] = {{1, true}, {999, false}};
    for (const auto& c : cases) {
        ReportOtherWorldParamOutput answer;
        answer._list.emplace_back()._guardpostId = c.guardpostId;
        answer._list.back()._exploreProfit = 7;
        auto& popup = Popups().Show<PopupOtherWorldReport>(PopupAnimation::None, false);
        popup.InitPopup(answer);
        EXPECT_EQ(popup.Find("AllRoot/IncomeProfit/ItemCard").ChildCount(), 1) << c.guardpostId;
        EXPECT_EQ(popup.Find("AllRoot/WatchHouseProfit/ItemList/Grid").ChildCount(), c.namesReward ? 1 : 0);
        popup.CloseNow();
        Settle();
    }
}

}  // namespace other_world_report
}  // namespace
