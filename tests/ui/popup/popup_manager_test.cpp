/*
 * Takes popups through their whole life: a layout is registered from text, shown through Popups(),
 * tapped, and closed by a button, the back key, a timer or all together. The recording classes
 * write down the presses that reach them, which shows how buttons are routed. A closing popup
 * gives up its place in the stack at once, but its node stays until the closing clip is over. Node
 * counts are therefore taken after Settle or enough running time, while depths and open states can
 * be read straight away.
 */
#include "ui/popup/popup_manager.h"

#include "foundation/texts.h"
#include "support/game/screens.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_guide.h"
#include "ui/popup/popup_lock.h"

namespace {

// Notes a press before running onPress, so the press is on record even when the callback closes or
// replaces the popup. Without a callback nothing else happens, and the popup stays open.
class RecordingPopup : public PopupBase {
public:
    void Message(Button& button) override {
        presses.Add(button.Name());
        if (onPress) onPress();
    }
    void OpenOpenAnimationAnd() override { ++timesOpened; }

    List<std::string> presses;
    std::function<void()> onPress;
    int timesOpened = 0;
};

/// A part of a popup's layout that handles its own buttons.
class RecordingPart : public Component, public ButtonHandler {
public:
    void Message(Button& button) override { presses.Add(button.Name()); }

