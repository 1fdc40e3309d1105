#pragma once

#include "platform/runtime/runtime.h"

/// The player's state in one multi-world group, as the server last reported it.
struct MultiWorld : Record {
    int _groupId = 0;
    RECORD(Record, _groupId)
};
