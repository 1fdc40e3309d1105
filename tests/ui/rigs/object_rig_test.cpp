#include "ui/rigs/object_rig.h"

#include "support/assets.h"
#include "support/frames.h"
#include "ui/rigs/rig_followers.h"

namespace {

using Animation = ObjectRig::Animation;

class ObjectRigTest : public testing::Test {
protected:
    ObjectRigTest() {
        for (const char* name : {"Rig/Doll.rig", "Rig/Tomb.rig"}) {
            AddAsset(name,
                     R"(<Rig><Bone name="Hit_Point" at="0,40"/><Part bone="Hit_Point" sprite="boot" size="100,300"/>
                <Animation name="idle run attack victory idle_wolf attack_wolf" length="0.1"/></Rig>)");
        }
        rig->Init("Rig/", "Doll", Animation::idle, nullptr);
    }

    const std::string& Playing() const { return rig->GetSkeleton().AnimationName(); }

    Handle<ObjectRig> rig = ObjectRig::Create(Node::Create("Holder"));
};

TEST_F(ObjectRigTest, ReturnsToIdleUnderItsSuffixUnlessItHasWon) {
    rig->ChangeSkinAnimation("normal", "attack_wolf", false);
    RunSeconds(0.2f);
    EXPECT_EQ(Playing(), "idle_wolf");
    EXPECT_THROW(rig->ChangeAnimation(Animation::jump), Error);
    rig->ChangeSkinAnimation("normal", "idle", false);
    rig->Init("Rig/", "Doll", "", "", "run", "", nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(Playing(), "run");
    rig->SetWin();
    RunSeconds(0.3f);
    EXPECT_EQ(Playing(), "victory");
}

TEST_F(ObjectRigTest, AFlashOutlastsTheEndOfPoison) {
    constexpr Color kRed{1, 0, 0};
    rig->SetPoison(true);
    rig->ChangeColor(kRed, 0.2f);
    rig->SetPoison(false);
    EXPECT_EQ(rig->GetSkeleton()._tint, kRed);
    RunSeconds(0.2f);
    EXPECT_EQ(rig->GetSkeleton()._tint, Color::White());
}

TEST_F(ObjectRigTest, FitsABoxCarriesFollowersAndGoesWithItsTomb) {
    rig->SetScale(220, 150);
    RigFollower& follower = RigFollower::Add(Node::Create("Number"));
    follower.Init(rig->GetSkeleton(), "Hit_Point");
    RunFrames();
    EXPECT_FLOAT_EQ(follower.GetNode().Position().y, 20);
    rig->SetDeathAutoDestroy(true);
    RunSeconds(0.2f);
    EXPECT_FALSE(rig);
    EXPECT_FALSE(follower.IsActive());
}

}  // namespace
