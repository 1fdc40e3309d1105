/*
 * Sends a pending battle request, rebuilds the battle from the record in Global and, unless it is
 * a live one, fights it here to compare the result with the server's. The work runs in three
 * stages: AddData queues the request, SetServerData simulates once the answer is in, and
 * SetServerBattleListData applies a rerun by the server if one came. The stages pass the record,
 * the rebuilt battle and the rerun through Global, while BattleTally counts repeated fights for
 * developers. A mismatch is either prepared as a check or, within the limits the record sets, also
 * sent to the server to be fought again.
 */
#include "battle/flow/requests/www_battle_loader.h"

#include "app/global.h"
#include "battle/engine/setup/rebuild_battle.h"
#include "battle/flow/requests/battle_endpoint.h"
#include "battle/flow/requests/check_battle.h"
#include "foundation/log.h"

namespace {

constexpr int kAllowedReplayGap = 100;

/// Logging is off while the battles are fought, and back on afterwards if it was on.
class LoggingPaused {
public:
    // The member below is initialised before this body runs, so it holds the state from before
    // logging was switched off.
    LoggingPaused() { Log::LogEnable(false); }
    ~LoggingPaused() {
        if (_wasOn) Log::LogEnable(true);
    }
    // A copy would switch logging back on when it was destroyed, while the original still had
    // battles to fight.
    LoggingPaused(const LoggingPaused&) = delete;
    LoggingPaused& operator=(const LoggingPaused&) = delete;

private:
    bool _wasOn = Log::GetEnable();
};

// Fights one battle fewer than asked for, because Simulate fights and counts the last one itself:
// 5 means four runs here and one there, and 0 or 1 means none here.
void FightTrialRuns(const BattleSimulationParamOutput& serverData, BattleType loadedType, BattleTally& tally) {
    tally = {._isBattleN = tally._isBattleN};
    for (int run = 1; run < tally._isBattleN; ++run) {
        // Each run needs a fresh battle, since PlayToEnd leaves the last one already fought.
        const auto battle = RebuildBattle(serverData, loadedType);
        // The same record would fail again in every further run. Simulate meets the same failure
        // and reports it.
        if (!battle) return;
        battle->_startFightRandomSeed = -1;
        Battle::getStartFightRandomSeed(battle->_startFightRandomSeed);
        battle->PlayToEnd();
        tally.Count(battle->_player1->_win);
    }
}

/// Puts the sides where the screens are to show them.
void PublishSides(BattleSimulationParamOutput& serverData, Battle& battle) {
    // When _order is set the two sides trade places: names, titles and health totals are swapped
    // in the record, and the battle takes its starting lists crosswise from it.
    if (battle._order) {
        std::swap(serverData._player1, serverData._player2);
        std::swap(serverData._player1TitleId, serverData._player2TitleId);
        std::swap(serverData._player1Name, serverData._player2Name);
        std::swap(serverData._player1TotalMaxHp, serverData._player2TotalMaxHp);
        battle._initPlayer1ObjectList = serverData._initPlayer2ObjectList;
        battle._initPlayer2ObjectList = serverData._initPlayer1ObjectList;
        std::swap(battle._player1->_battleObjectList, battle._player2->_battleObjectList);
    }
    // Runs after the swap, so the record's sides get the fighters already in the places where they
    // are shown.
    serverData._player1Obj->_battleObjectList = battle._player1->_battleObjectList;
    serverData._player2Obj->_battleObjectList = battle._player2->_battleObjectList;
    serverData._time = Decimal(serverData._timeFromServer);
}

bool DiffersEnough(BattleSimulationParamOutput::BattleConfig::eType mode, std::uint8_t server, std::uint8_t client) {
    using enum BattleSimulationParamOutput::BattleConfig::eType;
    switch (mode) {
    case missing: return server != client;
    case clientWin: return server != client && client != BattlePlayer::kDraw;
    case clientLose: return server != client && client != BattlePlayer::kWin;
    // The mode all asks for a rerun even when both results agree. A mode not named here never
    // does.
    default: return mode == all;
    }
}

}  // namespace

void BattleTally::Count(std::uint8_t result) {
    // With no repeats asked for, ordinary battles leave the counts at zero.
    if (_isBattleN < 1) return;
    // Whatever is neither a win nor a loss for side 1 is counted as a draw, so the three counts
    // always add up to the battles counted.
    ++(result == BattlePlayer::kWin    ? _isBattleWinCount
       : result == BattlePlayer::kLoss ? _isBattleLoseCount
                                       : _isBattleDrawCount);
}

