#include "features/tutorial/tutorial.h"

#include "app/scene_director.h"
#include "features/modes/fragment/dimension_fragment_map.h"
#include "features/modes/fragment/dimension_fragment_menu.h"
#include "features/modes/library/library_menus.h"
#include "features/other_world/other_world_menu.h"
#include "features/tutorial/scenario.h"
#include "features/world/menu/global_friend_menu.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/global_top.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "support/game/figures.h"
#include "support/game/online.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "support/layouts.h"
#include "support/rules/tables.h"
#include "ui/popup/popup_manager.h"

namespace {

class Dialogues : public OnlineTest {
protected:
    Dialogues() { LogIn("new"); }

    // Time runs before each tap because a touch that comes too soon after a step appears is
    // ignored. With 0 steps it taps nothing and only gives pending work and requests time to
    // finish, which is how a group without steps is waited for.
    void TapThrough(int steps) {
        for (int step = 0; step < steps; ++step) {
            Run(0.3f);
            TapAt({0, 0});
        }
        Run(0.1f);
        Settle();
    }
    int Reports() { return ParseInt(_standIn.Tell({"count", "account/tutorial"})); }
};

// Intro takes two counted taps. The hasty one must not be among them: if it were, the first
// TapThrough(1) would already end the tutorial and the check that it still runs would fail.
TEST_F(Dialogues, ATutorialPlaysOnceAndIgnoresAHastyTouch) {
    List<TutorialGroup> ended;
    ASSERT_TRUE(Tutorial::CheckTutorial(TutorialGroup::Intro, [&](TutorialGroup group) { ended.Add(group); }));
    // Another group is refused while Intro is still on screen.
    EXPECT_FALSE(Tutorial::CheckTutorial(TutorialGroup::Camp));
    TapAt({0, 0});
    TapThrough(1);
    EXPECT_TRUE(Tutorial::IsTutorial());
    TapThrough(1);
    EXPECT_FALSE(Tutorial::IsTutorial());
    // The end callback has come exactly once, with the group that was started.
    EXPECT_THAT(ended, testing::ElementsAre(TutorialGroup::Intro));
    EXPECT_EQ(Reports(), 1);
    // A completed group does not start a second time.
    EXPECT_FALSE(Tutorial::CheckTutorial(TutorialGroup::Intro));

    // Only a server in developer mode answers the reset.
    _standIn.Tell({"developer-mode"});
    Tutorial::ResetTutorial(TutorialGroup::Intro);
    Settle();
    EXPECT_FALSE(Tutorial::IsTutorialComplete(TutorialGroup::Intro));
}

TEST_F(Dialogues, TheIntrosSkipStandsWhereAStepsSkipDoes) {
    // Searches depth first and returns the first active node named "Skip", or null. Hidden ones
    // are passed over, since only a visible button has a place worth comparing. It is a
    // std::function because the lambda calls itself through the captured reference.
    const std::function<const Node*(const Node&)> skipBelow = [&](const Node& node) -> const Node* {
        if (node.Name() == "Skip" && node.IsActiveInHierarchy()) return &node;
        for (const Node* child : node.Children()) {
            if (const Node* found = skipBelow(*child)) return found;
        }
        return nullptr;
    };
    ASSERT_TRUE(Tutorial::CheckTutorial(TutorialGroup::Intro));
    Run(0.3f);
    const Node* step = skipBelow(Tutorial::Instance().GetNode());
    ASSERT_NE(step, nullptr);
    for (const char* sequence : {"Intro/Prefab_Intro", "Intro2/Prefab_Intro2"}) {
        SCOPED_TRACE(sequence);
        Node& intro = Instantiate(sequence, nullptr);
        const Node* page = skipBelow(intro);
        ASSERT_NE(page, nullptr);
        // The positions are compared exactly, without a tolerance, so moving the button in one
        // layout means moving it in the others too.
        EXPECT_EQ(page->WorldPosition().Flat(), step->WorldPosition().Flat());
        intro.DestroyNow();
    }
}

TEST_F(Dialogues, AGroupWithoutStepsIsReportedWithItsTwinButAReplayIsNot) {
    // A replay runs through the same two taps as the real Intro, yet it neither marks the group
    // complete nor sends a report.
    Tutorial::Instance().ShowWebLink(ToInt(TutorialGroup::Intro));
    TapThrough(2);
    EXPECT_FALSE(Tutorial::IsTutorial() || Tutorial::IsTutorialComplete(TutorialGroup::Intro));
    EXPECT_EQ(Reports(), 0);

    // The check returns true although there is no step to show. Completion covers the twin group
    // as well, so the report count goes from 0 to 2.
    ASSERT_TRUE(Tutorial::CheckTutorial(TutorialGroup::CharacterPromotion));
    TapThrough(0);
    EXPECT_TRUE(Tutorial::IsTutorialComplete(TutorialGroup::CharacterPromotion2));
    EXPECT_EQ(Reports(), 2);
}

// A replay of a group without steps does nothing: the player asked for stays as it was made.
TEST_F(Dialogues, AReplayOfAGroupWithoutStepsDoesNothing) {
    Tutorial::Instance().ShowWebLink(ToInt(TutorialGroup::CharacterPromotion));
    Settle();
    EXPECT_TRUE(Tutorial::IsTutorial());
    EXPECT_TRUE(Popups().OpenPopups().empty());
    EXPECT_EQ(Reports(), 0);
    // The replay still counts as a running tutorial here, so it has to be removed by hand.
    Tutorial::RemoveTutorial();
}

TEST_F(Dialogues, NothingStartsOutOfPlace) {
    EXPECT_FALSE(Tutorial::CheckTutorial(TutorialGroup::DungeonManage));
    // From here the player counts as being on an expedition: Intro and the story are refused,
    // while the expedition's own group may start.
    GameData::Instance()._expeditionInfo->_isExpedition = true;
    EXPECT_FALSE(Tutorial::CheckTutorial(TutorialGroup::Intro));
    EXPECT_FALSE(Scenario::CheckScenario(1, 6));
    EXPECT_TRUE(Tutorial::CheckTutorial(TutorialGroup::ExpeditionDungeon, {}, true));
}

TEST_F(Dialogues, AStoryDisplacesATutorialAndIsReportedAsItStarts) {
    // A displaced tutorial must not call its end callback, so a call here fails the test.
    Tutorial::CheckTutorial(TutorialGroup::Intro, [](TutorialGroup) { ADD_FAILURE(); });
    int ended = 0;
    ASSERT_TRUE(Scenario::CheckScenario(1, 6, [&](int group) { ended = group; }));
    EXPECT_FALSE(Tutorial::IsTutorial());
    Settle();
    // The story is already complete while it is still playing, because its completion is recorded
    // at the start and not at the end.
    EXPECT_TRUE(Scenario::IsScenario() && Scenario::IsScenarioComplete(1));
    // Presses of the screen's buttons move a tutorial on, never a story.
    SceneDirector& director = SceneDirector::Instance();
    director.SetButtonMsgTracking(true);
    Button& button = Node::Create("Pressed").Add<Button>();
    // Three presses are more than the two taps that end this story below, so if presses moved it
    // on, it would be over by the check that follows.
    for (int press = 0; press < 3; ++press) director.ButtonMsg(button);
    director.SetButtonMsgTracking(false);
    Run(1);
    EXPECT_TRUE(Scenario::IsScenario());
    TapThrough(2);
    EXPECT_EQ(ended, 1);
    // Having been completed once, the story is not offered again.
    EXPECT_FALSE(Scenario::CheckScenario(1, 6));
    EXPECT_EQ(Reports(), 0);
}

using DialogueSteps = ScreenTest;

TEST_F(DialogueSteps, ATemplatesOwnFigureSpeaksAndTheAnchorKeepsItsSpeakerForTheNextStep) {
    // The template's figure uses the rig Tamsin while the table rows name Aldric, so step 2 has
    // both a figure of its own and a speaker named by its row.
    AddAsset("Tutorial/Figure.layout",
             "<Node><Node name='Figure'><Component class='Skeleton' rig='Rig/Tamsin'/></Node></Node>");
    LoadTable("DesignTutorial", R"(
        <Row tutorialGroup="9" step="1" descLocation="3" languageID="9250034" name="9250010" descCharacterLocation="1"
             spineFolder="Rig/" spineData="Aldric"/>
        <Row tutorialGroup="9" step="2" descLocation="3" languageID="9250034" name="9250010" descCharacterLocation="1"
             spineFolder="Rig/" spineData="Aldric" prefab="Figure"/>
        <Row tutorialGroup="9" step="3" descLocation="3" languageID="9250034" name="9250010" descCharacterLocation="1"
             spineFolder="Rig/" spineData="Aldric"/>)");
    Tutorial::Instance().StartTutorial(9, {}, true);
    const Node& anchor = *Tutorial::Instance().GetNode().TryFindDeep("RigRoot");
    ASSERT_EQ(anchor.ChildCount(), 1);
    // The node itself is remembered, not just the child count: a speaker removed and built again
    // at step 2 or 3 would leave the count at 1 but give another node.
    const Node* speaker = anchor.Children()[0];
    for (int step = 2; step <= 3; ++step) {
        Tutorial::NextTutorial();
        ASSERT_EQ(anchor.ChildCount(), 1) << step;
        EXPECT_EQ(anchor.Children()[0], speaker) << step;
    }
    Tutorial::RemoveTutorial();
}

// A step that points at a button of the world's bar goes on by the button's click, however the click was made, and
// by nothing else: the button does its own work (its sub-menu opens) and the tutorial moves on.
TEST_F(DialogueSteps, APointedStepGoesOnOnlyByAClickOfItsButton) {
    // Only step 1 has a prefab. The number of nodes under TemplateRoot therefore tells which step
    // is showing: 1 while step 1 waits, 0 once step 2 has replaced it.
    LoadTable("DesignTutorial", R"(
        <Row tutorialGroup="9" step="1" descLocation="2" languageID="9250034" descCharacterLocation="3"
             prefab="PressCompany"/>
        <Row tutorialGroup="9" step="2" descLocation="2" languageID="9250034" descCharacterLocation="3"/>)");
    Node& bar = Instantiate("World/Prefab_GlobalMenu", &Engine::Instance().SceneRoot());
    bar.Add<GlobalMenu>();
    Button& control = bar.Find<Button>("Background/Menus/Control");
    const Node& subMenu = bar.Find("Background/SubMenus/Control");
    using enum InputEvent::Kind;
    // Posts the whole list before running a frame, so that the frame finds the events waiting
    // together and must handle them in their order.
    const auto inOneFrame = [](std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) InputState::Instance().Post(event);
        RunFrames();
    };
    const struct {
        const char* gesture;
        std::function<void(Vec2 centre, Vec2 edge)> make;
        bool isDisabled, isClick;
    } cases[] = {
        {"a tap", [](Vec2 centre, Vec2) { TapAt(centre); }, false, true},
        {"a press that moves further than a drag begins and ends on the button",
         [](Vec2 centre, Vec2) {
             // The pointer travels 12 units but is released over the button, so this still has to
             // count as a click.
             SendInput({PointerDown, centre});
             SendInput({PointerMove, centre + Vec2{12, 0}});
             SendInput({PointerUp, centre + Vec2{12, 0}});
         },
         false, true},
        {"a press and its release that come in one frame",
         [&](Vec2 centre, Vec2) { inOneFrame({{PointerDown, centre}, {PointerUp, centre}}); }, false, true},
        {"a release and a move away that come in one frame",
         [&](Vec2 centre, Vec2 edge) {
             SendInput({PointerDown, centre});
             // The move away follows the release within the frame. The click must be judged by
             // where the pointer was at the release, not by where it ended up.
             inOneFrame({{PointerUp, centre}, {PointerMove, edge + Vec2{40, 0}}});
         },
         false, true},
        // Pressed at its edge and let go just beside it: no click, and no drag either.
        {"a release just beside it",
         [](Vec2, Vec2 edge) {
             // Pressed 3 units inside the right edge and released 3 units outside it, 6 units
             // apart in total.
             SendInput({PointerDown, edge - Vec2{3, 0}});
             SendInput({PointerUp, edge + Vec2{3, 0}});
         },
         false, false},
        {"a tap on it disabled", [](Vec2 centre, Vec2) { TapAt(centre); }, true, false},
    };
    for (const auto& [gesture, make, isDisabled, isClick] : cases) {
        SCOPED_TRACE(gesture);
        Tutorial::Instance().StartTutorial(9, {}, true);
        RunFrames(2);
        const Node& templates = *Tutorial::Instance().GetNode().TryFindDeep("TemplateRoot");
        ASSERT_EQ(templates.ChildCount(), 1);
        control.SetEnabled(!isDisabled);
        // The bar is shared by the cases and a click toggles the sub-menu, so it may start a case
        // open or closed. The check below therefore looks for a change from this state, not for an
        // open menu.
        const bool wasOpen = subMenu.IsActive();
        const Vec2 centre = control.GetNode().WorldPosition().Flat();
        // The edge point is the right border of the button's bounds, at the height of its centre.
        make(centre, {control.GetNode().Get<Widget>().WorldBounds().max.x, centre.y});
        RunFrames(2);
        EXPECT_EQ(subMenu.IsActive() != wasOpen, isClick);
        EXPECT_EQ(templates.ChildCount(), isClick ? 0 : 1);
        // Undoes the case that disables the button, and the removal below lets the next case start
        // group 9 from its first step again.
        control.SetEnabled(true);
        Tutorial::RemoveTutorial();
    }
}

