// What a side earns or loses when the battle ends.

#include "battle/engine/battle_player.h"
#include "battle/engine/setup/stage_defence.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/table_manager.h"

namespace {

constexpr int kLowestRankedPoints = 1000;

int HonorLevelAt(int honorPoint) {
    const auto row = Tables().GetDesignHonorByPoint(honorPoint);
    return row ? row->_index : 0;
}

/// 0 when beating this enemy earns no honour.
int EnemyHonorLevel(BattleType type, const BattlePlayer& enemy) {
    using enum BattleType;
    if (type == Battle_PVP) return HonorLevelAt(enemy._curHonorPoint);
    if (type == Battle_Catch_Monster && enemy._battleObjectList.empty()) return 0;
    if (type == Battle_Other_Fortress || type == Battle_Other_Fortress_Boss) {
        return HighestHonorLevel(
            enemy._battleObjectList.Map([](const auto& fighter) { return fighter->Unit()._designId; }));
    }
    return StageHonorLevel(type, enemy._userId);
}

/// A loss that would end below the shielded honour level takes only the points above that level's own. A row's point
/// is where its level ends, as the honour lookup reads it, so the floor is the shield level's end, not its start.
int ShieldedChange(int honorPoint, int change) {
    const int shieldLevel = Tables().GameConfigInt("RANKING_HONORSHIELD");
    if (change >= 0 || HonorLevelAt(honorPoint + change) >= shieldLevel) return change;
    const auto shield = Tables().GetDesignHonor(shieldLevel);
    return shield ? std::max(change, -std::max(0, honorPoint - shield->_point)) : change;
}

}  // namespace

void BattlePlayer::getHonorPoint(BattleType battleType) {
    const int ownerLevel = HonorLevelAt(_curHonorPoint);
    if (ownerLevel < 1) return;
    const int enemyLevel = EnemyHonorLevel(battleType, Enemy());
    if (enemyLevel < 1) return;

    const int change =
        ShieldedChange(_curHonorPoint, Tables().GetHonorPoint(battleType, _win == kWin, ownerLevel, enemyLevel));
    _battleReward->_getHonorPoint = std::max(change, -_curHonorPoint);

    // Each honour level pays its industry points once, when it is first reached. A total below 0 falls outside every
    // level, and the lookup answers the top one for it, which a loss must not pay.
    const auto reached = Tables().GetDesignHonorByPoint(_curHonorPoint + change);
    const auto best = Tables().GetDesignHonorByPoint(_maxHonorPoint);
    const bool isNewBest = change + _curHonorPoint >= 0 && reached && best && best->_point < reached->_point;
    _battleReward->_getIndustryPoint = isNewBest ? reached->_getIndustryPoint : 0;
}

int BattlePlayer::getRankPoint(std::uint8_t result, int curRankPoint, int curEnemyRankPoint) {
    if (result == kDraw || curRankPoint == 0) return 0;
    const auto rank = Tables().getRankByPoint(std::max(kLowestRankedPoints, curRankPoint));
    const double expected = 1 / (std::pow(2.0, (curEnemyRankPoint - curRankPoint) / 200.0) + 1);
    const double stake = 10000.0 / (curRankPoint * 0.4);
    return ToInt32(result == kWin ? stake * (1 - expected) * rank->_winValue : stake * -expected * rank->_loseValue);
}

void BattlePlayer::getExpeditionTicket() {
    const int tickets = Tables().GameConfigInt(_win == kWin ? "RANKING_WINTICKET" : "RANKING_LOSETICKET");
    _battleReward->_getExpeditionTicket = std::max(0, tickets);
}
