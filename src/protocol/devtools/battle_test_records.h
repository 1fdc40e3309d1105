#pragma once

#include "state/records/battle_simulation.h"

/// Two of the account's own parties, the second given apart.
struct BattleTestParamInput : BattleSimulationParamInput {
    List<std::int64_t> _charIdxList2;
    List<std::int64_t> _monIdxList2;
    RECORD(BattleSimulationParamInput, _charIdxList2, _monIdxList2)
};
struct BattleTestParamOutput : BattleSimulationParamOutput {
    RECORD(BattleSimulationParamOutput)
};