// Each bar's buttons report to the director after their own work, as the buttons that the director wires do: one press
// moves a waiting step on once, to the next step and not beyond it.
TEST_F(DialogueSteps, EachBarsButtonMovesAWaitingStepOnOnce) {
    WaitingStep step;
    // Makes a finder for a node by name. It keeps only the pointer, which is fine for the string
    // literals passed here because they live as long as the program.
    const auto named = [](const char* name) { return [name](Node& bar) -> Node* { return bar.TryFindDeep(name); }; };
    const struct {
        const char* bar;
        std::function<void(Node&)> add;
        std::function<Node*(Node&)> button;
    } cases[] = {
        {"World/Prefab_GlobalMenu", [](Node& bar) { bar.Add<GlobalMenu>(); }, named("Control")},
        {"World/Prefab_GlobalMenu", [](Node& bar) { bar.Add<GlobalMenu>(); },
         [](Node& bar) {
             const Node& icons = bar.Find("Background/Mission");
             // Without any icon the finder gives null, which fails the assertion in the loop
             // instead of reading a child that is not there.
             return icons.ChildCount() > 0 ? &icons.Child(0) : nullptr;
         }},
        {"World/Prefab_GlobalTop", [](Node& bar) { bar.Add<GlobalTop>(); }, named("HotTime")},
        // The top bar's gold counter: its buy button offers the gold and reports.
        {"World/Prefab_GlobalTop", [](Node& bar) { bar.Add<GlobalTop>(); },
         [](Node& bar) {
             Node* money = bar.TryFindDeep("MoneyPosition");
             Node* buy = money ? money->TryFindDeep("Buy") : nullptr;
             if (!buy) return buy;
             Node* shown = buy->TryFind("On");
             // The buy button has two faces. The one being shown is pressed: "On" if it exists and
             // is active, otherwise "Off".
             return shown && shown->IsActive() ? shown : buy->TryFind("Off");
         }},
        {"World/Prefab_FriendGlobalMenu", [](Node& bar) { bar.Add<GlobalFriendMenu>(); }, named("DungeonList")},
        {"OtherWorld/Prefab_OtherWorldGlobalMenu", [](Node& bar) { bar.Add<OtherWorldGlobalMenu>(); }, named("Domain")},
        {"OtherWorld/Prefab_OtherWorldGlobalTop", [](Node& bar) { bar.Add<OtherWorldGlobalTop>(); }, named("Arrow")},
        {"DimensionFragment/Prefab_FragmentGlobalMenu", [](Node& bar) { bar.Add<DimensionFragmentGlobalMenu>(); },
         named("Domain")},
        // Out of its scene the library's bar does no work, and the press still reports.
        {"Library/Prefab_LibraryGlobalMenu", [](Node& bar) { bar.Add<LibraryGlobalMenu>(); }, named("Domain")},
        {"DimensionFragment/Prefab_DimensionFragmentTile",
         [](Node& tile) {
             tile.SetName("1");
             tile.Add<CompDimensionFragmentTile>();
         },
         named("Off")},
    };
    for (const auto& [bar, add, find] : cases) {
        SCOPED_TRACE(bar);
        Node& node = Instantiate(bar, &Engine::Instance().SceneRoot());
        add(node);
        RunFrames();
        // The step starts waiting only after the bar has been built and has run its frames, so
        // nothing done during set-up can move it on.
        ASSERT_TRUE(step.Start());
        Node* button = find(node);
        ASSERT_TRUE(button);
        button->Get<Button>().Click();
        EXPECT_TRUE(step.MovedOnOnce());
        Tutorial::RemoveTutorial();
        // A button's own work may open a popup, as the gold counter's offer does. Popups and the
        // bar are cleared so that the next case meets neither.
        Popups().CloseAllPopup();
        node.Destroy();
        RunFrames();
    }
}

// The speakers of the sample story look towards the middle: one on the left looks right, and one on the right,
// mirrored, looks left.
TEST_F(DialogueSteps, SpeakersOnEitherSideLookTowardsEachOther) {
    Tutorial::Instance().StartTutorial(48, {}, true);
    const Node& anchor = *Tutorial::Instance().GetNode().TryFindDeep("RigRoot");
    for (const bool isLeft : {true, false}) {
        // Looked up afresh for each side, since moving to the next step changes the speaker under
        // the anchor.
        const Skeleton* speaker = anchor.TryGetInChildren<Skeleton>();
        ASSERT_TRUE(speaker) << isLeft;
        // The middle of the screen is at x = 0, so a negative x means the left side. The same flag
        // then gives the expected direction: left looks right, right does not.
        EXPECT_EQ(anchor.WorldPosition().x < 0, isLeft);
        EXPECT_EQ(LooksRight(*speaker), isLeft) << isLeft;
        Tutorial::NextTutorial();
    }
    Tutorial::RemoveTutorial();
}

}  // namespace
