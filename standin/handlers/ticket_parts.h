#pragma once

#include "standin/account.h"
#include "state/records/dimension.h"

/// Declared at namespace scope by a mode whose action points are an item that mail can bring: it adds what a mail
/// brings to its own count and appends its points as they then stand, or answers false for an item that is not its own.
struct TicketKeeper {
    using Keep = bool (*)(Account& account, int itemId, std::int64_t count, List<Shared<DimensionAPInfo>>& points);
    explicit TicketKeeper(Keep keep);
};
/// Hands mailed points to every mode that keeps them; false when none does.
bool KeepTickets(Account& account, int itemId, std::int64_t count, List<Shared<DimensionAPInfo>>& points);
