#pragma once

#include "platform/runtime/error.h"

/// Hears every line of the platform log as it is written, whoever else receives it; from any thread.
using LogEcho = ScopedListener<struct LogEchoEvent, LogLevel, std::string_view>;
