#pragma once

#include "platform/runtime/runtime.h"

/// The state of the guild's raid.
class RaidManager {
public:
    static RaidManager& Instance() { return Service<RaidManager>(); }

    void Init() { NotBuilt::Quietly(); }
};
