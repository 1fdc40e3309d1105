#pragma once

#include "net/web/endpoint.h"
#include "protocol/battle/check_battle_records.h"

/// Reports a battle on which client and server differ. It waits until the battle scene is left.
class WWWCheckBattle : public Endpoint<CheckBattleParamInput, BattleSimulationParamOutput> {
public:
    /// Why to report, if at all: another result, or more than `allowedGap` actions more or fewer.
    static CheckBattleParamInput::eType Compare(const BattleSimulationParamOutput& serverData, const Battle& battle,
                                                int actionCount, int allowedGap);
    /// Makes the pending report.
    static void Prepare(CheckBattleParamInput::eType reason, const BattleSimulationParamOutput& serverData,
                        Battle& battle, int actionCount);
    static void SendPending();
    static void DropPending();

    WWWCheckBattle() : Endpoint("content/battle/checkBattle/") {}

private:
    /// The report's answer is read and kept; a refused one says nothing of its own.
    bool LogsUnhandledFailure(STATE) const override { return false; }
    struct Pending {
        Handle<WWWCheckBattle> www;
    };
};

/// Has the server fight a battle again and send its actions.
class WWWServerBattle : public Endpoint<ServerBattleParamInput, BattleSimulationParamOutput> {
public:
    WWWServerBattle() : Endpoint("content/battle/serverBattle/") {}

private:
    void OnSuccess() override;
};
