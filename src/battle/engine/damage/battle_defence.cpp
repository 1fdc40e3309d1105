// The ratios and multipliers that come of comparing an attacker with a defender.

#include "battle/engine/battle.h"
#include "battle/engine/damage/battle_tuning.h"
#include "design/core/battle/design_advantage.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "model/ratio.h"

namespace {

constexpr std::array kColourKinds{SkillKind::attribute_red, SkillKind::attribute_blue, SkillKind::attribute_green,
                                  SkillKind::attribute_white, SkillKind::attribute_black};

Decimal DefenceRatio(Decimal curve, const AliveObject& defender, const AliveObject& attacker) {
    const Decimal levels = Battle::getBattleLevelDefense(defender.getLevel(), attacker.getLevel());
    const Decimal enchants = Battle::getBattleEnchantLevelDefense(defender._enchantLevel, attacker._enchantLevel);
    return BattleTuning::Instance().defence.UpperLast(curve + levels + enchants);
}

int HonorIn(WorldID world, const AliveObject& unit) {
    const auto title = unit.GetHonorVestiture(world);
    return title ? title->_honor : 0;
}

}  // namespace

Decimal Battle::getBattleDefaultDefense(Decimal defenseStat) { return BattleTuning::Instance().curve.At(defenseStat); }

Decimal Battle::getBattleDefaultDefenseLoadConfig(Decimal defenseStat) {
    return BattleTuning::Curve::FromConfig().At(defenseStat);
}

Decimal Battle::getBattleLevelDefense(int hitObjLevel, int attackObjLevel) {
    const auto& gap = BattleTuning::Instance().level;
    return gap.bounds.UpperLast(gap.Term(attackObjLevel, hitObjLevel));
}

Decimal Battle::getBattleEnchantLevelDefense(int hitObjEnchantLevel, int attackObjEnchantLevel) {
    const auto& gap = BattleTuning::Instance().enchantLevel;
    return gap.bounds.UpperLast(gap.Term(attackObjEnchantLevel, hitObjEnchantLevel));
}

Decimal Battle::getBattleDefense(const BattleObject& hitObj, const BattleObject& attackObj, Decimal defenseStat) {
    return DefenceRatio(getBattleDefaultDefense(defenseStat), hitObj.Unit(), attackObj.Unit());
}

Decimal Battle::getBattleMDefense(const BattleObject& hitObj, const BattleObject& attackObj) {
    return DefenceRatio(0, hitObj.Unit(), attackObj.Unit());
}

Decimal Battle::getBattleEnchantBalance(const BattleObject& attackObj, const BattleObject& defenceObj) {
    const BattleTuning& tuning = BattleTuning::Instance();
    const AliveObject& attacker = attackObj.Unit();
    const AliveObject& defender = defenceObj.Unit();
    const Decimal enchants =
        tuning.itemEnchant.Term(attacker.getItemEnchantTotalValue(), defender.getItemEnchantTotalValue());

    const PassiveFunctions& attacking = attacker.Passives();
    const PassiveFunctions& defending = defender.Passives();
    Decimal colours;
    for (const SkillKind colour : kColourKinds)
        colours += tuning.itemAttribute.Term(attacking.Sum(colour), defending.Sum(colour));
    return 1 + tuning.itemEnchant.bounds.LowerLast(enchants) + tuning.itemAttribute.bounds.LowerLast(colours);
}

Decimal Battle::getHonorBalance(const BattleObject& attackObj, const BattleObject& defenceObj) {
    const auto& gap = BattleTuning::Instance().honor;
    Decimal honors;
    for (int i = 0; i < AliveObject::kWorldCount; ++i) {
        const auto world = static_cast<WorldID>(i);
        honors += gap.Term(HonorIn(world, attackObj.Unit()), HonorIn(world, defenceObj.Unit()));
    }
    return 1 + gap.bounds.LowerLast(honors);
}

Decimal Battle::CalcAdvantage(Decimal val, const BattleObject& attackObj, const BattleObject& defenceObj) {
    if (val <= 0) return 0;
    const std::int64_t up = attackObj.AdvantageOver(defenceObj).damage;
    const std::int64_t down = defenceObj.AdvantageOver(attackObj).decline;
    return Max(0, RaiseBy(val, up) - (down > 0 ? val * Fraction(down) : 0));
}
