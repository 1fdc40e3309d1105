/*
 * Compares a battle simulated here with the server's result and prepares a report of both sides.
 * Prepare fills the request and parks it in a shared slot, from which either SendPending sends it
 * or DropPending discards it. The slot holds one report at a time.
 */
#include "battle/flow/requests/check_battle.h"

#include "app/global.h"

CheckBattleParamInput::eType WWWCheckBattle::Compare(const BattleSimulationParamOutput& serverData,
                                                     const Battle& battle, int actionCount, int allowedGap) {
    using enum CheckBattleParamInput::eType;
    // A different winner outweighs a different count. With equal winners, a gap up to and
    // including the allowed one passes: for 100 actions on the server and a gap of 3, 103 gives
    // none and 104 gives missCount.
    if (serverData._win != battle._player1->_win) return missResult;
    return std::abs(serverData._listDataCount - actionCount) > allowedGap ? missCount : none;
}

void WWWCheckBattle::Prepare(CheckBattleParamInput::eType reason, const BattleSimulationParamOutput& serverData,
                             Battle& battle, int actionCount) {
    // A report still waiting is disposed of first, so the newest one replaces it.
    DropPending();
    WWWCheckBattle& www = WebConnector::Instance().Add<WWWCheckBattle>();
    Service<Pending>().www = www;

    CheckBattleParamInput& report = www._inputParam;
    report._type = reason;
    report._battleTypeServer = serverData._battleType;
    report._player1Server = serverData._player1;
    report._player2Server = serverData._player2;
    report._winServer = serverData._win;
    report._timeServer = serverData._timeFromServer;
    report._startFightRandomSeedServer = serverData._startFightRandomSeed;
    report._listDataCountServer = serverData._listDataCount;
    report._initPlayer1ObjectListServer = serverData._initPlayer1ObjectList;
    report._initPlayer2ObjectListServer = serverData._initPlayer2ObjectList;

    BattleSimulationParamOutput clientData;
    clientData._userId = serverData._player1;
    // Reads the local battle into the same record type as the server's, so that the two halves of
    // the report match field by field.
    clientData.setResponseData(battle, false);
    report._battleTypeClient = clientData._battleType;
    report._player1Client = clientData._player1;
    report._player2Client = clientData._player2;
    report._winClient = clientData._win;
    report._timeClient = clientData._time.ToFloat();
    report._startFightRandomSeedClient = clientData._startFightRandomSeed;
    // The caller's count goes in, not one from clientData.
    report._listDataCountClient = actionCount;
    report._initPlayer1ObjectListClient = battle._player1->_battleObjectList;
    report._initPlayer2ObjectListClient = battle._player2->_battleObjectList;
}

void WWWCheckBattle::SendPending() {
    // Empties the slot before sending, so a second call finds nothing and returns.
    const auto www = std::exchange(Service<Pending>().www, {});
    if (!www) return;
    if (const auto& battle = Global::Instance()._battleSimulationData) battle->_listData.clear();
    www->Req();
}

void WWWCheckBattle::DropPending() {
    if (const auto www = std::exchange(Service<Pending>().www, {})) www->Dispose();
}

void WWWServerBattle::OnSuccess() {
    // Keeps its own copy of the answer, which outlives this request.
    Global::Instance()._battleDataFromServer = MakeShared<BattleSimulationParamOutput>(_outputParam);
}
