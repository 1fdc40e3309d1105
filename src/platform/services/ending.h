#pragma once

#include <functional>

/// What the game still has to finish once it has been asked to end, such as requests on their way to the server: the
/// host goes on running frames without its window while `isUnfinished` answers true, for a few seconds at most.
struct Ending {
    static constexpr double kMostSeconds = 5;

    bool IsUnfinished() const { return isUnfinished && isUnfinished(); }

    std::function<bool()> isUnfinished;
};
