/*
 * Drags, flings, wheels and pinches a map within a clipped panel and measures where it ends up.
 * BuildMap gives the Map node with a ScrollItem on it; PinchZoom is added where scaling is tested,
 * and the two act on the same node's position and scale. One finger goes through DragBy or
 * SendInput, several through Fingers, which puts their events into the same frame.
 */
#include "ui/maps/scroll_item.h"

#include "platform/services/host.h"
#include "platform/widgets/panel.h"
#include "support/layouts.h"
#include "ui/maps/pinch_zoom.h"
#include "ui/util_lists.h"

namespace {

/// A map that can move 300 units each way, with a landmark near its right edge.
Node& BuildMap(std::string_view dragEffect) {
    // The map overhangs the panel by (1000 - 400) / 2 = 300 on each side. What is returned is the
    // map, so removing the whole layout means destroying its parent, the panel.
    return BuildLayout(Format(R"(
        <Panel size='400,400' clip='true'>
          <Node name='Map' size='1000,1000' touch='true'>
            <Component class='ScrollItem' target='.' restrictWithinPanel='true' dragEffect='{0}'/>
            <Node name='Landmark' size='40,40' x='450' y='100' touch='true'/>
          </Node>
        </Panel>)",
                              dragEffect))
        .Find("Map");
}

TEST(ScrollItem, FollowsTheFingerAndGlidesOnAfterAFling) {
    Node& map = BuildMap("MomentumAndSpring");
    DragBy({}, {100, 0});
    // The first 10 units of a pull are not followed, so 100 moves the map 90.
    EXPECT_EQ(map.Position().x, 90);
    DragBy({}, {-100, 0}, true);
    RunSeconds(2);
    // The finger alone would bring the map back from 90 to 0; what lies beyond is the glide.
    EXPECT_LT(map.Position().x, -20);
}

TEST(ScrollItem, AGlideGoesOnWhenItsComponentIsSwitchedOffAndOnAgain) {
    const auto glide = [](bool isSwitched) {
        Node& map = BuildMap("MomentumAndSpring");
        DragBy({}, {-100, 0}, true);
        RunSeconds(0.1f);
        if (isSwitched) {
            // No frame runs between the two calls, and the glide must lose nothing by them: both
            // runs have to end at exactly the same x.
            map.Get<ScrollItem>().SetEnabled(false);
            map.Get<ScrollItem>().SetEnabled(true);
        }
        RunSeconds(2);
        const float x = map.Position().x;
        map.Parent()->DestroyNow();
        return x;
    };
    EXPECT_EQ(glide(true), glide(false));
}

TEST(ScrollItem, OnlyASpringLetsTheMapPastItsEdge) {
    for (const auto& [effect, pulledTo] : {std::pair{"MomentumAndSpring", 500}, {"None", 300}}) {
        Node& map = BuildMap(effect);
        SendInput({InputEvent::Kind::PointerDown, {}});
        // The move to 10 only begins the drag; the next 500 would carry the map 200 past its edge
        // at 300. The spring follows and comes back later, None stops at the edge.
        for (float x : {10, 510}) SendInput({InputEvent::Kind::PointerMove, {x, 0}});
        EXPECT_EQ(map.Position().x, pulledTo);
        SendInput({InputEvent::Kind::PointerUp, {510, 0}});
        RunSeconds(2);
        EXPECT_NEAR(map.Position().x, 300, 1);
        map.Parent()->DestroyNow();
    }
}

