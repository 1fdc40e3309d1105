#pragma once

#include "platform/runtime/runtime.h"

/// The player's progress in the multi-world groups.
class MultiWorldManager {
public:
    static MultiWorldManager& Instance() { return Service<MultiWorldManager>(); }

    /// 1 for a hero who has not fought in the group.
    float GetCharacterHPRatio(int /*groupId*/, std::int64_t /*characterIdx*/) const {
        NotBuilt::Quietly();
        return 1;
    }
};
