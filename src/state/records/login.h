#pragma once

#include "platform/runtime/runtime.h"

/// Who vouches for the player. It is stored on the device by name.
NAMED_ENUM(LoginType, int, Guest, Facebook, GooglePlay, GameCenter, AppleSign, Size);

/// One timed entry of the server's game configuration. Both times are server times, and both count as inside.
struct GameConfig : Record {
    std::string _strStartTime;
    std::string _strEndTime;
    std::string _type;
    std::string _value;
    RECORD(Record, _strStartTime, _strEndTime, _type, _value)
};
