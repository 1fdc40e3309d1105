/*
 * Checks tweens, clips, skeletons and sounds by building small assets from inline text, advancing
 * time and comparing the result with numbers that can be worked out by hand. Time moves either by
 * running engine frames, which also fires the handlers, or by setting a clip's or track's time
 * directly, which gives exact poses. Clips add to or multiply what a node already has, so the
 * tests place a node before they play anything on it. Several handlers destroy or restart what is
 * calling them, and those tests hold the object by Handle to see that it is gone.
 */
#include "platform/animation/audio.h"
#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/tween.h"
#include "platform/graphics/draw_list.h"
#include "support/assets.h"
#include "support/frames.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Tween, AFinishHandlerMayRestartItsTweenOrDestroyItsNode) {
    const Handle<Node> node = Node::Create("Mover");
    List<float> stops;
    // The handler starts a second tween on the same node while the first is still finishing, and
    // the inner one destroys the node. Each stop is recorded at the exact target, 100 and then -5,
    // even with the bouncing easing.
    TweenPosition::Begin(*node, 0.1f, {100, 0}).OnFinished([&] {
        stops.Add(node->Position().x);
        TweenPosition::Begin(*node, 0.1f, {-5, 0}).Eased(Easing::BounceIn).OnFinished([&] {
            stops.Add(node->Position().x);
            node->DestroyNow();
        });
    });
    RunSeconds(0.5f);
    EXPECT_THAT(stops, testing::ElementsAre(100, -5));
    EXPECT_FALSE(node);
}

