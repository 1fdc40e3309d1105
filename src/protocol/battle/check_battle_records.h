/*
 * Sets a server-side and a client-side copy of the same battle facts next to each other in one
 * request, and wraps a whole simulation result in a second one. Both extend the battle simulation
 * input and hold plain data without logic. The RECORD list repeats the field names by hand, so a
 * field added to a struct is not covered by RECORD until it is named there too.
 */
#pragma once

#include "state/records/battle_simulation.h"

/// Both accounts of a battle on which client and server differ.
struct CheckBattleParamInput : BattleSimulationParamInput {
    // `none` is 0, which `_type{}` yields. `size` stays last, so its value, 4, equals the number
    // of entries before it; a new kind goes before it.
    enum class eType { none, missCount, missResult, serverBattle, size };

    eType _type{};
    // The empty braces give the enum's zero value without naming one of its members.
    BattleType _battleTypeServer{};
    bool _orderServer = false;
    int _player1Server = 0;
    int _player2Server = 0;
    int _winServer = 0;
    float _timeServer = 0;
    int _startFightRandomSeedServer = 0;
    int _listDataCountServer = 0;
    BattleType _battleTypeClient{};
    bool _orderClient = false;
    int _player1Client = 0;
    int _player2Client = 0;
    int _winClient = 0;
    float _timeClient = 0;
    int _startFightRandomSeedClient = 0;
    int _listDataCountClient = 0;
    // One list per player and per account, so four in all; each starts empty.
    List<Shared<BattleObject>> _initPlayer1ObjectListServer;
    List<Shared<BattleObject>> _initPlayer2ObjectListServer;
    List<Shared<BattleObject>> _initPlayer1ObjectListClient;
    List<Shared<BattleObject>> _initPlayer2ObjectListClient;
    RECORD(BattleSimulationParamInput, _type, _battleTypeServer, _orderServer, _player1Server, _player2Server,
           _winServer, _timeServer, _startFightRandomSeedServer, _listDataCountServer, _battleTypeClient, _orderClient,
           _player1Client, _player2Client, _winClient, _timeClient, _startFightRandomSeedClient, _listDataCountClient,
           _initPlayer1ObjectListServer, _initPlayer2ObjectListServer, _initPlayer1ObjectListClient,
           _initPlayer2ObjectListClient)
};

struct ServerBattleParamInput : BattleSimulationParamInput {
    // An output record inside an input: here a battle's result travels as part of a request. It
    // starts as an allocated default record, not as null.
    Shared<BattleSimulationParamOutput> _battleData = MakeShared<BattleSimulationParamOutput>();
    RECORD(BattleSimulationParamInput, _battleData)
};