TEST(ScrollItem, TheWheelPushesTheMapByItsScrollMomentumAndNeverZoomsIt) {
    struct Case {
        Vec2 scrollMomentum;
        float notches;
        /// The map itself, or a button beside it that passes its touches on.
        const char* turnedOver;
        /// Of the map's y.
        int way;
    };
    for (const auto& [scrollMomentum, notches, turnedOver, way] : {
             Case{{}, 1, "Map", 0},
             {{}, -1, "Button", 0},
             {{0, 10}, 1, "Map", 1},
             {{0, 10}, -1, "Map", -1},
             {{0, 10}, 1, "Button", 1},
         }) {
        SCOPED_TRACE(Format("{0} {1} {2}", scrollMomentum.y, notches, turnedOver));
        Node& panel = BuildLayout(R"(
            <Panel size='400,400' clip='true'>
              <Node name='Map' size='1000,1000' touch='true' component='PinchZoom'>
                <Component class='ScrollItem' target='.' restrictWithinPanel='true'/>
              </Node>
              <Node name='Button' size='40,40' x='150' touch='true'>
                <Component class='DragScrollItem' scrollItem='../Map'/>
              </Node>
            </Panel>)");
        Node& map = panel.Find("Map");
        // With no momentum the wheel does nothing, not even zoom, though the map has a PinchZoom.
        map.Get<ScrollItem>()._scrollMomentum = scrollMomentum;
        const Vec2 point = panel.Find(turnedOver).WorldPosition().Flat();
        SendInput({.kind = InputEvent::Kind::Wheel, .position = point, .wheel = notches});
        RunSeconds(1);
        EXPECT_EQ(map.Scale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(map.Position().x, 0);
        EXPECT_EQ((map.Position().y > 0) - (map.Position().y < 0), way) << map.Position().y;
        panel.DestroyNow();
    }
}

/// Fingers on the screen, by their pointers.
struct Fingers {
    // A finger's place in the list is its pointer number.
    explicit Fingers(List<Vec2> points) : at(std::move(points)) {
        for (int finger = 0; finger < at.Count(); ++finger) Post(InputEvent::Kind::PointerDown, finger);
        RunFrames();
    }
    /// The first two move apart by `way` together in one frame, or closer when it is negative.
    void Spread(float way) {
        // Spread(40) on fingers at -100 and 100 puts them at -120 and 120, so the gap grows from
        // 200 to 240.
        at[0].x -= way / 2;
        at[1].x += way / 2;
        for (int finger : {0, 1}) Post(InputEvent::Kind::PointerMove, finger);
        RunFrames();
    }
    /// In one frame, and a frame more for the touches to go.
    void Lift(std::initializer_list<int> fingers) {
        for (int finger : fingers) Post(InputEvent::Kind::PointerUp, finger);
        RunFrames(2);
    }
    // Runs no frame, so that several posts fall into one. It sends the stored position, which must
    // therefore be changed first.
    void Post(InputEvent::Kind kind, int finger) { InputState::Instance().Post({kind, at[finger], finger}); }

    List<Vec2> at;
};

TEST(PinchZoom, TwoFingersScaleTheMapUpToItsLimitsAndLetItGoAtTheSmallestWhenOneLifts) {
    constexpr float kMin = PinchZoom::MIN_SCALE;
    constexpr float kMax = PinchZoom::MAX_SCALE;
    struct Case {
        float from;
        float spread;
        float pinched;
        bool isScaling;
    };
    // A pinch counts as scaling only where the scale changes: not when spreading on at the
    // largest, nor when the fingers hold still.
    for (const auto& [from, spread, pinched, isScaling] : {
             Case{1.75f, 40, kMax, true},
             {kMax, 40, kMax, false},
             {1.05f, -40, kMin, true},
             {1.3f, 0, 1.3f, false},
             // Below the smallest scale, fingers together change nothing until one lifts.
             {1, -40, 1, false},
         }) {
        SCOPED_TRACE(from);
        Node& map = BuildMap("Momentum");
        const PinchZoom& zoom = map.Add<PinchZoom>();
        map.SetScale({from, from, 1});
        Fingers fingers({{-100, 0}, {100, 0}});
        fingers.Spread(spread);
        fingers.Spread(spread);
        EXPECT_EQ(map.Scale().x, pinched);
        EXPECT_EQ(zoom.IsScaling(), isScaling);
        fingers.Lift({1});
        // Lifting one finger raises a map that is under the smallest scale, as 1 is, up to it; the
        // others keep theirs.
        EXPECT_EQ(map.Scale().x, std::max(pinched, kMin));
        EXPECT_FALSE(zoom.IsScaling());
        fingers.Lift({0});
        map.Parent()->DestroyNow();
    }
}

TEST(PinchZoom, APinchWhoseFingersLiftTogetherWithAThirdEndsAllTheSame) {
    for (const auto& lifted : {std::initializer_list<int>{0, 1, 2}, {1, 2}}) {
        Node& map = BuildMap("Momentum");
        const PinchZoom& zoom = map.Add<PinchZoom>();
        Fingers fingers({{-100, 0}, {100, 0}});
        fingers.Spread(40);
        fingers.at.Add({0, 100});
        fingers.Post(InputEvent::Kind::PointerDown, 2);
        RunFrames();
        EXPECT_TRUE(zoom.IsScaling());
        fingers.Lift(lifted);
        EXPECT_FALSE(zoom.IsScaling());
        // After 1 and 2 have lifted, the first finger is still down and has to go before a new
        // drag.
        if (lifted.size() == 2) fingers.Lift({0});
        const float x = map.Position().x;
        DragBy({}, {-100, 0});
        EXPECT_LT(map.Position().x, x - 50);
        map.Parent()->DestroyNow();
    }
}

TEST(PinchZoom, APinchGoesOnWhileItsComponentIsOffAndEndsWhenItIsOnAgainWithoutTheFingers) {
    Node& map = BuildMap("Momentum");
    PinchZoom& zoom = map.Add<PinchZoom>();
    Fingers fingers({{-100, 0}, {100, 0}});
    fingers.Spread(40);
    // Being switched off does not end the pinch. The fingers lift while it is off, and that must
    // be noticed by the frame after it is on again, or the map could not be dragged.
    zoom.SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(zoom.IsScaling());
    fingers.Lift({0, 1});
    zoom.SetEnabled(true);
    RunFrames();
    EXPECT_FALSE(zoom.IsScaling());
    const float x = map.Position().x;
    DragBy({}, {-100, 0});
    EXPECT_LT(map.Position().x, x - 50);
}

TEST(PinchZoom, InADevelopmentRunTheKeysScaleTheMapInTenthsAndTheFingersNot) {
    Node& map = BuildMap("Momentum");
    map.Add<PinchZoom>();
    const auto press = [&](Key key, int times) {
        while (times-- > 0) SendInput({.kind = InputEvent::Kind::KeyDown, .key = key});
        return map.Scale();
    };
    EXPECT_EQ(press(Key::W, 1), (Vec3{1, 1, 1}));

    Host::Instance().Facts().isDevelopment = true;
    Fingers fingers({{-100, 0}, {100, 0}});
    fingers.Spread(40);
    fingers.Lift({0, 1});
    EXPECT_EQ(map.Scale(), (Vec3{1, 1, 1}));
    struct Case {
        Key key;
        int times;
        /// Of x and y, and of z.
        float flat;
        float depth;
    };
    const float past = std::pow(1.1f, 7.0f);
    // The cases run on one map, each from where the last left it. A press multiplies x, y and z by
    // 1.1 or 0.9, and only a scale already past a limit is set to it, with z back at 1. So 7
    // presses of W reach 1.1^7, about 1.95, and the eighth falls back to MAX_SCALE.
    for (const auto& [key, times, flat, depth] : {
             Case{Key::W, 7, past, past},
             {Key::W, 1, PinchZoom::MAX_SCALE, 1},
             {Key::E, 1, 0.9f * PinchZoom::MAX_SCALE, 0.9f},
             {Key::E, 5, std::pow(0.9f, 6.0f) * PinchZoom::MAX_SCALE, std::pow(0.9f, 6.0f)},
             {Key::E, 1, PinchZoom::MIN_SCALE, 1},
         }) {
        const Vec3 scale = press(key, times);
        EXPECT_NEAR(scale.x, flat, 1e-5f);
        EXPECT_EQ(scale.y, scale.x);
        EXPECT_NEAR(scale.z, depth, 1e-5f);
    }
    // The flag sits on the one Host, not on this map, so it is put back. The checks above are
    // EXPECTs, which go on after a failure, so this line is still reached.
    Host::Instance().Facts().isDevelopment = false;
}

TEST(PinchZoom, TheMapComesBackIntoViewAsAPinchEnds) {
    Node& map = BuildMap("Momentum");
    map.Add<PinchZoom>();
    map.SetScale({PinchZoom::MAX_SCALE, PinchZoom::MAX_SCALE, 1});
    // At the edge: 900 units of the map to the left of the panel's middle, 200 of them in view.
    map.SetX(700);
    Fingers fingers({{-100, 0}, {100, 0}});
    fingers.Spread(-40);
    // Pinching in shrinks the map and its reach, but the position is left alone until the fingers
    // lift.
    EXPECT_EQ(map.Position().x, 700);
    fingers.Lift({0, 1});
    RunSeconds(1);
    // The edge is half the scaled map less half the panel: at a scale of 1.5 that would be 750 -
    // 200 = 550.
    EXPECT_NEAR(map.Position().x, 0.5f * 1000 * map.Scale().x - 200, 1);
}

TEST(ScrollItem, ALandmarkMoveMeasuresTheEdgeWithThePanelsClipMovedAlongAndLeavesTheClipAsItWas) {
    const auto moveTo = [](bool ignoresEdges) {
        Node& map = BuildMap("MomentumAndSpring");
        Util::MoveScrollItem(map.Get<ScrollItem>(), map.Find("Landmark"), ignoresEdges, false);
        RunFrames(3);
        EXPECT_EQ(map.Parent()->Get<Panel>().ClipOffset(), (Vec2{})) << ignoresEdges;
        return map.Position().Flat();
    };
    // Ignoring the edges, the move is the landmark's place negated, which brings it to the middle.
    // Otherwise the window, moved by 450, reaches to 450 + 200 = 650, and a map of 500 to each
    // side covers that from 150.
    EXPECT_EQ(moveTo(true), (Vec2{-450, -100}));
    // The clip went 450 right as the map went left, and the map is pulled over until it covers that window.
    EXPECT_EQ(moveTo(false), (Vec2{150, -100}));
}

}  // namespace
