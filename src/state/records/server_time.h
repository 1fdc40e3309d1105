#pragma once

#include "platform/runtime/runtime.h"

/// Reads a date and time as the server writes it. A text that does not parse is logged and read as no time.
DateTime ParseServerTime(std::string_view text);

/// Whether less than a millisecond is left until `limit`.
bool HasExpired(DateTime limit);
