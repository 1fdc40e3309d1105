/*
 * Drives the fighters' views on a real battle field and reads the outcome from the node tree, the
 * animation and what is drawn. The fixture stages a battle, builds the scene prefab with its
 * background and puts the field on top; a test then calls a view directly, or sends an action
 * through the field, and looks up the nodes that appear. Time passes only when a test runs frames,
 * so what is read straight after a call is the state at birth. Effect designs come from shared
 * tables, so the tests that alter a position put it back.
 */
#include <gtest/gtest.h>

#include "battle/flow/battle_skill_effect_ref.h"
#include "battle/flow/scene/battle_field.h"
#include "design/core/battle/design_fight_function.h"
#include "design/core/battle/design_skill_effect.h"
#include "design/core/heroes/design_character.h"
#include "design/table_manager.h"
#include "platform/animation/clip.h"
#include "support/draws.h"
#include "support/game/figures.h"
#include "support/game/screens.h"
#include "support/game/staged_battle.h"
#include "ui/rigs/object_rig.h"
#include "ui/rigs/render_queue.h"

namespace {

class BattleGameObjectTest : public ScreenTest {
protected:
    void SetUp() override { SetUpField(true); }
    /// A field of the staged battle, while the battle scene is the current one or not, with the effect size of the
    /// first hero's design.
    void SetUpField(bool inBattleScene, float heroEffectSize = 1) {
        // The base set-up is called from here, so a derived fixture overrides SetUp with a call to
        // SetUpField alone. The effect size is written before the battle is staged and the field
        // built, so that the views find it in place.
        ScreenTest::SetUp();
        Tables().GetDesignCharacter(1)->_effectSize = heroEffectSize;
        StagedBattle staged;
        staged.version = 1;
        const Battle& battle = staged.Stage();
        if (inBattleScene) {
            Engine::Instance().LoadScene("Battle");
            RunFrames(3);
        }
        // The prefab is made after the scene has loaded, and the field last, since it is built on
        // the prefab's nodes.
        _root = Instantiate("Battle/Prefab_BattleScene", nullptr);
        // The background, as the scene lays it before the fighters come.
        Instantiate("BattleBG/BattleBG_01", &_root->Find("Background"));
        _field = BattleField(*_root, battle, 0);
        RunFrames();
    }

    BattleGameObject& Hero() const { return *_field.Side(true)[0]; }
    /// A newer snapshot of the hero, for the view to take.
    Shared<BattleObject> Snapshot() const {
        // The snapshot is a separate object, so a test can change it freely before handing it
        // over. Its count is one above the hero's because a view ignores a snapshot that is not
        // newer.
        auto snapshot = Hero().Fighter().Portrait();
        snapshot->_refCount = Hero().Fighter()._refCount + 1;
        return snapshot;
    }
    float X() const { return Hero().GetNode().Position().x; }
    ObjectRig::Animation Animation() const {
        // The rig is looked up below Body and dereferenced at once, so the fighter must have its
        // figure by the time this is called.
        return Hero().GetNode().Find("Body").TryGetInChildren<ObjectRig>()->GetCurrentAnimation();
    }

    /// What the floating numbers on the field read, in the order in which they were made.
    List<std::string> Numbers() const {
        List<std::string> texts;
        const std::function<void(const Node&)> collect = [&](const Node& node) {
            // Inactive nodes are passed over, which keeps the field's own DamageLabel template out
            // of the list. The walk takes a parent before its children and siblings in their
            // order.
            if (node.Name() == "DamageLabel" && node.IsActiveInHierarchy()) texts.Add(node.Find<Label>("Label").Text());
            for (const Node* child : node.Children()) collect(*child);
        };
        collect(*_root);
        return texts;
    }

