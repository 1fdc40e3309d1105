#include "ui/maps/scroll_item.h"

#include "support/layouts.h"
#include "ui/maps/pinch_zoom.h"
#include "ui/util_lists.h"

namespace {

/// A map that can move 300 units each way, with a landmark near its right edge.
Node& BuildMap(std::string_view dragEffect) {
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
    EXPECT_EQ(map.Position().x, 90);
    DragBy({}, {-100, 0}, true);
    RunSeconds(2);
    EXPECT_LT(map.Position().x, -20);
}

TEST(ScrollItem, AGlideGoesOnWhenItsComponentIsSwitchedOffAndOnAgain) {
    const auto glide = [](bool isSwitched) {
        Node& map = BuildMap("MomentumAndSpring");
        DragBy({}, {-100, 0}, true);
        RunSeconds(0.1f);
        if (isSwitched) {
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
        for (float x : {10, 510}) SendInput({InputEvent::Kind::PointerMove, {x, 0}});
        EXPECT_EQ(map.Position().x, pulledTo);
        SendInput({InputEvent::Kind::PointerUp, {510, 0}});
        RunSeconds(2);
        EXPECT_NEAR(map.Position().x, 300, 1);
        map.Parent()->DestroyNow();
    }
}

TEST(ScrollItem, ZoomsBetweenItsLimitsAndStaysInView) {
    Node& map = BuildMap("MomentumAndSpring");
    map.Add<PinchZoom>();
    const auto turnWheel = [](float notch) {
        for (int turn = 0; turn < 12; ++turn) SendInput({.kind = InputEvent::Kind::Wheel, .wheel = notch});
    };
    turnWheel(1);
    EXPECT_EQ(map.Scale().x, PinchZoom::MAX_SCALE);
    map.SetX(700);
    turnWheel(-1);
    EXPECT_EQ(map.Scale().x, PinchZoom::MIN_SCALE);
    EXPECT_EQ(map.Position().x, 310);
}

TEST(ScrollItem, CentresOnALandmarkAsFarAsTheEdgeAllows) {
    Node& map = BuildMap("MomentumAndSpring");
    Util::MoveScrollItem(map.Get<ScrollItem>(), map.Find("Landmark"), false, false);
    RunFrames(3);
    EXPECT_EQ(map.Position().Flat(), (Vec2{-300, -100}));
}

}  // namespace
