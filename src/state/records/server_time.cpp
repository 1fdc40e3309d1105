/*
 * Parses server date texts and tests deadlines against the current time.
 */
#include "state/records/server_time.h"

#include "foundation/log.h"
#include "foundation/util.h"

DateTime ParseServerTime(std::string_view text) {
    const std::optional<DateTime> time = DateTime::TryParse(text);
    if (!time) Log::Warning(Format("Not a date: \"{0}\"", text));
    return time.value_or(DateTime());
}

// Exactly 1 ms left is not yet expired; 0.5 ms left is.
bool HasExpired(DateTime limit) { return (limit - Util::GetCurrentTime()).TotalMilliseconds() < 1; }