    Handle<Node> _root;
    BattleField _field;
};

TEST_F(BattleGameObjectTest, AReplayedWalkIsSpentFrameByFrameAtTheFightersSpeed) {
    const auto snapshot = Snapshot();
    snapshot->_moveSpeed = 100;
    // The walk lasts 3.5 - 2.0 = 1.5 seconds, which at a speed of 100 makes 150 units, or three
    // steps of half a second with 50 units each.
    snapshot->_moveStartTime = 2.0_m;
    snapshot->_moveEndTime = 3.5_m;
    Hero().setBattleObjectData(snapshot);
    BattleActionFormat stop;
    stop._type1 = ActionTypes::ACTION_TYPE_1_MOVE;
    stop._type2 = ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_STOP;
    stop._actionObject = snapshot;

    const float start = X();
    // The walk is replayed from its stop action: that is when its length in time is known. The
    // snapshot has to be set first, as it carries the speed and both times.
    Hero().move(stop);
    for (const float walked : {50.0f, 100.0f, 150.0f}) {
        Hero().movePosition(0.5_m);
        EXPECT_FLOAT_EQ(X(), start + walked);
        // The fighter still runs after the third step, although the time is then used up; it turns
        // idle only on the next call, which finds nothing left to walk.
        EXPECT_EQ(Animation(), ObjectRig::Animation::run);
    }
    Hero().movePosition(0.5_m);
    EXPECT_FLOAT_EQ(X(), start + 150);
    EXPECT_EQ(Animation(), ObjectRig::Animation::idle);

    // At the far edge the budget is spent without a step.
    Hero().GetNode().SetX(static_cast<float>(Battle::_posXMax));
    // The same stop action grants the 1.5 seconds anew, so without the limit the fighter would now
    // walk 50 units past the edge.
    Hero().move(stop);
    Hero().movePosition(0.5_m);
    EXPECT_FLOAT_EQ(X(), static_cast<float>(Battle::_posXMax));
}

TEST_F(BattleGameObjectTest, OnlyANewerSnapshotIsTaken) {
    const auto newer = Snapshot();
    newer->_curHp = newer->_maxHp / 2;
    const auto same = newer->Portrait();
    // The count is set by hand to make the two snapshots equally new. They differ only in hit
    // points, so taking the second by mistake would empty the bar.
    same->_refCount = newer->_refCount;
    same->_curHp = 0;
    const Slider& bar = Hero().GetNode().Find<Slider>("HP/Hp");

    Hero().setBattleObjectData(newer);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.01f);
    Hero().setBattleObjectData(same);
    // The view holds the very snapshot it was given, not a copy, so comparing addresses tells
    // which one it took.
    EXPECT_EQ(&Hero().Fighter(), newer.Get());
    EXPECT_NEAR(bar.Value(), 0.5f, 0.01f);
}

// The figures are drawn looking left: the player's side, on the left of the field, is mirrored to face the other.
TEST_F(BattleGameObjectTest, ThePlayersSideIsMirroredAndEachSideFacesTheOther) {
    for (const bool isPlayer1 : {true, false}) {
        // An empty side would let the loop below pass without checking anything.
        ASSERT_FALSE(_field.Side(isPlayer1).empty());
        for (const auto& view : _field.Side(isPlayer1)) {
            const ObjectRig& rig = *view->GetNode().Find("Body").TryGetInChildren<ObjectRig>();
            // The flag and the picture are checked separately: the flag says the skeleton is
            // mirrored, and LooksRight that the figure really ends up facing the other side.
            EXPECT_EQ(rig.GetSkeleton()._flipX, isPlayer1) << view->Name();
            EXPECT_EQ(LooksRight(rig), isPlayer1) << view->Name();
        }
    }
}

