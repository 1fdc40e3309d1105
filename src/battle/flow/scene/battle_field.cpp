/*
 * Puts the fighters of a battle on the stage as views and plays the battle's records on them. The
 * constructor lays out both sides, and summons join later through addGameObject. ShowAction and
 * ShowBuff take one record each, bring the views up to date from the snapshots in it, and then
 * play the attack, skill or effect. A view is found by side and slot, because snapshots are not
 * the objects the views were made from. TallyHp adds up the health of a side and also starts the
 * deaths that are due.
 */
#include "battle/flow/scene/battle_field.h"

#include "battle/engine/battle.h"
#include "battle/engine/functions/base_fight_function.h"
#include "battle/flow/fighter/battle_log.h"
#include "design/core/battle/design_fight_function.h"
#include "design/table_manager.h"
#include "platform/runtime/random.h"

namespace {

// Arrange hands out depths from 2 to one more than the count, so summons stay above the starting
// fighters for sides of up to 48.
constexpr int kSummonDepth = 50;
constexpr float kSummonScatter = 15;
constexpr float kChainSeconds = 0.5f;

bool IsCriticalRecord(const BattleActionFormat& record) { return record._value2 == 1; }

// The record's numbers are general fields whose meaning depends on its type. Here _value1 and
// _value4 pick the skill, while a buff or debuff action keeps the kind of effect in _value1.
Shared<DesignSkillData> SkillOf(const BattleActionFormat& record) {
    return Tables().GetSkill(static_cast<int>(record._value1), static_cast<std::uint8_t>(record._value4));
}

Shared<DesignFightFunctionData> FunctionOf(const BattleActionFormat& record) {
    return Tables().GetDesignFightFunction(static_cast<int>(record._value5));
}

}  // namespace

// Fans the fighters out alternately above and below the middle. For 5 the spacing is 12, the
// heights are 0, -12, 24, -36 and 48, and the depths 4, 5, 3, 6 and 2, so the lowest fighter has
// the greatest depth.
List<BattleGameObject::Placement> BattleField::Arrange(int count, float heightOffset) {
    // The gap shrinks as a side grows: up to 5 fighters stand 12 apart, 10 stand 7 apart, and from
    // 15 on it stays at 2.
    const int spacing = std::max(2, 17 - std::max(5, count));
    List<int> heights;
    for (int slot = 0; slot < count; ++slot) heights.Add(spacing * (slot % 2 == 0 ? slot : -slot));
    List<BattleGameObject::Placement> placements;
    for (const int height : heights) {
        const int lower = heights.Where([&](int other) { return other < height; }).Count();
        // The number of placements made so far is the slot of this one, since heights are visited
        // in slot order.
        placements.Add({placements.Count(), heightOffset + static_cast<float>(height), count - lower + 1, count});
    }
    return placements;
}

BattleField::BattleField(Node& battleRoot, const Battle& battle, float heightOffset)
    : _stage(battleRoot),
      _pivot(battleRoot.Find("pivot")),
      _battleType(battle._battleType),
      _player1Count(battle._initPlayer1ObjectList.Count()),
      _player2Count(battle._initPlayer2ObjectList.Count()) {
    for (const auto& fighters : {battle._initPlayer1ObjectList, battle._initPlayer2ObjectList}) {
        // The slot is the fighter's place in its list. A missing fighter gets no view, but its
        // height stays empty and the others keep their places.
        for (const auto& placement : Arrange(fighters.Count(), heightOffset))
            AddView(fighters[placement.slot], placement, BattleGameObject::TombType::None);
    }
}

// Returns a new list, so a caller can change it without touching the views kept for either side.
BattleField::Views BattleField::All() const {
    Views views = _player1ObjectList;
    views.Append(_player2ObjectList);
    return views;
}

