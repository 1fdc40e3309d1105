/*
 * Runs the motion components over short stretches of time and checks where they leave their nodes.
 * Some remove themselves or destroy their node at the end, so the tests keep a Handle, which turns
 * false once its object is gone, and count callbacks in locals. The sliding panel keeps whether it
 * is out in GameData, so what one panel or screen leaves there decides where the next one starts.
 */
#include "platform/animation/clip.h"
#include "platform/widgets/grid.h"
#include "state/game_data.h"
#include "support/assets.h"
#include "support/frames.h"
#include "ui/motion/animation_sequence.h"
#include "ui/motion/animation_widgets.h"
#include "ui/motion/tweens.h"

namespace {

// Both clips last 0.1 s, but only "Once" comes to an end by itself.
Node& EffectWithClips() {
    Node& node = Node::Create("Effect");
    ClipPlayer& player = node.Add<ClipPlayer>();
    player.AddClip(AddAsset("Once.clip", "<Clip length='0.1'/>").As<Clip>(), "Once");
    player.AddClip(AddAsset("Loop.clip", "<Clip length='0.1' wrap='Loop'/>").As<Clip>(), "Loop");
    return node;
}

TEST(AnimationSequence, DestroysItsNodeOnlyAfterAOneShotWithoutACallback) {
    const Handle<Node> once = EffectWithClips(), looping = EffectWithClips(), kept = EffectWithClips();
    int calls = 0;
    // A looping clip ahead of another does not hold the sequence up: "Once" still gets its turn,
    // and the node is gone by 0.7 s.
    once->Add<AnimationSequence>().PlaySequence(List<std::string>{"Loop", "Once"});
    looping->Add<AnimationSequence>().PlaySequence("Loop");
    // The 0.5 and the clip's 0.1 s put the end at about 0.6 s, between the checks at 0.4 and 0.7
    // s. Having a callback, the node survives and loses just the component.
    kept->Add<AnimationSequence>().PlaySequence("Once", 0.5f, [&](Node&) { ++calls; });
    RunSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(once);
    EXPECT_TRUE(looping->Get<ClipPlayer>().IsPlaying());
    EXPECT_FALSE(kept->TryGet<AnimationSequence>());
}

TEST(AnimationSequence, AMissingClipIsLoggedAndSkippedWhileAnObjectWithoutAPlayerPlaysNothing) {
    ExpectedFaults expected;
    int calls = 0;
    const Handle<Node> withClips(&EffectWithClips()), bare(&Node::Create("Bare"));
    for (Node* node : {withClips.Get(), bare.Get()}) {
        node->Add<AnimationSequence>().PlaySequence(List<std::string>{"Absent", "Once"}, [&](Node&) { ++calls; });
    }
    RunSeconds(0.3f);
    EXPECT_EQ(calls, 1) << "only the object with a player comes to the end";
    // One fault for two objects: the node without a player adds none of its own.
    EXPECT_EQ(expected.faults.Count(), 1);
    EXPECT_FALSE(bare->TryGet<AnimationSequence>()) << "the sequence removes itself";
    EXPECT_TRUE(bare);

    // Without an end of the caller's own, an object with nothing to play is left as it is.
    const Handle<Node> alone(&Node::Create("Bare"));
    alone->Add<AnimationSequence>().PlaySequence("Absent", {});
    RunFrames(2);
    EXPECT_TRUE(alone);
}

TEST(TweenJump, ArcsCarriesOutsideMovementAndHops) {
    Node& node = Node::Create("Figure");
    TweenJump& jump =
        TweenJump::Begin(node, {.duration = 1, .endPos = {100, 0}, .height = 20, .jumps = 1, .bounce = 2});
    List<int> calls;
    jump.SetBounceDelegate([&](Node&, int left) { calls.Add(left); });
    jump.SetEndDelegate([&](Node&) { calls.Add(0); });
    // Thirty frames are half of the one-second jump, the top of its arc, where y equals the height
    // of 20.
    RunFrames(30);
    EXPECT_NEAR(node.Position().y, 20, 0.01);
    // A push from outside in mid-flight has to survive: the tween adds its own movement to the
    // position, so the figure lands at 100 + 7.
    node.SetX(node.Position().x + 7);
    RunSeconds(2);
    EXPECT_NEAR(node.Position().x, 107, 0.2);
    // The bounce delegate hears how many hops are left, 2 and then 1; the 0 comes from the end
    // delegate.
    EXPECT_THAT(calls, testing::ElementsAre(2, 1, 0));
}

TEST(CycleAnimation, SendsTheFirstBannerToTheBack) {
    Node& strip = Node::Create("Strip");
    strip.Add<Grid>();
    for (const char* name : {"A", "B"}) strip.AddChild(name);
    strip.Add<CycleAnimation>();
    // Long enough for one change and too short for two, which would bring "A" back to the front.
    RunSeconds(6.2f);
    EXPECT_EQ(strip.Child(0).Name(), "B");
    EXPECT_EQ(strip.Position().x, 0);
}

TEST(ShowCloseAnimation, SlidesOutOnceAfterALoginAndThenRemembers) {
    // The first panel gets a second to slide out. The next gets no time at all and must already
    // stand at -265, because the account remembers the slide.
    for (const float seconds : {1.0f, 0.0f}) {
        Node& panel = Node::Create("Panel");
        for (const char* name : {"Arrow", "Arrow2"}) panel.AddChild(name);
        panel.Add<ShowCloseAnimation>();
        RunSeconds(seconds);
        EXPECT_EQ(panel.Position().x, -265);
        EXPECT_FALSE(panel.Find("Arrow2").IsActive());
    }
}

TEST(ShowCloseAnimation, ASecondRollDuringTheSlideTravelsOnFromWhereThePanelStands) {
    using enum GameData::BannerState;
    GameData::BannerState& state = GameData::Instance()._isShowOtherSildeBtn;
    const auto panelOf = [](Node& screen) -> Node& {
        Node& panel = screen.AddChild("Panel");
        for (const char* name : {"Arrow", "Arrow2"}) panel.AddChild(name);
        panel.Add<ShowCloseAnimation>();
        return panel;
    };
    state = Close;
    const Handle<Node> visit(&Node::Create("Screen"));
    Node& panel = panelOf(*visit);
    // The component needs a frame to place the panel before it can be rolled.
    RunFrames(1);
    panel.Get<ShowCloseAnimation>().Roll();
    RunSeconds(0.1f);
    const float midway = panel.Position().x;
    ASSERT_LT(midway, 0);
    ASSERT_GT(midway, -265);
    // A roll travels 265 from wherever the panel is, not to a fixed place: from -100, say, it
    // would end at -365.
    panel.Get<ShowCloseAnimation>().Roll();
    RunSeconds(1);
    EXPECT_NEAR(panel.Position().x, midway - 265, 0.01);
    EXPECT_TRUE(panel.Find("Arrow").IsActive()) << "the panel counts as out";

    // The next visit places the panel anew, as the state that the screen wrote says.
    state = Show;
    // The old panel goes at once, so that it cannot act beside the new one.
    visit->DestroyNow();
    Node& again = panelOf(Node::Create("Screen"));
    RunFrames(1);
    EXPECT_EQ(again.Position().x, -265);
}

}  // namespace