void WWWBattleLoader::AddData() {
    Global& global = Global::Instance();
    // A rerun left from the last load would otherwise be applied to this battle in the final
    // stage.
    global._battleDataFromServer = nullptr;
    setRetryMaxCount(0);
    // A request that the screen sent has been answered before the change of scene, and may still be about.
    const auto* battle = dynamic_cast<const BattleRequest*>(global._battleWWWData.Get());
    // A request that is no BattleRequest also counts as pending. It is sent, but it names no type,
    // so _battleType keeps its value.
    const bool isPending = global._battleWWWData && !(battle && battle->Rules().isSentAtOnce);
    if (isPending && battle) {
        _battleType = battle->LoadedType();
    } else if (!isPending && global._battleData) {
        // With nothing left to send, the record is already there and its own type is used.
        _battleType = global._battleData->_battleType;
    }
    if (isPending) AddInTurn(*global._battleWWWData);
}

void WWWBattleLoader::SetServerData() {
    Global& global = Global::Instance();
    if (!global._battleData) {
        // The developers' tally of the trial runs starts afresh even when there is no battle to run.
        BattleTally& tally = BattleTally::Instance();
        tally = {._isBattleN = tally._isBattleN};
        return;
    }
    // A record that rebuilds no battle (the server names no type of battle, or a cube's, corridor's or raid boss's
    // record answers a battle of none of those three) would have the loader go on with no battle for the battle scene
    // to show: the load fails instead, and its network popup leads back to the title.
    if (!Simulate(*global._battleData)) Retry(ClassName(), WebOutcome::ContentError);
}

bool WWWBattleLoader::Simulate(BattleSimulationParamOutput& serverData) {
    // Lasts until the function returns, by whichever way, so the trial runs and the main battle
    // are both fought without logging.
    const LoggingPaused quiet;
    BattleTally& tally = BattleTally::Instance();
    FightTrialRuns(serverData, _battleType, tally);

    // Stored in Global even when it is null, so a failed rebuild does not leave the previous
    // battle there to be shown.
    const auto battle = Global::Instance()._battleSimulationData = RebuildBattle(serverData, _battleType);
    if (!battle) return false;
    // A live battle has no outcome yet, so its action list is emptied, and it is neither counted
    // nor compared.
    if (battle->IsLive()) {
        battle->_listData.clear();
        PublishSides(serverData, *battle);
        return true;
    }
    battle->PlayToEnd();
    tally.Count(battle->_player1->_win);
    PublishSides(serverData, *battle);
    // A series of repeated battles is never compared: its runs serve the tally, and their results
    // need not match the server's.
    if (tally._isBattleN <= 1) CompareResults(serverData, *battle);
    return true;
}

// The comparison reads the server's action list, so it has to come before that list is cleared. A
// rerun overrides whatever reason the comparison gave, and with no reason at all nothing is
// prepared.
void WWWBattleLoader::CompareResults(BattleSimulationParamOutput& serverData, Battle& battle) {
    using enum CheckBattleParamInput::eType;
    WWWCheckBattle::DropPending();
    const int actionCount = battle._listData.Count();
    auto reason = WWWCheckBattle::Compare(serverData, battle, actionCount, kAllowedReplayGap);
    if (isAddtionServerBattle(serverData, battle)) {
        serverData._listData.clear();
        RequestValidation();
        reason = serverBattle;
    }
    if (reason != none) WWWCheckBattle::Prepare(reason, serverData, battle, actionCount);
}

bool WWWBattleLoader::isAddtionServerBattle(const BattleSimulationParamOutput& serverData,
                                            const Battle& clientBattleData) {
    const auto& config = serverData._battleConfig;
    // A reference to the counter in Global, so the limit holds across battles and not just for one
    // load.
    int& askedSoFar = Global::Instance()._invalidBattleCount;
    if (!config._isAdditionServerBattle || config._skipBattleTypeList.Contains(clientBattleData._battleType) ||
        askedSoFar > config._maxInvalidBattleCount)
        return false;
    if (!DiffersEnough(config._type, serverData._win, clientBattleData._player1->_win)) return false;
    ++askedSoFar;
    return true;
}

void WWWBattleLoader::RequestValidation() {
    auto& request = WebConnector::Instance().Add<WWWServerBattle>();
    request._inputParam._battleData = Global::Instance()._battleData;
    Global::Instance()._battleWWWDataByValidation = request;
    // Queued in this loader, so the rerun is part of the same load, and its result is picked up in
    // CompletedLoad2.
    AddInTurn(request);
}

void WWWBattleLoader::SetServerBattleListData() {
    const Global& global = Global::Instance();
    const auto& rerun = global._battleDataFromServer;
    // AddData cleared this, so it is null when no rerun came and the battle stays as it was
    // simulated.
    if (!rerun) return;
    global._battleData->_time = Decimal(rerun->_timeFromServer);
    // The rerun's actions go into both the record and the rebuilt battle, so the two agree on what
    // happened. The version goes with them.
    global._battleData->_listData = rerun->_listData;
    global._battleSimulationData->_version = rerun->_battleVersion;
    global._battleSimulationData->_listData = rerun->_listData;
}