// Gives null for a missing fighter or one without data. The data has to be initialised before it
// is tested. The fighter's own flag, not the list it came from, decides which side the view joins.
BattleGameObject* BattleField::AddView(const Shared<BattleObject>& fighter,
                                       const BattleGameObject::Placement& placement,
                                       BattleGameObject::TombType tombType) {
    if (!fighter) return nullptr;
    BattleGameObject::initDataBattleObject(*fighter);
    if (!fighter->_data()) return nullptr;
    fighter->_battleType = _battleType;
    auto& view = Instantiate("Prefab/Object/Prefab_BattleObject", _pivot.Get()).Add<BattleGameObject>(_stage, tombType);
    view.initialize(fighter, placement);
    (fighter->_isPlayer1 ? _player1ObjectList : _player2ObjectList).Add(view);
    return &view;
}

void BattleField::addGameObject(const Shared<BattleObject>& summon, BattleGameObject::TombType tombType) {
    // A record that comes twice must not raise the summon twice.
    if (getBattleGameObject(summon)) return;
    const float height = Random::Instance().Range(-kSummonScatter, kSummonScatter);
    // The count of starting fighters, which does not grow with the summons.
    const int sideCount = summon->_isPlayer1 ? _player1Count : _player2Count;
    BattleGameObject::initDataBattleObject(*summon);
    // Set before the view is made, so the view is initialised with the summon's own size. A ratio
    // of 1 keeps the size the unit already has.
    if (summon->_data() && summon->_battleSizeRatio != 1) summon->Unit()._sizeRatio = summon->_battleSizeRatio;
    if (auto* view = AddView(summon, {summon->_slot, height, kSummonDepth, sideCount}, tombType))
        view->GetNode().SetX(summon->_pos.x.ToFloat());
}

BattleGameObject* BattleField::getBattleGameObject(const Shared<BattleObject>& obj) const {
    if (!obj) return nullptr;
    BattleGameObject::initDataBattleObject(*obj);
    // Compares slots within one side only, so the same slot number may be in use on both sides.
    for (const auto& view : Side(obj->_isPlayer1)) {
        if (view->Fighter()._slot == obj->_slot) return view.Get();
    }
    return nullptr;
}

// Gives null when nobody stands in the snapshot's slot, which callers take as a sign to skip that
// fighter.
BattleGameObject* BattleField::Refresh(const Shared<BattleObject>& snapshot) const {
    BattleGameObject* view = getBattleGameObject(snapshot);
    if (view) view->setBattleObjectData(snapshot);
    return view;
}

// Not a mere sum: a fighter whose health has run out, but whose view is still alive, dies here,
// before the totals are read.
BattleField::SideHp BattleField::TallyHp(bool isPlayer1) {
    SideHp total;
    for (const auto& view : Side(isPlayer1)) {
        const BattleObject& fighter = view->Fighter();
        if (!view->IsDead() && fighter._curHp < 1) view->death();
        // Skipped only after the death check above, so summons die like the others but never count
        // towards the side's health.
        if (fighter._isSummon) continue;
        // The dead still count here. Of two fighters with 100 each, one dead and one at 40, the
        // side has 40 of 200.
        total.maximum += fighter._maxHp;
        if (!view->IsDead()) total.current += fighter._curHp;
    }
    return total;
}

// Each target is brought up to date before it is shown. The critical flag is the record's and
// shared by all targets, while the damage is each one's own. An empty Show just refreshes them.
template <class Show>
void BattleField::ForEachTarget(const BattleActionFormat& record, Show show) {
    for (const auto& snapshot : record._objectList) {
        if (BattleGameObject* target = Refresh(snapshot))
            show(*target, BattleGameObject::Blow{IsCriticalRecord(record), Decimal(snapshot->_changeHpAmount)});
    }
}

// The distance to the farthest target, measured in x and y alone: targets 30 across and 40 up give
// 50. Without a visible target it is 0.
float BattleField::AttackDistance(const BattleGameObject& actor, const BattleActionFormat& record) const {
    float distance = 0;
    for (const auto& snapshot : record._objectList) {
        const BattleGameObject* target = getBattleGameObject(snapshot);
        if (!target) continue;
        const Vec3 span = target->GetNode().Position() - actor.GetNode().Position();
        distance = std::max(distance, std::hypot(span.x, span.y));
    }
    return distance;
}

