/*
 * Feeds hand-made records to the battle playback and reads back what the fighters' views show. A
 * test stages a battle, which fills the shared battle data in Global, builds the field of views
 * from it, and puts its own records into the battle's _listData. The playback reads the same list:
 * as it is stepped, records leave the list and turn up in Shown(), while their effects appear as
 * nodes under the views. The last test hands its record straight to the field, with no playback
 * between.
 */
#include <gtest/gtest.h>

#include "battle/flow/battle_skill_effect_ref.h"
#include "battle/flow/fighter/battle_chain.h"
#include "battle/flow/scene/battle_playback.h"
#include "support/game/screens.h"
#include "support/game/staged_battle.h"

namespace {

using Types = ActionTypes;

// Holds the field as a member because Field returns a reference to it, which a playback then keeps
// using. A second call to Field within one test replaces the field that the earlier reference
// names.
class BattlePlaybackTest : public ScreenTest {
protected:
    /// The field of a staged battle, without the scene around it.
    BattleField& Field(const Battle& battle) {
        Node& root = Instantiate("Battle/Prefab_BattleScene", nullptr);
        Instantiate("BattleBG/BattleBG_01", &root.Find("Background"));
        _field = BattleField(root, battle, 0);
        return _field;
    }

    /// Steps at 30 frames a second until the playback completes, for at most the given battle seconds.
    static bool PlaysToTheEnd(BattlePlayback& playback, float seconds = 200) {
        // The cap turns a playback that never completes into a failed check instead of an endless
        // loop: 200 battle seconds at 30 frames make at most 6000 steps. The engine runs after
        // each step, so that the views keep up with the records.
        for (int frame = 0; frame < seconds * 30 && !playback.IsCompleted(); ++frame) {
            playback.Step(Decimal(1.0f / 30));
            RunFrames();
        }
        return playback.IsCompleted();
    }

    BattleField _field;
};

/// Records from a server that name a fighter no view shows, or are of no known kind: each is skipped, and the
/// playback still ends, live and replayed.
List<Shared<BattleActionFormat>> StrayRecords(const Battle& battle) {
    // Slot 9 is what makes the stranger unknown to the field. The change is made on a portrait, so
    // the staged fighter keeps its own slot.
    const auto stranger = battle._initPlayer2ObjectList[0]->Portrait();
    stranger->_slot = 9;
    const auto hero = battle._initPlayer1ObjectList[0]->Portrait();
    // A value that the staged records would not be expected to bring, so that finding it on the
    // hero's view at the end shows that this very snapshot reached it.
    hero->_refCount = 1 << 30;
    auto record = [](std::uint8_t type1, std::uint8_t type2, const Shared<BattleObject>& actor,
                     List<Shared<BattleObject>> targets, int value5 = 0) {
        auto format = MakeShared<BattleActionFormat>();
        format->_type1 = type1;
        format->_type2 = type2;
        format->_actionObject = actor;
        format->_objectList.Append(targets);
        format->_value5 = value5;
        format->_time = 1.0_m;
        return format;
    };
    // The stranger appears as actor and as target, one target is null, the skill record has no
    // targets at all, and the last two records carry a second or first type of no known kind, the
    // last without an actor either.
    return {record(Types::ACTION_TYPE_1_MOVE, Types::ACTION_TYPE_1_MOVE_TYPE_2_STOP, stranger, {}),
            record(Types::ACTION_TYPE_1_MOVE, Types::ACTION_TYPE_1_MOVE_TYPE_2_JUMP, stranger, {}),
            record(Types::ACTION_TYPE_1_ATTACK, Types::ACTION_TYPE_1_ATTACK_TYPE_2_NORMAL, stranger, {hero}),
            record(Types::ACTION_TYPE_1_ATTACK, Types::ACTION_TYPE_1_ATTACK_TYPE_2_NORMAL, hero, {stranger, nullptr}),
            record(Types::ACTION_TYPE_1_ATTACK, Types::ACTION_TYPE_1_ATTACK_TYPE_2_SKILL, hero, {}, 301),
            record(Types::ACTION_TYPE_1_ATTACK, Types::ACTION_TYPE_1_ATTACK_TYPE_2_DEBUFF, hero, {stranger}),
            record(Types::ACTION_TYPE_1_BUFF, Types::ACTION_TYPE_1_ATTACK_TYPE_2_START_BUFF, stranger, {hero}),
            record(Types::ACTION_TYPE_1_BUFF, 9, hero, {stranger}),
            record(7, 1, nullptr, {})};
}

TEST_F(BattlePlaybackTest, RecordsOfFightersWithoutAViewAreSkippedAndTheBattleStillEnds) {
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        StagedBattle staged;
        staged.version = version;
        Battle& battle = staged.Stage();
        BattleField& field = Field(battle);
        const auto strays = StrayRecords(battle);
        // The strays go behind the staged records, so the battle's own actions are still in the
        // list ahead of them. The separate list keeps them at hand once the playback has emptied
        // _listData.
        battle._listData.Append(strays);

        BattlePlayback playback(Global::Instance()._battleSimulationData, field, Global::Instance()._battleData->_time,
                                90.0_m);
        ASSERT_TRUE(PlaysToTheEnd(playback));
        EXPECT_TRUE(battle._listData.empty());
        // A skipped record still counts as shown; otherwise it would be missing here although the
        // list is empty.
        for (const auto& stray : strays) EXPECT_TRUE(playback.Shown().Contains(stray));
        // The one fighter whose snapshot came with the records took it.
        EXPECT_EQ(field.Side(true)[0]->Fighter()._refCount, 1 << 30);
    }
}