TEST_F(BattleGameObjectTest, AFallenBossLeavesATombThreeTimesItsSize) {
    StagedBattle staged;
    staged.version = 1;
    staged.monsters = {120, 106};  // A field boss and an ordinary monster.
    const Battle& battle = staged.Stage();
    // This test needs other enemies than the fixture's, so it builds a second scene and field of
    // its own beside the first.
    const Handle<Node> root = Instantiate("Battle/Prefab_BattleScene", nullptr);
    Instantiate("BattleBG/BattleBG_01", &root->Find("Background"));
    BattleField field(*root, battle, 0);
    RunFrames();
    ASSERT_EQ(field.Side(false).Count(), 2);
    for (const auto& view : field.Side(false)) {
        const ObjectRig& rig = *view->GetNode().Find("Body").TryGetInChildren<ObjectRig>();
        // The scale is read before death, since an ordinary monster must keep exactly this value
        // while the boss's rig goes to 3.
        const float before = rig.GetNode().Scale().x;
        view->death();
        const bool isBoss = view->Fighter()._monsterData->_designId == 120;
        EXPECT_FLOAT_EQ(rig.GetNode().Scale().x, isBoss ? 3.0f : before) << view->Fighter()._monsterData->_designId;
    }
}

TEST_F(BattleGameObjectTest, ABulletSpansTheDistanceLessWhatTheFightersSizeAddsToIt) {
    BattleGameObject& archer = *_field.Side(true).Where([](const auto& view) {
        return view->Fighter()._characterData->_designId == 3;  // Fights from afar.
    })[0];
    // The widths fit 500 × (2 - ratio): a ratio of 1.2 takes a fifth off the distance and gives
    // 400, 1.0 leaves 500, and 0.5 adds half and gives 750. A smaller fighter thus has a longer
    // bullet.
    for (const auto& [ratio, width] : {std::pair{1.2_m, 400.0f}, {1.0_m, 500.0f}, {0.5_m, 750.0f}}) {
        SCOPED_TRACE(ratio.ToString());
        // The ratio is written to the fighter before the attack, because the bullet gets its width
        // when it is made.
        archer.Fighter().Unit()._sizeRatio = ratio;
        archer.normalAttack(true, {.attackDistance = 500});
        Widget* bullet = nullptr;
        const std::function<void(Node&)> find = [&](Node& node) {
            if (node.Name() == "Bullet") bullet = node.TryGet<Widget>();
            for (Node* child : node.Children()) find(*child);
        };
        find(archer.GetNode().Find("EffectRoot"));
        ASSERT_NE(bullet, nullptr);
        EXPECT_FLOAT_EQ(bullet->Width(), width);
        // The old bullet is cleared away before the next ratio, so that the search cannot take it
        // for the new one.
        archer.GetNode().Find("EffectRoot").DestroyChildren();
        RunFrames();
    }
}

TEST_F(BattleGameObjectTest, AmountsAreShownWholeAndSplitAsTheBlowIs) {
    // Each part shows the whole units of its share: 1000 in 3 parts gives 333 three times, and the
    // remainder is dropped. A negative amount is shown with a plus, so -250 reads +250. Amounts
    // below one whole unit show nothing, even -0.6, which rounding would have made 1, and neither
    // does a blow of 0 parts.
    const std::tuple<Decimal, int, List<std::string>> cases[] = {
        {1000, 3, {"333", "333", "333"}}, {-250, 1, {"+250"}}, {-0.6_m, 1, {}}, {0.4_m, 1, {}}, {500, 0, {}}};
    for (const auto& [amount, parts, shown] : cases) {
        SCOPED_TRACE(amount.ToString());
        Hero().createDamageLabel(false, amount, parts, 0.2f);
        // No frame has run since the call, so all parts of a blow must exist as soon as it
        // returns.
        EXPECT_EQ(Numbers(), shown);
        // The numbers need time to disappear, or the next case would count them as its own.
        RunSeconds(1.5f);
    }
}

