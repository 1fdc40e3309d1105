/*
 * Holds the answer with the blocked players; each entry keeps a name and honour of its own beside
 * a leader summary that may be empty.
 */
#pragma once

#include "state/records/account.h"
#include "state/records/www_param.h"

/// A player whose lines are hidden.
struct ChatBlockInfo : Record {
    int _userId = 0;
    std::string _blockUserName;
    int _blockHonorPoint = 0;
    std::string _strBlockTime;
    LeaderInfo _leaderInfo;
    RECORD(Record, _userId, _blockUserName, _blockHonorPoint, _strBlockTime, _leaderInfo)
};

struct GetChatBlockParamOutput : WWWParamOutput {
    List<ChatBlockInfo> _list;
    RECORD(WWWParamOutput, _list)
};
