#pragma once

#include "platform/runtime/runtime.h"

/// The player's friends, and those recommended as such.
class FriendsManager {
public:
    static FriendsManager& Instance() { return Service<FriendsManager>(); }

    /// The seconds until the recommendations may be asked for again. The scene director counts it down.
    float _refreshRecommendTime = 0;
};