TEST(Tween, OneWithoutADurationEndsAtOnceAndCallsItsHandlerAtItsFirstUpdate) {
    Node& node = Node::Create("Mover");
    int finishes = 0;
    TweenPosition::Begin(node, 0, {100, 0}).OnFinished([&] { ++finishes; });
    // Begin has already placed the node, before any frame. The handler is attached only after
    // Begin returns, so it has to wait for an update, and three frames must call it just once.
    EXPECT_EQ(node.Position().x, 100);
    RunFrames(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(node.Position().x, 100);
}

TEST(ClipPlayer, MovesNodesFromWhereTheyStandAndPingPongs) {
    Node& node = Node::Create("Effect");
    Node& icon = node.AddChild("Icon");
    icon.SetX(50);
    ClipPlayer& player = node.Add<ClipPlayer>();
    const auto clip =
        AddAsset("Sway.clip", R"(<Clip wrap="PingPong"><Track path="Icon" x="0:0 2:20" linear="true"/></Clip>)");
    player.AddClip(clip.As<Clip>(), "Alias");
    player.Play("Alias");
    // The track's offset is added to the icon's own 50, and the clip lasts 2 seconds. At 0.25 that
    // is 0.5 s, so 50 + 5 = 55; at 1.25 the clip has turned back to 1.5 s, so 50 + 15 = 65; at 2
    // it is home again.
    for (const auto& [normalized, x] : {std::pair{0.25f, 55}, {1.0f, 70}, {1.25f, 65}, {2.0f, 50}}) {
        player.SetNormalizedTime(normalized);
        EXPECT_FLOAT_EQ(icon.Position().x, x);
    }
}

TEST(ClipPlayer, AClipStopsOnlyTheOneOnItsOwnLayer) {
    Node& node = Node::Create("Window");
    Node& badge = node.AddChild("Badge");
    ClipPlayer& player = node.Add<ClipPlayer>();
    const auto clip = [](const char* track) {
        return DecodeAsset(Format("<Clip length='1'><Track {0} linear='true'/></Clip>", track), "Test.clip").As<Clip>();
    };
    player.AddClip(clip("path='Badge' scale='0:0 1:1'"), "Rise");
    player.AddClip(clip("path='Badge' rotation='0:0 1:90'"), "Turn");
    // Goes on layer 1, while the two clips above share the default layer and so replace each
    // other.
    player.AddClip(clip("alpha='0:0 1:1'"), "Open", 1);

    player.Play("Rise");
    RunSeconds(0.25f);
    player.Play("Open");
    RunSeconds(0.25f);
    EXPECT_TRUE(player.IsPlaying("Rise"));
    // Rise has run for 0.25 + 0.25 of its one second, undisturbed by Open, which has run for half
    // as long. The tolerance allows for frames that do not end exactly on these times.
    EXPECT_NEAR(player.NormalizedTime("Rise"), 0.5f, 0.05f);
    EXPECT_NEAR(badge.Scale().x, 0.5f, 0.05f);
    EXPECT_NEAR(player.NormalizedTime("Open"), 0.25f, 0.05f);

    player.Play("Turn");
    EXPECT_FALSE(player.IsPlaying("Rise"));
    EXPECT_TRUE(player.IsPlaying("Open"));
    // Without a name, Stop ends the clips on all layers.
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    node.Destroy();
}

TEST(ClipPlayer, ScalesNodesFromTheirOwnSizeWhichCodeMayChangeBetweenClips) {
    Node& node = Node::Create("Effect");
    Node& icon = node.AddChild("Icon");
    icon.SetScale({-2, 3, 1});  // Mirrored and stretched by the code that placed it.
    ClipPlayer& player = node.Add<ClipPlayer>();
    const auto clip = [](const char* track) {
        return DecodeAsset(Format("<Clip length='1'><Track path='Icon' {0} linear='true'/></Clip>", track), "Test.clip")
            .As<Clip>();
    };
    player.AddClip(clip("scale='0:0.5 1:1.5'"), "Grow");
    player.AddClip(clip("scale='0:1 1:0'"), "Shrink");
    player.AddClip(clip("scaleX='0:0 1:1'"), "Turn");

    player.Play("Grow");
    // Factors multiply the node's own size axis by axis, so the mirrored x stays negative: at 0.5
    // the size (-2, 3, 1) becomes (-1, 1.5, 0.5).
    for (const auto& [normalized, factor] : {std::pair{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 1.5f}}) {
        player.SetNormalizedTime(normalized);
        EXPECT_EQ(icon.Scale(), (Vec3{-2 * factor, 3 * factor, factor})) << normalized;
    }
    // Another clip starts from the node's own size, not from where the last one left it, even at nothing.
    player.Play("Shrink");
    // At a factor of 0 the node's scale no longer tells its own size, so the player must remember
    // it for the next clip.
    player.SetNormalizedTime(1);
    EXPECT_EQ(icon.Scale(), (Vec3{0, 0, 0}));
    player.Play("Grow");
    // Play alone applies the first key, 0.5, without waiting for a frame.
    EXPECT_EQ(icon.Scale(), (Vec3{-1, 1.5f, 0.5f}));
    // A size that code gives the node is its own from then on, also while a clip plays.
    icon.SetScale({4, 4, 1});
    player.SetNormalizedTime(1);
    // The last key's 1.5 now multiplies the new size (4, 4, 1), though Grow was started with the
    // old one.
    EXPECT_EQ(icon.Scale(), (Vec3{6, 6, 1.5f}));
    // One axis alone leaves the others as they stand.
    icon.SetScale({-2, 3, 1});
    player.Play("Turn");
    player.SetNormalizedTime(0.5f);
    EXPECT_EQ(icon.Scale(), (Vec3{-1, 3, 1}));
    node.Destroy();
}

TEST(Skeleton, PosesBonesAndReportsEventsEvenToAHandlerThatDestroysIt) {
    const auto rig = AddAsset("Arm.rig", R"(<Rig><Bone name="arm"/><Bone name="hand" parent="arm" at="10,0"/>
        <Animation name="lift"><Track path="arm" rotation="0:0 0.1:90"/><Event at="0.05" name="whoosh"/></Animation></Rig>)");
    const Handle<Skeleton> skeleton = Node::Create("Figure").Add<Skeleton>();
    skeleton->Load(rig.As<Rig>());
    skeleton->_flipY = true;
    List<std::string> heard;
    skeleton->OnEvent(*skeleton, [&](const TimelineEvent& event) { heard.Add(event.name); });
    skeleton->OnComplete(*skeleton, [&](const std::string& name) {
        // Turning the arm by 90 degrees carries the hand from (10, 0) to (0, 10), and `_flipY`
        // makes that -10. The position is read before the node is destroyed, as nothing may be
        // asked of the skeleton afterwards.
        heard.Add(Format("{0} {1:F0}", name, skeleton->BoneWorldPosition("hand").y));
        skeleton->GetNode().DestroyNow();
    });
    skeleton->SetAnimation(0, "lift", false);
    // Runs well past the end at 0.1 s, so frames also pass after the skeleton is gone.
    RunSeconds(0.3f);
    EXPECT_THAT(heard, testing::ElementsAre("whoosh", "lift -10"));
}

// A rig that mirrors its base draws, in any pose, just what the base draws when the skeleton mirrors it, sprites
// turned round and all; its bones are where the mirrored base has them.
TEST(Skeleton, ARigThatMirrorsItsBaseIsItsMirrorImage) {
    AddAsset("Common/Figures.atlas",
             R"(<Atlas><Sprite name="blade" size="8"><rect width="8" height="8"/></Sprite></Atlas>)");
    // The part is off centre, turned and stretched unevenly, so that a mirror which missed one of
    // these would show in the comparison.
    AddAsset("Reacher.rig", R"(<Rig><Bone name="body"/><Bone name="arm" parent="body" at="10,4"/>
        <Part bone="arm" sprite="blade" size="8,2" at="3,1" rotation="20" scale="1,2"/>
        <Animation name="reach swing"><Track path="arm" x="0:0 1:6" rotation="0:0 1:-40"/>
        <Track path="body" scaleX="0:1 1:1.5" rotation="0:0 1:10"/></Animation></Rig>)");
    AddAsset("Mirrored.rig", "<Rig base='Reacher' mirror='true'/>");
    const auto pose = [](std::string_view rig, bool flips) {
        Skeleton& skeleton = Node::Create("Figure").Add<Skeleton>();
        skeleton.Load(FindAsset<Rig>(rig));
        skeleton._flipX = flips;
        skeleton.SetAnimation(0, "swing", false);
        // Lies between the keys at 0 and 1, so the arm's shift, both rotations and the body's
        // stretch all take part in the pose.
        skeleton.SetTrackTime(0, 0.6f);
        DrawList list;
        skeleton.Draw(list, {});
        const Affine drawn = std::get<DrawSprite>(list.Commands().at(0)).transform;
        // Both axes and the origin describe the drawn sprite completely; the fourth entry checks
        // the bone's position apart from the drawing.
        return std::array{drawn.xAxis, drawn.yAxis, drawn.origin, skeleton.BoneWorldPosition("arm")};
    };
    const auto mirrored = pose("Mirrored", false), flipped = pose("Reacher", true), plain = pose("Reacher", false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mirrored[i].x, flipped[i].x, 1e-4f) << i;
        EXPECT_NEAR(mirrored[i].y, flipped[i].y, 1e-4f) << i;
    }
    // The comparison alone would also pass if neither figure were mirrored, so the arm must lie on
    // opposite sides in the mirrored and the plain pose.
    EXPECT_LT(mirrored[3].x, 0);
    EXPECT_GT(plain[3].x, 0);
}

