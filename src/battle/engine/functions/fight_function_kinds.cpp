// Which class each kind of fight function has.

#include "battle/engine/functions/attack_functions.h"
#include "battle/engine/functions/buff_functions.h"
#include "battle/engine/functions/control_functions.h"
#include "battle/engine/functions/summon_functions.h"

// Turns a skill type into the object that carries it out. Each call makes a new object, so two
// skills of the same type do not share one. A type without a case gives null, so a caller has to
// test the answer before using it.
Shared<BaseFightFunction> BaseFightFunction::Create(eBattleSkillType type) {
    using enum eBattleSkillType;
    switch (type) {
    case TargetAttack: return MakeShared<FightFunctionTargetAttack>();
    // This class and `FightFunctionSturn` derive from `RecoilingAttack` and share its recoil
    // helpers; `FightFunctionPullEnemy` derives straight from `BaseFightFunction`.
    case KnockBack: return MakeShared<FightFunctionKnockBack>();
    case Sturn: return MakeShared<FightFunctionSturn>();
    // Made without a `BuffKind`, as `DeBuff` below is made without a `DeBuffKind`; the named kinds
    // further down pass theirs to the same two classes.
    case Buff: return MakeShared<FightFunctionBuff>();
    case PierceDecrease: return MakeShared<FightFunctionPierceDecrease>();
    case Heal: return MakeShared<FightFunctionHeal>();
    case Vampire: return MakeShared<FightFunctionVampire>();
    case ConsecutiveAttack: return MakeShared<FightFunctionConsecutiveAttack>();
    case DeBuff: return MakeShared<FightFunctionDeBuff>();
    case PullEnemy: return MakeShared<FightFunctionPullEnemy>();
    case AttackIncrease: return MakeShared<FightFunctionAttackIncrease>();
    case RemoveBuff: return MakeShared<FightFunctionRemoveBuff>();
    case RemoveDebuff: return MakeShared<FightFunctionRemoveDeBuff>();
    case PercentHeal: return MakeShared<FightFunctionPercentHeal>();
    case PierceIncrease: return MakeShared<FightFunctionPierceIncrease>();
    case AttackDecrease: return MakeShared<FightFunctionAttackDecrease>();
    case staticField: return MakeShared<FightFunctionStaticFiled>();
    // `FightFunctionSummon` is `FightFunctionAddObject` with `IsSummon()` answering true, so this
    // type and `addObject` differ in the `_isSummon` flag of the fighter they make.
    case summon: return MakeShared<FightFunctionSummon>();
    case addObject: return MakeShared<FightFunctionAddObject>();

    // From here to `ignore_pull_enemy` one class serves every type, and the argument alone tells
    // them apart. A type paired with the wrong kind still compiles, so compare both names when
    // adding a line.
    case decrease_knockback: return MakeShared<FightFunctionBuff>(BuffKind::decrease_knockback);
    case decrease_sturn: return MakeShared<FightFunctionBuff>(BuffKind::decrease_sturn);
    case decrease_enemy_defense: return MakeShared<FightFunctionBuff>(BuffKind::decrease_enemy_defense);
    case defense_pierce: return MakeShared<FightFunctionBuff>(BuffKind::defense_pierce);
    case decrease_pierce: return MakeShared<FightFunctionBuff>(BuffKind::decrease_pierce);
    case decrease_enemy_attack_m: return MakeShared<FightFunctionBuff>(BuffKind::decrease_enemy_attack_m);
    case protection: return MakeShared<FightFunctionBuff>(BuffKind::protection);
    case decrease_enemy_attack: return MakeShared<FightFunctionBuff>(BuffKind::decrease_enemy_attack);
    case reflection: return MakeShared<FightFunctionBuff>(BuffKind::reflection);
    case protection_count: return MakeShared<FightFunctionBuff>(BuffKind::protection_count);
    // The type and the kind are spelt differently here, so a search for one name misses the other.
    case igonore_knockback: return MakeShared<FightFunctionBuff>(BuffKind::ignore_knockback);
    case ignore_sturn: return MakeShared<FightFunctionBuff>(BuffKind::ignore_sturn);
    case ignore_pull_enemy: return MakeShared<FightFunctionBuff>(BuffKind::ignore_pull_enemy);

    case bleed: return MakeShared<FightFunctionDeBuff>(DeBuffKind::bleed);
    case poison: return MakeShared<FightFunctionDeBuff>(DeBuffKind::poison);
    case frame: return MakeShared<FightFunctionDeBuff>(DeBuffKind::frame);
    case darkness: return MakeShared<FightFunctionDeBuff>(DeBuffKind::darkness);

    // `Provoke` and `Pull` are in the design data, but the server does nothing for them.
    default: return nullptr;
    }
}
