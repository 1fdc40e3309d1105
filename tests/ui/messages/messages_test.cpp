/*
 * Puts the message layers of the interface to work on a test screen: stacked boxes, toasts, the
 * loading overlay, the shared text input, the announcement banner and the quick notices. They are
 * reached through singletons, static calls and free functions, so a test triggers one, lets frames
 * or seconds pass, and then reads depths, child counts, label text or the lists in GameData. Boxes
 * and toasts take time to leave, so the counts that expect them gone come after Settle or
 * RunSeconds.
 */
#include "state/game_data.h"
#include "support/game/screens.h"
#include "ui/messages/instance_input.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/loading.h"
#include "ui/messages/msg_box.h"
#include "ui/messages/notice_msg.h"
#include "ui/messages/quick_notice.h"

namespace {

using Messages = ScreenTest;
using BoxType = MsgBox::MSGBOXTYPE;

TEST_F(Messages, BoxesStackAndTheBackKeyDeclinesTheNewest) {
    List<std::string> heard;
    const auto record = [&](Node& box, Button& button) {
        // The handler closes the box itself, which lets the CloseTopMsg loop below go on to the
        // next box down.
        heard.Add(button.Name());
        MsgBox::Instance().Close(box);
    };
    MsgBox& boxes = MsgBox::Instance();
    for (BoxType type : {BoxType::MsgBox_Two, BoxType::MsgBox_One_Big}) boxes.Show(type, "?", record);
    Node& top = boxes.Show(BoxType::MsgBox_One, "!", record);
    // Boxes stand 10 apart: two are already open, so the third lands on 20020.
    EXPECT_EQ(top.Get<Panel>().Depth(), 20020);
    // The next depth follows the highest box and not the number of boxes: 200010 + 10 gives
    // 200020.
    MsgBox::ChangeDepth(top, 200010);
    EXPECT_EQ(boxes.GetNextPopupDepth(), 200020);

    while (boxes.CloseTopMsg()) RunFrames();
    // Newest first: the one-button box answers the back key with "Yes", the big one and the
    // two-button one with "Close".
    EXPECT_THAT(heard, testing::ElementsAre("Yes", "Close", "Close"));
    Settle();
    EXPECT_EQ(boxes.GetNode().ChildCount(), 0);

    // With this component on the newest box the back key is refused, and the box stays open.
    MsgBox::Tell("Stay").Add<MsgBoxIgnoreBackButton>();
    EXPECT_FALSE(boxes.CloseTopMsg());
    EXPECT_TRUE(boxes.IsMsgBoxOpen());
}

// The answer is taken off a box as it closes: a press during its close clip closes it again, and answers nothing.
TEST_F(Messages, AClosingBoxTakesASecondPressOnlyToCloseAgain) {
    int answers = 0;
    Node& box = MsgBox::Instance().Show(BoxType::MsgBox_Two, "?", [&](Node& shown, Button&) {
        ++answers;
        MsgBox::Instance().Close(shown);
    });
    TapSettled(box.Find("Background/Yes"));
    Tap(box.Find("Background/Yes"));
    EXPECT_EQ(answers, 1);
    Settle();
    EXPECT_EQ(MsgBox::Instance().GetNode().ChildCount(), 0);
}

TEST_F(Messages, AnItemThatThePlayerLacksCannotBeSpent) {
    // The last argument is the item to spend; the account holds none of 6001, so "Yes" is hidden.
    const Node& box = MsgBox::Instance().Show(BoxType::MsgBox_Two_Item, "Use it?", {}, 6001);
    EXPECT_FALSE(box.Find("Background/Yes").IsActive());
}

TEST_F(Messages, ToastsOverlapAndLeaveByThemselves) {
    ToastTop("First");
    ToastTop("Second", 3);
    EXPECT_EQ(InstanceMsg::Instance().getLastPanel()->Depth(), 30005);
    // At 2.5 s the first toast has outlived its default time while the second, given 3, still
    // stands. At 4.5 s both are gone and the depth is back at its base of 30000.
    RunSeconds(2.5f);
    EXPECT_EQ(InstanceMsg::Instance().GetNode().ChildCount(), 1);
    RunSeconds(2);
    EXPECT_EQ(InstanceMsg::Instance().GetLastDepth(), 30000);
}

// The first agreement to the terms shows a toast at the bottom while the login button comes up.
TEST_F(Messages, AToastAtTheBottomLeavesTheLoginButtonInView) {
    Node& login = Instantiate("Common/Prefab_Login", &Engine::Instance().SceneRoot());
    login.Find("Login").SetActive(true);
    ToastBottom("You agreed to the terms.");
    // The toast has to come to rest before its bounds mean anything; they are compared in world
    // space because the two layouts hang under different parents.
    Settle();
    const Rect toast = InstanceMsg::Instance().getLastPanel()->GetNode().Get<Widget>().WorldBounds();
    EXPECT_FALSE(toast.Overlaps(login.Find<Widget>("Login").WorldBounds()));
    EXPECT_FALSE(toast.Overlaps(login.Find<Widget>("State").WorldBounds()));
}

TEST_F(Messages, TheLoadingBarNeverRunsAheadOfTheSteps) {
    Loading::AddLoadingStep();
    Loading::Instance().StartLoading();
    const Slider& bar = Loading::Instance().Find<Slider>("Progress");
    RunSeconds(1);
    // The bar climbs by about 0.3 a second. After 4 s that alone would make 1.2, but the one
    // finished step holds it at 0.5.
    EXPECT_NEAR(bar.Value(), 0.3f, 0.02f);
    RunSeconds(3);
    EXPECT_EQ(bar.Value(), 0.5f);
    // With the remaining steps reported, the bar goes to 1 at once and does not climb there at its
    // usual pace.
    for (int step = 0; step < 3; ++step) Loading::AddLoadingStep();
    RunFrames();
    EXPECT_EQ(bar.Value(), 1);
}

// A plain TEST, so that the setup of ScreenTest does not run first.
TEST(LoadingOverlay, ARunBeforeTheTablesShowsAnEmptyTip) {
    ResManager::UsePackedContent();
    Loading::Instance().StartLoading();
    EXPECT_TRUE(Loading::Instance().GetNode().IsActive());
    EXPECT_EQ(Loading::Instance().Find<Label>("Tip").Text(), "");
}

TEST_F(Messages, TheSharedInputShowsWhileItIsTypedIn) {
    InstanceInput& input = InstanceInput::Instance();
    std::string submitted;
    input.GetInput().SetCharacterLimit(4);
    input.SetOnSubmit(&input, [&](Input&) { submitted = input.GetString(); });
    // Select comes before the typing so that the text reaches this input. Of "Oakford" the limit
    // of 4 keeps "Oakf", and Enter submits it and hides the input.
    input.Select();
    SendInput({.kind = InputEvent::Kind::Text, .text = "Oakford"});
    SendInput({.kind = InputEvent::Kind::KeyDown, .key = Key::Enter});
    EXPECT_EQ(submitted, "Oakf");
    EXPECT_FALSE(input.GetInput().GetNode().IsActiveInHierarchy());
}

TEST_F(Messages, EachAnnouncementThatIsDuePassesTwiceAndOnlyOnce) {
    SetServerTime(DateTime::Parse("2026-06-10 12:00:00"));
    NoticeMsg& banner = NoticeMsg::Instance();
    const auto announce = [&](int id, std::string start) {
        NoticeInfo info;
        info._idx = id;
        info._strStartTime = std::move(start);
        info._strEndTime = "2026-07-01 00:00:00";
        // Both texts are the same, so the expected label holds whichever of them the banner shows.
        info._msg = info._msgEng = Format("Notice {0}", id);
        banner.AddNotice(info);
    };
    // The repeated 1 must not earn extra passes, and 2 starts ten days after the server time, so
    // only 1 and 3 are due.
    for (int id : {1, 1, 3}) announce(id, "2026-06-01 00:00:00");
    announce(2, "2026-06-20 00:00:00");

    constexpr float kPassSeconds = 14;
    // Half a pass of offset puts each check in the middle of a pass: 7, 21, 35 and 49 s. The last
    // look, at 63 s, comes after the fourth pass has ended at 56 s.
    RunSeconds(kPassSeconds / 2);
    for (const char* expected : {"Notice 1", "Notice 1", "Notice 3", "Notice 3"}) {
        EXPECT_TRUE(banner.IsShowing());
        EXPECT_EQ(banner.LabelAt("Msg").Text(), expected);
        RunSeconds(kPassSeconds);
    }
    announce(1, "2026-06-01 00:00:00");
    EXPECT_FALSE(banner.IsShowing());
}

// The mission and the title wait in the lists of GameData, while the supplier notice leaves no
// entry.
TEST_F(Messages, QuickNoticesAreHeldWhereTheyCannotShow) {
    QuickNotice::AddMission(7, true);
    QuickNotice::AddSupplier(1, 1);
    QuickNotice::AddTitle(3);
    const GameData& account = GameData::Instance();
    EXPECT_EQ(account._missionQuickNoticeData[0]._missionID, 7);
    EXPECT_TRUE(account._supplierQuickNoticeData.empty());
    EXPECT_THAT(account._titleQuickNoticeData, testing::ElementsAre(3));
}

}  // namespace