void BattleField::ShowAction(const BattleActionFormat& record) {
    BattleGameObject* actor = Refresh(record._actionObject);
    // Without a view for the actor the whole record is passed over, and its targets are not
    // refreshed either.
    if (!actor) return;
    switch (record._type2) {
    case ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_NORMAL:
        actor->normalAttack(true, {IsCriticalRecord(record), {}, AttackDistance(*actor, record)});
        return ForEachTarget(record,
                             [](BattleGameObject& target, const auto& blow) { target.normalAttack(false, blow); });
    case ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_SKILL: return ShowSkill(*actor, record);
    case ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_BUFF:
    case ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_DEBUFF:
        return ForEachTarget(record, [&](BattleGameObject& target, const auto& blow) {
            const bool isBuff = record._type2 == ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_BUFF;
            const auto kind = static_cast<int>(record._value1);
            Log().Write(target.Fighter(), "[ACTION {0}] : [[FFFF00]0[-]/{1}] {2}", isBuff ? "BUFF" : "DEBUFF",
                        isBuff ? EnumName(static_cast<BuffKind>(kind)) : EnumName(static_cast<DeBuffKind>(kind)),
                        BattleLog::Amount(blow.damage, blow.isCritical));
            target.createDamageLabel(false, blow.damage);
        });
    // Other types show nothing, but their targets still take over the new state, so the health on
    // the screen keeps up with the record.
    default: return ForEachTarget(record, [](BattleGameObject&, const auto&) {});
    }
}

void BattleField::ShowSkill(BattleGameObject& actor, const BattleActionFormat& record) {
    using enum BaseFightFunction::eBattleSkillType;
    const auto skill = SkillOf(record);
    const auto function = FunctionOf(record);
    // Without the function's row there is no effect to play, so the targets are only refreshed.
    if (!function) return ForEachTarget(record, [](BattleGameObject&, const auto&) {});

    const auto kind = static_cast<BaseFightFunction::eBattleSkillType>(function->_type);
    const auto first = record._objectList.Get(0);
    if (skill) {
        actor.skill(true, *skill, *function,
                    {IsCriticalRecord(record), Decimal(record._value3), AttackDistance(actor, record)});
        // The summon gets its view before the targets are visited, so as the record's first target
        // it is refreshed and plays the skill as well.
        if (first && (kind == summon || kind == addObject)) addGameObject(first, skill->_changeTomb);
    }
    ForEachTarget(record, [&](BattleGameObject& target, const auto& blow) {
        if (skill) target.skill(false, *skill, *function, blow);
    });
    // A pull needs no skill row to draw its chain.
    if (auto* pulled = kind == PullEnemy ? getBattleGameObject(first) : nullptr)
        pulled->CreateChainEffect(actor.GetNode(), kChainSeconds);
}

// Returns false only when a visible target's skill is known but its function has no row, and the
// remaining targets are then left out. A missing actor or skill still returns true.
bool BattleField::ShowBuff(const BattleActionFormat& record) {
    static constexpr std::array kChanges{"BUFF START", "BUFF END", "DEBUFF START", "DEBUFF END"};
    if (!Refresh(record._actionObject)) return true;
    const auto skill = SkillOf(record);
    const auto function = FunctionOf(record);
    // Turns the type into a place in kChanges. A type below the first wraps round to a huge
    // number, so the one upper bound check below catches both ends.
    const std::size_t change = record._type2 - ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_START_BUFF;
    for (const auto& snapshot : record._objectList) {
        // Refreshed before any test, so the target's state is updated even when no effect can be
        // shown.
        BattleGameObject* target = Refresh(snapshot);
        if (!target || !skill) continue;
        if (!function) return false;
        if (change >= kChanges.size()) continue;
        Log().Write(target->Fighter(), "[{0}] : [[FFFF00]{1}[-]/{2}]", kChanges[change], Tables().String(skill->_name),
                    function->_index);
        // Relies on the four types following one another as in kChanges: 0 and 2 are starts and
        // create the effect, 1 and 3 are ends and remove it.
        change % 2 == 0 ? target->CreateSkillEffect(BattleGameObject::EffectTimming::Time, *function)
                        : target->RemoveSkillEffect(*function);
    }
    return true;
}
