/*
 * Picks the class for a battle type and holds the rules of the types that differ from a plain
 * `Battle`. The `AdjustBoss` overrides carry a boss's hit points over from the battle's
 * parameters, whose meaning changes with the type, while the arena override works out both sides'
 * rewards.
 */
#include "battle/engine/setup/battle_types.h"

#include "design/table_manager.h"

Shared<Battle> Battle::Create(BattleType type) {
    using enum BattleType;
    switch (type) {
    case Battle_PVP: return MakeShared<BattlePvp>();
    case Battle_Catch_Monster: return MakeShared<BattleCatchMonster>();
    case Battle_Other_Fortress_Boss: return MakeShared<BattleFortressBoss>();
    case Battle_NewBossMonster: return MakeShared<BattleNewBossMonster>();
    case Battle_Raid_Boss: return MakeShared<BattleRaidBoss>();
    case NOT_USE_Battle_BossMonster: return nullptr;
    // The range test turns a number outside the enum's battles into null instead of a plain
    // `Battle` of an unknown type.
    default: return type > Battle_None && type <= Battle_MultiWorld ? MakeShared<Battle>(type) : nullptr;
    }
}

void BattlePvp::CalcBattleReward() {
    // Tickets are held back in one case: the match was paid for with money and the flag is not
    // "1".
    const bool paysTickets =
        _matchingConsumeType != ConsumeType::money || Tables().GameConfig("RANKING_GOLDPLAY_TICKETREWARDFLAG") == "1";
    for (const auto& side : {_player1, _player2}) {
        side->getHonorPoint(_battleType);
        // The gain goes into the reward and not into `_curRankPoint`, so this assignment leaves
        // the points that the other side is reckoned from as they were.
        side->_battleReward->_getRankPoint =
            BattlePlayer::getRankPoint(side->_win, side->_curRankPoint, side->Enemy()._curRankPoint);
        if (paysTickets) side->getExpeditionTicket();
    }
}

void BattleCatchMonster::AdjustBoss(BattleObject& boss, const BattleParams& params) {
    if (params.param2 >= 1) boss._curHp = params.param2;
}

void BattleNewBossMonster::AdjustBoss(BattleObject& boss, const BattleParams& params) {
    const int bossId = ToInt32(params.param2);
    const int level = ToInt32(params.param3);
    const int pressure = ToInt32(params.param4);
    Monster& monster = *boss._monsterData;
    monster._att_swap = Tables().GetGuildBossAtt(bossId, level, pressure);
    monster._attm_swap = Tables().GetGuildBossAttm(bossId, level, pressure);
    monster._def_swap = Tables().GetGuildBossDef(bossId, level, pressure);
    monster._hp_swap = Tables().GetGuildBossHp(bossId, level);
    boss._curHp = params.param1;
    // Read after the swaps above are in place, so that the maximum can follow the `_hp_swap` just
    // set.
    boss._maxHp = monster.getBattleHp();
}

void BattleRaidBoss::AdjustBoss(BattleObject& boss, const BattleParams& params) {
    boss._monsterData->_hp_swap_unused_hp_balance = params.param1;
    boss._curHp = boss.Unit().getBattleHp();
    boss._maxHp = params.param2;
}
