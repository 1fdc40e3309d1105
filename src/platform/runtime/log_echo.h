#pragma once

#include "platform/runtime/error.h"

/// Hears every line of the platform log as it is written, whoever else receives it; from any thread.
using LogEcho = ScopedListener<struct LogEchoEvent, LogLevel, std::string_view>;

/// Keeps every line of the platform log where the player can find it, whoever else receives it; from any thread.
using LogKeeper = ScopedListener<struct LogKeeperEvent, LogLevel, std::string_view>;
