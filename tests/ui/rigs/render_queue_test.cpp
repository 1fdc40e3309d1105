#include "ui/rigs/render_queue.h"

#include "platform/animation/particles.h"
#include "support/layouts.h"

namespace {

TEST(ParticleScaling, EachSystemTakesTheObjectsScaleTimesTheFactorAndOneOnTheObjectItselfGoesFirst) {
    struct Case {
        bool isOnTheObject;
        /// Of x, for the object and for each system below it; z follows its own.
        float object, sparks, embers;
    };
    for (const auto& [isOnTheObject, object, sparks, embers] : {
             Case{false, 2, 6, 6},
             {true, 6, 18, 18},
         }) {
        SCOPED_TRACE(isOnTheObject);
        // The object as a screen leaves it: already scaled by the factor.
        Node& effect = BuildLayout(R"(
            <Node name='Effect' scale='2,2'>
              <Sprite name='Glow' size='40,40'/>
              <Node name='Sparks' scale='0.5,0.5'><Component class='Particles'/></Node>
              <Node name='Embers' active='false'><Component class='Particles'/></Node>
            </Node>)");
        if (isOnTheObject) effect.Add<Particles>();
        effect.Add<ParticleScaling>().SetScale(3);
        const float depth = isOnTheObject ? 3 : 1;
        EXPECT_EQ(effect.Scale(), (Vec3{object, object, depth}));
        EXPECT_EQ(effect.Find("Sparks").Scale(), (Vec3{sparks, sparks, 3 * depth}));
        EXPECT_EQ(effect.Find("Embers").Scale(), (Vec3{embers, embers, 3 * depth}));
        EXPECT_EQ(effect.Find("Glow").Scale(), (Vec3{1, 1, 1}));
        effect.DestroyNow();
    }
}

}  // namespace