TEST_F(BattleGameObjectTest, EveryPartOfABlowStandsWhereItsTemplateDoesUnderTheFighter) {
    // The template's position is relative to its parent, so it can be applied under a fighter
    // unchanged.
    const Node& prefab = _root->Find("DamageLabel");
    Node& effectRoot = Hero().GetNode().Find("EffectRoot");
    Hero().createDamageLabel(false, 900, 3, 0.2f);
    List<Node*> labels;
    const std::function<void(Node&)> collect = [&](Node& node) {
        if (node.Name() == "DamageLabel" && node.IsActiveInHierarchy()) labels.Add(&node);
        for (Node* child : node.Children()) collect(*child);
    };
    collect(*_root);
    ASSERT_EQ(labels.Count(), 3);
    for (const Node* label : labels) {
        // Bound to the figure, a number stays under the effect root; otherwise it keeps its place on the screen.
        Node& probe = (label->Parent() == &effectRoot ? effectRoot : Hero().GetNode()).AddChild("Probe");
        // Placed like the template under the expected parent, the probe gets its world position
        // from the engine, with the fighter's place and scale included. The label may hang
        // elsewhere in the tree, so only world positions can be compared.
        probe.SetPosition(prefab.Position());
        EXPECT_NEAR(label->WorldPosition().x, probe.WorldPosition().x, 0.01f);
        EXPECT_NEAR(label->WorldPosition().y, probe.WorldPosition().y, 0.01f);
        // The probe goes at once, since no frame runs between two labels.
        probe.DestroyNow();
    }
}

TEST_F(BattleGameObjectTest, NumbersOfBlowsAMomentApartStayALineApartAndThoseOfOneInstantStandAsTheirTemplate) {
    const Vec3 template_ = _root->Find("DamageLabel/Label").Position();
    // A gap of 0.2 seconds must leave the numbers a line apart. With no gap they may overlap, and
    // only their sideways place is checked.
    for (const float apart : {0.2f, 0.0f}) {
        SCOPED_TRACE(apart);
        Hero().createDamageLabel(false, 100);
        RunSeconds(apart);
        Hero().createDamageLabel(false, 200);
        RunFrames();
        List<Label*> labels;
        const std::function<void(Node&)> collect = [&](Node& node) {
            if (node.Name() == "DamageLabel" && node.IsActiveInHierarchy()) labels.Add(&node.Find<Label>("Label"));
            for (Node* child : node.Children()) collect(*child);
        };
        collect(*_root);
        ASSERT_EQ(labels.Count(), 2);
        // One line is taken to be as high as the font size, the least distance allowed between the
        // two numbers.
        const float height = labels[0]->FontSize();
        // Until the first begins to fade.
        for (int frame = 0; frame < 12; ++frame) {
            SCOPED_TRACE(frame);
            // The distance is measured anew in every frame, as the numbers might start apart and
            // still close up while they rise.
            const Vec3 between = labels[0]->GetNode().WorldPosition() - labels[1]->GetNode().WorldPosition();
            // The numbers rise at one pace, so a later one never catches an earlier one up; none is moved aside.
            if (apart > 0) EXPECT_GE(std::abs(between.y), height) << between.y;
            for (const Label* label : labels) EXPECT_FLOAT_EQ(label->GetNode().Position().x, template_.x);
            RunFrames();
        }
        // Both numbers must be gone before the second round, which expects to find exactly two.
        RunSeconds(1.5f);
    }
}

class BattleGameObjectOutsideItsScene : public BattleGameObjectTest {
protected:
    void SetUp() override { SetUpField(false); }
};

TEST_F(BattleGameObjectOutsideItsScene, NoFloatingNumberIsShown) {
    // The prefab and the field are built as for the other tests, and only the current scene
    // differs. The same kind of call shows numbers there, so the empty list comes from the scene
    // alone.
    Hero().createDamageLabel(false, 500);
    Hero().createDamageLabel(true, -300, 2, 0.1f);
    EXPECT_EQ(Numbers(), List<std::string>{});
}

