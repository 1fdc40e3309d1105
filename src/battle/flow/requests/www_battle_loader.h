#pragma once

#include "design/core/battle/battle_type.h"
#include "net/chains/www_loader.h"

class Battle;
struct BattleSimulationParamOutput;

/// How often a developer wants the next battle fought, and how those runs ended for side 1.
struct BattleTally {
    static BattleTally& Instance() { return Service<BattleTally>(); }
    int Total() const { return _isBattleWinCount + _isBattleLoseCount + _isBattleDrawCount; }
    /// Wins in per cent of the battles counted, as a real number, so that one win in three reads 33.3: the repeated
    /// battle is there to measure how two parties fare, and the whole quotient of wins by battles, times 100, would
    /// read 0 for every run short of all wins.
    static double WinShare(int wins, int total) { return total > 0 ? wins * 100.0 / total : 0; }
    void Count(std::uint8_t result);

    int _isBattleN = 0;
    int _isBattleWinCount = 0;
    int _isBattleLoseCount = 0;
    int _isBattleDrawCount = 0;
};

/// Sends the pending battle request and rebuilds the battle from the answer. One that is to be replayed is fought here
/// and compared with the server's.
class WWWBattleLoader : public WWWLoader {
public:
    /// Whether the server is to fight the battle again. A yes counts against the limit.
    static bool isAddtionServerBattle(const BattleSimulationParamOutput& serverData, const Battle& clientBattleData);

private:
    void AddData() override;
    void CompletedLoad() override { SetServerData(); }
    void CompletedLoad2() override { SetServerBattleListData(); }

    void SetServerData();
    /// False when the battle cannot be rebuilt from the record.
    bool Simulate(BattleSimulationParamOutput& serverData);
    void CompareResults(BattleSimulationParamOutput& serverData, Battle& battle);
    void RequestValidation();
    void SetServerBattleListData();

    /// The battle being loaded: the pending request's, or else the stored record's.
    BattleType _battleType = BattleType::Battle_None;
};
