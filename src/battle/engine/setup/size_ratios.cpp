/*
 * Decides how large a fighter is in a battle, from two configured ratios, one for the user's side
 * and one for the enemy's. A ratio that reads as zero counts as 1, so a fighter cannot shrink to
 * nothing.
 */
#include "battle/engine/setup/size_ratios.h"

#include "battle/engine/damage/battle_tuning.h"
#include "design/core/monsters/design_monster.h"
#include "model/alive_object.h"

namespace {

Decimal ConfiguredSizeRatio(std::string_view key) {
    Decimal ratio;
    BattleTuning::Read(key, ratio);
    return ratio.IsZero() ? 1.0_m : ratio;
}

}  // namespace

bool IsFoughtAgainstGiant(BattleType type) {
    using enum BattleType;
    return type == Battle_DimensionCube || type == Battle_DimensionCorridor || type == Battle_Raid_Boss;
}

Decimal UserSizeRatio() { return ConfiguredSizeRatio("DIMENSIONCUBESIZERATIO_USER"); }
Decimal EnemySizeRatio() { return ConfiguredSizeRatio("DIMENSIONCUBESIZERATIO_ENEMY"); }

Decimal ShownSizeRatio(BattleType type, bool isPlayer1, const AliveObject& unit, int sideCount) {
    if (IsFoughtAgainstGiant(type)) return isPlayer1 ? UserSizeRatio() : EnemySizeRatio();
    if (type != BattleType::Battle_MultiWorld) return 1.0_m;
    // In a multi-world battle a lone fighter on side 2 is a giant whatever its boss type; among
    // several, the boss type decides.
    const bool isGiant = !isPlayer1 && (sideCount == 1 || unit.getBossType() == MonsterBossType::MultiWorldBoss);
    return isGiant ? EnemySizeRatio() : UserSizeRatio();
}
