#include "ui/rigs/render_queue.h"

#include "platform/animation/particles.h"
#include "support/draws.h"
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

TEST(ParticleScaling, TheSystemsItScalesAreDrawnAtTheirOwnScaleWhereTheirParentsPlaceThem) {
    struct Case {
        bool isOnTheObject;
        /// Of x; negative for a mirrored fighter.
        float fighter;
        /// The scale each is drawn at, and where the particle of Sparks goes.
        float own, sparks, smoke, sparksX;
    };
    for (const auto& [isOnTheObject, fighter, own, sparks, smoke, sparksX] : {
             Case{false, 1.3f, 0, 6, 1.3f, 100 + 1.3f * 2 * 10},
             {true, 1.3f, 6, 18, 1.3f, 100 + 1.3f * 6 * 10},
             // A mirror above it is kept, as a turn would be.
             {false, -1.3f, 0, -6, -1.3f, 100 - 1.3f * 2 * 10},
         }) {
        SCOPED_TRACE(Format("{0} {1}", isOnTheObject, fighter));
        // Each system's grain tells its particles apart; each has one particle, which stays where it starts.
        Node& root = BuildLayout(
            Format(R"(
            <Node name='Fighter' x='100' scale='{0},1.3'>
              <Node name='Effect' scale='2,2'>
                {1}
                <Sprite name='Glow' size='40,40'/>
                <Node name='Sparks' x='10' scale='0.5,0.5'><Component class='Particles' burst='1' speed='0' grain='10'/></Node>
                <Node name='Embers' active='false'><Component class='Particles' burst='1' speed='0' grain='11'/></Node>
              </Node>
              <Node name='Smoke'><Component class='Particles' burst='1' speed='0' grain='12'/></Node>
            </Node>)",
                   fighter, isOnTheObject ? "<Component class='Particles' burst='1' speed='0' grain='8'/>" : ""));
        root.Find("Effect").Add<ParticleScaling>().SetScale(3);
        RunFrames();  // Out of the first moment, in which a particle is not yet seen.

        const List<DrawnSquare> ofSparks = DrawnSquares(10);
        ASSERT_EQ(ofSparks.Count(), 1);
        EXPECT_FLOAT_EQ(ofSparks[0].scale, sparks);
        EXPECT_FLOAT_EQ(ofSparks[0].origin.x, sparksX);
        EXPECT_TRUE(DrawnSquares(11).empty());
        // One that no scaling touches takes its parents' scale.
        ASSERT_EQ(DrawnSquares(12).Count(), 1);
        EXPECT_FLOAT_EQ(DrawnSquares(12)[0].scale, smoke);
        if (isOnTheObject) {
            ASSERT_EQ(DrawnSquares(8).Count(), 1);
            EXPECT_FLOAT_EQ(DrawnSquares(8)[0].scale, own);
            EXPECT_FLOAT_EQ(DrawnSquares(8)[0].origin.x, 100);
        }
        root.DestroyNow();
    }
}

}  // namespace
