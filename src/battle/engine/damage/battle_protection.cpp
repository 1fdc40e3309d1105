// What the target's shields and reflections do with a hit.

#include "battle/engine/battle.h"
#include "battle/engine/damage/battle_tuning.h"
#include "design/core/battle/design_skill.h"
#include "model/ratio.h"

namespace {

/// Sets an ally's slot apart from the same slot of the enemy.
constexpr int kAllyKeyOffset = 10000;

/// The buff that answers each class of attacker.
struct ReflectionKinds {
    BuffKind melee;
    BuffKind ranged;
    BuffKind magic;

    BuffKind Against(const AliveObject& attacker) const {
        switch (attacker.getFightType()) {
        case 1:
        case 2: return attacker.IsPhysical() ? melee : BuffKind::none;
        case 3: return ranged;
        case 4: return magic;
        default: return BuffKind::none;
        }
    }
};

constexpr ReflectionKinds kReflectDamage{BuffKind::reflection, BuffKind::refelection_remoteAttack,
                                         BuffKind::refelection_mAttack};
constexpr ReflectionKinds kReflectHealing{BuffKind::reflection_heal, BuffKind::refelection_heal_remoteAttack,
                                          BuffKind::refelection_heal_mAttack};

struct Reflection {
    BuffKind kind;
    BattleObject& owner;
    Decimal amount;
};

/// An entry's first value is the distance within which it works, and its second the share that it returns.
std::optional<Reflection> FindReflection(const ReflectionKinds& kinds, BattleObject& target,
                                         const BattleObject& attacker, Decimal damage) {
    if (damage <= 0) return std::nullopt;
    // Asked for before it is known to be needed, because asking re-arms interval buffs.
    const std::int64_t battleHp = target.Unit().getBattleHp();
    const BuffKind kind = kinds.Against(attacker.Unit());
    if (kind == BuffKind::none) return std::nullopt;
    // Mostly nothing of the kind is in force, and then each of the two asks below would only note its read.
    BuffTable<BuffKind>& buffs = target.Unit()._buffList;
    if (!buffs.MayAnswer(kind)) {
        buffs.MayAnswer(kind);
        return std::nullopt;
    }

    const BuffValues ranges = target.Buffs(kind, 1);
    const BuffValues rates = target.Buffs(kind, 2);
    if (ranges.values.Count() != rates.values.Count()) return std::nullopt;
    Decimal rate;
    for (int i = 0; i < ranges.values.Count(); ++i) {
        if (Abs(target._pos.x - attacker._pos.x) < ranges.values[i]) rate += rates.values[i];
    }
    if (rate <= 0) return std::nullopt;

    const BattleTuning& tuning = BattleTuning::Instance();
    const Decimal level =
        target.Unit().getReflectionCorrectionLevel(tuning.reflectDamageLimitA, tuning.reflectDamageLimitB);
    const Decimal cap = Min(level, battleHp) * tuning.reflectDamageLimitF;
    return Reflection{kind, *ranges.actionObject, Ceiling(Fraction(Min(damage, cap) * rate))};
}

}  // namespace

Decimal Battle::AbsorbWithShield(BattleObject& hitObj, Decimal damage) {
    const Decimal shield = hitObj.Buffs(BuffKind::protection).Sum();
    if (shield <= 0) return damage;
    const Decimal absorbed = Min(damage, shield);
    hitObj.Unit().decreaseBuffValue(BuffKind::protection, absorbed);
    return damage - absorbed;
}

void Battle::CheckProtection(BattleObject& hitObj, const BattleObject& attackObj, Decimal& totalDamage,
                             const DesignSkillData* skill) {
    const Decimal charges = hitObj.Buffs(BuffKind::protection_count).Sum();
    const int attackerKey = attackObj._slot + (attackObj._isPlayer1 == hitObj._isPlayer1 ? kAllyKeyOffset : 0);
    // A skill pays for all its hits with its first, and the rest of them are blocked for the rest of the tick.
    const bool isPaidFor = skill && hitObj.State()._checkProtectionCountList.Contains({attackerKey, skill->_index});
    if (!isPaidFor && charges < 1) {
        totalDamage = AbsorbWithShield(hitObj, totalDamage);
        return;
    }
    if (!isPaidFor) {
        if (skill) hitObj.State()._checkProtectionCountList.Add({attackerKey, skill->_index});
        hitObj.Unit().decreaseBuffValue(BuffKind::protection_count, skill ? skill->_hitCount : 1);
    }
    totalDamage = 0;
}

void Battle::CheckReflectionHeal(BattleObject& hitObj, BattleObject& attackObj, Decimal totalDamage) {
    const auto reflection = FindReflection(kReflectHealing, hitObj, attackObj, totalDamage);
    if (!reflection) return;
    Battle& battle = hitObj.GetBattle();
    const std::int64_t healed = hitObj.changeHp(reflection->amount, battle._time, &reflection->owner);
    // The record shows the caster of the buff, who need not be the one healed.
    battle.AddEffectRecord(reflection->kind, reflection->owner, reflection->owner, -healed);
}

void Battle::CheckReflection(BattleObject& hitObj, BattleObject& attackObj, Decimal totalDamage) {
    auto reflection = FindReflection(kReflectDamage, hitObj, attackObj, totalDamage);
    if (!reflection) return;
    Battle& battle = hitObj.GetBattle();
    CheckProtection(attackObj, hitObj, reflection->amount, nullptr);
    const std::int64_t dealt = attackObj.changeHp(-reflection->amount, battle._time, &reflection->owner);
    battle.AddEffectRecord(reflection->kind, reflection->owner, attackObj, dealt);
}
