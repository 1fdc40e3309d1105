#include "features/missions/popup_mission.h"

#include "app/scene_director.h"
#include "design/core/missions/design_mission_list.h"
#include "features/collections/collection_quick_notices.h"
#include "features/missions/comp_mission.h"
#include "features/missions/mission_quick_notices.h"
#include "features/union/union_popups.h"
#include "features/union/union_quick_notice_info.h"
#include "platform/animation/clip.h"
#include "platform/widgets/label.h"
#include "support/frames.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/popup/popup_manager.h"

namespace {

class MissionWindow : public ScreenTest {};

TEST_F(MissionWindow, TimesCountWholeMinutes) {
    const struct {
        double minutes;
        const char* text;
    } cases[] = {{1445, "1 d 0 h 5 min left"}, {59, "59 min left"}, {60, "1 h 0 min left"}, {61.9, "1 h 1 min left"}};
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(PopupMission::TimeLeftText(TimeSpan::FromMinutes(minutes)), text) << minutes;
    }
    // Server days begin at midnight of their own clock.
    EXPECT_EQ(PopupMission::ResetText(DateTime::Parse("2026-06-10 00:00:30")), "New missions in 23 h 59 min");
    EXPECT_EQ(PopupMission::ResetText(DateTime::Parse("2026-06-10 23:59:00")), "New missions in 0 h 1 min");
}

// The daily window's reset notice follows the game's own clock, so a device clock set back does not stop it.
TEST_F(MissionWindow, TheResetNoticeRefreshesEachSecondOfPlayWhateverTheClock) {
    constexpr int kDailyGroup = 1;
    SetServerTime(DateTime(2026, 6, 10, 23, 59));
    auto& popup = Popups().Show<PopupMission>(PopupType::MissionDaily, PopupAnimation::None);
    popup.InitPopup(kDailyGroup);
    RunFrames();
    const Label& notice = popup.Find<Label>("ResetNotice/Label");
    EXPECT_EQ(notice.Text(), "New missions in 0 h 1 min");
    SetServerTime(DateTime(2026, 6, 10, 22, 0));
    RunSeconds(1.5f);
    EXPECT_EQ(notice.Text(), "New missions in 2 h 0 min");
}

// Without records: a counter shows its target, a fixed condition one step.
TEST_F(MissionWindow, ARowCountsTowardsItsTarget) {
    using Condition = DesignMissionListData::Condition;
    DesignMissionListData counter;
    counter._id = 90001;
    counter._missionValue = 4;
    DesignMissionListData fixed = counter;
    fixed._missionCondition = static_cast<Condition>(25);
    EXPECT_EQ(CompMission::ProgressText(counter), "0 / 4");
    EXPECT_EQ(CompMission::ProgressText(fixed), "0 / 1");
    EXPECT_EQ(PopupMission::RewardText(1, 2000), "2,000 gold");
    EXPECT_EQ(PopupMission::RewardText(3001, 3), "Wild Honey x3");
    EXPECT_EQ(PopupMission::RewardText(999999, 3), "");
}

}  // namespace

namespace {

// Mission 201 counts explorations and pays gold; group 2 is "First steps".
TEST_F(MissionWindow, AQuickNoticeNamesTheMissionAndItsReward) {
    const auto show = [](int missionID, bool isGroup) -> View {
        Node& card = Instantiate("Prefab/Object/MissionQuickNotice", nullptr);
        card.Add<MissionQuickNoticeInfo>().InitInfo(missionID, isGroup);
        return View(card);
    };
    const View mission = show(201, false);
    EXPECT_EQ(mission.GetNode().Find<Label>("Root/Desc").Text(), "Explorations completed: 1");
    EXPECT_EQ(mission.GetNode().Find("Root/ItemPosition").ChildCount(), 1);
    const View group = show(2, true);
    EXPECT_EQ(group.GetNode().Find<Label>("Root/Desc").Text(), "First steps");
}

}  // namespace