TEST(Skeleton, AnEventAtTheEndOfAPlayIsHeardWhenAFrameEndsExactlyThere) {
    const auto rig = AddAsset("Lid.rig", R"(<Rig><Bone name="lid"/>
        <Animation name="open" length="0.5"><Track path="lid" y="0:0 0.5:10"/><Event at="0.5" name="opened"/></Animation></Rig>)");
    Skeleton& skeleton = Node::Create("Box").Add<Skeleton>();
    skeleton.Load(rig.As<Rig>());
    List<std::string> heard;
    skeleton.OnEvent(skeleton, [&](const TimelineEvent& event) { heard.Add(event.name); });
    skeleton.OnComplete(skeleton, [&](const std::string& name) { heard.Add(name); });
    skeleton.SetAnimation(0, "open", false);
    // The second frame ends exactly at 0.5, since 0.25 has no rounding error. The event must come
    // before the completion, and the two further frames must repeat neither.
    for (int frame = 0; frame < 4; ++frame) Engine::Instance().RunFrame(0.25f);
    EXPECT_THAT(heard, testing::ElementsAre("opened", "open"));
}

TEST(AudioClip, SoundsAtTheWrittenPitch) {
    const auto clip =
        AddAsset("A.sound", R"(<Sound loop="1"><Voice timbre="pad" notes="A4" beat="0.3"/></Sound>)").As<AudioClip>();
    const List<std::int16_t>& samples = clip->Samples();
    int cycles = 0;
    // Counts each rise through zero once per wave. A4 is 440 Hz, so 440 rises mean that the
    // samples span one second.
    for (int i = 1; i < samples.Count(); ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_NEAR(cycles, 440, 3);
}

TEST(Animation, MalformedAssetsNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.clip", "<Clip>\n<Track scale='1:1 0:2'/></Clip>"},
        {"a.clip", "<Clip>\n<Track wobble='0:1'/></Clip>"},
        {"a.sound", "<Sound>\n<Voice timbre='bell' notes='H4'/></Sound>"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_THAT([&] { AddAsset(name, text); }, ThrowsMessage<Error>(HasSubstr(Format("{0}:2", name))));
    }
    // A rig that is its own base is accepted when added. The circle is found only when GetModel
    // resolves the base, which must end in an error and not in endless recursion.
    const auto circular = AddAsset("Loop.rig", "<Rig base='Loop'/>").As<Rig>();
    EXPECT_THAT([&] { circular->GetModel(); }, ThrowsMessage<Error>(HasSubstr("Loop.rig:1")));
}

}  // namespace