TEST_F(BattleGameObjectTest, BuffsThatShowOneLastingEffectShareItUntilTheLastEnds) {
    constexpr int kShieldEffect = 6;
    DesignFightFunctionData shield;
    // The entries 0 and 999 around the shield add nothing under the effect root, where the child
    // count stays at 1.
    shield._skillEffectList = {0, kShieldEffect, 999};
    // The node is looked up on each call, because a pointer kept from before would not tell
    // whether the effect has been removed.
    const auto lasting = [&] { return Hero().GetNode().TryFind<BattleSkillEffectRef>("EffectRoot/ShieldBuff"); };

    Hero().CreateSkillEffect(BattleGameObject::EffectTimming::Time, shield);
    Hero().CreateSkillEffect(BattleGameObject::EffectTimming::Time, shield);
    ASSERT_NE(lasting(), nullptr);
    EXPECT_EQ(Hero().GetNode().Find("EffectRoot").ChildCount(), 1);
    // Two buffs were started, so the first removal leaves one user and the effect stays; the
    // second leaves none and the effect goes. A frame is run after each, so that a removal has
    // taken place before the check.
    Hero().RemoveSkillEffect(shield);
    RunFrames();
    EXPECT_NE(lasting(), nullptr);
    Hero().RemoveSkillEffect(shield);
    RunFrames();
    EXPECT_EQ(lasting(), nullptr);
}

TEST_F(BattleGameObjectTest, AnEffectThatKeepsItsPlaceInTheOrderIsDrawnAboveItsFighterOrTheBattlefield) {
    using Position = DesignSkillEffectData::Position;
    constexpr int kHealEffect = 5;
    DesignSkillEffectData& heal = *Tables().getSkillEffect(kHealEffect);
    DesignFightFunctionData function;
    function._skillEffectList = {kHealEffect};
    struct Case {
        Position position;
        std::string path;
        const Widget* target;
        int offset;
    };
    const Widget& shadow = Hero().GetNode().Find<Widget>("Body/Shadow");
    Node& picture = *_root->Find("Background").TryFindDeep("Picture");
    const Widget* battlefield = picture.TryGet<Widget>();
    // On the fighter the order is counted from its shadow, with an offset of 2; both screen
    // positions count from the background picture, with an offset of 17. Each position also has
    // its own parent node, hence the different paths.
    const Case cases[] = {{Position::Self, "EffectRoot/Heal", &shadow, 2},
                          {Position::Screen, "EffectScreen/Heal", battlefield, 17},
                          {Position::Screen_Self, "EffectScreenSelf/Heal", battlefield, 17}};
    const Position kept = heal._position;
    for (const Case& test : cases) {
        // The position is read from the design when the effect is made, so it must be changed
        // before the call below.
        heal._position = test.position;
        Hero().CreateSkillEffect(BattleGameObject::EffectTimming::Attack, function);
        Node& shown = (test.position == Position::Self ? Hero().GetNode() : *_root).Find(test.path);
        const auto* order = shown.TryGet<TargetRenderQChanger>();
        ASSERT_NE(order, nullptr) << test.path;
        EXPECT_EQ(order->Target(), test.target) << test.path;
        EXPECT_EQ(order->RenderQ(), test.offset) << test.path;
        // The offset is only a setting, so for the screen effects the actual drawing order is
        // compared as well.
        if (test.position != Position::Self) EXPECT_GT(FirstDrawn(shown), FirstDrawn(picture)) << test.path;
    }
    heal._position = kept;
}

class BattleGameObjectOfLargeEffects : public BattleGameObjectTest {
protected:
    void SetUp() override { SetUpField(true, kEffectSize); }
    static constexpr float kEffectSize = 1.5f;
};

/// A bare node that plays the shared clip of one-shot effects from the same moment: the size that the clip alone
/// gives at each moment.
Node& ClipAlone() {
    Node& node = Node::Create("ClipAlone");
    ClipPlayer& player = node.Add<ClipPlayer>();
    player.AddClip(FindAsset<Clip>("Common/Animation/FxDestroy"), "FxDestroy");
    player.Play("FxDestroy");
    return node;
}

