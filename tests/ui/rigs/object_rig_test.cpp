/*
 * Plays small rigs, registered from text, and checks which animation follows another, how tints
 * end, how a rig fits a box and how other nodes follow its bones. Every animation lasts 0.1 s, so
 * a run of 0.2 s takes a one-shot past its end. Followers take their place when a frame runs, so
 * positions are read after RunFrames.
 */
#include "ui/rigs/object_rig.h"

#include "platform/widgets/sprite.h"
#include "support/assets.h"
#include "support/frames.h"
#include "ui/rigs/rig_followers.h"

namespace {

using Animation = ObjectRig::Animation;

class ObjectRigTest : public testing::Test {
protected:
    ObjectRigTest() {
        // Both rigs must be registered before Init loads one; the tomb is needed when a rig dies.
        for (const char* name : {"Rig/Doll.rig", "Rig/Tomb.rig"}) {
            AddAsset(name,
                     R"(<Rig><Bone name="Hit_Point" at="0,40"/><Part bone="Hit_Point" sprite="boot" size="100,300"/>
                <Animation name="idle run attack victory idle_wolf attack_wolf" length="0.1"/></Rig>)");
        }
        rig->Init("Rig/", "Doll", Animation::idle, nullptr);
    }

    const std::string& Playing() const { return rig->GetSkeleton().AnimationName(); }

    // Members are built before the constructor body, so the rig exists, still without a skeleton
    // of its own choosing, when Init is called there.
    Handle<ObjectRig> rig = ObjectRig::Create(Node::Create("Holder"));
};

TEST_F(ObjectRigTest, ReturnsToIdleUnderItsSuffixUnlessItHasWon) {
    rig->ChangeSkinAnimation("normal", "attack_wolf", false);
    RunSeconds(0.2f);
    EXPECT_EQ(Playing(), "idle_wolf");
    // The rig has no "jump", and asking for it throws.
    EXPECT_THROW(rig->ChangeAnimation(Animation::jump), Error);
    rig->ChangeSkinAnimation("normal", "idle", false);
    // This Init makes "run" the animation to rest in, in place of idle.
    rig->Init("Rig/", "Doll", "", "", "run", "", nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(Playing(), "run");
    rig->SetWin();
    // Three times the length of "victory": having won, the rig does not fall back to "run".
    RunSeconds(0.3f);
    EXPECT_EQ(Playing(), "victory");
}

TEST_F(ObjectRigTest, AFlashOutlastsTheEndOfPoison) {
    constexpr Color kRed{1, 0, 0};
    rig->SetPoison(true);
    rig->ChangeColor(kRed, 0.2f);
    // Poison ends while the flash still runs and must not wipe its colour; white returns when the
    // 0.2 s are over.
    rig->SetPoison(false);
    EXPECT_EQ(rig->GetSkeleton()._tint, kRed);
    RunSeconds(0.2f);
    EXPECT_EQ(rig->GetSkeleton()._tint, Color::White());

    // A skeleton built anew starts untinted.
    rig->ChangeColor(kRed, 0);
    rig->Reset();
    EXPECT_EQ(rig->GetSkeleton()._tint, Color::White());
}

TEST_F(ObjectRigTest, FitsABoxCarriesFollowersAndGoesWithItsTomb) {
    // The part is 100 by 300, so the box allows 2.2 across and 0.5 up. The smaller one wins, which
    // brings the bone from 40 down to 20.
    rig->SetScale(220, 150);
    RigFollower& follower = RigFollower::Add(Node::Create("Number"));
    follower.Init(rig->GetSkeleton(), "Hit_Point");
    RunFrames();
    EXPECT_FLOAT_EQ(follower.GetNode().Position().y, 20);
    rig->SetDeathAutoDestroy(true);
    RunSeconds(0.2f);
    EXPECT_FALSE(rig);
    // The follower outlives its rig, but switches off once there is no bone to follow.
    EXPECT_FALSE(follower.IsActive());
}

TEST_F(ObjectRigTest, ARaidMarkSitsOnItsBoneWithALineBackToItsWeapon) {
    Node& weapon = Node::Create("Weapon");
    Node& end = Node::Create("Line", &weapon);
    end.SetPosition({30, -100, 0});
    Node& mark = Node::Create("Mark", &weapon);
    Sprite& line = Node::Create("TargetLine", &mark).Add<Sprite>();
    RaidRigFollower::Add(mark).Init(rig->GetSkeleton(), "Hit_Point", &line, &end);
    RunFrames();
    EXPECT_FLOAT_EQ(mark.WorldPosition().y, rig->GetSkeleton().BoneWorldPosition("Hit_Point").y);
    // The line leaves the mark for the weapon, a little longer than the way, so that it tucks under both ends.
    const Vec3 way = end.Position() - mark.Position();
    EXPECT_FLOAT_EQ(line.Width(), std::trunc(way.Length() + 12));
    const float degrees = line.GetNode().Rotation() * kRadiansPerDegree;
    // Cosine and sine together fix the direction, whatever full turns the angle holds.
    EXPECT_NEAR(std::cos(degrees), way.x / way.Length(), 1e-4);
    EXPECT_NEAR(std::sin(degrees), way.y / way.Length(), 1e-4);
}

}  // namespace