    List<std::string> presses;
};

class PopupFramework : public ScreenTest {
protected:
    // Registers the layout under the name that Show looks up for the type, such as
    // "Popup/Popup_ItemEnchant_MsgBox.layout", so AddAsset has to come first. A layout that cannot
    // be built makes Show throw, and the error passes through here to the caller.
    static RecordingPopup& Open(PopupType type, std::string_view content = "<Button name='Ok'/>",
                                PopupAnimation animation = PopupAnimation::Open) {
        AddAsset(Format("Popup/Popup_{0}.layout", type), Format("<Node size='400,300'>{0}</Node>", content));
        return Popups().Show<RecordingPopup>(type, animation);
    }
    static int DepthOf(const Component& popup) { return popup.GetNode().Get<Panel>().Depth(); }
    // Popups that are still playing their closing clip count too.
    static int NodesLeft() { return Popups().GetNode().ChildCount(); }
};

TEST_F(PopupFramework, StacksByDepthAroundTheForcedOnes) {
    // CheckNet is a forced one, far above the stack, and does not push it up: the next popup still
    // starts at 5000.
    EXPECT_EQ(DepthOf(Open(PopupType::CheckNet)), 200000);
    EXPECT_EQ(DepthOf(Open(PopupType::ItemEnchant_MsgBox)), 5000);
    RecordingPopup& second = Open(PopupType::BattleStatToolTip, "<Panel name='List' panelDepth='3'/>");
    EXPECT_EQ(DepthOf(second), 5050);
    // Panels inside the layout are lifted by the depth of their popup: 5050 + 3.
    EXPECT_EQ(second.Find<Panel>("List").Depth(), 5053);

    // The next free depth is 5100, so the move takes the first popup there and leaves 5150 free.
    // Closing it hands 5100 back, one step of 50 above the popup at 5050.
    Popups().MoveTo(PopupType::ItemEnchant_MsgBox, Popups().GetNextPopupDepth());
    EXPECT_EQ(Popups().GetNextPopupDepth(), 5150);
    Popups().Close(PopupType::ItemEnchant_MsgBox);
    EXPECT_EQ(Popups().GetNextPopupDepth(), 5100);
}

TEST_F(PopupFramework, ClosingAReplacedPopupLeavesItsSuccessorOpen) {
    RecordingPopup& old = Open(PopupType::ItemEnchant_MsgBox);
    Handle<RecordingPopup> successor;
    old.onPress = [&] {
        successor = Open(PopupType::ItemEnchant_MsgBox);
        // By now the type belongs to the successor, so Close must act on this very popup and not
        // look it up by type. Its node has to last through the handler too, since SetSprite still
        // touches it.
        old.Close();
        old.SetSprite("Ok", "check");
    };
    TapSettled(old.Find("Ok"));
    Settle();
    EXPECT_EQ(Popups().GetPopupScript<RecordingPopup>(PopupType::ItemEnchant_MsgBox), successor.Get());
    // The old popup was still open at 5000 when its successor came, hence one step higher.
    EXPECT_EQ(DepthOf(*successor), 5050);
    EXPECT_EQ(NodesLeft(), 1);
}

// Its holder blocks what lies beneath until the clip ends, and its own buttons still take presses.
TEST_F(PopupFramework, AClosingPopupStillBlocksAndTakesASecondPress) {
    RecordingPopup& popup = Open(PopupType::ItemEnchant_MsgBox);
    popup.onPress = [&] { popup.Close(); };
    TapSettled(popup.Find("Ok"));
    EXPECT_FALSE(popup.IsOpen());
    // BackgroundAlpha is already gone from its path, yet the hit test below still finds something
    // at the origin.
    EXPECT_EQ(Popups().TryFind("Popup_ItemEnchant_MsgBox_Parent/BackgroundAlpha"), nullptr);
    // The second press calls Close on a popup that is already closing, and that must do no harm.
    Tap(popup.Find("Ok"));
    EXPECT_EQ(popup.presses.Count(), 2);
    EXPECT_NE(Pointer::HitTest({}), nullptr);
    Settle();
    EXPECT_EQ(NodesLeft(), 0);
}

TEST_F(PopupFramework, ReportsOnceThatItHasComeUp) {
    // Without an animation the report has come by the time Show returns; with one it waits for the
    // opening clip to end.
    EXPECT_EQ(Open(PopupType::BattleStatToolTip, "", PopupAnimation::None).timesOpened, 1);
    RecordingPopup& animated = Open(PopupType::ItemEnchant_MsgBox);
    RunFrames(2);
    EXPECT_EQ(animated.timesOpened, 0);
    Settle();
    EXPECT_EQ(animated.timesOpened, 1);
}

TEST_F(PopupFramework, AClipStartedWhileSettingUpPlaysOnThroughTheOpeningButNotTheClosing) {
    // Linear from 0 to 1 over one second, so the scale of the badge reads as the seconds played.
    AddAsset("Test/Rise.clip", "<Clip length='1'><Track path='Badge' scale='0:0 1:1' linear='true'/></Clip>");
    const std::string content = "<Component class='ClipPlayer' clips='Test/Rise'/><Node name='Badge'/>";
    int ends = 0;
    const auto setUp = [&](PopupType type) -> RecordingPopup& {
        RecordingPopup& popup = Open(type, content);
        // The callback also keeps the popup alive: a one-shot sequence without one destroys its
        // node at the end.
        popup.GetNode().Add<AnimationSequence>().PlaySequence("Rise", [&](Node&) { ++ends; });
        return popup;
    };

    RecordingPopup& popup = setUp(PopupType::ItemEnchant_MsgBox);
    Settle();
    EXPECT_EQ(popup.timesOpened, 1);
    EXPECT_EQ(ends, 0);
    // About half of the clip has run by the end of the opening, so 0.6 s more carries it past its
    // end.
    EXPECT_NEAR(popup.Find("Badge").Scale().x, 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(popup.Find("Badge").Scale().x, 1);

    // Closed half way, the popup goes without the end that its clip was heading for.
    setUp(PopupType::BattleStatToolTip).Close();
    // Longer than the whole clip, so an end that was still pending would have been counted.
    RunSeconds(1.2f);
    EXPECT_EQ(ends, 1);
}

TEST_F(PopupFramework, TheBackKeyPrefersAnActiveBackButton) {
    EXPECT_FALSE(Popups().CloseTopPopup());
    RecordingPopup& popup = Open(PopupType::ItemEnchant_MsgBox, "<Button name='Close'/><Button name='Back'/>");
    // The popup only records the press and stays open, so the second call meets it again, this
    // time with "Back" hidden.
    EXPECT_TRUE(Popups().CloseTopPopup());
    popup.Hide("Back");
    EXPECT_TRUE(Popups().CloseTopPopup());
    EXPECT_THAT(popup.presses, testing::ElementsAre("Back", "Close"));
    Open(PopupType::BattleStatToolTip);
    // A top popup with neither button refuses the key; the press is not handed down to the "Close"
    // of the popup beneath.
    EXPECT_FALSE(Popups().CloseTopPopup());
}

TEST_F(PopupFramework, EveryButtonOfTheLayoutReachesThePopupAfterItsPart) {
    // The buttons are 60 wide and stand 120 apart, so each tap lands on one of them alone. Presses
    // inside the part are heard by both the part and the popup.
    RecordingPopup& popup =
        Open(PopupType::ItemEnchant_MsgBox,
             "<Button name='Ok' size='60,60' x='-120'/><Node name='Part' component='RecordingPart'>"
             "<Button name='Inner' size='60,60'/><Button name='Taken' size='60,60' x='120'/></Node>");
    auto& part = popup.GetNode().Find("Part").Get<RecordingPart>();
    // A part that takes a button over once the popup is open is heard once, by that handler.
    Button::RouteAll(popup.GetNode().Find("Part/Taken"), &part, &RecordingPart::Message);
    for (const char* path : {"Ok", "Part/Inner", "Part/Taken"}) Tap(popup.GetNode().Find(path));
    EXPECT_THAT(popup.presses, testing::ElementsAre("Ok", "Inner", "Taken"));
    EXPECT_THAT(part.presses, testing::ElementsAre("Inner", "Taken"));
}

TEST_F(PopupFramework, APopupThatCannotBeShownLeavesNoLock) {
    RecordingPopup& opener = Open(PopupType::ItemEnchant_MsgBox);
    // Max has no popup to show, which ends in a toast and not in an error.
    opener.onPress = [] { Popups().Show<RecordingPopup>(PopupType::Max); };
    TapSettled(opener.Find("Ok"));
    EXPECT_EQ(ToastText(), "This is not available yet.");

    // The failure comes after building has begun, so whatever was set up for the popup must be
    // taken down again; only the opener's node remains.
    EXPECT_THROW(Open(PopupType::BattleStatToolTip, "<Nonsense/>"), Error);
    EXPECT_FALSE(Popups().CheckOpenPopup(PopupType::ItemEnchant_MsgBox));
    EXPECT_EQ(NodesLeft(), 1);
}

// A popup whose content is not there, as when a package is missing, says so in a box over the screen that opened it.
TEST_F(PopupFramework, APopupThatCannotBeBuiltSaysSoOverItsOpener) {
    RecordingPopup& opener = Open(PopupType::ItemEnchant_MsgBox);
    // Here the error arises inside a button press, so it does not reach the test as an exception.
    // It is recorded as a fault, and the player is told in a message box.
    opener.onPress = [] { Open(PopupType::BattleStatToolTip, "<Include layout='Nowhere/Tab'/>"); };
    const ExpectedFaults faults;
    TapSettled(opener.Find("Ok"));
    Settle();
    EXPECT_THAT(faults.faults, testing::ElementsAre(testing::HasSubstr("There is no layout \"Nowhere/Tab\"")));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::BattleStatToolTip));
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::ItemEnchant_MsgBox));
    EXPECT_EQ(NodesLeft(), 1);
    // Searched from the scene root because message boxes do not live under the popup node, which
    // still counts just the opener.
    const Node* box = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_One");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Find<Label>("Msg").Text(), Tables().CommonString(Texts::kContentFailed));
}