TEST_F(BattleGameObjectOfLargeEffects, AScaledEffectOfItsOwnGrowsByTheFightersSizeAndTwiceByItsEffectSize) {
    // Its particles lie on its root, beside its two sprites, and so are handled before anything below it.
    constexpr int kImpactEffect = 2;
    DesignFightFunctionData blow;
    blow._skillEffectList = {kImpactEffect};
    Hero().CreateSkillEffect(BattleGameObject::EffectTimming::Attack, blow);
    // The bare node is made before any frame runs after the effect, so both clips stand at the
    // same moment and their scales can be compared.
    const Node& clip = ClipAlone();
    const Node& impact = Hero().GetNode().Find("EffectRoot/Impact");
    const Vec3 fighter = Hero().GetNode().Scale();
    // The effect size counts twice, so 1.5 makes the effect 1.5 × 1.5 = 2.25 times as large, on
    // top of the fighter's own scale and the clip's.
    EXPECT_FLOAT_EQ(impact.Scale().x, fighter.x * kEffectSize * kEffectSize * clip.Scale().x);
    EXPECT_FLOAT_EQ(impact.Scale().y, fighter.y * kEffectSize * kEffectSize * clip.Scale().y);
    // The sprites keep their own scale, and so grow with the root.
    for (const Node* sprite : impact.Children()) EXPECT_EQ(sprite->Scale(), (Vec3{1, 1, 1}));
}

TEST_F(BattleGameObjectOfLargeEffects, AGiantsScaledEffectKeepsItsSizeWhileItsClipGrowsItAndDrawsItsParticlesSo) {
    constexpr int kImpactEffect = 2;
    constexpr float kGiant = 1.3f, kGrain = 14;
    // The fighter is scaled before the effect is made, so the effect takes the size in: 1.3 × 2.25
    // = 2.925, times whatever the clip gives.
    Hero().GetNode().SetScale({kGiant, kGiant, 1});  // As a giant's size ratio leaves it.
    DesignFightFunctionData blow;
    blow._skillEffectList = {kImpactEffect};
    Hero().CreateSkillEffect(BattleGameObject::EffectTimming::Attack, blow);
    const Node& clip = ClipAlone();
    const Node& impact = Hero().GetNode().Find("EffectRoot/Impact");
    for (int step = 0; step < 3; ++step) {
        RunFrames(5);
        // At a clip scale of 1 the check below would also pass for an effect that ignores its
        // clip, so the clip must have moved on.
        ASSERT_NE(clip.Scale().x, 1);
        EXPECT_FLOAT_EQ(impact.Scale().x, kGiant * kEffectSize * kEffectSize * clip.Scale().x) << step;
    }
    // Particles on the effect's own node are drawn at that node's scale alone.
    const List<DrawnSquare> particles = DrawnSquares(kGrain);
    // Without this the loop would pass even if no particle had been drawn.
    ASSERT_FALSE(particles.empty());
    for (const DrawnSquare& particle : particles) EXPECT_FLOAT_EQ(particle.scale, impact.Scale().x);
}

TEST_F(BattleGameObjectTest, AnEnemysOneShotEffectsStayTurnedWhileTheirClipPlays) {
    struct Case {
        int effect;
        BattleGameObject::EffectTimming timming;
        std::string path;
    };
    using enum BattleGameObject::EffectTimming;
    const Case cases[] = {{1, Attack, "EffectRoot/Slash"},   {2, Attack, "EffectRoot/Impact"},
                          {5, Attack, "EffectRoot/Heal"},    {14, SkillUse, "EffectRoot/Summon"},
                          {16, Resist, "EffectRoot/Resist"}, {15, SkillUse, "EffectScreen/Quake"}};
    BattleGameObject& enemy = *_field.Side(false)[0];
    for (const Case& test : cases) {
        DesignFightFunctionData function;
        function._skillEffectList = {test.effect};
        enemy.CreateSkillEffect(test.timming, function);
        // Effects under EffectRoot belong to the enemy's own node, while the screen effect hangs
        // under the scene's root and needs a different starting point.
        const Node& shown = (test.path.starts_with("EffectRoot") ? enemy.GetNode() : *_root).Find(test.path);
        const Node& clip = ClipAlone();
        // Dividing by the clip's scale leaves the size that the effect was placed with. It is
        // taken from y, because x carries the sign of the turn, and before frames run, so that the
        // later values are checked against the starting one.
        const float placed = shown.Scale().y / clip.Scale().y;
        RunFrames(10);
        ASSERT_NE(clip.Scale().y, 1) << test.path;
        // A clip that simply wrote its scale would wipe out the minus sign and the placed size;
        // both have to survive each frame it plays.
        EXPECT_FLOAT_EQ(shown.Scale().x, -placed * clip.Scale().x) << test.path;
        EXPECT_FLOAT_EQ(shown.Scale().y, placed * clip.Scale().y) << test.path;
    }
}

