/*
 * Checks how sprite names with a common prefix become the frames of an animation, and how the
 * animation steps through them. The fixture adds one atlas, with its names out of order, which all
 * the tests share.
 */
#include "platform/widgets/sprite_frames.h"

#include "support/assets.h"
#include "support/frames.h"
#include "support/layouts.h"

using testing::ElementsAre;

namespace {

class SpriteFrames : public testing::Test {
protected:
    SpriteFrames() {
        AddAsset("Walk.atlas", R"(<Atlas><Sprite name="walk_10" size="4"/><Sprite name="walk_2" size="4"/>
            <Sprite name="walk_1" size="4"/><Sprite name="walker" size="4"/><Sprite name="walk" size="4"/>
            <Sprite name="run_1" size="4"/></Atlas>)");
    }
};

TEST_F(SpriteFrames, FollowTheirNumbersAndLeaveTheBareNameOut) {
    // Sorted by number, 10 comes after 2; sorted as text it would come before. With the shorter
    // prefix, walker has no number and goes first.
    EXPECT_THAT(FramesByPrefix("Walk", "walk_"), ElementsAre("walk_1", "walk_2", "walk_10"));
    EXPECT_THAT(FramesByPrefix("Walk", "walk"), ElementsAre("walker", "walk_1", "walk_2", "walk_10"));
    EXPECT_TRUE(FramesByPrefix("Walk", "swim").empty());
    EXPECT_TRUE(FramesByPrefix("Nowhere", "walk").empty());
}

TEST_F(SpriteFrames, StepOnLoopAndRestartFromTheFirst) {
    Node& root = BuildLayout("<Sprite size='10'/>");
    auto& animation = root.Add<SpriteFrameAnimation>();
    animation.Play("Walk", "walk_", 10);
    Sprite& sprite = root.Get<Sprite>();
    EXPECT_EQ(sprite.SpriteName(), "walk_1");
    // Ten frames a second give each 0.1 seconds: 0.25 is in the third frame, and 0.35 wraps round
    // to the first.
    RunSeconds(0.25f);
    EXPECT_EQ(sprite.SpriteName(), "walk_10");
    RunSeconds(0.1f);
    EXPECT_EQ(sprite.SpriteName(), "walk_1");
    RunSeconds(0.1f);
    animation.Restart();
    // The first frame must be back at once, before another frame runs.
    EXPECT_EQ(sprite.SpriteName(), "walk_1");
    EXPECT_EQ(animation.FrameIndex(), 0);
}

TEST_F(SpriteFrames, APrefixWithoutFramesStandsStillAsASpriteName) {
    Node& root = BuildLayout("<Sprite size='10'/>");
    // The prefix equals a whole sprite name, which does not count as a frame, so it is shown as a
    // still picture.
    root.Add<SpriteFrameAnimation>().Play("Walk", "run_1");
    RunSeconds(1);
    EXPECT_EQ(root.Get<Sprite>().SpriteName(), "run_1");
}

}  // namespace