TEST_F(PopupFramework, ALockClosesOnTheFirstFrameThatTakesItPastItsTime) {
    // Twelve frames of 1/60 s use up the 0.2 s, and the thirteenth takes the remainder below 0.
    Popups().Show<PopupLock>().InitPopup(0.2f);
    RunFrames(12);
    EXPECT_EQ(NodesLeft(), 1) << "twelve frames are not yet more than 0.2 s";
    RunFrames(1);
    EXPECT_EQ(NodesLeft(), 0);

    // Only a remainder below 0 closes it: one that lands on 0 exactly is counted no further.
    Popups().Show<PopupLock>().InitPopup(kFrameSeconds);
    RunFrames(3);
    EXPECT_EQ(NodesLeft(), 1);
}

TEST_F(PopupFramework, CloseAllCountsFromTheLastCall) {
    Open(PopupType::ItemEnchant_MsgBox);
    Open(PopupType::Search);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::InteractionWait));
    // Each round checks 0.4 s after its own call. The second check is 0.8 s after the first call,
    // when a count running from there would have closed the popups, since 0.6 s is enough at the
    // end.
    for (int call = 0; call < 2; ++call) {
        Popups().SetCloseAllPopup();
        RunSeconds(0.4f);
        EXPECT_TRUE(Popups().IsOpenPopup(PopupType::ItemEnchant_MsgBox));
    }
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::InteractionWait));
    RunSeconds(0.2f);
    EXPECT_EQ(NodesLeft(), 0);
}

TEST_F(PopupFramework, AGuideButtonAdvertisesItsRewardUntilItIsRead) {
    RecordingPopup& popup = Open(PopupType::ItemEnchant_MsgBox, R"(
        <Button name='Help' style='plain' sprite='infomark-01' size='40,40'>
          <Component class='AttachPopupGuide' id='1'/>
        </Button>)");
    const Button& help = popup.Find<Button>("Help");
    // Until the guide is read, the reward icon stands in for the layout's own sprite. Reading it
    // restores that sprite and clears the children added to the button.
    EXPECT_EQ(help.NormalSprite(), "resourceicon-gold");
    TapSettled(help.GetNode());
    EXPECT_EQ(help.NormalSprite(), "infomark-01");
    EXPECT_EQ(help.GetNode().ChildCount(), 0);
    // The guide component keeps this press to itself, unlike the buttons of an ordinary part.
    EXPECT_TRUE(popup.presses.empty());
    EXPECT_EQ(Popups().GetPopup(PopupType::Guide)->Find<Label>("Title").Text(), Tables().String(9150037));
}

}  // namespace

// Lets a layout create the class by name, as component='RecordingPart' does above.
REGISTER_COMPONENT(RecordingPart);
