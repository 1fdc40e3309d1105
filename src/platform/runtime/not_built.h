#pragma once

#include <source_location>
#include <string_view>

#include "platform/runtime/error.h"

/// The body of an operation that is not written yet: `NotBuilt();`, or `return NotBuilt();` for the neutral value of
/// any result type. It is logged once for each place.
class NotBuilt {
public:
    explicit NotBuilt(std::source_location where = std::source_location::current());
    /// For what goes on behind the player's back, such as a report or a query: it is logged, and nobody is told.
    static NotBuilt Quietly(std::source_location where = std::source_location::current()) { return {where, false}; }

    template <class T>
    operator T() const {
        return T{};
    }

private:
    NotBuilt(std::source_location where, bool tellsPlayer);
};

/// Hears every call with the function's name, so that the game can tell a player who asked for the thing.
using NotBuiltListener = ScopedListener<NotBuilt, std::string_view>;
