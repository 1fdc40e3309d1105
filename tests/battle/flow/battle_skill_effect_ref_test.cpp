/*
 * Counts two users onto one effect node and checks that only the second release reports the last
 * user and removes the node.
 */
#include "battle/flow/battle_skill_effect_ref.h"

#include "support/frames.h"
#include "support/support.h"

TEST(BattleSkillEffectRefTest, TheEffectGoesWithItsLastUser) {
    Node& root = Node::Create("Effects");
    auto& users = Node::Create("ShieldBuff", &root).Add<BattleSkillEffectRef>();
    const Handle<BattleSkillEffectRef> effect(&users);
    users.AddRef();
    users.AddRef();
    EXPECT_FALSE(users.RemoveRef());
    EXPECT_TRUE(users.RemoveRef());
    EXPECT_FALSE(root.TryFind("ShieldBuff"));
    // The parent has already lost the node by now; the handle is expected to be empty only after a
    // frame.
    RunFrames(1);
    EXPECT_FALSE(effect);
}