/// A record of the first hero's, on the given targets.
Shared<BattleActionFormat> HeroRecord(const Battle& battle, std::uint8_t type1, std::uint8_t type2, int skill,
                                      int function, const List<Shared<BattleObject>>& targets) {
    // Actor and targets are each a portrait of their own, so a test can change one record's
    // fighters, as the buff test does with _refCount, without touching another record.
    auto record = MakeShared<BattleActionFormat>();
    record->_type1 = type1;
    record->_type2 = type2;
    record->_value1 = skill;
    record->_value4 = 1;
    record->_value5 = function;
    record->_actionObject = battle._initPlayer1ObjectList[0]->Portrait();
    for (const auto& target : targets) record->_objectList.Add(target->Portrait());
    return record;
}

// Counts just the children of EffectRoot that carry a BattleSkillEffectRef; other nodes under that
// root do not disturb the number.
int LastingEffects(const BattleGameObject& view) {
    return static_cast<int>(std::ranges::count_if(view.GetNode().Find("EffectRoot").Children(), [](const Node* effect) {
        return effect->TryGet<BattleSkillEffectRef>() != nullptr;
    }));
}

TEST_F(BattlePlaybackTest, ABuffWithoutItsFunctionEndsTheBuffsOfThatFrame) {
    constexpr int kShield = 5, kShieldFunction = 511, kNoFunction = 999999;
    StagedBattle staged;
    staged.version = 1;
    Battle& battle = staged.Stage();
    BattleField& field = Field(battle);
    // The staged records go, so that the counts below come from the buffs added here alone.
    battle._listData.clear();
    const auto hero = battle._initPlayer1ObjectList[0];
    const auto buff = [&](int function, int sequence) {
        auto record = HeroRecord(battle, Types::ACTION_TYPE_1_BUFF, Types::ACTION_TYPE_1_ATTACK_TYPE_2_START_BUFF,
                                 kShield, function, {hero});
        record->_actionObject->_refCount = sequence;
        return record;
    };
    BattlePlayback playback(Global::Instance()._battleSimulationData, field, Global::Instance()._battleData->_time,
                            90.0_m);
    const BattleGameObject& view = *field.Side(true)[0];

    // The shield is added first but bears the higher _refCount, 2 against 1. Both records fall
    // into the same step, and the one whose function has no row leaves no effect of the shield
    // behind, though both count as shown.
    battle._listData.Add(buff(kShieldFunction, 2));
    battle._listData.Add(buff(kNoFunction, 1));
    playback.Step(0.1_m);
    RunFrames();
    EXPECT_TRUE(battle._listData.empty());
    EXPECT_EQ(playback.Shown().Count(), 2);
    EXPECT_EQ(LastingEffects(view), 0);

    // The same shield alone in a later step does leave its effect. This shows that the zero above
    // came from the record beside it, and that the loss does not outlast its frame.
    battle._listData.Add(buff(kShieldFunction, 3));
    playback.Step(0.1_m);
    RunFrames();
    EXPECT_EQ(LastingEffects(view), 1);
}

TEST_F(BattlePlaybackTest, APullDrawsItsChainAlsoWithoutTheSkillsRow) {
    constexpr int kNoSkill = 999, kPull = 2111;
    StagedBattle staged;
    staged.version = 1;
    const Battle& battle = staged.Stage();
    BattleField& field = Field(battle);
    RunFrames();
    const auto pull = HeroRecord(battle, Types::ACTION_TYPE_1_ATTACK, Types::ACTION_TYPE_1_ATTACK_TYPE_2_SKILL,
                                 kNoSkill, kPull, {battle._initPlayer2ObjectList[0]});
    // Skill 999 has no row but function 2111 does, so the chain has to come from the function. It
    // is looked for under the target's view, not the hero's.
    field.ShowAction(*pull);
    EXPECT_EQ(field.Side(false)[0]->GetNode().GetAllInChildren<BattleChain>().Count(), 1);
}

}  // namespace
