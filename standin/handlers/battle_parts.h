#pragma once

#include "battle/engine/battle_context.h"
#include "standin/account.h"
#include "state/records/battle_simulation.h"

/// Fights the request's party against `defenders` and those of the design row `stageId`, and pays the honour. True
/// unless the battle is lost.
bool FightStage(Account& account, const BattleSimulationParamInput& in, BattleSimulationParamOutput& out, int stageId,
                const List<Shared<Monster>>& defenders = {});
/// The same against another player's party.
bool FightOpponent(Account& account, const BattleSimulationParamInput& in, BattleSimulationParamOutput& out,
                   BattlePlayerContext opponent);
/// Fills in the balances, once costs and rewards have been settled.
void ReportBalances(const Account& account, BattleSimulationParamOutput& out);