namespace {

TEST_F(MissionWindow, ALinkNumberOfNoScreenDoesNothing) {
    for (const int link : {0, 26, -1}) {
        SCOPED_TRACE(link);
        List<std::string> lines;
        const LogListener listener{[&](LogLevel, std::string_view line) { lines.emplace_back(line); }};
        CompMission::PopupLinkType(link);
        RunSeconds(0.5f);
        EXPECT_EQ(lines, List<std::string>{});
        EXPECT_TRUE(Popups().OpenPopups().empty());
    }
}

// A scene link goes wherever its row names, the title and login scenes included.
TEST_F(MissionWindow, AWayToASceneChangesToTheSceneItNames) {
    auto data = MakeShared<DesignMissionListData>();
    data->_linkType = DesignMissionListData::LinkType::Scene;
    data->_linkValue = "Title";
    Node& row = Instantiate("Prefab/Object/Prefab_MissionSet", &Engine::Instance().SceneRoot());
    auto& mission = row.Add<CompMission>();
    mission.InitData(0, data);
    PopupMission::_isGuideLatched = false;
    mission.Message(row.Find<Button>("GoMission"));
    EXPECT_EQ(SceneDirector::GetLastScene(), "Title");
    EXPECT_TRUE(SceneDirector::Instance().IsChangeScene());
}

// The window's opening shares its clip player with the reward's drop, which starts at once and still ends at full size.
TEST_F(MissionWindow, TheClaimedRewardDropsInWhileTheWindowOpens) {
    auto& popup = Popups().Show<PopupMissionRewardGet>(PopupAnimation::Open, false);
    popup.InitPopup(201, false);
    EXPECT_TRUE(popup.GetNode().Get<ClipPlayer>().IsPlaying("Ani_GetMail"));
    RunSeconds(0.2f);
    EXPECT_TRUE(popup.GetNode().Get<ClipPlayer>().IsPlaying("Ani_GetMail"));
    RunSeconds(2);
    const Node& reward = popup.Find("ItemPosition");
    EXPECT_EQ(reward.ChildCount(), 1);
    EXPECT_FLOAT_EQ(reward.Scale().x, 1);
}

}  // namespace

namespace {

// A mission row and the quick notices are made after any popup has wired its buttons. The director wires the row and
// the mission notice, so a press on one of their buttons does its own work and moves a waiting tutorial step on once;
// the other notices answer their buttons themselves, so a press does its work and the step keeps waiting.
TEST_F(MissionWindow, APressOnARowOrAQuickNoticeMovesAWaitingStepOnOnlyWhereTheDirectorWiresIt) {
    const auto isGone = [](const Handle<Node>& node) { return !node; };
    const struct {
        const char* layout;
        std::function<void(Node&)> attach;
        const char* button;
        std::function<bool(const Handle<Node>&)> didItsWork;
        bool movesOn;
    } cases[] = {
        {"Prefab/Object/Prefab_MissionSet",
         [](Node& row) { row.Add<CompMission>().InitData(0, MakeShared<DesignMissionListData>()); }, "GoMission",
         [](const Handle<Node>&) { return PopupMission::_isGuideLatched; }, true},
        {"Prefab/Object/MissionQuickNotice",
         [](Node& card) { card.Add<MissionQuickNoticeInfo>().InitInfo(201, false); }, "Close", isGone, true},
        {"Prefab/Object/SupplierQuickNotice", [](Node& card) { card.Add<SupplierQuickNoticeInfo>().InitInfo(1, 0); },
         "GotoMission", isGone, false},
        {"Prefab/Object/UnionQuickNotice", [](Node& card) { card.Add<UnionQuickNoticeInfo>().InitInfo(2, 1); },
         "GotoUnion", [](const Handle<Node>& card) { return !card && Popups().IsOpenPopup(PopupType::Union_New); },
         false},
        {"Prefab/Object/CollectionQuickNotice", [](Node& card) { card.Add<CollectionQuickNoticeInfo>().InitInfo(); },
         "Close", isGone, false},
        {"Prefab/Object/TitleQuickNotice", [](Node& card) { card.Add<TitleQuickNoticeInfo>().InitInfo(); }, "Close",
         isGone, false},
    };
    WaitingStep step;
    for (const auto& [layout, attach, button, didItsWork, movesOn] : cases) {
        SCOPED_TRACE(layout);
        const Handle<Node> node = Instantiate(layout, &Engine::Instance().SceneRoot());
        attach(*node);
        Settle();
        PopupMission::_isGuideLatched = false;
        ASSERT_TRUE(step.Start());
        Node* pressed = node->TryFindDeep(button);
        ASSERT_TRUE(pressed);
        pressed->Get<Button>().Click();
        if (movesOn) {
            EXPECT_TRUE(step.MovedOnOnce());
        } else {
            EXPECT_TRUE(step.StillWaits());
        }
        Settle();
        EXPECT_TRUE(didItsWork(node));
        Popups().CloseAllPopup();
    }
}

}  // namespace