TEST_F(BattleGameObjectTest, OnlyDeathHidesTheHitPointBar) {
    constexpr int kSummonSkill = 34, kSummonFunction = 3411;
    const auto isBarShown = [](const BattleGameObject& view) {
        return view.GetNode().Find("HP/Hp").IsActiveInHierarchy();
    };
    // The summon is a copy of the hero, told apart by its own slot and the summon flag, so that
    // the field makes a new view for it.
    const auto summon = Hero().Fighter().Portrait();
    summon->_slot = 7;
    summon->_isSummon = true;
    BattleActionFormat call;
    call._type1 = ActionTypes::ACTION_TYPE_1_ATTACK;
    call._type2 = ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_SKILL;
    call._value1 = kSummonSkill;
    call._value4 = 1;
    call._value5 = kSummonFunction;
    call._actionObject = Hero().Fighter().Portrait();
    call._objectList.Add(summon);
    // The view of the summon is created while the action is shown, so it can be looked up only
    // afterwards.
    _field.ShowAction(call);
    BattleGameObject* summoned = _field.getBattleGameObject(summon);
    ASSERT_NE(summoned, nullptr);
    ASSERT_TRUE(isBarShown(*summoned));

    // A lost battle: the summon bursts, and the hero of a skipped battle lies in its tomb.
    summoned->EndBattle(false, false);
    Hero().EndBattle(false, true);
    EXPECT_TRUE(isBarShown(*summoned));
    EXPECT_TRUE(isBarShown(Hero()));
    // Death comes last because it hides the bar for good in this test; the checks before it show
    // that ending the battle alone does not.
    Hero().death();
    EXPECT_FALSE(isBarShown(Hero()));
}

TEST_F(BattleGameObjectTest, AnEnemyTurnsEveryEffectItShowsAlsoOneItTakesOnTheScreen) {
    constexpr int kEmpowerEffect = 7;
    DesignSkillEffectData& empower = *Tables().getSkillEffect(kEmpowerEffect);
    // This lasting effect is moved to the screen, where both sides share one node, so the hero and
    // the enemy act on the same scale.
    const auto position = std::exchange(empower._position, DesignSkillEffectData::Position::Screen);
    DesignFightFunctionData buff;
    buff._skillEffectList = {kEmpowerEffect};
    BattleGameObject& enemy = *_field.Side(false)[0];
    const auto scaleX = [&] { return _root->Find("EffectScreen/EmpowerBuff").Scale().x; };

    Hero().CreateSkillEffect(BattleGameObject::EffectTimming::Time, buff);
    EXPECT_GT(scaleX(), 0);
    enemy.CreateSkillEffect(BattleGameObject::EffectTimming::Time, buff);
    EXPECT_LT(scaleX(), 0);
    // The enemy shows the effect a second time and the hero takes it after that. Had the enemy's
    // second call flipped the sign again, or the hero's call set it back, the scale would be
    // positive here.
    enemy.CreateSkillEffect(BattleGameObject::EffectTimming::Time, buff);
    Hero().CreateSkillEffect(BattleGameObject::EffectTimming::Time, buff);
    EXPECT_LT(scaleX(), 0) << "a turn stays turned";
    empower._position = position;
}

}  // namespace
